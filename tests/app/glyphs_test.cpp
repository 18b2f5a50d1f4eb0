/*
 * Checks that each of the four glyph icons draws at least one coloured pixel when normal, none
 * when disabled, and a 32x32 pixmap for a 16x16 request at a device pixel ratio of 2.
 */
#include "app/glyphs.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace app {
namespace {

// A fully transparent pixel counts as clear whatever its channels. Otherwise a pixel is grey only
// when red, green and blue are equal, so (128,128,128) is grey and (128,128,129) is coloured.
bool IsGreyOrClear(QRgb pixel) {
  return qAlpha(pixel) == 0 || (qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));
}

// Counts the pixels that IsGreyOrClear rejects, so zero means the image holds only grey or
// transparent pixels.
int CountColoured(const QImage& image) {
  int coloured = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      coloured += IsGreyOrClear(image.pixel(x, y)) ? 0 : 1;
    }
  }
  return coloured;
}

TEST(Glyphs, NormalIsColouredDisabledIsGreyAndBothScale) {
  const std::pair<const char*, QIcon> glyphs[] = {{"calculator", CalculatorGlyph()},
                                                  {"printer", PrinterGlyph()},
                                                  {"abort", AbortGlyph()},
                                                  {"ok", OkGlyph()}};
  for (const auto& [name, glyph] : glyphs) {
    const QImage normal = glyph.pixmap(QSize(16, 16), 1.0, QIcon::Normal).toImage();
    const QImage disabled = glyph.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage();
    EXPECT_GT(CountColoured(normal), 0) << name;
    EXPECT_EQ(CountColoured(disabled), 0) << name;
    // Rules out a disabled form that is simply an empty image, which would also count zero
    // coloured pixels.
    EXPECT_NE(normal, disabled) << name;
    // On a screen with two device pixels per pixel the drawing is rendered
    // anew at twice the size, not blown up.
    const QPixmap sharp = glyph.pixmap(QSize(16, 16), 2.0, QIcon::Normal);
    EXPECT_EQ(sharp.size(), QSize(32, 32)) << name;
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0) << name;
  }
}

}  // namespace
}  // namespace app
