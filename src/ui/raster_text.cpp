#include "ui/raster_text.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QtMath>
#include <algorithm>

#include "ui/qt_font.h"
#include "ui/raster_image.h"

namespace ui {

namespace {

// Texts whose scratch area would be larger are left to the painter, so a
// capture never allocates without bound.
constexpr int kMaxScratchWidth = 4096;
constexpr int kMaxScratchHeight = 512;

constexpr QRgb kDark = 0xFF000000;
constexpr QRgb kLight = 0xFFFFFFFF;

// The text drawn with an `ink` pen over `paper`, its baseline origin at
// `origin`, with the painter settings of the canvas' text.
QImage DrawScratch(const ShapedText& shaped, QSize size, QPoint origin, QRgb ink, QRgb paper) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(paper);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setPen(QPen(QColor::fromRgb(ink)));
  for (const QGlyphRun& run : shaped.runs) {
    painter.drawGlyphRun(QPointF(origin), run);
  }
  return image;
}

}  // namespace

TextMask TextMask::Capture(const ShapedText& shaped, int ascent, int descent) {
  TextMask mask;
  mask.width_ = shaped.width;
  // The cell and the glyphs' boxes, with room around them for underlines
  // and for ink a glyph's box leaves out.
  QRectF box(0, -ascent, shaped.width, ascent + descent);
  for (const QGlyphRun& run : shaped.runs) {
    box |= run.boundingRect();
  }
  const int margin = std::max(4, (ascent + descent) / 2);
  const QPoint topLeft(qFloor(box.left()) - margin, qFloor(box.top()) - margin);
  const QSize size(qCeil(box.right()) + margin - topLeft.x(),
                   qCeil(box.bottom()) + margin - topLeft.y());
  if (size.width() > kMaxScratchWidth || size.height() > kMaxScratchHeight) {
    return mask;
  }
  const QPoint origin = -topLeft;
  const QImage dark = DrawScratch(shaped, size, origin, kDark, kLight);
  const QImage light = DrawScratch(shaped, size, origin, kLight, kDark);
  const int width = size.width();
  const int height = size.height();
  for (int y = 0; y < height; ++y) {
    const auto* darkRow = reinterpret_cast<const QRgb*>(dark.constScanLine(y));
    const auto* lightRow = reinterpret_cast<const QRgb*>(light.constScanLine(y));
    int start = -1;  // where the span being read began
    for (int x = 0; x <= width; ++x) {
      bool inked = false;
      if (x < width) {
        inked = darkRow[x] == kDark && lightRow[x] == kLight;
        const bool untouched = darkRow[x] == kLight && lightRow[x] == kDark;
        // Ink on the border may have been cut off by the scratch area.
        const bool onBorder = x == 0 || y == 0 || x == width - 1 || y == height - 1;
        if (!(inked || untouched) || (inked && onBorder)) {
          mask.spans_.clear();
          return mask;
        }
      }
      if (inked && start < 0) {
        start = x;
      } else if (!inked && start >= 0) {
        mask.spans_.push_back({y - origin.y(), start - origin.x(), x - origin.x()});
        start = -1;
      }
    }
  }
  for (const RowSpan& s : mask.spans_) {
    mask.bounds_ = mask.bounds_.IsEmpty()
                       ? Rect{s.left, s.y, s.right, s.y + 1}
                       : Rect{std::min(mask.bounds_.left, s.left), std::min(mask.bounds_.top, s.y),
                              std::max(mask.bounds_.right, s.right), s.y + 1};
  }
  mask.drawable_ = true;
  return mask;
}

void TextMask::Draw(RasterImage& image, Point origin, uint32_t color) const {
  if (!spans_.empty()) {
    image.CopySpansAt(spans_, origin, bounds_, color);
  }
}

}  // namespace ui
