#pragma once
// The byte store behind a page list. A new stream lives in memory until it
// grows past its memory limit, then moves into a temporary file (removed when
// the stream is released). A stream opened on an existing file (a loaded
// report) reads that file and leaves it in place; only a plain file is
// opened, as a pipe, a device or a folder could block for ever or never end.
//
// File names are UTF-8.
//
// Every read, write and seek holds the stream's lock.

#include <QFile>
#include <QTemporaryFile>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace report {

class TBXStream {
 public:
  // A writable stream, in memory up to `memoryLimit` bytes, then in a
  // temporary file in `temporaryFolder` (the system's when empty).
  explicit TBXStream(size_t memoryLimit, std::string temporaryFolder = {});
  // A read-only stream on an existing plain file; throws ReportFileError
  // when the file cannot be opened or is no plain file.
  explicit TBXStream(const std::string& fileName);
  TBXStream(const TBXStream&) = delete;
  TBXStream& operator=(const TBXStream&) = delete;

  uint64_t Size() const;
  uint64_t Position() const;
  // Positions past the end are refused (false).
  bool Seek(uint64_t position);
  bool SeekToEnd();

  // Writes at the position, growing the stream; throws ReportFileError when
  // the stream is read-only or the temporary file fails.
  void Write(std::span<const uint8_t> bytes);
  // Cuts the stream back to `size` bytes: what a failed write left beyond a
  // record that was whole.
  void Truncate(uint64_t size);
  // Reads exactly `out.size()` bytes; false (position unchanged) when fewer
  // are left.
  bool Read(std::span<uint8_t> out);

  // True once the data lives in a file.
  bool InFile() const;
  // The file that holds the data (empty while in memory).
  std::string FileName() const;

 private:
  void MoveToFile();
  QFileDevice& File() const;

  mutable std::mutex lock_;
  size_t memoryLimit_ = 0;
  std::string temporaryFolder_;
  std::vector<uint8_t> memory_;
  uint64_t position_ = 0;
  std::unique_ptr<QTemporaryFile> temporary_;
  std::string existingName_;
  std::unique_ptr<QFile> existing_;
};

}  // namespace report
