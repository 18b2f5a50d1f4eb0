#pragma once
// The report file (extension "BXP"): the page list's stream as it stands,
// a 124-byte header followed by linked page records. All integers are
// little-endian.
//
//   header: 0 u16 3 | 2 u16 212 | 4 reserved | 8 u32 page count |
//           12 f64 creation time (days since 30 Dec 1899) | 20 reserved |
//           21 u8 compression flag | 22..123 reserved (written as zero)
//   record: u32 page number | u32 offset of the next record |
//           page data (compressed: u32 length, then the coded bits) |
//           u32 offset of this record

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace report {

class TBXStream;

inline constexpr const char* kReportFileExtension = "BXP";
inline constexpr uint32_t kHeaderSize = 124;
inline constexpr size_t kSaveBlockSize = 10240;

struct ReportFileHeader {
  uint32_t pageCount = 0;
  double creationTime = 0;
  bool compressed = false;
};

std::array<uint8_t, kHeaderSize> EncodeHeader(const ReportFileHeader& header);
// Throws ReportFileError unless the bytes are a report file header.
ReportFileHeader DecodeHeader(std::span<const uint8_t, kHeaderSize> bytes);

// Now, as days since 30 December 1899 with the time of day as fraction.
double CurrentCreationTime();

// Copies the whole stream into `fileName` (UTF-8) through
// base::SafeFileWriter: a read-only file is refused and a failed save leaves
// an existing file as it was. Throws ReportFileError on any failure.
void SaveStream(TBXStream& stream, const std::string& fileName);

// Little-endian 32-bit helpers shared by the page list.
inline void PutU32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    at[i] = static_cast<uint8_t>(value >> (8 * i));
  }
}
inline uint32_t GetU32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
         static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

}  // namespace report
