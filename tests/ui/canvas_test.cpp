// The canvas' pixel rules on small off-screen images: the end pixel of a
// line, rectangle edges, the even-odd clip, not-xor drawing, text anchors,
// the window/viewport mapping, and the colours and fonts it draws with.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "support/test_application.h"
#include "ui/bitmap.h"
#include "ui/canvas.h"
#include "ui/color.h"
#include "ui/font.h"
#include "ui/painter_canvas.h"
#include "ui/qt_font.h"

namespace ui {
namespace {

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { TestApplication(); }
};

// The image as rows of characters: '.' white, '#' black, 'r' red, 'o' other.
std::string Art(const Bitmap& bitmap) {
  std::string art;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TColor c = bitmap.PixelAt(x, y);
      art += c == clWhite ? '.' : c == clBlack ? '#' : c == clRed ? 'r' : 'o';
    }
    art += '\n';
  }
  return art;
}

// Bounding box of the pixels that are not white (right and bottom excluded).
Rect InkBox(const Bitmap& bitmap) {
  Rect box{bitmap.Width(), bitmap.Height(), 0, 0};
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (bitmap.PixelAt(x, y) != clWhite) {
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
      }
    }
  }
  return box;
}

// The far edges lie outside, in every operation.
TEST(RectTest, RightAndBottomLieOutside) {
  const Rect r{2, 3, 6, 8};
  EXPECT_TRUE(r.Contains(Point{2, 3}));
  EXPECT_TRUE(r.Contains(Point{5, 7}));
  EXPECT_FALSE(r.Contains(Point{6, 7}));
  EXPECT_FALSE(r.Contains(Point{5, 8}));
  EXPECT_TRUE(r.Contains(r));
  EXPECT_FALSE(r.Contains(r.Inflated(1, 0)));
  EXPECT_FALSE(Rect{}.Contains(Point{}));
  EXPECT_FALSE(Rect{}.Contains(Rect{0, 0, 1, 1}));

  EXPECT_EQ(r.Intersected({4, 0, 10, 4}), (Rect{4, 3, 6, 4}));
  EXPECT_TRUE(r.Intersected({6, 3, 9, 8}).IsEmpty());  // touching only

  const Point points[] = {{5, 1}, {-2, 4}, {3, 9}};
  EXPECT_EQ(Rect::BoundsOf(points), (Rect{-2, 1, 6, 10}));
  EXPECT_EQ(Rect::BoundsOf(std::span(points, 1)), (Rect{5, 1, 6, 2}));
  EXPECT_TRUE(Rect::BoundsOf({}).IsEmpty());
  for (const Point& p : points) EXPECT_TRUE(Rect::BoundsOf(points).Contains(p));

  EXPECT_EQ(Rect::FromInclusive(2, 3, 5, 7), r);
}

TEST_F(CanvasTest, LinesLeaveOutTheirEndPixel) {
  Bitmap bitmap({.width = 12, .height = 6});
  Canvas& canvas = bitmap.GetCanvas();
  canvas.MoveTo({0, 0});
  canvas.LineTo({10, 0});  // pixels 0..9
  canvas.MoveTo({11, 0});
  canvas.LineTo({11, 4});  // rows 0..3
  const Point corner[] = {{0, 2}, {4, 2}, {4, 5}};
  canvas.Polyline(corner);  // the inner vertex is drawn, the last point not
  EXPECT_EQ(Art(bitmap),
            "##########.#\n"
            "...........#\n"
            "#####......#\n"
            "....#......#\n"
            "....#.......\n"
            "............\n");
  EXPECT_EQ(canvas.PenPosition(), (Point{11, 4}));
}

TEST_F(CanvasTest, RectangleEdgesExcludeRightAndBottom) {
  Bitmap bitmap({.width = 8, .height = 5});
  Canvas& canvas = bitmap.GetCanvas();
  canvas.SetBrush({clRed, BrushStyle::Solid});
  canvas.Rectangle({0, 0, 4, 4});  // outline on 0..3, red inside
  canvas.SetPen({.style = PenStyle::Clear});
  canvas.Rectangle({5, 0, 8, 3});  // no pen: the fill loses the last column and row
  canvas.FillRect({5, 3, 7, 5});   // a filled rectangle keeps l..r-1
  EXPECT_EQ(Art(bitmap),
            "####.rr.\n"
            "#rr#.rr.\n"
            "#rr#....\n"
            "####.rr.\n"
            ".....rr.\n");
}

