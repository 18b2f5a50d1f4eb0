#include "loan/settings_file.h"

#include <filesystem>
#include <fstream>

#include "base/error.h"
#include "base/safe_file.h"
#include "loan/windows1252.h"

namespace loan {

namespace {

constexpr std::string_view kMarkerLine = "KALVO-KREDIT";
constexpr std::string_view kSectionLine = "[STAMMDATEN]";
constexpr std::string_view kValueCountLine = "3";
constexpr std::string_view kLineEnd = "\r\n";
constexpr int kEndOfFileChar = 26;
constexpr size_t kMaxFileNameChars = 259;

// Reads lines by the text-file rules stated in the header.
class LineReader {
 public:
  explicit LineReader(std::istream& in) : buffer_(in.rdbuf()) {}

  bool AtEnd() {
    if (!ended_) {
      const int next = buffer_ == nullptr ? EOF : buffer_->sgetc();
      ended_ = next == EOF || next == kEndOfFileChar;
    }
    return ended_;
  }

  // Consumes one line and keeps at most `keep` bytes of it, so that lines
  // that are only compared cost no memory however long they are.
  std::string ReadLine(size_t keep) {
    std::string line;
    while (!AtEnd()) {
      const int c = buffer_->sbumpc();
      if (c == '\r') {
        if (buffer_->sgetc() == '\n') {
          buffer_->sbumpc();
        }
        break;
      }
      if (line.size() < keep) {
        line += static_cast<char>(c);
      }
    }
    return line;
  }

  bool ReadLineIs(std::string_view expected) { return ReadLine(expected.size() + 1) == expected; }

 private:
  std::streambuf* buffer_;
  bool ended_ = false;
};

bool FitsNameLimit(std::string_view name) {
  size_t chars = 0;
  for (const char byte : name) {
    chars += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;  // UTF-8 lead bytes
  }
  return chars <= kMaxFileNameChars;
}

}  // namespace

SettingsLoadResult ReadSettings(std::istream& bytes) {
  LineReader reader(bytes);
  SettingsLoadResult result;
  if (!reader.ReadLineIs(kMarkerLine)) {
    result.refusal = kUnreadableFileMessage;
    return result;
  }
  while (!reader.AtEnd()) {
    if (!reader.ReadLineIs(kSectionLine)) {
      continue;
    }
    reader.ReadLine(0);  // the value count, never looked at
    LoanInputs inputs;
    inputs.amount = DecodeWindows1252(reader.ReadLine(std::string::npos));
    inputs.rate = DecodeWindows1252(reader.ReadLine(std::string::npos));
    inputs.payment = DecodeWindows1252(reader.ReadLine(std::string::npos));
    result.inputs = std::move(inputs);
  }
  return result;
}

void SettingsFile::SaveSettings(const std::string& name, const LoanInputs& inputs) {
  std::string content;
  for (const std::string_view line : {kMarkerLine, kSectionLine, kValueCountLine}) {
    content.append(line).append(kLineEnd);
  }
  for (const std::string* text : {&inputs.amount, &inputs.rate, &inputs.payment}) {
    content.append(EncodeWindows1252(*text)).append(kLineEnd);
  }
  if (!FitsNameLimit(name)) {
    throw base::IoError(base::SaveFailureMessage(name, "Der Name ist länger als 259 Zeichen"));
  }
  base::WriteFileSafely(name, content);
  currentFileName_ = name;
}

SettingsLoadResult SettingsFile::LoadSettings(const std::string& name) {
  // Only a plain file is read: a device or a pipe could block or never end.
  // Anything that cannot be opened reads as empty, which is refused.
  std::ifstream in;
  std::error_code ignored;
  if (FitsNameLimit(name) && std::filesystem::is_regular_file(name, ignored)) {
    in.open(name, std::ios::binary);
  }
  SettingsLoadResult result = ReadSettings(in);
  if (result.refusal.empty()) {
    currentFileName_ = name;
  }
  return result;
}

}  // namespace loan
