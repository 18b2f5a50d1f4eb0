#include "report/compress.h"

#include "report/errors.h"

namespace report {

TBXCompress::TBXCompress(Direction direction)
    // Expanding starts at bit position 7 so that the first step reads a byte.
    : bitPosition_(direction == Direction::Expand ? 7 : 0) {
  for (int i = 1; i <= kUnusedLeaf; ++i) {
    up_[i] = static_cast<uint16_t>((i - 1) / 2);
  }
  for (int i = 0; i < kLeafBase; ++i) {
    left_[i] = static_cast<uint16_t>(2 * i + 1);
    right_[i] = static_cast<uint16_t>(2 * i + 2);
  }
}

void TBXCompress::Splay(int byte) {
  int a = byte + kLeafBase;
  do {
    const int c = up_[a];
    if (c != 0) {
      const int d = up_[c];
      int e;
      if (left_[d] == c) {
        e = right_[d];
        right_[d] = static_cast<uint16_t>(a);
      } else {
        e = left_[d];
        left_[d] = static_cast<uint16_t>(a);
      }
      if (left_[c] == a) {
        left_[c] = static_cast<uint16_t>(e);
      } else {
        right_[c] = static_cast<uint16_t>(e);
      }
      up_[a] = static_cast<uint16_t>(d);
      up_[e] = static_cast<uint16_t>(c);
      a = d;
    } else {
      a = c;
    }
  } while (a != 0);
}

void TBXCompress::CompressBytes(std::span<const uint8_t> bytes, std::vector<uint8_t>& out) {
  // The path from a leaf to the root is at most one step per inner node.
  std::array<bool, kLeafBase + 1> path;
  for (uint8_t byte : bytes) {
    int depth = 0;
    int node = byte + kLeafBase;
    while (node != 0) {
      const int parent = up_[node];
      path[depth++] = right_[parent] == node;
      node = parent;
    }
    while (depth > 0) {
      if (path[--depth]) {
        outByte_ = static_cast<uint8_t>(outByte_ | (1u << bitPosition_));
      }
      if (bitPosition_ == 7) {
        out.push_back(outByte_);
        outByte_ = 0;
        bitPosition_ = 0;
      } else {
        ++bitPosition_;
      }
    }
    Splay(byte);
  }
}

void TBXCompress::Flush(std::vector<uint8_t>& out) {
  if (bitPosition_ != 0) {
    out.push_back(outByte_);
    outByte_ = 0;
    bitPosition_ = 0;
  }
}

size_t TBXCompress::ExpandBytes(std::span<const uint8_t> input, size_t length, std::vector<uint8_t>& out) {
  size_t consumed = 0;
  for (size_t produced = 0; produced < length; ++produced) {
    int node = 0;
    while (node < kLeafBase) {
      if (bitPosition_ == 7) {
        if (consumed == input.size()) {
          throw ReportFileError(kInvalidReportFile);
        }
        inByte_ = input[consumed++];
        bitPosition_ = 0;
      } else {
        ++bitPosition_;
      }
      node = (inByte_ >> bitPosition_) & 1u ? right_[node] : left_[node];
    }
    if (node == kUnusedLeaf) {
      throw ReportFileError(kInvalidReportFile);
    }
    out.push_back(static_cast<uint8_t>(node - kLeafBase));
    Splay(node - kLeafBase);
  }
  return consumed;
}

std::vector<uint8_t> TBXCompress::Compress(std::span<const uint8_t> bytes) {
  TBXCompress compressor(Direction::Compress);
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
  TBXCompress expander(Direction::Expand);
  std::vector<uint8_t> out;
  out.reserve(length);
  expander.ExpandBytes(input, length, out);
  return out;
}

}  // namespace report