// A bitmap for a screen with twice the pixels draws in logical pixels:
// straight one-pixel lines and rectangle outlines cover exactly the blocks
// of their pixels at ratio 1, and a dotted line stays dotted.
TEST_F(CanvasTest, AtPixelRatioTwoOnePixelFiguresCoverTheirPixelsBlocks) {
  const auto draw = [](Canvas& canvas) {
    canvas.MoveTo({0, 0});
    canvas.LineTo({10, 0});
    canvas.MoveTo({11, 0});
    canvas.LineTo({11, 4});
    const Point corner[] = {{0, 2}, {4, 2}, {4, 5}};
    canvas.Polyline(corner);
    canvas.SetBrush({clRed, BrushStyle::Solid});
    canvas.Rectangle({6, 2, 10, 6});
  };
  Bitmap once({.width = 12, .height = 7});
  draw(once.GetCanvas());
  Bitmap twice({.width = 12, .height = 7, .pixelRatio = 2});
  draw(twice.GetCanvas());
  EXPECT_EQ(twice.Width(), 24);
  EXPECT_EQ(twice.LogicalWidth(), 12);
  const QImage doubled = once.ToImage().scaled(24, 14, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  EXPECT_EQ(twice.ToImage(), doubled) << Art(twice);

  Bitmap dotted({.width = 20, .height = 2, .pixelRatio = 2});
  dotted.GetCanvas().SetPen({.style = PenStyle::Dot});
  dotted.GetCanvas().MoveTo({0, 0});
  dotted.GetCanvas().LineTo({20, 0});
  int ink = 0;
  for (int x = 0; x < 40; ++x) ink += dotted.PixelAt(x, 0) == clBlack ? 1 : 0;
  EXPECT_GT(ink, 10);
  EXPECT_LT(ink, 30);
}

TEST_F(CanvasTest, Frame3DColoursTopLeftAndBottomRight) {
  Bitmap bitmap({.width = 5, .height = 4});
  const Rect inner = bitmap.GetCanvas().Frame3D({0, 0, 5, 4}, clRed, clBlack, 1);
  EXPECT_EQ(inner, (Rect{1, 1, 4, 3}));
  EXPECT_EQ(Art(bitmap),
            "rrrr#\n"
            "r...#\n"
            "r...#\n"
            "#####\n");
}

// An outer square with an inner square of the same turning direction: the
// even-odd rule leaves the inner square out, the winding rule keeps it.
const std::vector<Point> kSquareWithInnerSquare = {{0, 0}, {12, 0}, {12, 12}, {0, 12}, {0, 0},
                                                   {4, 4}, {8, 4},  {8, 8},   {4, 8},  {4, 4}};

TEST_F(CanvasTest, PolygonClipUsesTheEvenOddRule) {
  Bitmap bitmap({.width = 14, .height = 14});
  Canvas& canvas = bitmap.GetCanvas();
  canvas.ClipToPolygon(kSquareWithInnerSquare);
  canvas.SetBrush({clBlack});
  canvas.FillRect({0, 0, 14, 14});
  EXPECT_EQ(bitmap.PixelAt(2, 2), clBlack);
  EXPECT_EQ(bitmap.PixelAt(6, 6), clWhite);
  EXPECT_EQ(bitmap.PixelAt(13, 13), clWhite);

  canvas.ClipToDevice();
  canvas.FillRect({0, 0, 14, 14});
  EXPECT_EQ(bitmap.PixelAt(6, 6), clBlack);
}

TEST_F(CanvasTest, PolygonFillRules) {
  Bitmap bitmap({.width = 14, .height = 14});
  Canvas& canvas = bitmap.GetCanvas();
  canvas.SetPen({.style = PenStyle::Clear});
  canvas.SetBrush({clBlack});
  canvas.Polygon(kSquareWithInnerSquare, FillRule::Alternate);
  EXPECT_EQ(bitmap.PixelAt(6, 6), clWhite);
  canvas.Polygon(kSquareWithInnerSquare, FillRule::Winding);
  EXPECT_EQ(bitmap.PixelAt(6, 6), clBlack);
}

TEST_F(CanvasTest, NotXorDrawnTwiceRestoresThePicture) {
  Bitmap bitmap({.width = 20, .height = 12});
  Canvas& canvas = bitmap.GetCanvas();
  for (int x = 0; x < 20; ++x) {
    canvas.SetBrush({RGB(static_cast<uint8_t>(x * 12), 128, static_cast<uint8_t>(255 - x * 12))});
    canvas.FillRect({x, 0, x + 1, 12});
  }
  const QImage before = bitmap.ToImage();
  canvas.SetPen({clRed, 1, PenStyle::Solid, PenMode::NotXor});
  canvas.SetBrush({.style = BrushStyle::Clear});
  canvas.Rectangle({2, 2, 15, 9});
  EXPECT_NE(bitmap.ToImage(), before);
  canvas.Rectangle({2, 2, 15, 9});
  EXPECT_EQ(bitmap.ToImage(), before);
}

// Hatch gaps and the gaps of a dotted line show the background colour when
// the background is opaque, and what lies below when it is transparent.
TEST_F(CanvasTest, BackgroundModeDecidesWhatGapsShow) {
  for (const BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
    SCOPED_TRACE(mode == BackgroundMode::Opaque ? "opaque" : "transparent");
    Bitmap bitmap({.width = 16, .height = 9});
    Canvas& canvas = bitmap.GetCanvas();
    canvas.SetBackgroundMode(mode);
    canvas.SetBackgroundColor(clYellow);
    canvas.SetBrush({clRed, BrushStyle::Horizontal});
    canvas.FillRect({0, 0, 16, 8});
    canvas.SetPen({clBlack, 1, PenStyle::Dot});
    canvas.MoveTo({0, 8});
    canvas.LineTo({16, 8});
    const TColor gap = mode == BackgroundMode::Opaque ? clYellow : clWhite;
    std::vector<TColor> column, line;
    for (int y = 0; y < 8; ++y) column.push_back(bitmap.PixelAt(3, y));
    for (int x = 0; x < 16; ++x) line.push_back(bitmap.PixelAt(x, 8));
    EXPECT_EQ(std::count(column.begin(), column.end(), clRed), 1);
    EXPECT_EQ(std::count(column.begin(), column.end(), gap), 7);
    EXPECT_EQ(std::count(line.begin(), line.end(), clBlack), 9);  // 3 on, 3 off
    EXPECT_EQ(std::count(line.begin(), line.end(), gap), 7);
  }
}

struct AnchorCase {
  const char* name;
  TextAlign align;
};

// With an opaque background the text's cell is painted whole, so its box
// shows exactly where the alignment put it.
TEST_F(CanvasTest, TextAlignmentPlacesTheCellOnTheReferencePoint) {
  const AnchorCase cases[] = {
      {"left top", {HAlign::Left, VAlign::Top}},
      {"centre top", {HAlign::Center, VAlign::Top}},
      {"right top", {HAlign::Right, VAlign::Top}},
      {"left baseline", {HAlign::Left, VAlign::Baseline}},
      {"centre baseline", {HAlign::Center, VAlign::Baseline}},
      {"right bottom", {HAlign::Right, VAlign::Bottom}},
      {"centre bottom", {HAlign::Center, VAlign::Bottom}},
  };
  const Point p{40, 30};
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap bitmap({.width = 80, .height = 60});
    Canvas& canvas = bitmap.GetCanvas();
    canvas.SetFont(MakeFont("Arial", 10));
    canvas.SetBackgroundMode(BackgroundMode::Opaque);
    canvas.SetBackgroundColor(clYellow);
    canvas.SetTextAlign(c.align);
    const Size extent = canvas.TextExtent("Wg");
    QtFontCache fonts;
    const int ascent = fonts.Get(canvas.GetFont(), 96).ascent;
    canvas.TextOut(p, "Wg");
    const int left = c.align.horizontal == HAlign::Left     ? p.x
                     : c.align.horizontal == HAlign::Center ? p.x - extent.width / 2
                                                            : p.x - extent.width;
    const int top = c.align.vertical == VAlign::Top        ? p.y
                    : c.align.vertical == VAlign::Baseline ? p.y - ascent
                                                           : p.y - extent.height;
    EXPECT_EQ(InkBox(bitmap), (Rect{left, top, left + extent.width, top + extent.height}));
    EXPECT_EQ(bitmap.PixelAt(left, top), clYellow);
  }
}

