// Text drawn by the direct image writer from captured pixels: on every
// 32-bit format it must give exactly the painter's pixels, which a 24-bit
// image still gets from Qt itself, for fonts, alignments, backgrounds,
// positions over the image's edges and clip regions.

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QTextLayout>
#include <functional>
#include <string>
#include <vector>

#include "support/test_application.h"
#include "ui/painter_canvas.h"
#include "ui/qt_font.h"
#include "ui/raster_text.h"

namespace ui {
namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 70;
constexpr TColor kPaper = 0xC0C0C0;  // neither the text nor its background

using Scene = std::function<void(Canvas&)>;

QImage Paint(QImage::Format format, const Scene& scene) {
  QImage image(kWidth, kHeight, format);
  image.fill(QColor(0xC0, 0xC0, 0xC0));
  {
    PainterCanvas canvas(image);
    scene(canvas);
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

// Compares the scene on the 32-bit formats the writer draws with the
// painter's own pixels on a 24-bit image.
void ExpectPaintersPixels(const Scene& scene) {
  const QImage expected = Paint(QImage::Format_RGB888, scene);
  for (const QImage::Format format :
       {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
    SCOPED_TRACE(format);
    const QImage actual = Paint(format, scene);
    int differing = 0;
    std::string first;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (actual.pixel(x, y) != expected.pixel(x, y)) {
          if (differing++ == 0) {
            first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
          }
        }
      }
    }
    EXPECT_EQ(differing, 0) << first;
  }
}

Font FontOf(const char* name, int height, FontStyle style) {
  Font font;
  font.name = name;
  font.height = height;
  font.color = clNavy;
  font.style = style;
  return font;
}

struct FontCase {
  const char* name;
  Font font;
  // Whether the writer draws it; outlines stay with the painter.
  bool captured = true;
};

const FontCase kFonts[] = {
    {"8 points", FontOf("Arial", -11, {})},
    {"10 points bold", FontOf("Arial", -13, {.bold = true})},
    {"12 points italic", FontOf("Times New Roman", -16, {.italic = true})},
    {"underlined", FontOf("Arial", -12, {.underline = true})},
    {"struck out, bold italic", FontOf("Courier New", -14, {.bold = true, .italic = true, .strikeOut = true})},
    {"italic underlined, cell height", FontOf("Times New Roman", 19, {.italic = true, .underline = true})},
    {"large", FontOf("Arial", -40, {})},
    // Past the size Qt keeps glyph images for: drawn from outlines.
    {"outlines", FontOf("Times New Roman", -70, {.italic = true}), false},
};

// Letters reaching below the baseline and left of their origin, accents,
// an empty text, and symbols the face lacks (another face draws them).
const char* const kTexts[] = {"Kreditverlauf", "fj Wg 1.234,56 €", "ÄÖÜ äöü ß", "", "Saldo ★ ∞"};

// Each placement draws the text once more: every alignment, with and
// without the opaque cell, partly beyond every edge of the image.
struct Placement {
  Point at;
  TextAlign align;
  BackgroundMode background;
};

const Placement kPlacements[] = {
    {{4, 2}, {HAlign::Left, VAlign::Top}, BackgroundMode::Opaque},
    {{90, 40}, {HAlign::Center, VAlign::Baseline}, BackgroundMode::Transparent},
    {{176, 68}, {HAlign::Right, VAlign::Bottom}, BackgroundMode::Opaque},
    {{-9, 30}, {HAlign::Left, VAlign::Baseline}, BackgroundMode::Transparent},
    {{60, -6}, {HAlign::Center, VAlign::Top}, BackgroundMode::Opaque},
    {{200, 50}, {HAlign::Right, VAlign::Baseline}, BackgroundMode::Transparent},
    {{30, 80}, {HAlign::Left, VAlign::Bottom}, BackgroundMode::Transparent},
};

void DrawPlacements(Canvas& canvas, const Font& font, const char* text) {
  canvas.SetFont(font);
  canvas.SetBackgroundColor(clYellow);
  for (const Placement& placement : kPlacements) {
    canvas.SetTextAlign(placement.align);
    canvas.SetBackgroundMode(placement.background);
    canvas.TextOut(placement.at, text);
  }
}

class RasterTextTest : public ::testing::Test {
 protected:
  void SetUp() override { TestApplication(); }
};

TEST_F(RasterTextTest, TextsGetThePaintersPixels) {
  for (const FontCase& f : kFonts) {
    for (const char* text : kTexts) {
      SCOPED_TRACE(std::string(f.name) + ": \"" + text + "\"");
      ExpectPaintersPixels([&](Canvas& canvas) { DrawPlacements(canvas, f.font, text); });
      // Otherwise the painter drew both images and the comparison shows
      // nothing about the writer. An empty text has no outlines to fill.
      EXPECT_EQ(SharedQtFonts().Get(f.font, 96).Mask(text).Drawable(), f.captured || *text == '\0');
    }
  }
}

TEST_F(RasterTextTest, TextsStayWithinTheClip) {
  const Point triangle[] = {{10, 5}, {170, 20}, {40, 66}};
  const struct {
    const char* name;
    Scene clip;
  } clips[] = {
      {"rectangle", [](Canvas& canvas) { canvas.ClipToRect({12, 9, 150, 47}); }},
      {"polygon", [&](Canvas& canvas) { canvas.ClipToPolygon(triangle); }},
      {"rectangle and polygon",
       [&](Canvas& canvas) {
         canvas.ClipToPolygon(triangle);
         canvas.ClipToRect({0, 0, 120, 40}, ClipCombine::Intersect);
       }},
  };
  for (const auto& c : clips) {
    for (const FontCase& f : {kFonts[1], kFonts[5], kFonts[6]}) {
      SCOPED_TRACE(std::string(c.name) + ", " + f.name);
      ExpectPaintersPixels([&](Canvas& canvas) {
        c.clip(canvas);
        DrawPlacements(canvas, f.font, "Zinsen und Tilgung");
      });
    }
  }
}

// Gray edge pixels are not a copy of the pen colour: such a text stays with
// the painter rather than losing them.
TEST_F(RasterTextTest, SmoothedGlyphsAreNotCaptured) {
  QFont font("Liberation Sans");
  font.setPixelSize(24);
  font.setStyleStrategy(QFont::PreferAntialias);
  QTextLayout layout("Grau", font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const ShapedText shaped{.width = 50, .runs = layout.glyphRuns()};
  EXPECT_FALSE(TextMask::Capture(shaped, 22, 6).Drawable());
}

}  // namespace
}  // namespace ui
