#pragma once
// The finished pages of a report run, kept as linked records in a stream
// (the report file's layout, see report_file.h). Pages go in as bytes (a
// serialised page picture) and come out the same; records can be reached
// forwards and backwards from wherever the last read stopped.
//
// Adding and getting a page each hold the list's lock for the whole record,
// so a reader never sees half a page.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "report/report_file.h"
#include "report/stream.h"

namespace report {

class TBXPageList {
 public:
  // A list that records new pages into `stream`.
  TBXPageList(std::unique_ptr<TBXStream> stream, bool compression);

  // Called with each page's bytes while a file is checked; throws a
  // base::Error when the page is not sound.
  using PageCheck = std::function<void(std::span<const uint8_t>)>;
  // A list over a saved report. The header, every record and (through
  // `checkPage`) every page are checked first; anything damaged, cut short
  // or foreign is refused with ReportFileError.
  static std::unique_ptr<TBXPageList> Open(std::unique_ptr<TBXStream> stream, const PageCheck& checkPage);

  int PageCount() const;
  bool Compression() const { return compression_; }
  TBXStream& Stream() { return *stream_; }

  void Add(std::span<const uint8_t> page);
  // Page n (1-based), or nothing outside 1 .. page count.
  std::optional<std::vector<uint8_t>> Get(int n);
  // Rewrites the header with the page count as it now stands.
  void WriteHeader();
  // Copies the whole list into a file (see SaveStream).
  void Save(const std::string& fileName);

 private:
  struct Record {
    uint64_t next = 0;
    std::vector<uint8_t> data;
  };
  TBXPageList(std::unique_ptr<TBXStream> stream, bool compression, int pageCount);
  uint32_t ReadU32();
  // Reads the record at the stream position whose page number was just read
  // from `start`, leaving the position at the following record.
  Record ReadRecordBody(uint64_t start);
  void WriteHeaderLocked();

  mutable std::mutex lock_;
  std::unique_ptr<TBXStream> stream_;
  bool compression_;
  int pageCount_ = 0;
  double creationTime_;
};

}  // namespace report