// Small text on whole pixels: a word is drawn as its letters would be, each
// one measured and set down after the one before, so the measured width of a
// text is the sum of the advances it is drawn with and no letter lands a
// pixel early or late ("Kre dit", the "i" touching the "Z").
TEST_F(CanvasTest, TextIsItsLettersSetSideBySide) {
  const Font bold = [] {
    Font font = MakeFont("Arial", 8);
    font.style.bold = true;
    return font;
  }();
  const struct {
    const char* name;
    Font font;
  } fonts[] = {
      {"default", Font()},
      {"Arial 8 bold", bold},
      {"Times New Roman 10", MakeFont("Times New Roman", 10)},
  };
  for (const auto& f : fonts) {
    for (const QString& text : {QString("Kredit"), QString("Zinsen"),
                               QString("Kreditsumme und Zinsen in DM")}) {
      SCOPED_TRACE(f.name + (": " + text.toStdString()));
      Bitmap whole({.width = 200, .height = 24});
      Bitmap letters({.width = 200, .height = 24});
      whole.GetCanvas().SetFont(f.font);
      letters.GetCanvas().SetFont(f.font);
      whole.GetCanvas().TextOut({3, 4}, text.toStdString());
      int x = 3;
      for (const QChar letter : text) {
        const std::string utf8 = QString(letter).toStdString();
        letters.GetCanvas().TextOut({x, 4}, utf8);
        x += letters.GetCanvas().TextWidth(utf8);
      }
      EXPECT_EQ(whole.GetCanvas().TextWidth(text.toStdString()), x - 3);
      EXPECT_EQ(Art(whole), Art(letters));
    }
  }
}

