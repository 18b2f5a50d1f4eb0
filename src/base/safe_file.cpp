#include "base/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "base/error.h"

namespace base {
namespace {

// As many hops as the system itself follows before it reports a loop.
constexpr int kMaxLinkHops = 40;
constexpr size_t kCopyBlock = 65536;


// The folder a file lies in, "." for a bare name.
std::string FolderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// Follows symbolic links hop by hop to the path that is to be written, also
// when the last link points to nothing yet. Returns 0 or an errno.
int FollowLinks(const std::string& name, std::string& resolved) {
  resolved = name;
  for (int hop = 0;; ++hop) {
    struct stat info {};
    if (::lstat(resolved.c_str(), &info) != 0) {
      // A missing name is written as a new file (when its folder exists).
      return errno == ENOENT ? 0 : errno;
    }
    if (!S_ISLNK(info.st_mode)) {
      return 0;
    }
    if (hop == kMaxLinkHops) {
      return ELOOP;
    }
    // The library reads a link of any length whole, whatever size the file
    // system reports for it.
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink(resolved, error);
    if (error) {
      return error.value();
    }
    // A relative link is read from the folder the link lies in.
    resolved = link.is_absolute() ? link.string() : FolderOf(resolved) + "/" + link.string();
  }
}

int WriteAll(int fd, const unsigned char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return 0;
}

// Reads the whole file behind `fd` from its start; returns 0 or an errno.
int ReadAll(int fd, std::vector<unsigned char>& out) {
  out.clear();
  if (::lseek(fd, 0, SEEK_SET) < 0) {
    return errno;
  }
  std::vector<unsigned char> block(kCopyBlock);
  for (;;) {
    const ssize_t got = ::read(fd, block.data(), block.size());
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    if (got == 0) {
      return 0;
    }
    out.insert(out.end(), block.begin(), block.begin() + got);
  }
}

// Makes `fd` hold exactly `content`; returns 0 or an errno.
int Overwrite(int fd, const std::vector<unsigned char>& content) {
  if (::lseek(fd, 0, SEEK_SET) < 0) {
    return errno;
  }
  if (const int error = WriteAll(fd, content.data(), content.size())) {
    return error;
  }
  if (::ftruncate(fd, static_cast<off_t>(content.size())) != 0 || ::fsync(fd) != 0) {
    return errno;
  }
  return 0;
}

}  // namespace

std::string FileErrorReason(int error) {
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
    case ELOOP:
      return "Die symbolischen Verknüpfungen bilden eine Schleife";
    case EIO:
      return "Ein- oder Ausgabefehler des Datenträgers";
    case ETXTBSY:
    case EBUSY:
      return "Die Datei wird gerade benutzt";
    case EMFILE:
    case ENFILE:
      return "Zu viele offene Dateien";
    case ENOMEM:
      return "Nicht genug Arbeitsspeicher";
    case EXDEV:
      return "Die Datei liegt auf einem anderen Datenträger";
    default:
      return "Systemfehler " + std::to_string(error);
  }
}

std::string OverwriteRefusal(mode_t mode) {
  if (S_ISDIR(mode)) {
    return FileErrorReason(EISDIR);
  }
  if (!S_ISREG(mode)) {
    return kNotAPlainFileReason;
  }
  // A file nobody may write is read-only also for the administrator.
  if ((mode & 0222) == 0) {
    return kReadOnlyFileReason;
  }
  return {};
}

std::string SaveFailureMessage(const std::string& fileName, const std::string& reason) {
  return "Die Datei " + fileName + " konnte nicht gespeichert werden: " + reason;
}

