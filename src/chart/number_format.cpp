#include "chart/number_format.h"

#include <QLocale>
#include <QString>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace chart {

namespace {

constexpr int kSignificantDigits = 18;

// The sections of a format, split at ';' outside quotes.
std::vector<std::string_view> SplitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';' && sections.size() < 2) {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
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
  bool afterPoint = false;
  char quote = 0;
  for (const char c : section) {
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    switch (c) {
      case '"':
      case '\'':
        quote = c;
        break;
      case '0':
      case '#':
        if (afterPoint) {
          ++shape.fracPlaceholders;
          if (c == '0') shape.lastFracZero = shape.fracPlaceholders;
        } else {
          if (c == '0' && shape.firstIntZero < 0) shape.firstIntZero = shape.intPlaceholders;
          ++shape.intPlaceholders;
        }
        break;
      case '.':
        afterPoint = true;
        break;
      case ',':
        shape.grouping = true;
        break;
      default:
        break;
    }
  }
  return shape;
}

// |value| rounded to `decimals` fraction digits, as decimal digits: the value
// is 0.digits x 10^intDigits. Empty digits mean zero. Returns false when the
// value has more integer digits than the decimal form holds.
struct Decimal {
  std::string digits;
  int intDigits = 0;
};

bool ToDecimal(double value, int decimals, Decimal& out) {
  std::array<char, 40> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                 std::chars_format::scientific, kSignificantDigits - 1)
                       .ptr;
  *end = 0;
  std::string digits;
  digits.reserve(kSignificantDigits + 1);
  const char* p = buffer.data();
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits.push_back(*p);
  }
  int intDigits = std::atoi(p + 1) + 1;
  if (digits[0] == '0') {
    out = {};
    return true;
  }
  if (intDigits > kSignificantDigits) return false;
  const int keep = intDigits + decimals;
  if (keep < 0) {
    out = {};
    return true;
  }
  if (keep < kSignificantDigits) {
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits.insert(digits.begin(), '1');
        ++intDigits;
      }
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) intDigits = 0;
  out = {std::move(digits), intDigits};
  return true;
}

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
      : shape_(shape), separators_(separators) {
    if (number.intDigits > 0) {
      const size_t intDigits = number.intDigits;
      intText_ = number.digits.substr(0, intDigits);
      intText_.resize(intDigits, '0');
      if (number.digits.size() > intDigits) fracText_ = number.digits.substr(intDigits);
    } else {
      fracText_ = std::string(-number.intDigits, '0') + number.digits;
    }
    const int minInt = shape.firstIntZero < 0 ? 0 : shape.intPlaceholders - shape.firstIntZero;
    if (static_cast<int>(intText_.size()) < minInt) {
      intText_.insert(0, minInt - intText_.size(), '0');
    }
    fracText_.resize(shape.fracPlaceholders, '0');
    fracWritten_ = shape.lastFracZero;
    for (int i = shape.fracPlaceholders; i > fracWritten_; --i) {
      if (fracText_[i - 1] != '0') {
        fracWritten_ = i;
        break;
      }
    }
  }

  std::string Write(std::string_view section, bool minus) {
    std::string out;
    if (minus) out.push_back('-');
    bool afterPoint = false;
    int intIndex = 0;
    int fracIndex = 0;
    char quote = 0;
    for (const char c : section) {
      if (quote != 0) {
        if (c == quote) {
          quote = 0;
        } else {
          out.push_back(c);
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
          if (afterPoint) {
            if (fracIndex < fracWritten_) out.push_back(fracText_[fracIndex]);
            ++fracIndex;
          } else {
            WriteExcess(out);
            WriteIntDigit(out, shape_.intPlaceholders - 1 - intIndex);
            ++intIndex;
          }
          break;
        case '.':
          if (!afterPoint) {
            WriteExcess(out);
            afterPoint = true;
            if (fracWritten_ > 0) out += separators_.decimal;
          }
          break;
        case ',':
          break;
        default:
          out.push_back(c);
          break;
      }
    }
    return out;
  }

 private:
  // The integer digit at `position` from the right, with its group separator.
  void WriteIntDigit(std::string& out, int position) {
    const int length = static_cast<int>(intText_.size());
    if (position >= length) return;
    out.push_back(intText_[length - 1 - position]);
    if (shape_.grouping && position > 0 && position % 3 == 0) out += separators_.thousands;
  }

  // Integer digits beyond the placeholders go before the first of them.
  void WriteExcess(std::string& out) {
    if (excessWritten_) return;
    excessWritten_ = true;
    const int length = static_cast<int>(intText_.size());
    for (int position = length - 1; position >= shape_.intPlaceholders; --position) {
      WriteIntDigit(out, position);
    }
  }

  const SectionShape& shape_;
  const NumberSeparators& separators_;
  std::string intText_;
  std::string fracText_;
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
  const std::vector<std::string_view> sections = SplitSections(format);
  size_t chosen = 0;
  if (value < 0 && sections.size() > 1 && !sections[1].empty()) chosen = 1;
  SectionShape shape = ScanSection(sections[chosen]);
  Decimal number;
  if (!ToDecimal(value, shape.fracPlaceholders, number)) return GeneralFormat(value, separators);
  if (number.digits.empty() && sections.size() > 2 && !sections[2].empty()) {
    chosen = 2;
    shape = ScanSection(sections[chosen]);
    ToDecimal(0.0, shape.fracPlaceholders, number);
  }
  const bool minus = chosen == 0 && value < 0 && !number.digits.empty();
  return SectionWriter(shape, number, separators).Write(sections[chosen], minus);
}

}  // namespace chart
