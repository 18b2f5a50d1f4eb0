#include "report/compress.h"

#include "report/errors.h"

namespace report {

TBXCompress::TBXCompress() {
  for (int i = 1; i <= kUnusedLeaf; ++i) {
    up_[i] = static_cast<uint16_t>((i - 1) / 2);
  }
  for (int i = 0; i < kLeafBase; ++i) {
    child_[i] = {static_cast<uint16_t>(2 * i + 1), static_cast<uint16_t>(2 * i + 2)};
  }
}

// Moves the byte's leaf up: each step swaps the node's parent's sibling in
// for the node, so the path to the leaf roughly halves.
void TBXCompress::Splay(int byte) {
  int a = byte + kLeafBase;
  do {
    const int c = up_[a];
    if (c != 0) {
      const int d = up_[c];
      const int otherSide = child_[d][0] == c ? 1 : 0;
      const int e = child_[d][otherSide];
      child_[d][otherSide] = static_cast<uint16_t>(a);
      child_[c][child_[c][0] == a ? 0 : 1] = static_cast<uint16_t>(e);
      up_[a] = static_cast<uint16_t>(d);
      up_[e] = static_cast<uint16_t>(c);
      a = d;
    } else {
      a = c;
    }
  } while (a != 0);
}

void TBXCompress::PutBits(uint64_t bits, int count, std::vector<uint8_t>& out) {
  // Never more than 7 + 32 bits in hand.
  while (count > 32) {
    PutBits(bits & 0xFFFFFFFFu, 32, out);
    bits >>= 32;
    count -= 32;
  }
  pending_ |= bits << pendingCount_;
  pendingCount_ += count;
  while (pendingCount_ >= 8) {
    out.push_back(static_cast<uint8_t>(pending_));
    pending_ >>= 8;
    pendingCount_ -= 8;
  }
}

void TBXCompress::CompressBytes(std::span<const uint8_t> bytes, std::vector<uint8_t>& out) {
  for (uint8_t byte : bytes) {
    // Walking up from the leaf meets the code's bits last to first; shifting
    // each one in leaves the root's bit lowest, the first to go out.
    uint64_t code = 0;
    int depth = 0;
    int node = byte + kLeafBase;
    while (node != 0 && depth < 64) {
      const int parent = up_[node];
      code = code << 1 | (child_[parent][1] == node ? 1u : 0u);
      node = parent;
      ++depth;
    }
    if (node == 0) {
      PutBits(code, depth, out);
    } else {
      // A path deeper than 64 steps: collect it whole, then send it.
      std::array<uint8_t, kLeafBase + 1> path;
      depth = 0;
      for (node = byte + kLeafBase; node != 0; node = up_[node]) {
        path[depth++] = child_[up_[node]][1] == node ? 1 : 0;
      }
      while (depth > 0) {
        PutBits(path[--depth], 1, out);
      }
    }
    Splay(byte);
  }
}

void TBXCompress::Flush(std::vector<uint8_t>& out) {
  if (pendingCount_ > 0) {
    out.push_back(static_cast<uint8_t>(pending_));
    pending_ = 0;
    pendingCount_ = 0;
  }
}

size_t TBXCompress::ExpandBytes(std::span<const uint8_t> input, size_t length, std::vector<uint8_t>& out) {
  const size_t before = out.size();
  const size_t consumed = ExpandPart(input, length, out);
  if (out.size() - before != length) {
    throw ReportFileError(kInvalidReportFile);
  }
  return consumed;
}

size_t TBXCompress::ExpandPart(std::span<const uint8_t> input, size_t count, std::vector<uint8_t>& out) {
  size_t consumed = 0;
  int node = node_;
  for (size_t produced = 0; produced < count;) {
    while (node < kLeafBase) {
      // The position starts at 7, so the first step reads a byte.
      if (bitPosition_ == 7) {
        if (consumed == input.size()) {
          node_ = node;
          return consumed;
        }
        inByte_ = input[consumed++];
        bitPosition_ = 0;
      } else {
        ++bitPosition_;
      }
      node = child_[node][(inByte_ >> bitPosition_) & 1u];
    }
    if (node == kUnusedLeaf) {
      throw ReportFileError(kInvalidReportFile);
    }
    out.push_back(static_cast<uint8_t>(node - kLeafBase));
    Splay(node - kLeafBase);
    node = 0;
    ++produced;
  }
  node_ = node;
  return consumed;
}

std::vector<uint8_t> TBXCompress::Compress(std::span<const uint8_t> bytes) {
  TBXCompress compressor;
  std::vector<uint8_t> out;
  out.reserve(bytes.size() + bytes.size() / 8 + 1);
  compressor.CompressBytes(bytes, out);
  compressor.Flush(out);
  return out;
}

std::vector<uint8_t> TBXCompress::Expand(std::span<const uint8_t> input, size_t length) {
  // Every byte takes at least one bit.
  if (length / 8 > input.size()) {
    throw ReportFileError(kInvalidReportFile);
  }
  TBXCompress expander;
  std::vector<uint8_t> out;
  out.reserve(length);
  expander.ExpandBytes(input, length, out);
  return out;
}

}  // namespace report