TEST_F(CanvasTest, TextTurnedAQuarterReadsUpwards) {
  Bitmap bitmap({.width = 60, .height = 60});
  Canvas& canvas = bitmap.GetCanvas();
  canvas.SetFont(MakeFont("Arial", 10));
  canvas.SetBackgroundMode(BackgroundMode::Opaque);
  canvas.SetBackgroundColor(clYellow);
  const Size extent = canvas.TextExtent("Wg");
  canvas.TextOut({20, 50}, "Wg", 90);
  // The cell's left edge lies on y = 50 and runs upwards; its top on x = 20.
  const Rect box = InkBox(bitmap);
  EXPECT_NEAR(box.left, 20, 1);
  EXPECT_NEAR(box.right, 20 + extent.height, 1);
  EXPECT_NEAR(box.bottom, 50, 1);
  EXPECT_NEAR(box.top, 50 - extent.width, 1);
}

TEST_F(CanvasTest, MappingScalesXAndYIndependently) {
  Bitmap bitmap({.width = 40, .height = 20});
  Canvas& canvas = bitmap.GetCanvas();
  canvas.SetMapping({.windowOrigin = {0, 0},
                     .windowExtent = {100, 100},
                     .viewportOrigin = {2, 1},
                     .viewportExtent = {30, 15}});
  EXPECT_EQ(canvas.LogicalToDevice(Point{50, 50}), (Point{17, 9}));  // 15 + 2, 7.5 -> 8, + 1
  EXPECT_EQ(canvas.DeviceToLogical(Point{32, 16}), (Point{100, 100}));
  canvas.SetBrush({clBlack});
  canvas.FillRect({0, 0, 100, 100});
  EXPECT_EQ(InkBox(bitmap), (Rect{2, 1, 32, 16}));
  // Text is measured in logical units: with x doubled and y kept, the same
  // font measures half as wide.
  canvas.SetMapping({});
  canvas.SetFont(MakeFont("Arial", 10));
  const int deviceWidth = canvas.TextWidth("Kredit");
  canvas.SetMapping(Mapping::Stretch({0, 0, 1, 1}, {0, 0, 2, 1}));
  EXPECT_NEAR(canvas.TextWidth("Kredit"), deviceWidth / 2, 1);
  EXPECT_EQ(canvas.TextHeight("Kredit"), canvas.TextHeight("W"));
}

