// Shows the preview window over a store of three sample pages and saves
// what it shows: page 1 at page width and at fit, as PNG files in the
// folder given (docs/screenshots/ through take_screenshots.sh).
//   preview_screenshot <folder>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <memory>
#include <string>

#include "report/bx_printer.h"
#include "report/preview/standard_preview.h"
#include "support/save_grab.h"
#include "ui/application.h"

namespace {

ui::Font BoldFont(int points) {
  ui::Font font = ui::MakeFont("Arial", points);
  font.style.bold = true;
  return font;
}

// A page like a loan report's: a title, the inputs, a table and a frame.
void DrawSamplePage(report::TBXPrinter& store, int page) {
  ui::Canvas& canvas = *store.PageCanvas();
  auto x = [&](long double native) { return store.DeviceX(native); };
  auto y = [&](long double native) { return store.DeviceY(native); };
  canvas.Rectangle({x(100), y(100), x(2000), y(2870)});
  canvas.SetFont(BoldFont(16));
  canvas.TextOut({x(150), y(150)}, "Kreditverlauf");
  canvas.SetFont(ui::MakeFont("Arial", 10));
  canvas.TextOut({x(150), y(260)}, "Kreditsumme: 100000 DM   Zinssatz: 8 %   Monatliche Rate: 1000 DM");
  canvas.SetBrush({ui::clSilver});
  canvas.Rectangle({x(150), y(350), x(1950), y(420)});
  canvas.SetFont(BoldFont(10));
  const char* headers[] = {"Jahr", "Restschuld", "Tilgung", "Zinsen"};
  for (int column = 0; column < 4; ++column) {
    canvas.TextOut({x(200 + column * 450), y(365)}, headers[column]);
  }
  canvas.SetFont(ui::MakeFont("Arial", 10));
  for (int row = 0; row < 40; ++row) {
    const int year = (page - 1) * 40 + row + 1;
    const int ry = y(440 + row * 52.92L);
    canvas.TextOut({x(200), ry}, std::to_string(year));
    canvas.TextOut({x(650), ry}, std::to_string(100000 - year * 1234) + ".00");
    canvas.TextOut({x(1100), ry}, std::to_string(4000 + year * 17) + ".50");
    canvas.TextOut({x(1550), ry}, std::to_string(8000 - year * 17) + ".50");
  }
  canvas.TextOut({x(1700), y(2800)}, "Seite " + std::to_string(page));
}

}  // namespace

int main(int argc, char** argv) {
  ui::Application application(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("."));
  auto store = std::make_shared<report::TBXPrinter>(report::TBXDestination::Screen, ui::PrinterList{});
  store->SetTitle("Kreditverlauf");
  store->BeginDoc();
  for (int page = 1; page <= 3; ++page) {
    store->NewPage();
    DrawSamplePage(*store, page);
  }
  store->EndDoc();
  report::TBXStandardPreview* window = report::ShowStandardPreview(store);
  // A virtual screen has no window manager to maximise the window.
  window->setGeometry(window->screen()->availableGeometry());
  QTimer::singleShot(1500, [&] {
    testsupport::SaveGrab(*window, folder.filePath("preview_page_width.png"));
    window->ZoomToFitClick();
    testsupport::SaveGrab(*window, folder.filePath("preview_fit.png"));
    window->close();
    application.quit();
  });
  return application.exec();
}
