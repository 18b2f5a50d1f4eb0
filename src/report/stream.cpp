/*
 * Implements TBXStream, a byte stream with one position. It starts in memory_ and moves once into
 * a temporary file when a write would pass memoryLimit_, or it reads an existing file opened
 * read-only from the start. At most one of temporary_ and existing_ is set; with neither, memory_
 * holds the data. The calls that touch data or position hold lock_, and the helpers File and
 * MoveToFile run only inside such calls.
 */
#include "report/stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/safe_file.h"
#include "report/errors.h"

namespace report {
namespace {

constexpr const char* kTemporaryFailed = "Die temporäre Seitendatei kann nicht geschrieben werden";

// The failure of the temporary file with the reason the system gave.
[[noreturn]] void TemporaryFailed() {
  // errno is saved first, since building the message may change it.
  const int error = errno;
  throw ReportFileError(std::string(kTemporaryFailed) + ": " + base::FileErrorReason(error));
}

}  // namespace

TBXStream::TBXStream(size_t memoryLimit, std::string temporaryFolder)
    : memoryLimit_(memoryLimit), temporaryFolder_(std::move(temporaryFolder)) {}

TBXStream::TBXStream(const std::string& fileName) : existingName_(fileName), existing_(std::make_unique<QFile>()) {
  // Opened without waiting, so that a pipe cannot hold the open call; what
  // is open is then checked before anything reads it.
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat info {};
  // The handle counts only if it is a regular file and blocking mode can be restored; a FIFO, a
  // directory or a device fails here.
  const bool plain = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                     ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0;
  if (!plain || !existing_->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    if (fd >= 0) {
      ::close(fd);
    }
    throw ReportFileError("Die Datei kann nicht geöffnet werden: " + fileName);
  }
}

QFileDevice& TBXStream::File() const {
  if (existing_) {
    return *existing_;
  }
  return *temporary_;
}

bool TBXStream::InFile() const {
  std::lock_guard guard(lock_);
  return existing_ || temporary_;
}

std::string TBXStream::FileName() const {
  std::lock_guard guard(lock_);
  // Empty for a memory stream; a temporary file's name wins over the loaded name.
  return temporary_ ? temporary_->fileName().toStdString() : existingName_;
}

uint64_t TBXStream::Size() const {
  std::lock_guard guard(lock_);
  if (existing_ || temporary_) {
    return static_cast<uint64_t>(File().size());
  }
  return memory_.size();
}

uint64_t TBXStream::Position() const {
  std::lock_guard guard(lock_);
  return position_;
}

bool TBXStream::Seek(uint64_t position) {
  std::lock_guard guard(lock_);
  const uint64_t size = existing_ || temporary_ ? static_cast<uint64_t>(File().size()) : memory_.size();
  // Seeking to exactly the size is allowed and puts the position at the end for appending.
  if (position > size) {
    return false;
  }
  position_ = position;
  return true;
}

bool TBXStream::SeekToEnd() { return Seek(Size()); }

void TBXStream::Write(std::span<const uint8_t> bytes) {
  std::lock_guard guard(lock_);
  if (existing_) {
    throw ReportFileError(kTemporaryFailed);  // a loaded report is read-only
  }
  if (!temporary_) {
    // Example: with a limit of 1000, 900 bytes in memory, position 900 and 200 bytes to write, the
    // end of 1100 passes the limit, so the 900 bytes move to a temporary file and the 200 are then
    // written there at 900.
    const uint64_t end = position_ + bytes.size();
    if (end > memoryLimit_) {
      MoveToFile();
    } else {
      if (end > memory_.size()) {
        memory_.resize(end);
      }
      std::memcpy(memory_.data() + position_, bytes.data(), bytes.size());
      position_ = end;
      return;
    }
  }
  QFileDevice& file = File();
  // Flushed at once, so that a full disk shows here and not in a later read.
  errno = 0;
  if (!file.seek(static_cast<qint64>(position_)) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.flush()) {
    TemporaryFailed();
  }
  position_ += bytes.size();
}

void TBXStream::Truncate(uint64_t size) {
  std::lock_guard guard(lock_);
  if (existing_) {
    return;
  }
  // Only shrinks: a size above the current one changes nothing but the position clamp, and a
  // loaded file is never cut.
  if (temporary_) {
    if (static_cast<uint64_t>(temporary_->size()) > size) {
      temporary_->resize(static_cast<qint64>(size));
    }
  } else if (memory_.size() > size) {
    memory_.resize(size);
  }
  position_ = std::min(position_, size);
}

bool TBXStream::Read(std::span<uint8_t> out) {
  std::lock_guard guard(lock_);
  if (!existing_ && !temporary_) {
    // All or nothing: with 10 bytes and the position at 8, a 4-byte read returns false and leaves
    // the position at 8.
    if (out.size() > memory_.size() - position_) {
      return false;
    }
    std::memcpy(out.data(), memory_.data() + position_, out.size());
    position_ += out.size();
    return true;
  }
  QFileDevice& file = File();
  if (out.size() > static_cast<uint64_t>(file.size()) - position_ || !file.seek(static_cast<qint64>(position_)) ||
      file.read(reinterpret_cast<char*>(out.data()), static_cast<qint64>(out.size())) !=
          static_cast<qint64>(out.size())) {
    return false;
  }
  position_ += out.size();
  return true;
}

void TBXStream::MoveToFile() {
  const QString folder = temporaryFolder_.empty() ? QDir::tempPath() : QString::fromStdString(temporaryFolder_);
  // QTemporaryFile replaces the XXXXXX with a unique part and removes the file when it is
  // destroyed.
  auto file = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/kalvo-bxp-XXXXXX.tmp"));
  // On failure the memory still holds everything and the file goes away.
  errno = 0;
  if (!file->open() ||
      file->write(reinterpret_cast<const char*>(memory_.data()), static_cast<qint64>(memory_.size())) !=
          static_cast<qint64>(memory_.size()) ||
      !file->flush()) {
    TemporaryFailed();
  }
  temporary_ = std::move(file);
  // Memory is freed only after the file holds every byte; shrink_to_fit also gives back the
  // capacity.
  memory_.clear();
  memory_.shrink_to_fit();
}

}  // namespace report