TEST_F(CanvasTest, SavedStateBringsBackPenClipAndMapping) {
  Bitmap bitmap({.width = 10, .height = 10});
  Canvas& canvas = bitmap.GetCanvas();
  canvas.SetPen({clRed, 3});
  {
    Canvas::SavedState saved(canvas);
    canvas.SetPen({clBlack, 1, PenStyle::Dot});
    canvas.ClipToRect({0, 0, 2, 2});
    canvas.SetMapping(Mapping::Stretch({0, 0, 1, 1}, {0, 0, 2, 2}));
  }
  EXPECT_EQ(canvas.GetPen(), (Pen{clRed, 3}));
  EXPECT_TRUE(canvas.GetMapping().IsIdentity());
  canvas.SetBrush({clBlack});
  canvas.FillRect({0, 0, 10, 10});
  EXPECT_EQ(bitmap.PixelAt(9, 9), clBlack);  // no clip left behind
}

TEST_F(CanvasTest, MonochromeBitmapHoldsBlackAndWhite) {
  Bitmap bitmap({.width = 4, .height = 1, .monochrome = true, .fill = clBtnFace});
  Canvas& canvas = bitmap.GetCanvas();
  canvas.SetPixel({1, 0}, clRed);
  canvas.SetPixel({2, 0}, clYellow);
  canvas.SetPixel({3, 0}, clNavy);
  EXPECT_EQ(Art(bitmap), ".#.#\n");
  EXPECT_EQ(bitmap.ToImage().format(), QImage::Format_Mono);
}

// On a PDF the canvas counts the writer's resolution: report fonts given in
// points keep their size, and the text is real text.
TEST_F(CanvasTest, PdfCanvasDrawsAtTheWritersResolution) {
  QTemporaryDir dir;
  const QString file = dir.filePath("canvas.pdf");
  {
    QPdfWriter writer(file);
    writer.setResolution(600);
    PainterCanvas canvas(writer);
    EXPECT_EQ(canvas.PixelsPerInchX(), 600);
    canvas.SetFont(MakeFont("Arial", 10));
    EXPECT_EQ(canvas.GetFont().height, -83);
    canvas.SetPen({clBlack, 1, PenStyle::Solid, PenMode::NotXor});  // copies on a PDF
    canvas.Rectangle({600, 600, 1200, 900});
    canvas.TextOut({600, 1000}, "Kreditverlauf");
  }
  QProcess pdftotext;
  pdftotext.start("pdftotext", {file, "-"});
  ASSERT_TRUE(pdftotext.waitForFinished(10000));
  EXPECT_TRUE(pdftotext.readAllStandardOutput().contains("Kreditverlauf"));
}

