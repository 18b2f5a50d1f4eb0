#include "ui/svg_glyph.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <map>
#include <tuple>

#include "base/rounding.h"

namespace ui {
namespace {

// Renders one SVG drawing on demand for each size, mode and pixel ratio,
// keeping what it rendered.
class SvgGlyphEngine : public QIconEngine {
 public:
  explicit SvgGlyphEngine(const char* svg) : svg_(svg) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal scale = painter->device()->devicePixelRatioF();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // The size is in device pixels, as QIcon asks; the scale only tells the
  // pixmap its pixel ratio and the emboss its offset.
  QPixmap scaledPixmap(const QSize& pixels, QIcon::Mode mode, QIcon::State, qreal scale) override {
    const bool disabled = mode == QIcon::Disabled;
    const auto key = std::make_tuple(pixels.width(), pixels.height(), disabled, scale);
    auto found = cache_.find(key);
    if (found == cache_.end()) {
      QImage image = Render(pixels);
      if (disabled) {
        image = Emboss(image, std::max(1, base::RoundHalfEven<int>(scale)));
      }
      QPixmap pixmap = QPixmap::fromImage(image);
      pixmap.setDevicePixelRatio(scale);
      found = cache_.emplace(key, pixmap).first;
    }
    return found->second;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

  QIconEngine* clone() const override { return new SvgGlyphEngine(*this); }

 private:
  QImage Render(const QSize& pixels) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer{QByteArray(svg_)};
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
  }

  // The disabled glyph: every dark, opaque pixel of the drawing becomes
  // grey, over a white copy shifted down and right by one (scaled) pixel;
  // light parts disappear.
  static QImage Emboss(const QImage& source, int shift) {
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    QImage result(argb.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    auto isInk = [&argb](int x, int y) {
      if (x < 0 || y < 0 || x >= argb.width() || y >= argb.height()) {
        return false;
      }
      const QRgb pixel = argb.pixel(x, y);
      return qAlpha(pixel) >= 128 && qGray(pixel) < 176;
    };
    for (int y = 0; y < argb.height(); ++y) {
      for (int x = 0; x < argb.width(); ++x) {
        if (isInk(x, y)) {
          result.setPixel(x, y, qRgb(128, 128, 128));
        } else if (isInk(x - shift, y - shift)) {
          result.setPixel(x, y, qRgb(255, 255, 255));
        }
      }
    }
    return result;
  }

  const char* svg_;
  std::map<std::tuple<int, int, bool, qreal>, QPixmap> cache_;
};

}  // namespace

QIcon SvgGlyph(const char* svg) { return QIcon(new SvgGlyphEngine(svg)); }

}  // namespace ui
