#include "loan/six_byte_real.h"

#include <cmath>

#include "base/error.h"
#include "loan/extended_bits.h"

namespace loan {

namespace {

constexpr int kExponentBias = 129;
constexpr int kDroppedBits = 64 - 40;  // the extended significand keeps 24 bits more

}  // namespace

SixByteReal SixByteReal::FromExtended(long double value) {
  if (std::isnan(value) || std::isinf(value)) {
    throw base::OverflowError();
  }
  if (value == 0.0L) {
    return SixByteReal();
  }
  const ExtendedBits bits = Decompose(value);
  if (bits.BiasedExponent() == 0) {
    return SixByteReal();  // a denormal extended value is far below 2^-128
  }
  const bool negative = bits.Negative();
  // magnitude = significand / 2^64 * 2^exponent
  int exponent = bits.BinaryExponent() + 1;
  uint64_t significand = bits.significand;

  // Round to 40 bits: add half a unit of the 40th bit, cut the rest.
  const uint64_t half = uint64_t{1} << (kDroppedBits - 1);
  if (significand > UINT64_MAX - half) {
    significand = uint64_t{1} << 63;
    ++exponent;
  } else {
    significand += half;
  }
  significand >>= kDroppedBits;  // 40 bits, the top one the hidden 1

  // value = 1.f * 2^(exponent - 1) = 1.f * 2^(e - bias)
  const int biased = exponent - 1 + kExponentBias;
  if (biased <= 0) {
    return SixByteReal();
  }
  if (biased > 255) {
    throw base::OverflowError();
  }
  // Byte 0 the exponent, then 39 fraction bits, the sign on top: least
  // significant byte first, as the layout is.
  const uint64_t fraction = significand & ((uint64_t{1} << 39) - 1);
  const uint64_t packed = static_cast<uint64_t>(biased) | fraction << 8 | uint64_t{negative} << 47;
  Bytes bytes;
  for (int i = 0; i < 6; ++i) {
    bytes[i] = static_cast<uint8_t>(packed >> (8 * i));
  }
  return SixByteReal(bytes);
}

long double SixByteReal::ToExtended() const {
  if (bytes_[0] == 0) {
    return 0.0L;
  }
  uint64_t stored = 0;
  for (int i = 0; i < 5; ++i) {
    stored |= static_cast<uint64_t>(bytes_[1 + i]) << (8 * i);
  }
  stored &= (uint64_t{1} << 39) - 1;
  // The extended value holds the 40 bits with the leading 1 explicit at bit 63.
  ExtendedBits bits;
  bits.significand = (stored | (uint64_t{1} << 39)) << kDroppedBits;
  bits.signAndExponent = static_cast<uint16_t>((bytes_[5] & 0x80 ? 0x8000 : 0) + bytes_[0] - kExponentBias +
                                               ExtendedBits::kBias);
  const long double value = Compose(bits);
  return value;
}

}  // namespace loan
