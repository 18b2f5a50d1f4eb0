#pragma once
// A six-byte real: 8-bit exponent biased by 129, 39 stored fraction bits
// behind a hidden leading 1, and a sign bit; least significant byte first.
// Magnitudes from 2^-128 to just below 2^127; no negative zero, no denormal,
// no infinity, no NaN. Every parsed input and every shown amount passes
// through this type.

#include <array>
#include <cstdint>

namespace loan {

class SixByteReal {
 public:
  using Bytes = std::array<uint8_t, 6>;

  SixByteReal() = default;  // zero

  // Rounds the 64-bit significand to 40 bits, ties away from zero. A result
  // below 2^-128 in magnitude becomes zero; 2^127 or more throws
  // base::OverflowError.
  static SixByteReal FromExtended(long double value);
  static SixByteReal FromBytes(const Bytes& bytes) { return SixByteReal(bytes); }

  // Exact widenings.
  long double ToExtended() const;
  double ToDouble() const { return static_cast<double>(ToExtended()); }

  const Bytes& bytes() const { return bytes_; }
  bool IsZero() const { return bytes_[0] == 0; }

  friend bool operator==(const SixByteReal&, const SixByteReal&) = default;

 private:
  explicit SixByteReal(const Bytes& bytes) : bytes_(bytes) {}
  Bytes bytes_{};
};

}  // namespace loan