TEST_F(CanvasTest, SystemColoursResolveThroughThePalette) {
  // The tests' classic palette gives the classic greys.
  const std::pair<TColor, TColor> classic[] = {
      {clBtnFace, 0xC0C0C0},  {clBtnShadow, 0x808080}, {clBtnHighlight, 0xFFFFFF},
      {clWindow, 0xFFFFFF},   {clWindowText, 0x000000}, {clGrayText, 0x808080},
      {clHighlight, 0x800000}, {clInfoBk, 0xE1FFFF},   {clRed, 0x0000FF},
      {clYellow, 0x00FFFF},   {clNone, 0xFFFFFF},       {AutoColor, 0x000000},
      {0x800000FF, 0x000000},
  };
  for (const auto& [color, rgb] : classic) {
    EXPECT_EQ(ColorToRGB(color), rgb) << std::hex << color;
  }
  EXPECT_EQ(RGB(1, 2, 3), 0x030201u);

  // Another palette: the colours it has roles for follow it; captions,
  // which it has none for, keep the classic value.
  const QPalette before = QGuiApplication::palette();
  QPalette palette = ClassicPalette();
  palette.setColor(QPalette::Button, QColor(0xD4, 0xD0, 0xC8));
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x10, 0x20, 0x30));
  QGuiApplication::setPalette(palette);
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(0xD4, 0xD0, 0xC8));
  EXPECT_EQ(ColorToRGB(clGrayText), RGB(0x10, 0x20, 0x30));
  EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
  EXPECT_EQ(ColorToRGB(clActiveCaption), 0x800000u);
  EXPECT_EQ(MonochromeOf(clBtnFace), clWhite);
  Bitmap bitmap({.width = 4, .height = 4});
  bitmap.GetCanvas().SetBrush({clBtnFace, BrushStyle::Solid});
  bitmap.GetCanvas().FillRect({0, 0, 4, 4});
  EXPECT_EQ(bitmap.PixelAt(1, 1), RGB(0xD4, 0xD0, 0xC8));
  QGuiApplication::setPalette(before);
}

TEST(FontTest, PointSizesAndPixelHeights) {
  EXPECT_EQ(MakeFont("Arial", 8).height, -11);
  EXPECT_EQ(MakeFont("Arial", 10).height, -13);
  EXPECT_EQ(MakeFont("Arial", 10).Size(), 10);
  const Font printer = MakeFont("Arial", 10).AtPixelsPerInch(600);
  EXPECT_EQ(printer.height, -83);  // through 10 points, not -13 * 600 / 96
  EXPECT_EQ(printer.Size(), 10);
}

TEST_F(CanvasTest, FacesMapToInstalledFreeFaces) {
  EXPECT_EQ(ResolveFontFamily("Arial"), "Liberation Sans");
  EXPECT_EQ(ResolveFontFamily("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(ResolveFontFamily("DejaVu Sans"), "DejaVu Sans");
  QtFontCache fonts;
  const QtFontEntry& arial = fonts.Get(MakeFont("Arial", 10), 96);
  EXPECT_EQ(QFontInfo(arial.font).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(arial.font).pixelSize(), 13);
  // A positive height is the cell: ascent + descent.
  Font cell = MakeFont("Arial", 10);
  cell.height = 20;
  const QtFontEntry& byCell = fonts.Get(cell, 96);
  EXPECT_NEAR(byCell.ascent + byCell.descent, 20, 1);
}

// A label is laid out by its measured width and drawn with its shaped
// glyphs: both must agree, whichever comes first and however often.
TEST_F(CanvasTest, MeasuredWidthIsTheDrawnWidth) {
  QtFontCache fonts;
  for (const int pixelsPerInch : {96, 600}) {
    SCOPED_TRACE(pixelsPerInch);
    const QtFontEntry& entry = fonts.Get(MakeFont("Arial", 10).AtPixelsPerInch(pixelsPerInch), pixelsPerInch);
    for (const char* text : {"Kreditbetrag:", "Gesamtzinsen: 12.345,67 €", "Tilgungsübersicht", ""}) {
      SCOPED_TRACE(text);
      const int measuredFirst = entry.Extent(text).width;
      EXPECT_EQ(measuredFirst, entry.Shape(QString::fromUtf8(text)).width);
      EXPECT_EQ(entry.Extent(text).width, measuredFirst);
    }
    // Shaped before it is measured.
    const QString drawnFirst = QStringLiteral("Zinssatz in %: 8,5");
    const int shapedWidth = entry.Shape(drawnFirst).width;
    EXPECT_GT(shapedWidth, 0);
    EXPECT_EQ(entry.Extent(drawnFirst.toStdString()).width, shapedWidth);
    EXPECT_EQ(entry.Extent("Kreditbetrag:").height, entry.ascent + entry.descent);
  }
}

}  // namespace
}  // namespace ui
