// The preview window's speed on a 1280 x 1024 window at page width: the
// next page shown, a zoom change repainted, and an unchanged page
// repainted (from the cached page image; the replay it saves is measured
// beside it).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

#include "report/preview/preview_image.h"
#include "report/preview/preview_view.h"
#include "report/preview/standard_preview.h"
#include "report_pages.h"
#include "ui/bitmap.h"

namespace report {
namespace {

constexpr int kPages = 20;

std::shared_ptr<TBXPrinter> FilledStore() {
  auto store = std::make_shared<TBXPrinter>(TBXDestination::Screen, ui::PrinterList{});
  store->BeginDoc();
  for (int page = 1; page <= kPages; ++page) {
    store->NewPage();
    DrawPage(*store, page);
  }
  store->EndDoc();
  return store;
}

// The window on screen at 1280 x 1024, page 1 shown at page width.
class Window {
 public:
  Window() : window_(new TBXStandardPreview(FilledStore())) {
    window_->setWindowState(Qt::WindowNoState);
    window_->resize(1280, 1024);
    window_->show();
    QCoreApplication::processEvents();
    window_->ZoomToWidthClick();
    window_->repaint();
  }
  ~Window() {
    window_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  TBXStandardPreview& operator*() { return *window_; }
  TBXStandardPreview* operator->() { return window_; }

 private:
  TBXStandardPreview* window_;
};

void BM_NextPageAtWidth(benchmark::State& state) {
  EnsureApplication();
  Window window;
  bool forward = true;
  for (auto _ : state) {
    forward ? window->NextPageClick() : window->PrevPageClick();
    forward = !forward;
    window->repaint();
  }
  state.counters["zoom"] = window->Preview().Zoom();
}
BENCHMARK(BM_NextPageAtWidth)->Unit(benchmark::kMillisecond);

void BM_ZoomChangeRepainted(benchmark::State& state) {
  EnsureApplication();
  Window window;
  bool toWidth = false;
  for (auto _ : state) {
    toWidth ? window->ZoomToWidthClick() : window->ZoomTo100Click();
    toWidth = !toWidth;
    window->repaint();
  }
}
BENCHMARK(BM_ZoomChangeRepainted)->Unit(benchmark::kMillisecond);

void BM_UnchangedPageRepainted(benchmark::State& state) {
  EnsureApplication();
  Window window;
  TBXPreviewImage& image = window->Preview().Image();
  const int replaysBefore = image.ReplayCount();
  for (auto _ : state) {
    image.repaint();
  }
  state.counters["replays"] = window->Preview().Image().ReplayCount() - replaysBefore;
}
BENCHMARK(BM_UnchangedPageRepainted)->Unit(benchmark::kMillisecond);

// What each of those repaints would cost if it replayed the page.
void BM_PageReplayedAtWidth(benchmark::State& state) {
  EnsureApplication();
  Window window;
  TBXPreviewImage& image = window->Preview().Image();
  const std::optional<ui::Picture> page = window->Preview().Store()->GetPage(1);
  for (auto _ : state) {
    ui::Bitmap bitmap({image.width(), image.height()});
    page->Replay(bitmap.GetCanvas(), {0, 0, image.width(), image.height()});
    benchmark::DoNotOptimize(bitmap.PixelAt(0, 0));
  }
}
BENCHMARK(BM_PageReplayedAtWidth)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace report
