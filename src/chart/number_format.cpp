#include "chart/number_format.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

namespace chart {

namespace {

constexpr int kSignificantDigits = 18;

// The sections of a format, split at ';' outside quotes: one to three.
struct Sections {
  std::array<std::string_view, 3> text;
  size_t count = 0;
};

Sections SplitSections(std::string_view format) {
  Sections sections;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';' && sections.count < 2) {
      sections.text[sections.count++] = format.substr(start, i - start);
      start = i + 1;
    }
  }
  sections.text[sections.count++] = format.substr(start);
  return sections;
}

// What the walk of a section meets, in order. Quote characters are dropped,
// quoted text comes as literals; only the first '.' is the point, a later
// one is dropped.
enum class Part { kLiteral, kIntPlaceholder, kFracPlaceholder, kPoint, kGrouping };

// The one reading of the section grammar: calls visit(part, character).
template <typename Visit>
void WalkSection(std::string_view section, Visit&& visit) {
  bool afterPoint = false;
  char quote = 0;
  for (const char c : section) {
    if (quote != 0) {
      if (c == quote) {
        quote = 0;
      } else {
        visit(Part::kLiteral, c);
      }
      continue;
    }
    switch (c) {
      case '"':
      case '\'':
        quote = c;
        break;
      case '0':
      case '#':
        visit(afterPoint ? Part::kFracPlaceholder : Part::kIntPlaceholder, c);
        break;
      case '.':
        if (!afterPoint) {
          afterPoint = true;
          visit(Part::kPoint, c);
        }
        break;
      case ',':
        visit(Part::kGrouping, c);
        break;
      default:
        visit(Part::kLiteral, c);
        break;
    }
  }
}

// What one section asks of the number.
struct SectionShape {
  int intPlaceholders = 0;
  int firstIntZero = -1;  // index from the left of the first integer '0', -1 when none
  int fracPlaceholders = 0;
  int lastFracZero = 0;   // fraction digits always written
  bool grouping = false;
};

SectionShape ScanSection(std::string_view section) {
  SectionShape shape;
  WalkSection(section, [&shape](Part part, char c) {
    switch (part) {
      case Part::kIntPlaceholder:
        if (c == '0' && shape.firstIntZero < 0) shape.firstIntZero = shape.intPlaceholders;
        ++shape.intPlaceholders;
        break;
      case Part::kFracPlaceholder:
        ++shape.fracPlaceholders;
        if (c == '0') shape.lastFracZero = shape.fracPlaceholders;
        break;
      case Part::kGrouping: shape.grouping = true; break;
      case Part::kLiteral:
      case Part::kPoint: break;
    }
  });
  return shape;
}

// |value| rounded to some fraction digits, as significant decimal digits
// without trailing zeros: the value is 0.digits x 10^intDigits. No digits
// mean zero.
class Decimal {
 public:
  bool IsZero() const { return length_ == 0; }
  int IntDigits() const { return intDigits_; }
  // The digit at `index` from the first significant one; zeros beyond both ends.
  char DigitAt(int index) const { return index >= 0 && index < length_ ? digits_[index] : '0'; }

  // Returns false when the value has more integer digits than the decimal
  // form holds.
  bool Assign(double value, int decimals) {
    length_ = 0;
    intDigits_ = 0;
    const double magnitude = std::fabs(value);
    // Whole numbers below 2^53 are exact, and their 18-digit form is their
    // own digits: no rounding can reach them. Axis labels are mostly these.
    if (magnitude < kExactWhole && magnitude == std::trunc(magnitude)) {
      AssignWhole(static_cast<uint64_t>(magnitude));
      return true;
    }
    return AssignRounded(magnitude, decimals);
  }

 private:
  static constexpr double kExactWhole = 9007199254740992.0;  // 2^53

  void AssignWhole(uint64_t whole) {
    std::array<char, 20> reversed{};
    int count = 0;
    for (; whole > 0; whole /= 10) reversed[count++] = static_cast<char>('0' + whole % 10);
    intDigits_ = count;
    for (int i = count - 1; i >= 0; --i) digits_[length_++] = reversed[i];
    TrimZeros();
  }

  // Rounds half away from zero on the 18-digit decimal form of the value.
  bool AssignRounded(double magnitude, int decimals) {
    std::array<char, 40> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific, kSignificantDigits - 1)
                         .ptr;
    *end = 0;
    const char* p = buffer.data();
    for (; *p != 'e'; ++p) {
      if (*p != '.') digits_[length_++] = *p;
    }
    intDigits_ = std::atoi(p + 1) + 1;
    if (digits_[0] == '0') return SetZero();
    if (intDigits_ > kSignificantDigits) return false;
    const int keep = intDigits_ + decimals;
    if (keep < 0) return SetZero();
    if (keep < kSignificantDigits) {
      const bool up = digits_[keep] >= '5';
      length_ = keep;
      if (up) RoundUp();
    }
    TrimZeros();
    return true;
  }

  bool SetZero() {
    length_ = 0;
    intDigits_ = 0;
    return true;
  }

  // Adds one unit in the last kept digit; 9.99 becomes 10.
  void RoundUp() {
    int i = length_ - 1;
    while (i >= 0 && digits_[i] == '9') digits_[i--] = '0';
    if (i >= 0) {
      ++digits_[i];
      return;
    }
    std::copy_backward(digits_.begin(), digits_.begin() + length_, digits_.begin() + length_ + 1);
    digits_[0] = '1';
    ++length_;
    ++intDigits_;
  }

  void TrimZeros() {
    while (length_ > 0 && digits_[length_ - 1] == '0') --length_;
    if (length_ == 0) intDigits_ = 0;
  }

  // One more than the significant digits: rounding up may carry into a new one.
  std::array<char, kSignificantDigits + 1> digits_{};
  int length_ = 0;
  int intDigits_ = 0;
};

