// Takes the chart screenshots of docs/screenshots with the program's own
// grab, on the first chart page after the 100000 / 8 / 1000 example:
//   chart_screenshots <folder> page <name>   the page as it is, <name>.png
//   chart_screenshots <folder> zoom          a left drag over years 5 to 10
//       with the rubber band (chart_zoom_band.png), the zoomed chart
//       (chart_zoomed.png), and after a drag up-left the whole chart again
//       (chart_zoom_undone.png)
// Run it on a (virtual) screen; QT_SCALE_FACTOR sets the pixel ratio.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

#include "app/chart_view.h"
#include "app/program.h"
#include "support/save_grab.h"
#include "ui/application.h"

namespace {

void Save(QWidget& window, const QString& folder, const QString& name) {
  testsupport::SaveGrab(window, QDir(folder).filePath(name + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
  const bool page = argc == 4 && QString(argv[2]) == "page";
  if (!page && !(argc == 3 && QString(argv[2]) == "zoom")) {
    std::fprintf(stderr, "usage: chart_screenshots <folder> page <name> | chart_screenshots <folder> zoom\n");
    return 2;
  }
  ui::Application application(argc, argv);
  const QString folder = argv[1];
  app::Program program;
  app::TKredit_Rechner& window = program.Kredit_Rechner;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  window.Edit1->setText("100000");
  window.Edit2->setText("8");
  window.Edit3->setText("1000");
  window.BitBtn1Click();
  window.PageControl1->setCurrentIndex(1);
  // The drag below maps years to pixels by the chart's first paint.
  QApplication::processEvents();
  if (page) {
    Save(window, folder, argv[3]);
    return 0;
  }

  app::ChartView& view = *window.Chart1View;
  const chart::TCustomChart& chart = window.Chart1.Chart;
  const QPoint from(chart.BottomAxis.ValueToPixel(5), chart.PlotRect.top + 2);
  const QPoint to(chart.BottomAxis.ValueToPixel(10), chart.PlotRect.bottom - 2);
  QTest::mousePress(&view, Qt::LeftButton, {}, from);
  QTest::mouseMove(&view, (from + to) / 2);
  QTest::mouseMove(&view, to);
  Save(window, folder, "chart_zoom_band");
  QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
  Save(window, folder, "chart_zoomed");

  QTest::mousePress(&view, Qt::LeftButton, {}, to);
  QTest::mouseMove(&view, from);
  QTest::mouseRelease(&view, Qt::LeftButton, {}, from);
  Save(window, folder, "chart_zoom_undone");
  return 0;
}
