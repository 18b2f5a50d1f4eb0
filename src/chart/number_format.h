#pragma once
// Formatting of chart numbers by a format string such as "#,##0.###" or
// "##0.## %": the axis labels, the mark values and the mark percentages.
//
// The subset understood:
//   ;        separates up to three sections: positive; negative; zero. An empty
//            or missing negative section uses the positive one with a leading
//            "-"; an empty or missing zero section uses the section the sign
//            chose. A value that rounds to zero counts as zero (no "-0").
//   0        digit placeholder, always written.
//   #        digit placeholder, written only when significant.
//   .        the first one marks the decimal separator; written only when a
//            fraction digit follows it.
//   ,        anywhere in the section: group the integer digits by three.
//   "x" 'x'  quoted text, copied as it stands.
//   anything else (also "%", which does not scale) is copied as it stands.
// Values round half away from zero on their 18-digit decimal form. An empty
// format, or a value of 1e18 or more, gives the general form with up to 15
// significant digits.
//
// Chart labels follow the user's system settings for the two separators;
// they come in as a parameter so the rule can be tested with any settings.

#include <string>
#include <string_view>

namespace chart {

struct NumberSeparators {
  std::string thousands = ",";
  std::string decimal = ".";
};

// The thousands and decimal separators of the system locale (UTF-8).
NumberSeparators SystemSeparators();

std::string FormatFloat(std::string_view format, double value, const NumberSeparators& separators);

}  // namespace chart
