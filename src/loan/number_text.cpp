#include "loan/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "base/error.h"
#include "base/rounding.h"
#include "loan/extended_bits.h"

namespace loan {

namespace {

// ---------------------------------------------------------------------------
// Powers of ten, each the nearest extended value (ties to even), found at
// compile time with exact integer arithmetic: 10^n = 5^n * 2^n.

// An exact power of five, large enough for 5^4608 (10700 bits).
class FivePower {
 public:
  constexpr FivePower() { limbs_[0] = 1; }

  constexpr void MultiplyByFiveToThe(int n) {
    constexpr int kStep = 27;  // 5^27 is the largest power of five in 64 bits
    while (n > 0) {
      const int step = std::min(n, kStep);
      uint64_t factor = 1;
      for (int i = 0; i < step; ++i) {
        factor *= 5;
      }
      unsigned __int128 carry = 0;
      for (int i = 0; i < used_; ++i) {
        carry += static_cast<unsigned __int128>(limbs_[i]) * factor;
        limbs_[i] = static_cast<uint64_t>(carry);
        carry >>= 64;
      }
      if (carry != 0) {
        limbs_[used_++] = static_cast<uint64_t>(carry);
      }
      n -= step;
    }
  }

  // this * 2^twos, rounded to the nearest extended value, ties to even.
  constexpr long double TimesTwoToThe(int twos) const {
    const int bits = (used_ - 1) * 64 + std::bit_width(limbs_[used_ - 1]);
    if (bits <= 64) {
      return static_cast<long double>(limbs_[0]) * TwoToThe(twos);
    }
    int cut = bits - 64;  // the bits below this one do not fit
    uint64_t kept = BitsFrom(cut);
    const bool half = Bit(cut - 1);
    if (half && (kept % 2 == 1 || AnyBitBelow(cut - 1))) {
      ++kept;
      if (kept == 0) {  // carried out of the 64 bits
        kept = uint64_t{1} << 63;
        ++cut;
      }
    }
    return static_cast<long double>(kept) * TwoToThe(cut + twos);
  }

 private:
  static constexpr int kLimbs = 170;

  static constexpr long double TwoToThe(int n) {
    long double result = 1.0L;
    long double square = 2.0L;
    while (n > 0) {
      if (n % 2 == 1) {
        result *= square;
      }
      n /= 2;
      if (n > 0) {
        square *= square;
      }
    }
    return result;
  }

  constexpr bool Bit(int position) const { return (limbs_[position / 64] >> (position % 64)) & 1; }

  // The 64 bits from position upwards.
  constexpr uint64_t BitsFrom(int position) const {
    const int limb = position / 64;
    const int shift = position % 64;
    uint64_t bits = limbs_[limb] >> shift;
    if (shift != 0 && limb + 1 < used_) {
      bits |= limbs_[limb + 1] << (64 - shift);
    }
    return bits;
  }

  constexpr bool AnyBitBelow(int position) const {
    const int limb = position / 64;
    const uint64_t mask = (uint64_t{1} << (position % 64)) - 1;
    if ((limbs_[limb] & mask) != 0) {
      return true;
    }
    for (int i = 0; i < limb; ++i) {
      if (limbs_[i] != 0) {
        return true;
      }
    }
    return false;
  }

