#include "loan/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/error.h"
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

std::string SaveFailureReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "Zugriff verweigert";
    case EROFS:
      return "Der Datenträger ist schreibgeschützt";
    case ENOSPC:
      return "Der Datenträger ist voll";
    case EDQUOT:
      return "Das Speicherkontingent ist erschöpft";
    case EFBIG:
      return "Die Datei wird zu groß";
    case ENOENT:
      return "Der Ordner existiert nicht";
    case ENOTDIR:
      return "Ein Teil des Pfades ist kein Ordner";
    case EISDIR:
      return "Unter diesem Namen steht ein Ordner";
    case ENAMETOOLONG:
      return "Der Name ist zu lang";
    case EIO:
      return "Ein- oder Ausgabefehler des Datenträgers";
    default:
      return "Systemfehler " + std::to_string(error) + " (" + std::strerror(error) + ")";
  }
}

int WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    content.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

// Opens a new, unused file in the folder; returns its descriptor or -errno.
int CreateTemporaryFile(const std::filesystem::path& folder, std::string& tempName) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%08x%08x", random(), random());
    tempName = (folder / (std::string(".kalvo-kredit-") + suffix + ".tmp")).string();
    const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
      return fd >= 0 ? fd : -errno;
    }
  }
  return -EEXIST;
}

// Puts the content in place of the file at path: written to a temporary file
// beside it, flushed to the disk, then renamed over it, so the old file stays
// whole until the new one is complete. Returns 0 or the errno of the failure.
int ReplaceFile(const std::string& path, std::string_view content) {
  namespace fs = std::filesystem;
  fs::path target(path);
  std::error_code ignored;
  // Replace what a link points to, not the link.
  if (fs::is_symlink(target, ignored)) {
    const fs::path resolved = fs::canonical(target, ignored);
    if (!resolved.empty()) {
      target = resolved;
    }
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

  std::string tempName;
  const int fd = CreateTemporaryFile(folder, tempName);
  if (fd < 0) {
    return -fd;
  }
  // The new file keeps the permissions of the one it replaces.
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(fd, old.st_mode & 07777);
  }
  int error = WriteAll(fd, content);
  if (error == 0 && ::fsync(fd) != 0) {
    error = errno;
  }
  if (::close(fd) != 0 && error == 0) {
    error = errno;
  }
  if (error == 0 && ::rename(tempName.c_str(), target.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlink(tempName.c_str());
  }
  return error;
}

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
  const std::string failure = "Die Datei " + name + " konnte nicht gespeichert werden: ";
  if (!FitsNameLimit(name)) {
    throw base::IoError(failure + "Der Name ist länger als 259 Zeichen");
  }
  const int error = ReplaceFile(name, content);
  if (error != 0) {
    throw base::IoError(failure + SaveFailureReason(error));
  }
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
