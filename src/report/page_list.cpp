#include "report/page_list.h"

#include <algorithm>
#include <array>
#include <limits>

#include "report/compress.h"
#include "report/errors.h"

namespace report {
namespace {

// Page number, next-record offset and the trailing start offset.
constexpr uint64_t kRecordFrame = 12;
constexpr uint64_t kLengthField = 4;
// Coded page data is read and expanded in parts of this size.
constexpr uint64_t kExpandPart = 65536;

[[noreturn]] void Damaged() { throw ReportFileError(kInvalidReportFile); }

}  // namespace

TBXPageList::TBXPageList(std::unique_ptr<TBXStream> stream, bool compression)
    : TBXPageList(std::move(stream), compression, 0) {}

TBXPageList::TBXPageList(std::unique_ptr<TBXStream> stream, bool compression, int pageCount)
    : stream_(std::move(stream)),
      compression_(compression),
      pageCount_(pageCount),
      creationTime_(CurrentCreationTime()) {}

int TBXPageList::PageCount() const {
  std::lock_guard guard(lock_);
  return pageCount_;
}

uint32_t TBXPageList::ReadU32() {
  std::array<uint8_t, 4> bytes;
  if (!stream_->Read(bytes)) {
    Damaged();
  }
  return GetU32(bytes.data());
}

void TBXPageList::WriteHeaderLocked() {
  const uint64_t position = stream_->Position();
  stream_->Seek(0);
  stream_->Write(EncodeHeader({static_cast<uint32_t>(pageCount_), creationTime_, compression_}));
  stream_->Seek(position);
}

void TBXPageList::WriteHeader() {
  std::lock_guard guard(lock_);
  WriteHeaderLocked();
}

void TBXPageList::Add(std::span<const uint8_t> page) {
  std::lock_guard guard(lock_);
  // The record is made whole in memory and counted only once it is stored:
  // a failed write is cut off again, so every earlier page stays readable
  // and the last 4 bytes still lead to the last whole record.
  const uint64_t oldSize = stream_->Size();
  const uint32_t number = static_cast<uint32_t>(pageCount_) + 1;
  std::vector<uint8_t> bytes;
  if (oldSize == 0) {
    const auto header = EncodeHeader({number, creationTime_, compression_});
    bytes.assign(header.begin(), header.end());
  }
  const uint64_t start = std::max<uint64_t>(oldSize, bytes.size());
  const auto append = [&bytes](uint32_t value) {
    bytes.resize(bytes.size() + 4);
    PutU32(bytes.data() + bytes.size() - 4, value);
  };
  append(number);
  const size_t nextField = bytes.size();
  append(0);
  if (compression_) {
    if (page.size() > std::numeric_limits<uint32_t>::max()) {
      throw ReportFileError("Die Seite ist zu groß");
    }
    append(static_cast<uint32_t>(page.size()));
    const std::vector<uint8_t> coded = TBXCompress::Compress(page);
    bytes.insert(bytes.end(), coded.begin(), coded.end());
  } else {
    bytes.insert(bytes.end(), page.begin(), page.end());
  }
  append(static_cast<uint32_t>(start));
  const uint64_t next = oldSize + bytes.size();
  // Record offsets are 32-bit; a store beyond that cannot be written.
  if (next > std::numeric_limits<uint32_t>::max()) {
    throw ReportFileError("Der Seitenspeicher ist zu groß");
  }
  PutU32(bytes.data() + nextField, static_cast<uint32_t>(next));
  try {
    stream_->SeekToEnd();
    stream_->Write(bytes);
  } catch (...) {
    stream_->Truncate(oldSize);
    stream_->SeekToEnd();
    throw;
  }
  pageCount_ = static_cast<int>(number);
}

TBXPageList::Record TBXPageList::ReadRecordBody(uint64_t start) {
  Record record;
  record.next = ReadU32();
  const uint64_t size = stream_->Size();
  const uint64_t frame = kRecordFrame + (compression_ ? kLengthField : 0);
  if (record.next < start + frame || record.next > size) {
    Damaged();
  }
  uint64_t dataSize = record.next - start - kRecordFrame;
  if (compression_) {
    const uint32_t length = ReadU32();
    dataSize -= kLengthField;
    // At most eight bytes out per byte in, checked before memory is taken.
    if (length / 8 > dataSize) {
      Damaged();
    }
    // The coded bits are read in parts, so only the expanded page is held
    // whole; they must fill the record exactly.
    TBXCompress expander;
    record.data.reserve(length);
    std::vector<uint8_t> part(static_cast<size_t>(std::min(dataSize, kExpandPart)));
    for (uint64_t left = dataSize; left > 0;) {
      const auto chunk = std::span(part.data(), static_cast<size_t>(std::min(left, kExpandPart)));
      if (!stream_->Read(chunk) || expander.ExpandPart(chunk, length - record.data.size(), record.data) != chunk.size()) {
        Damaged();
      }
      left -= chunk.size();
    }
    if (record.data.size() != length) {
      Damaged();
    }
  } else {
    record.data.resize(dataSize);
    if (!stream_->Read(record.data)) {
      Damaged();
    }
  }
  if (ReadU32() != start) {
    Damaged();
  }
  return record;
}

std::optional<std::vector<uint8_t>> TBXPageList::Get(int n) {
  std::lock_guard guard(lock_);
  if (n < 1 || n > pageCount_) {
    return std::nullopt;
  }
  const uint64_t size = stream_->Size();
  const auto lastRecord = [&] {
    if (size < kHeaderSize + kRecordFrame || !stream_->Seek(size - 4)) {
      Damaged();
    }
    return static_cast<uint64_t>(ReadU32());
  };
  uint64_t position = stream_->Position();
  if (n == 1) {
    position = kHeaderSize;
  } else if (n == pageCount_ || position >= size) {
    position = lastRecord();
  }
  // Each step passes one record; more steps than pages means a loop.
  for (int steps = 0;; ++steps) {
    if (steps > pageCount_ || position < kHeaderSize || !stream_->Seek(position)) {
      Damaged();
    }
    const uint32_t page = ReadU32();
    if (page == static_cast<uint32_t>(n)) {
      break;
    }
    if (page < static_cast<uint32_t>(n)) {
      position = ReadU32();
    } else {
      // The record before ends with its own start offset.
      if (!stream_->Seek(position - 4)) {
        Damaged();
      }
      position = ReadU32();
    }
  }
  return ReadRecordBody(position).data;
}

std::unique_ptr<TBXPageList> TBXPageList::Open(std::unique_ptr<TBXStream> stream, const PageCheck& checkPage) {
  const uint64_t size = stream->Size();
  std::array<uint8_t, kHeaderSize> headerBytes;
  if (size < kHeaderSize || !stream->Seek(0) || !stream->Read(headerBytes)) {
    Damaged();
  }
  const ReportFileHeader header = DecodeHeader(headerBytes);
  const uint64_t minimumRecord = kRecordFrame + (header.compressed ? kLengthField : 0);
  if (header.pageCount > static_cast<uint32_t>(std::numeric_limits<int>::max()) ||
      header.pageCount > (size - kHeaderSize) / minimumRecord) {
    Damaged();
  }
  std::unique_ptr<TBXPageList> list(
      new TBXPageList(std::move(stream), header.compressed, static_cast<int>(header.pageCount)));
  list->creationTime_ = header.creationTime;
  // Walk every record in order: numbers 1, 2, ..., each linked to the next,
  // the last one ending the file.
  uint64_t position = kHeaderSize;
  for (uint32_t page = 1; page <= header.pageCount; ++page) {
    list->stream_->Seek(position);
    if (list->ReadU32() != page) {
      Damaged();
    }
    Record record = list->ReadRecordBody(position);
    try {
      checkPage(record.data);
    } catch (const base::Error&) {
      Damaged();
    }
    position = record.next;
  }
  if (position != size) {
    Damaged();
  }
  list->stream_->Seek(kHeaderSize);
  return list;
}

void TBXPageList::Save(const std::string& fileName) {
  std::lock_guard guard(lock_);
  const uint64_t position = stream_->Position();
  try {
    SaveStream(*stream_, fileName);
  } catch (...) {
    stream_->Seek(position);
    throw;
  }
  stream_->Seek(position);
}

}  // namespace report
