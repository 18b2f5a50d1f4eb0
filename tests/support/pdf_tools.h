#pragma once
// Reading printed PDF files back with poppler's tools, so tests check what
// a printout really holds.

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace testsupport {

// The tool's standard output, or an empty string when it failed.
inline QString RunTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString PdfInfo(const QString& pdf) { return RunTool("pdfinfo", {pdf}); }

// -1 when the file cannot be read.
inline int PdfPageCount(const QString& pdf) {
  const QRegularExpressionMatch match = QRegularExpression("Pages:\\s+(\\d+)").match(PdfInfo(pdf));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The size of the first page in points; empty when the file cannot be read.
inline QSizeF PdfPageSizePoints(const QString& pdf) {
  const QRegularExpressionMatch match =
      QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(PdfInfo(pdf));
  return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

// The text of one page (1-based), or of every page for page 0.
inline QString PdfText(const QString& pdf, int page = 0) {
  QStringList arguments{"-layout"};
  if (page > 0) {
    arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  }
  arguments << pdf << "-";
  return RunTool("pdftotext", arguments);
}

}  // namespace testsupport
