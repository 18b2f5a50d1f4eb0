#include "report/preview/preview_view.h"

#include <QScrollBar>

#include "base/rounding.h"
#include "report/bx_printer.h"
#include "report/preview/preview_image.h"
#include "report/units.h"

namespace report {
namespace {

// Native units (tenths of a millimetre) to screen pixels, halves to even.
int ScreenPixels(long double native) {
  return base::RoundHalfEven<int>(native * kScreenPixelsPerInch / 254.0L);
}

}  // namespace

TBXPreview::TBXPreview(QWidget* parent) : QScrollArea(parent), image_(new TBXPreviewImage) {
  setFrameShape(QFrame::NoFrame);
  setAlignment(Qt::AlignCenter);
  setWidget(image_);
  resize(250, 250);
}

TBXPreview::~TBXPreview() { Unbind(); }

void TBXPreview::Bind(std::shared_ptr<TBXPrinter> store) {
  Unbind();
  store_ = std::move(store);
  if (!store_) {
    return;
  }
  store_->SetReceiver(this);
  store_->SetShowingPreview(true);
  image_->SetStore(store_.get());
  ShowFirstPage();
}

void TBXPreview::Unbind() {
  if (!store_) {
    return;
  }
  // Keep the store alive through its after-preview handler.
  const std::shared_ptr<TBXPrinter> store = std::move(store_);
  image_->SetStore(nullptr);
  if (store->Receiver() == this) {
    store->SetReceiver(nullptr);
    store->SetShowingPreview(false);
  }
}

void TBXPreview::ShowFirstPage() {
  ShowPage(1);
  // The pages may lie on other paper now.
  ApplyZoomMode();
}

void TBXPreview::ShowPage(int n) {
  image_->LoadPage(n);
  pageNumber_ = n;
  ScrollToOrigin();
}

void TBXPreview::SetPageNumber(int n) {
  if ((n == pageNumber_ && image_->HasPage()) || n <= 0 || !store_ || n > store_->PageCount()) {
    return;
  }
  ShowPage(n);
}

void TBXPreview::PageFinished(int page) {
  if (page == pageNumber_ && !image_->HasPage()) {
    ZoomToWidth();
    image_->LoadPage(page);
  }
  if (OnPageAvailable) {
    OnPageAvailable(page);
  }
}

void TBXPreview::ProgressUpdate(int percent) {
  if (OnProgressUpdate) {
    OnProgressUpdate(percent);
  }
}

void TBXPreview::SetZoom(int zoom) { ApplyZoom(zoom, TBXZoomMode::Fixed); }

void TBXPreview::ApplyZoom(int zoom, TBXZoomMode mode) {
  if (zoom < kMinZoom || zoom > kMaxZoom) {
    return;
  }
  zoom_ = zoom;
  zoomMode_ = mode;
  Layout();
}

ui::Size TBXPreview::PaperPixels() const {
  if (!store_) {
    return {};
  }
  return {ScreenPixels(store_->PaperWidth()), ScreenPixels(store_->PaperLength())};
}

void TBXPreview::ZoomToFit() {
  const ui::Size paper = PaperPixels();
  if (paper.width <= 0 || paper.height <= 0) {
    return;
  }
  // The whole view, as it is when the page needs no scroll bars, so the
  // scroll bars of the old zoom do not shrink the new one.
  const QSize view = maximumViewportSize();
  const int a = base::RoundHalfEven<int>(static_cast<double>(view.width()) / paper.width * 95);
  const int b = base::RoundHalfEven<int>(static_cast<double>(view.height()) / paper.height * 95);
  ApplyZoom(std::min(a, b), TBXZoomMode::Fit);
}

void TBXPreview::ZoomToWidth() {
  const ui::Size paper = PaperPixels();
  if (paper.width <= 0) {
    return;
  }
  // The whole view's width: the ten percent left over make room for the
  // vertical scroll bar of a page taller than the view.
  const int width = maximumViewportSize().width();
  ApplyZoom(base::RoundHalfEven<int>(static_cast<double>(width) / paper.width * 90), TBXZoomMode::Width);
}

void TBXPreview::Layout() {
  if (store_) {
    const long double scale = zoom_ / 100.0L;
    image_->resize(ScreenPixels(store_->PaperWidth() * scale) + 4, ScreenPixels(store_->PaperLength() * scale) + 4);
  }
  image_->SetLaidOutZoom(zoom_);
  ScrollToOrigin();
  PlaceImage();
}

void TBXPreview::PlaceImage() {
  // A page smaller than the view is centred, the halves truncated (the
  // scroll area's own centring rounds them up); a larger one scrolls.
  const QSize view = viewport()->size();
  const QSize image = image_->size();
  const int x = image.width() < view.width() ? (view.width() - image.width()) / 2 : -horizontalScrollBar()->value();
  const int y = image.height() < view.height() ? (view.height() - image.height()) / 2 : -verticalScrollBar()->value();
  image_->move(x, y);
}

void TBXPreview::scrollContentsBy(int dx, int dy) {
  QScrollArea::scrollContentsBy(dx, dy);
  PlaceImage();
}

void TBXPreview::ScrollToOrigin() {
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
}

void TBXPreview::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  ApplyZoomMode();
  PlaceImage();
}

void TBXPreview::ApplyZoomMode() {
  if (zoomMode_ == TBXZoomMode::Fit) {
    ZoomToFit();
  } else if (zoomMode_ == TBXZoomMode::Width) {
    ZoomToWidth();
  } else {
    Layout();
  }
}

}  // namespace report
