#include "report/preview/preview_image.h"

#include <span>

#include "report/bx_printer.h"
#include "ui/painter_canvas.h"

namespace report {

TBXPreviewImage::TBXPreviewImage(QWidget* parent) : QWidget(parent) {
  resize(100, 50);
}

TBXPreviewImage::~TBXPreviewImage() = default;

void TBXPreviewImage::LoadPage(int n) {
  page_.reset();
  rendered_.reset();
  pageNumber_ = n;
  if (store_ != nullptr) {
    page_ = store_->GetPage(n);
  }
  // With a page every pixel comes from the off-screen image; without one
  // the view's background shows.
  setAttribute(Qt::WA_OpaquePaintEvent, page_.has_value());
  update();
}

void TBXPreviewImage::EnsureRendered() {
  const int w = width();
  const int h = height();
  // Made in the screen's pixels, so the page stays sharp on a high-DPI
  // screen; everything below is drawn in the widget's units.
  const double pixelRatio = devicePixelRatioF();
  if (rendered_ && rendered_->LogicalWidth() == w && rendered_->LogicalHeight() == h &&
      rendered_->PixelRatio() == pixelRatio) {
    return;
  }
  // The two corners the shadow leaves out show the view's background.
  rendered_ = std::make_unique<ui::Bitmap>(
      ui::Bitmap::Options{.width = w, .height = h, .fill = ui::clBtnFace, .pixelRatio = pixelRatio});
  ui::Canvas& canvas = rendered_->GetCanvas();
  canvas.SetPen({ui::clWhite});
  canvas.SetBrush({ui::clWhite});
  canvas.Rectangle({1, 1, w - 3, h - 3});
  page_->Replay(canvas, {0, 0, w, h});
  ++replayCount_;
  canvas.SetPen({ui::clBlack});
  const ui::Point border[] = {{0, 0}, {0, h - 3}, {w - 3, h - 3}, {w - 3, 0}, {0, 0}};
  canvas.MoveTo(border[0]);
  for (const ui::Point& p : std::span(border).subspan(1)) {
    canvas.LineTo(p);
  }
  canvas.SetBrush({ui::clBlack});
  canvas.Rectangle({w - 2, 2, w, h});
  canvas.Rectangle({2, h - 2, w, h});
}

std::optional<QImage> TBXPreviewImage::Rendered() {
  if (!page_) {
    return std::nullopt;
  }
  EnsureRendered();
  return rendered_->ToImage();
}

void TBXPreviewImage::paintEvent(QPaintEvent*) {
  // Without a page nothing is painted: the view's background shows.
  if (!page_) {
    return;
  }
  EnsureRendered();
  ui::PainterCanvas canvas(*this);
  rendered_->DrawStretched(canvas, {0, 0, width(), height()});
}

}  // namespace report
