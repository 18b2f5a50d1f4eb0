#include "ui/raster_text.h"

#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRectF>
#include <QtGlobal>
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

// Qt draws glyphs larger than this (in pixels) as filled outlines instead of
// copying glyph images; QT_MAX_CACHED_GLYPH_SIZE moves the limit.
int LargestGlyphImage() {
  static const int largest = [] {
    const int set = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
    return set > 0 ? set : 64;
  }();
  return largest;
}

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
  // Filled outlines are not the same pixels wherever they go: where one
  // crosses the image's edge, the painter rounds it another way. Only glyph
  // images move with the origin unchanged.
  for (const QGlyphRun& run : shaped.runs) {
    if (run.rawFont().pixelSize() > LargestGlyphImage()) {
      return mask;
    }
  }
  // The cell (which holds underline and strike-out) and the glyphs' ink,
  // with room around them for what hinting moves.
  QRectF box(0, -ascent, shaped.width, ascent + descent);
  for (const QGlyphRun& run : shaped.runs) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
      box |= font.boundingRect(glyphs[i]).translated(positions[i]);
    }
  }
  const int margin = std::max(3, (ascent + descent) / 8);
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
  Rect inked{width, size.height(), 0, 0};  // in the scratch images
  for (int y = 0; y < size.height(); ++y) {
    const auto* darkRow = reinterpret_cast<const QRgb*>(dark.constScanLine(y));
    const auto* lightRow = reinterpret_cast<const QRgb*>(light.constScanLine(y));
    int start = -1;  // where the span being read began
    for (int x = 0; x <= width; ++x) {
      const bool ink = x < width && darkRow[x] == kDark;
      // Not a plain copy of the pen colour: the painter's case.
      if (x < width && (ink ? lightRow[x] != kLight : darkRow[x] != kLight || lightRow[x] != kDark)) {
        mask.spans_.clear();
        return mask;
      }
      if (ink && start < 0) {
        start = x;
      } else if (!ink && start >= 0) {
        mask.spans_.push_back({y - origin.y(), start - origin.x(), x - origin.x()});
        inked = {std::min(inked.left, start), std::min(inked.top, y), std::max(inked.right, x), y + 1};
        start = -1;
      }
    }
  }
  // Ink on the border may have been cut off by the scratch area.
  if (!mask.spans_.empty() && (inked.left == 0 || inked.top == 0 || inked.right == width ||
                               inked.bottom == size.height())) {
    mask.spans_.clear();
    return mask;
  }
  mask.bounds_ = {inked.left - origin.x(), inked.top - origin.y(), inked.right - origin.x(),
                  inked.bottom - origin.y()};
  mask.drawable_ = true;
  return mask;
}

void TextMask::Draw(RasterImage& image, Point origin, uint32_t color) const {
  if (!spans_.empty()) {
    image.CopySpansAt(spans_, origin, bounds_, color);
  }
}

}  // namespace ui