  std::array<uint64_t, kLimbs> limbs_{};
  int used_ = 1;
};

// 10^(j * step) for j = 0 .. N-1.
template <std::size_t N>
constexpr std::array<long double, N> PowersOfTen(int step) {
  std::array<long double, N> table{};
  FivePower five;
  for (std::size_t j = 0; j < N; ++j) {
    table[j] = five.TimesTwoToThe(static_cast<int>(j) * step);
    if (j + 1 < N) {
      five.MultiplyByFiveToThe(step);
    }
  }
  return table;
}

constexpr auto kUnitPowers = PowersOfTen<32>(1);          // 10^0 .. 10^31
constexpr auto kThirtyTwoPowers = PowersOfTen<16>(32);    // 10^0, 10^32 .. 10^480
constexpr auto kFiveTwelvePowers = PowersOfTen<10>(512);  // 10^0, 10^512 .. 10^4608
constexpr int64_t kScaleLimit = 5120;

static_assert(kUnitPowers[27] == 1e27L, "10^27 is exact in extended");
static_assert(kThirtyTwoPowers[1] == kUnitPowers[16] * kUnitPowers[16], "10^32 = 10^16 * 10^16 exactly");

// ---------------------------------------------------------------------------
// Text to number.

// No text is long enough to hold as many digits after the point, so capping
// the exponent here changes no result; it only keeps the sums in range.
constexpr int64_t kExponentCap = 1'000'000'000'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

TextToNumberResult Rejected(std::size_t index) { return {0.0L, index + 1}; }

// ---------------------------------------------------------------------------
// Fixed-point text.

constexpr int kMantissaDigits = 18;
constexpr int64_t kMantissaLimit = 1'000'000'000'000'000'000;  // 10^18
constexpr int kScientificFrom = 36;                            // decimal exponent
constexpr int kMaxDecimals = 64;

// The value split into a lead digit (0 or 1) and 18 more digits.
struct Mantissa {
  std::array<char, 1 + kMantissaDigits> digits;  // [0] is the lead

  // The i-th digit after the lead, 1-based; zeros beyond the computed ones.
  char After(int i) const { return i <= kMantissaDigits ? digits[i] : '0'; }