SafeFileWriter::SafeFileWriter(std::string fileName) : fileName_(std::move(fileName)) {
  if (const int error = FollowLinks(fileName_, targetPath_)) {
    FailWithError(error);
  }
  struct stat old {};
  if (::stat(targetPath_.c_str(), &old) == 0) {
    targetExists_ = true;
    if (const std::string refusal = OverwriteRefusal(old.st_mode); !refusal.empty()) {
      Fail(refusal);
    }
    if (::access(targetPath_.c_str(), W_OK) != 0) {
      FailWithError(errno);
    }
    hardLinked_ = old.st_nlink > 1;
  } else if (errno != ENOENT) {
    FailWithError(errno);
  }

  // A new file is made with the modes the user's mask allows. Beside an
  // existing file the temporary one stays private until it takes over the
  // old file's mode, so no one opens it meanwhile whom the old file keeps out.
  const mode_t createMode = targetExists_ ? 0600 : 0666;
  std::random_device random;
  for (int attempt = 0; fd_ < 0; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%08x%08x", random(), random());
    const std::string candidate = FolderOf(targetPath_) + "/.kalvo-kredit-" + suffix + ".tmp";
    fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
    if (fd_ >= 0) {
      tempPath_ = candidate;
    } else if (errno != EEXIST || attempt == 100) {
      FailWithError(errno);
    }
  }
  if (targetExists_ && !hardLinked_) {
    // The owner may stay only where the user may give the file away; the
    // group alone is the next best thing. The mode goes last, as a change of
    // owner clears the set-id bits.
    if (::fchown(fd_, old.st_uid, old.st_gid) != 0) {
      (void)::fchown(fd_, static_cast<uid_t>(-1), old.st_gid);
    }
    if (::fchmod(fd_, old.st_mode & 07777) != 0) {
      FailWithError(errno);
    }
  }
}

SafeFileWriter::~SafeFileWriter() { Discard(); }

void SafeFileWriter::Discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!tempPath_.empty()) {
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
  }
}

void SafeFileWriter::Fail(const std::string& reason) {
  Discard();
  throw IoError(SaveFailureMessage(fileName_, reason));
}

void SafeFileWriter::FailWithError(int error) { Fail(FileErrorReason(error)); }

void SafeFileWriter::Write(std::span<const unsigned char> bytes) {
  if (fd_ < 0) {
    FailWithError(EBADF);
  }
  if (const int error = WriteAll(fd_, bytes.data(), bytes.size())) {
    FailWithError(error);
  }
}

void SafeFileWriter::Write(std::string_view text) {
  Write(std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

void SafeFileWriter::Commit() {
  if (fd_ < 0) {
    FailWithError(EBADF);
  }
  if (::fsync(fd_) != 0) {
    FailWithError(errno);
  }
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) {
    FailWithError(errno);
  }
  if (hardLinked_) {
    CopyInPlace();
    Discard();
    return;
  }
  if (::rename(tempPath_.c_str(), targetPath_.c_str()) != 0) {
    FailWithError(errno);
  }
  tempPath_.clear();
  // The new name is made durable with its folder.
  const int folder = ::open(FolderOf(targetPath_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

void SafeFileWriter::CopyInPlace() {
  const int target = ::open(targetPath_.c_str(), O_RDWR | O_CLOEXEC);
  if (target < 0) {
    FailWithError(errno);
  }
  std::vector<unsigned char> oldContent;
  std::vector<unsigned char> newContent;
  const int readFd = ::open(tempPath_.c_str(), O_RDONLY | O_CLOEXEC);
  int error = readFd < 0 ? errno : ReadAll(readFd, newContent);
  if (readFd >= 0) {
    ::close(readFd);
  }
  if (error == 0) {
    error = ReadAll(target, oldContent);
  }
  if (error == 0) {
    error = Overwrite(target, newContent);
    if (error != 0) {
      (void)Overwrite(target, oldContent);
    }
  }
  ::close(target);
  if (error != 0) {
    FailWithError(error);
  }
}

void WriteFileSafely(const std::string& fileName, std::string_view content) {
  SafeFileWriter writer(fileName);
  writer.Write(content);
  writer.Commit();
}

}  // namespace base
