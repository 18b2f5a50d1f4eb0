#include "app/glyphs.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <map>
#include <tuple>

#include "base/rounding.h"

namespace app {
namespace {

constexpr char kCalculatorSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="18" height="18" viewBox="0 0 18 18">
<rect x="3.5" y="0.5" width="11" height="17" fill="#c0c0c0" stroke="#000000"/>
<rect x="5" y="2" width="8" height="4" fill="#008080"/>
<rect x="10" y="3" width="2" height="2" fill="#00ff00"/>
<rect x="5" y="8" width="2" height="2" fill="#000080"/>
<rect x="8" y="8" width="2" height="2" fill="#000080"/>
<rect x="11" y="8" width="2" height="2" fill="#800000"/>
<rect x="5" y="11" width="2" height="2" fill="#000080"/>
<rect x="8" y="11" width="2" height="2" fill="#000080"/>
<rect x="11" y="11" width="2" height="2" fill="#800000"/>
<rect x="5" y="14" width="2" height="2" fill="#000080"/>
<rect x="8" y="14" width="2" height="2" fill="#000080"/>
<rect x="11" y="14" width="2" height="2" fill="#ff0000"/>
</svg>)";

constexpr char kPrinterSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
<rect x="4.5" y="1.5" width="7" height="5" fill="#ffffff" stroke="#000000"/>
<rect x="0.5" y="6.5" width="15" height="6" fill="#c0c0c0" stroke="#000000"/>
<rect x="1" y="11" width="14" height="1" fill="#808080"/>
<rect x="12" y="8" width="2" height="1" fill="#00ff00"/>
<rect x="3.5" y="9.5" width="9" height="6" fill="#ffffff" stroke="#000000"/>
<rect x="5" y="12" width="6" height="1" fill="#000080"/>
<rect x="5" y="14" width="4" height="1" fill="#000080"/>
</svg>)";

constexpr char kAbortSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
<path d="M3 3 L13 13 M13 3 L3 13" stroke="#c00000" stroke-width="3" stroke-linecap="square" fill="none"/>
</svg>)";

constexpr char kOkSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
<path d="M2 8.5 L6 12.5 L14 3.5" stroke="#008000" stroke-width="3" stroke-linecap="square" fill="none"/>
</svg>)";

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

QIcon MakeGlyph(const char* svg) { return QIcon(new SvgGlyphEngine(svg)); }

}  // namespace

QIcon CalculatorGlyph() { return MakeGlyph(kCalculatorSvg); }
QIcon PrinterGlyph() { return MakeGlyph(kPrinterSvg); }
QIcon AbortGlyph() { return MakeGlyph(kAbortSvg); }
QIcon OkGlyph() { return MakeGlyph(kOkSvg); }

}  // namespace app