  // Rounds to count digits after the lead when fewer than 18: the next digit
  // decides, "5" or more rounds up, carrying through nines.
  void RoundTo(int count) {
    if (count >= kMantissaDigits || digits[count + 1] < '5') {
      return;
    }
    int i = count;
    while (digits[i] == '9') {
      digits[i] = '0';
      --i;
    }
    ++digits[i];
  }
};

// value in [1, 16) (or below 1 when it was never normalised).
Mantissa MantissaOf(long double value) {
  const long double scaled = value * kUnitPowers[17];
  int64_t m = base::RoundHalfEven(scaled);
  Mantissa mantissa{};
  mantissa.digits[0] = '0';
  if (m >= kMantissaLimit) {
    mantissa.digits[0] = '1';
    m -= kMantissaLimit;
  }
  // Two 9-digit halves, so the digit loop runs on 32-bit numbers.
  auto high = static_cast<uint32_t>(m / 1'000'000'000);
  auto low = static_cast<uint32_t>(m % 1'000'000'000);
  for (int i = kMantissaDigits; i > kMantissaDigits / 2; --i) {
    mantissa.digits[i] = static_cast<char>('0' + low % 10);
    low /= 10;
  }
  for (int i = kMantissaDigits / 2; i >= 1; --i) {
    mantissa.digits[i] = static_cast<char>('0' + high % 10);
    high /= 10;
  }
  return mantissa;
}

void WriteScientific(Mantissa mantissa, int exponent, bool negative, int width, FixedPointChars& out) {
  const int significant = std::clamp(width - 8, 2, kMantissaDigits);
  // A lead digit of 1 is the first significant digit.
  mantissa.RoundTo(mantissa.digits[0] != '0' ? significant - 1 : significant);
  int first = 1;
  if (mantissa.digits[0] != '0') {
    first = 0;
    ++exponent;
  }
  out.Push(negative ? '-' : ' ');
  out.Push(mantissa.digits[first]);
  out.Push('.');
  for (int i = 1; i < significant; ++i) {
    out.Push(mantissa.digits[first + i]);
  }
  // The form is used only from 10^36 on, so the exponent is positive and has
  // at most four digits.
  out.Push('E');
  out.Push('+');
  for (int divisor = 1000; divisor >= 1; divisor /= 10) {
    out.Push(static_cast<char>('0' + exponent / divisor % 10));
  }
}

}  // namespace

long double ScaleByPowerOfTen(long double value, int64_t k) {
  if (k == 0 || value == 0.0L) {
    return value;
  }
  const uint64_t magnitude = k < 0 ? -static_cast<uint64_t>(k) : static_cast<uint64_t>(k);
  if (magnitude >= kScaleLimit) {
    return k < 0 ? 0.0L : std::copysign(std::numeric_limits<long double>::infinity(), value);
  }
  const long double factors[] = {kUnitPowers[magnitude % 32], kThirtyTwoPowers[(magnitude / 32) % 16],
                                 kFiveTwelvePowers[magnitude / 512]};
  long double result = value;
  for (const long double factor : factors) {
    if (factor != 1.0L) {
      result = k > 0 ? result * factor : result / factor;
    }
  }
  return result;
}

TextToNumberResult TextToNumber(std::string_view text) {
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size && text[i] == ' ') {
    ++i;
  }
  bool negative = false;
  if (i < size && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == size) {
    return Rejected(i);
  }

  long double accumulator = 0.0L;
  const auto addDigit = [&accumulator](char digit) {
    accumulator = accumulator * 10.0L;
    accumulator = accumulator + static_cast<long double>(digit - '0');
  };
  while (i < size && IsDigit(text[i])) {
    addDigit(text[i++]);
  }
  int64_t digitsAfterPoint = 0;
  if (i < size && text[i] == '.') {
    ++i;
    while (i < size && IsDigit(text[i])) {
      addDigit(text[i++]);
      ++digitsAfterPoint;
    }
  }

  int64_t exponent = 0;
  if (i < size && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    if (i == size || !IsDigit(text[i])) {
      return Rejected(i);
    }
    while (i < size && IsDigit(text[i])) {
      exponent = std::min(exponent * 10 + (text[i++] - '0'), kExponentCap);
    }
    if (negativeExponent) {
      exponent = -exponent;
    }
  }
  if (i < size) {
    return Rejected(i);
  }

  const long double magnitude = ScaleByPowerOfTen(accumulator, exponent - digitsAfterPoint);
  return {negative ? -magnitude : magnitude, 0};
}

FixedPointChars FixedPointDigits(long double value, int decimals, int width) {
  if (!std::isfinite(value)) {
    throw base::OverflowError();
  }
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  const bool negative = value < 0.0L;
  long double normalised = std::fabs(value);

  // Bring the value into [1, 16) by dividing by powers of ten, each round
  // taking floor(b * log10(2)) decades for the binary exponent b, with
  // log10(2) taken a little low as 19728 / 65536 so a round never overshoots.
  int exponent = 0;
  if (normalised >= 10.0L) {
    for (;;) {
      const int binaryExponent = Decompose(normalised).BinaryExponent();
      const int decades = binaryExponent * 19728 / 65536;
      if (decades == 0) {
        break;
      }
      exponent += decades;
      normalised = ScaleByPowerOfTen(normalised, -decades);
    }
  }

  Mantissa mantissa = MantissaOf(normalised);
  FixedPointChars out;
  if (exponent >= kScientificFrom) {
    WriteScientific(mantissa, exponent, negative, width, out);
    return out;
  }
  const int integerDigits = exponent + 1;
  mantissa.RoundTo(integerDigits + decimals);
  if (negative) {
    out.Push('-');
  }
  if (mantissa.digits[0] != '0') {
    out.Push(mantissa.digits[0]);
  }
  for (int i = 1; i <= integerDigits; ++i) {
    out.Push(mantissa.After(i));
  }
  if (decimals > 0) {
    out.Push('.');
    for (int i = integerDigits + 1; i <= integerDigits + decimals; ++i) {
      out.Push(mantissa.After(i));
    }
  }
  return out;
}

std::string FixedPointText(long double value, int decimals, int width) {
  const FixedPointChars digits = FixedPointDigits(value, decimals, width);
  const std::size_t padding =
      std::cmp_less(digits.size, width) ? static_cast<std::size_t>(width) - digits.size : 0;
  std::string text(padding, ' ');
  text += digits.View();
  return text;
}

}  // namespace loan
