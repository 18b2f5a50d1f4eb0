/*
 * Writes export content under a file name through QSaveFile, after checking that the name is not a
 * folder, that its folder exists and that an existing file is not write-protected. Each failure
 * throws base::IoError naming the file and a German reason.
 */
#include "report/export/export_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "base/error.h"

namespace report {

void WriteExportFile(const std::string& fileName, std::string_view content) {
  // fail always throws, so each failed check ends the function.
  const auto fail = [&fileName](const std::string& reason) {
    throw base::IoError("Die Datei " + fileName + " konnte nicht gespeichert werden: " + reason);
  };
  const QString name = QString::fromStdString(fileName);
  const QFileInfo target(name);
  if (target.isDir()) {
    fail("Unter diesem Namen steht ein Ordner");
  }
  if (!target.absoluteDir().exists()) {
    fail("Der Ordner existiert nicht");
  }
  // Renaming over a read-only file would succeed; the user protected it
  // (also from the administrator, whom the system lets write anyway).
  constexpr auto kWriteBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
  // A file counts as protected when the process cannot write it or when it has no write bit at
  // all.
  if (target.exists() && (!target.isWritable() || !(target.permissions() & kWriteBits))) {
    fail("Die Datei ist schreibgeschützt");
  }
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) {
    fail("Die Datei kann nicht angelegt werden (" + file.errorString().toStdString() + ")");
  }
  const auto size = static_cast<qint64>(content.size());
  // A short write or a failed commit throws; QSaveFile without a commit discards its temporary
  // file and leaves the target as it was.
  if (file.write(content.data(), size) != size || !file.commit()) {
    fail("Schreibfehler (" + file.errorString().toStdString() + ")");
  }
}

}  // namespace report
