#pragma once
// The parts of an 80-bit extended value: a 64-bit significand whose leading 1
// is explicit (bit 63 for every normal value), a 15-bit exponent biased by
// 16383 and a sign bit. Reading and writing the parts directly spares the
// library calls on the hot paths of amount conversion.

#include <cstdint>
#include <cstring>

#include "base/rounding.h"  // asserts that long double is the extended type

namespace loan {

struct ExtendedBits {
  static constexpr int kBias = 16383;

  uint64_t significand = 0;
  uint16_t signAndExponent = 0;

  bool Negative() const { return (signAndExponent & 0x8000) != 0; }
  int BiasedExponent() const { return signAndExponent & 0x7FFF; }
  // For a normal value: value = significand / 2^63 * 2^BinaryExponent().
  int BinaryExponent() const { return BiasedExponent() - kBias; }
};

inline ExtendedBits Decompose(long double value) {
  ExtendedBits bits;
  std::memcpy(&bits.significand, &value, sizeof bits.significand);
  std::memcpy(&bits.signAndExponent, reinterpret_cast<const unsigned char*>(&value) + sizeof bits.significand,
              sizeof bits.signAndExponent);
  return bits;
}

inline long double Compose(const ExtendedBits& bits) {
  long double value = 0.0L;
  std::memcpy(&value, &bits.significand, sizeof bits.significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof bits.significand, &bits.signAndExponent,
              sizeof bits.signAndExponent);
  return value;
}

}  // namespace loan
