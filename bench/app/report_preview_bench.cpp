// "&Drucken" after a 100-year calculation (100000 / 8 / 666.90, three
// pages) until page 1 is painted in the preview window, on Qt's offscreen
// platform. The preview is closed right after that paint, which stops the
// run; the time is taken at the end of the paint.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>

#include "app/loan_report_form.h"
#include "app/program.h"
#include "report/bx_printer.h"
#include "report/preview/preview_image.h"
#include "bench_application.h"

namespace {

// Paints the preview's page itself when the store has page 1 ready, notes
// the time after the paint and closes the preview window.
class FirstPagePainted : public QObject {
 public:
  explicit FirstPagePainted(const app::TBXListForm& form) : form_(form) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* image = dynamic_cast<report::TBXPreviewImage*>(watched);
    const report::TBXPrinter* store = form_.PageStore().get();
    if (event->type() != QEvent::Paint || image == nullptr || painted || store == nullptr ||
        store->LastFinishedPage() < 1 || image->PageNumber() != 1) {
      return false;
    }
    painted = true;
    image->removeEventFilter(this);
    static_cast<QObject*>(image)->event(event);
    at = std::chrono::steady_clock::now();
    QTimer::singleShot(0, image->window(), &QWidget::close);
    return true;
  }

  bool painted = false;
  std::chrono::steady_clock::time_point at;

 private:
  const app::TBXListForm& form_;
};

void BM_PrintToFirstPagePainted(benchmark::State& state) {
  bench::TheApplication();
  app::Program program;
  app::TKredit_Rechner& window = bench::ShowWithLongestRun(program);
  window.BitBtn1Click();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    FirstPagePainted watch(program.BXListForm);
    QCoreApplication::instance()->installEventFilter(&watch);
    const auto start = std::chrono::steady_clock::now();
    window.BitBtn3Click();
    QCoreApplication::instance()->removeEventFilter(&watch);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!watch.painted) {
      state.SkipWithError("page 1 was never painted");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(watch.at - start).count());
  }
}

BENCHMARK(BM_PrintToFirstPagePainted)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
