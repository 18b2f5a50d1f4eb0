// A report file from outside: the page store either loads it, with every
// page readable afterwards, or refuses it with the file error. Never a
// crash, a hang or an allocation beyond what the file's size allows.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "report/bx_printer.h"
#include "report/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("input.bxp"));
  {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      return 0;
    }
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  report::TBXPrinter store(report::TBXDestination::Screen, ui::PrinterList{});
  try {
    store.LoadFromFile(name.toStdString());
  } catch (const report::ReportFileError&) {
    return 0;
  }
  for (int page = store.PageCount(); page >= 1; --page) {
    if (!store.GetPage(page)) {
      __builtin_trap();
    }
  }
  return 0;
}
