#pragma once
// The one way this program writes a user's file. The new content goes into
// a temporary file beside the target; only when it is complete and flushed
// to the disk does it take the target's place, so the old file stays whole,
// byte for byte, through every failure the program sees, and no temporary
// file is left behind.
//
// What a save keeps:
// - A symbolic link is followed (hop by hop, also when it dangles) and
//   stays a link; its final target is what is written.
// - An existing file keeps its permissions, and its owner and group as far
//   as the user may keep them.
// - A file with more than one name (hard links) is written in place, so all
//   its names keep showing the same file. The trade-off: the new content is
//   first written in full beside it, then copied over the old; should that
//   copy fail, the old content (kept in memory) is written back. Only a
//   failure of that write-back too could leave such a file damaged.
// What a save refuses:
// - a read-only file (no write permission for anyone, or none for this
//   user), a folder, and anything that is not a plain file;
// Every failure throws base::IoError "Die Datei <name> konnte nicht
// gespeichert werden: <reason>", with the name as the caller gave it and a
// German reason taken from the system's error code.
//
// Plain C++ and POSIX, no Qt: the loan module writes through it too.

#include <sys/types.h>

#include <span>
#include <string>
#include <string_view>

namespace base {

// Reasons of a refusal that no system error code names.
inline constexpr const char* kReadOnlyFileReason = "Die Datei ist schreibgeschützt";
inline constexpr const char* kNotAPlainFileReason = "Unter diesem Namen steht keine gewöhnliche Datei";

// The German reason for a system error code (errno) in a file operation.
std::string FileErrorReason(int error);

// Why an existing file of this mode (st_mode) may not be written over, or
// empty when its mode allows it: a folder, anything but a plain file, and a
// file nobody may write are refused.
std::string OverwriteRefusal(mode_t mode);

// "Die Datei <name> konnte nicht gespeichert werden: <reason>".
std::string SaveFailureMessage(const std::string& fileName, const std::string& reason);

class SafeFileWriter {
 public:
  // Prepares the temporary file beside the target; throws base::IoError when
  // the target is refused or the temporary file cannot be made.
  explicit SafeFileWriter(std::string fileName);
  // Without Commit the temporary file is removed and the target untouched.
  ~SafeFileWriter();
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  // Appends to the new content; throws base::IoError.
  void Write(std::span<const unsigned char> bytes);
  void Write(std::string_view text);
  // Flushes the new content and puts it in the target's place; throws
  // base::IoError, the target then as it was.
  void Commit();

  // Throws the save failure for this file with `reason`.
  // Removes the temporary file first.
  [[noreturn]] void Fail(const std::string& reason);

 private:
  [[noreturn]] void FailWithError(int error);
  // Copies the finished temporary file over the target's own content.
  void CopyInPlace();
  void Discard();

  std::string fileName_;    // as the caller gave it: the messages name it
  std::string targetPath_;  // after following links
  std::string tempPath_;
  int fd_ = -1;
  bool targetExists_ = false;
  bool hardLinked_ = false;
};

// Writes `content` as the whole file through a SafeFileWriter.
void WriteFileSafely(const std::string& fileName, std::string_view content);

}  // namespace base
