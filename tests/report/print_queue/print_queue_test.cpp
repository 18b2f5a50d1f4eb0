// Printing stored pages from the preview to a real print queue, read back
// from the PDF file the queue wrote. The test command starts a private
// print daemon with a PDF queue and names it in KK_PRINT_QUEUE (its socket
// in KK_PRINT_QUEUE_SERVER, its output folder in KK_PRINT_QUEUE_OUTPUT);
// without them the test skips.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "report/bx_printer.h"
#include "report/preview/standard_preview.h"
#include "support/pdf_tools.h"
#include "support/test_application.h"
#include "ui/printer_list.h"

namespace report {
namespace {

// The print system reads its server once, before the first query, so the
// queue's daemon is named before anything of this program runs.
const bool kServerNamed = [] {
  if (const char* server = std::getenv("KK_PRINT_QUEUE_SERVER")) {
    setenv("CUPS_SERVER", server, 1);
  }
  return true;
}();

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The PDF file the queue writes into `folder`, once it is complete (a
// readable file that stopped growing); empty after the time given.
QString WaitForPdf(const QString& folder, int seconds) {
  const QDeadlineTimer deadline(seconds * 1000);
  qint64 lastSize = -1;
  while (!deadline.hasExpired()) {
    QCoreApplication::processEvents();
    QThread::msleep(200);
    const QFileInfoList files = QDir(folder).entryInfoList({"*.pdf"}, QDir::Files);
    if (files.isEmpty()) {
      continue;
    }
    const QFileInfo& pdf = files.first();
    if (pdf.size() == lastSize && testsupport::PdfPageCount(pdf.filePath()) > 0) {
      return pdf.filePath();
    }
    lastSize = pdf.size();
  }
  return {};
}

TEST(PrintQueue, StoredPagesPrintFromThePreviewToARealQueue) {
  ASSERT_TRUE(kServerNamed);
  const std::string queue = Environment("KK_PRINT_QUEUE");
  const std::string output = Environment("KK_PRINT_QUEUE_OUTPUT");
  if (queue.empty() || output.empty()) {
    GTEST_SKIP() << "No print queue for this test; scripts/test.sh starts one.";
  }
  ui::TestApplication();
  // Only what this run prints counts.
  for (const QFileInfo& old : QDir(QString::fromStdString(output)).entryInfoList({"*.pdf"}, QDir::Files)) {
    QFile::remove(old.filePath());
  }
  // The printer layer lists the system's queues.
  ui::PrinterList printers = ui::AvailablePrinters();
  const auto found = std::find_if(printers.printers.begin(), printers.printers.end(),
                                  [&](const ui::PrinterEntry& entry) { return entry.name == queue; });
  if (found == printers.printers.end()) {
    GTEST_SKIP() << "The print queue " << queue << " is not listed by the print system.";
  }
  printers.defaultIndex = static_cast<int>(found - printers.printers.begin());

  auto store = std::make_shared<TBXPrinter>(TBXDestination::Screen, printers);
  ASSERT_TRUE(store->PrinterPresent());
  store->SetTitle("Kreditverlauf");
  store->BeginDoc();
  for (int page = 1; page <= 3; ++page) {
    store->NewPage();
    ui::Canvas& canvas = *store->PageCanvas();
    canvas.SetFont(ui::MakeFont("Arial", 12));
    canvas.TextOut({store->DeviceX(200), store->DeviceY(200)}, "Tilgungsseite " + std::to_string(page));
  }
  store->EndDoc();

  auto* window = new TBXStandardPreview(store);
  window->PrintClick();
  window->close();

  const QString pdf = WaitForPdf(QString::fromStdString(output), 60);
  ASSERT_FALSE(pdf.isEmpty()) << "the queue wrote no PDF file into " << output;
  EXPECT_EQ(testsupport::PdfPageCount(pdf), 3);
  for (int page = 1; page <= 3; ++page) {
    EXPECT_TRUE(testsupport::PdfText(pdf, page).contains(QString("Tilgungsseite %1").arg(page))) << page;
  }
  // A4 portrait: 595 x 842 points.
  EXPECT_NEAR(testsupport::PdfPageSizePoints(pdf).width(), 595, 2);
  EXPECT_NEAR(testsupport::PdfPageSizePoints(pdf).height(), 842, 2);
}

}  // namespace
}  // namespace report
