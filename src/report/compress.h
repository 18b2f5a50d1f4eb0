#pragma once
// The page store's compression: an adaptive prefix code over bytes kept in a
// splay tree. Every coded byte moves its leaf towards the root, so frequent
// bytes get short codes. The bit stream fills each output byte from its least
// significant bit; a partly filled last byte is written as it is.
//
// The tree: inner nodes 0..255 (0 is the root), leaves 256..511 for the byte
// values 0..255; leaf 512 only fills the slot beside byte 255 and never codes
// a byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace report {

class TBXCompress {
 public:
  // A fresh tree; one compressor codes or expands one page.
  TBXCompress();

  // Codes the bytes onto the end of `out`.
  void CompressBytes(std::span<const uint8_t> bytes, std::vector<uint8_t>& out);
  // Writes a partly filled last byte, if any.
  void Flush(std::vector<uint8_t>& out);

  // Decodes `length` bytes from the start of `input` onto the end of `out`.
  // Returns the number of input bytes consumed; throws ReportFileError when
  // the input ends early or names the unused leaf.
  size_t ExpandBytes(std::span<const uint8_t> input, size_t length, std::vector<uint8_t>& out);
  // The same for input that comes in parts: decodes until `count` bytes
  // were added to `out` or `input` is used up; a code cut at the end of one
  // part goes on with the next. Returns the input bytes consumed; throws
  // ReportFileError for the unused leaf.
  size_t ExpandPart(std::span<const uint8_t> input, size_t count, std::vector<uint8_t>& out);

  // One-shot helpers.
  static std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);
  // `length` may be anything: more than eight bytes out per byte in is
  // refused before any memory is taken.
  static std::vector<uint8_t> Expand(std::span<const uint8_t> input, size_t length);

 private:
  static constexpr int kLeafBase = 256;
  static constexpr int kUnusedLeaf = 512;

  void Splay(int byte);
  // Appends the `count` low bits of `bits`, lowest first.
  void PutBits(uint64_t bits, int count, std::vector<uint8_t>& out);

  // Parent of each node (1 .. 512) and the children of each inner node:
  // child_[n][0] is the left one (a 0 bit), child_[n][1] the right one.
  std::array<uint16_t, 513> up_{};
  std::array<std::array<uint16_t, 2>, 256> child_{};
  // Compressing: bits not yet written, lowest first (fewer than 8 between
  // bytes). Expanding: the bit position in the byte being consumed.
  uint64_t pending_ = 0;
  int pendingCount_ = 0;
  int bitPosition_ = 7;
  uint8_t inByte_ = 0;
  // Expanding: the node a code cut at the end of an input part stopped at.
  int node_ = 0;
};

}  // namespace report
