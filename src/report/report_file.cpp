/*
 * Packs and unpacks the 124-byte report file header and copies a page stream into a file.
 * EncodeHeader and DecodeHeader carry the two marks, the page count, the creation time as the raw
 * bits of a double and a 0/1 compression flag; the other bytes are zero on write and ignored on
 * read. SaveStream reads the stream from its start in blocks and passes them to
 * base::SafeFileWriter, turning its IoError into ReportFileError.
 */
#include "report/report_file.h"

#include <QDateTime>
#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "base/safe_file.h"
#include "report/errors.h"
#include "report/stream.h"

namespace report {
namespace {

constexpr uint16_t kMark1 = 3;
constexpr uint16_t kMark2 = 212;
constexpr const char* kPageStoreUnreadable = "Der Seitenspeicher kann nicht gelesen werden";

void PutU16(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

uint16_t GetU16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

}  // namespace

std::array<uint8_t, kHeaderSize> EncodeHeader(const ReportFileHeader& header) {
  std::array<uint8_t, kHeaderSize> bytes{};
  PutU16(&bytes[0], kMark1);
  PutU16(&bytes[2], kMark2);
  PutU32(&bytes[8], header.pageCount);
  // bit_cast keeps the double's exact bits; the low 32 bits go to offset 12 and the high ones to
  // offset 16.
  const uint64_t time = std::bit_cast<uint64_t>(header.creationTime);
  PutU32(&bytes[12], static_cast<uint32_t>(time));
  PutU32(&bytes[16], static_cast<uint32_t>(time >> 32));
  bytes[21] = header.compressed ? 1 : 0;
  return bytes;
}

ReportFileHeader DecodeHeader(std::span<const uint8_t, kHeaderSize> bytes) {
  // A flag byte other than 0 or 1 is refused, just like wrong marks.
  if (GetU16(&bytes[0]) != kMark1 || GetU16(&bytes[2]) != kMark2 || bytes[21] > 1) {
    throw ReportFileError(kInvalidReportFile);
  }
  ReportFileHeader header;
  header.pageCount = GetU32(&bytes[8]);
  header.creationTime =
      std::bit_cast<double>(static_cast<uint64_t>(GetU32(&bytes[12])) | static_cast<uint64_t>(GetU32(&bytes[16])) << 32);
  header.compressed = bytes[21] == 1;
  return header;
}

double CurrentCreationTime() {
  const QDateTime now = QDateTime::currentDateTime();
  // Whole days plus a fraction: noon on the day after the epoch day gives 1 + 43200000 / 86400000
  // = 1.5.
  const qint64 days = QDate(1899, 12, 30).daysTo(now.date());
  return static_cast<double>(days) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

void SaveStream(TBXStream& stream, const std::string& fileName) {
  try {
    base::SafeFileWriter file(fileName);
    const uint64_t size = stream.Size();
    std::vector<uint8_t> block(kSaveBlockSize);
    if (!stream.Seek(0)) {
      file.Fail(kPageStoreUnreadable);
    }
    // Copies in blocks of up to kSaveBlockSize: a 25000-byte stream goes out as 10240, 10240 and
    // 4520 bytes and leaves the stream's position at its end.
    for (uint64_t done = 0; done < size;) {
      const size_t chunk = static_cast<size_t>(std::min<uint64_t>(kSaveBlockSize, size - done));
      if (!stream.Read(std::span(block.data(), chunk))) {
        file.Fail(kPageStoreUnreadable);
      }
      file.Write(std::span<const uint8_t>(block.data(), chunk));
      done += chunk;
    }
    file.Commit();
  } catch (const base::IoError& error) {
    throw ReportFileError(error.Message());
  }
}

}  // namespace report