// Up to 15 significant digits, exponent form beyond that ("1,5E20").
std::string GeneralFormat(double value, const NumberSeparators& separators) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  std::array<char, 40> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.15G", value);
  std::string text;
  for (const char* p = buffer.data(); *p != 0; ++p) {
    if (*p == '.') {
      text += separators.decimal;
    } else if (*p == 'E') {
      const int exponent = std::atoi(p + 1);
      text += 'E';
      text += std::to_string(exponent);
      break;
    } else {
      text.push_back(*p);
    }
  }
  return text;
}

class SectionWriter {
 public:
  SectionWriter(const SectionShape& shape, const Decimal& number, const NumberSeparators& separators)
      : shape_(shape), number_(number), separators_(separators) {
    const int minInt = shape.firstIntZero < 0 ? 0 : shape.intPlaceholders - shape.firstIntZero;
    intLength_ = std::max(std::max(number.IntDigits(), 0), minInt);
    fracWritten_ = shape.lastFracZero;
    for (int i = shape.fracPlaceholders; i > fracWritten_; --i) {
      if (FracDigit(i - 1) != '0') {
        fracWritten_ = i;
        break;
      }
    }
  }

  std::string Write(std::string_view section, bool minus) {
    std::string out;
    if (minus) out.push_back('-');
    int intIndex = 0;
    int fracIndex = 0;
    WalkSection(section, [&](Part part, char c) {
      switch (part) {
        case Part::kIntPlaceholder:
          WriteExcess(out);
          WriteIntDigit(out, shape_.intPlaceholders - 1 - intIndex);
          ++intIndex;
          break;
        case Part::kFracPlaceholder:
          if (fracIndex < fracWritten_) out.push_back(FracDigit(fracIndex));
          ++fracIndex;
          break;
        case Part::kPoint:
          WriteExcess(out);
          if (fracWritten_ > 0) out += separators_.decimal;
          break;
        case Part::kLiteral: out.push_back(c); break;
        case Part::kGrouping: break;
      }
    });
    return out;
  }

 private:
  // The fraction digit `index` places after the point.
  char FracDigit(int index) const { return number_.DigitAt(number_.IntDigits() + index); }

  // The integer digit at `position` from the right (zero-padded to the
  // placeholders' minimum), with its group separator.
  void WriteIntDigit(std::string& out, int position) {
    if (position >= intLength_) return;
    out.push_back(number_.DigitAt(number_.IntDigits() - 1 - position));
    if (shape_.grouping && position > 0 && position % 3 == 0) out += separators_.thousands;
  }

  // Integer digits beyond the placeholders go before the first of them.
  void WriteExcess(std::string& out) {
    if (excessWritten_) return;
    excessWritten_ = true;
    for (int position = intLength_ - 1; position >= shape_.intPlaceholders; --position) {
      WriteIntDigit(out, position);
    }
  }

  const SectionShape& shape_;
  const Decimal& number_;
  const NumberSeparators& separators_;
  int intLength_ = 0;
  int fracWritten_ = 0;
  bool excessWritten_ = false;
};

}  // namespace

NumberSeparators SystemSeparators() {
  const QLocale locale = QLocale::system();
  return {locale.groupSeparator().toStdString(), locale.decimalPoint().toStdString()};
}

std::string FormatFloat(std::string_view format, double value, const NumberSeparators& separators) {
  if (format.empty() || !std::isfinite(value)) return GeneralFormat(value, separators);
  const Sections sections = SplitSections(format);
  size_t chosen = 0;
  if (value < 0 && sections.count > 1 && !sections.text[1].empty()) chosen = 1;
  SectionShape shape = ScanSection(sections.text[chosen]);
  Decimal number;
  if (!number.Assign(value, shape.fracPlaceholders)) return GeneralFormat(value, separators);
  if (number.IsZero() && sections.count > 2 && !sections.text[2].empty()) {
    chosen = 2;
    shape = ScanSection(sections.text[chosen]);
  }
  const bool minus = chosen == 0 && value < 0 && !number.IsZero();
  return SectionWriter(shape, number, separators).Write(sections.text[chosen], minus);
}

}  // namespace chart
