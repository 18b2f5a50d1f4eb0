/*
 * Tests the chart panel: where the plot rectangle starts and how it is normalised, the depth
 * levels and 3D depth, gradient bands, the background, buffered and recorded paints, the drawing
 * helpers and landscape printing. HookedChart overrides InternalDraw to count paints and snapshot
 * the layout fields before the base drawing lays the chart out, then runs an optional onDraw hook
 * inside the paint. Tests use that hook to throw, read printer state or paint again from within a
 * draw. ChartPrintTest gives each print test a chart tied to a printer that writes a PDF into a
 * temporary directory.
 */
#include "chart/custom_chart.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/rounding.h"
#include "chart/chart_errors.h"
#include "chart/chart_series.h"
#include "chart_test_support.h"
#include "ui/bitmap.h"
#include "ui/painter_canvas.h"
#include "ui/picture.h"
#include "ui/printer.h"
#include "ui/printer_error.h"

namespace chart {
namespace {

// Records each chart paint and may run something inside it.
class HookedChart : public TestChart {
 public:
  // Runs after the base drawing but still inside the paint, so a throw from here unwinds through
  // the paint or print that called InternalDraw.
  std::function<void()> onDraw;
  int draws = 0;
  ui::Rect drawnBounds;
  ui::Rect firstPlotRect;  // before the paint lays the chart out
  int firstPlotWidth = 0;
  int firstPlotXCenter = 0;
  int firstPlotYCenter = 0;
  bool drewWhilePrinting = false;

 protected:
  // The first* fields are read before TestChart::InternalDraw runs, so they hold the plot
  // rectangle the paint set up before its own layout changed it.
  void InternalDraw(const ui::Rect& bounds) override {
    ++draws;
    drawnBounds = bounds;
    firstPlotRect = PlotRect;
    firstPlotWidth = PlotWidth;
    firstPlotXCenter = PlotXCenter;
    firstPlotYCenter = PlotYCenter;
    // Recorded during the draw because IsPrinting is false again once PrintOnLandscapePage
    // returns.
    drewWhilePrinting = IsPrinting();
    TestChart::InternalDraw(bounds);
    if (onDraw) onDraw();
  }
};

TEST(ChartPanel, PlotRectStartsInsideTheMargins) {
  HookedChart chart;
  ui::Bitmap target({.width = 700, .height = 300});
  chart.PaintInto(target.GetCanvas(), {0, 0, 592, 254});
  // Bounds of 592 x 254 give margins of 18 and 8, which are 3 % of 592 and 254, rounded; the right
  // and bottom edges are 592 - 18 and 254 - 8.
  EXPECT_EQ(chart.firstPlotRect, (ui::Rect{18, 8, 574, 246}));
  EXPECT_EQ(chart.firstPlotWidth, 556);
  // The centres halve the edge sums: (18 + 574) / 2 = 296 and (8 + 246) / 2 = 127.
  EXPECT_EQ(chart.firstPlotXCenter, 296);
  EXPECT_EQ(chart.firstPlotYCenter, 127);

  // Unbuffered, the rectangle keeps its place; the border narrows further.
  chart.Buffered = false;
  // Each edge moves in by the border width of 2 as well as the margins, e.g. left 100 + 18 + 2 =
  // 120 and right 692 - 18 - 2 = 672.
  chart.SetBorderWidth(2);
  chart.PaintInto(target.GetCanvas(), {100, 10, 692, 264});
  EXPECT_EQ(chart.DrawBounds, (ui::Rect{100, 10, 692, 264}));
  EXPECT_EQ(chart.firstPlotRect, (ui::Rect{120, 20, 672, 254}));
}

TEST(ChartPanel, NormalisingKeepsAtLeastOnePixel) {
  struct Case {
    ui::Rect plot;
    ui::Rect normalised;
  };
  const Case cases[] = {
      {{10, 10, 5, 4}, {10, 10, 11, 11}},    // turned over: one pixel
      {{10, 10, 10, 10}, {10, 10, 10, 10}},  // equal edges stay empty
      {{-5, -7, 50, 60}, {0, 0, 50, 60}},    // kept inside the bounds' corner
  };
  TestChart chart;
  chart.DrawBounds = {0, 0, 100, 100};
  for (const Case& c : cases) {
    chart.PlotRect = c.plot;
    chart.RecalcWidthHeight();
    EXPECT_EQ(chart.PlotRect, c.normalised);
  }
  // These bounds start at -10, so negative plot edges stay, unlike the third case where they were
  // moved to 0.
  chart.PlotRect = {-3, -3, 0, 0};
  chart.DrawBounds = {-10, -10, 0, 0};
  chart.RecalcWidthHeight();
  EXPECT_EQ(chart.PlotXCenter, -1);  // halving truncates towards zero
}

TEST(ChartPanel, DepthLevelsAndThe3DDepth) {
  TestChart chart;
  TChartSeries first, hidden, last;
  for (TChartSeries* s : {&first, &hidden, &last}) s->SetParentChart(&chart);
  hidden.SetActive(false);
  hidden.ZLevel = 9;
  // Only the two active series get levels, the first added the deeper one (1) and the last 0; the
  // inactive series keeps the 9 it was given.
  chart.CalcZLevels();
  EXPECT_EQ(chart.MaxZLevel, 1);
  EXPECT_EQ(first.ZLevel, 1);
  EXPECT_EQ(last.ZLevel, 0);
  EXPECT_EQ(hidden.ZLevel, 9);

  struct Case {
    int percent;
    int width;
    int depthX;
    int depth3DX;
  };
  // 15 % lies just below 0.015 as a double: 500 gives 7, not 8.
  const Case cases[] = {{15, 500, 7, 14}, {15, 400, 6, 12}, {15, 200, 3, 6}, {15, 100, 1, 2}, {100, 200, 20, 40}};
  // The case numbers fit a depth of a tenth of the plot width times the percent, rounded: 200 x
  // 100 % / 10 = 20; Depth3DX is twice that here because the two active series make levels 0 and
  // 1.
  for (const Case& c : cases) {
    chart.SetChart3DPercent(c.percent);
    chart.DrawBounds = {0, 0, 1000, 1000};
    chart.PlotRect = {0, 0, c.width, 100};
    chart.RecalcWidthHeight();
    chart.CalcSize3D();
    EXPECT_EQ(chart.SeriesDepthX, c.depthX) << c.width;
    EXPECT_EQ(chart.Depth3DX, c.depth3DX) << c.width;
  }
  // With levels not applied, the total depth is one series' depth: the last case's 20 instead of
  // 40.
  chart.ApplyZLevels = false;
  chart.CalcSize3D();
  EXPECT_EQ(chart.Depth3DX, 20);

  // A flat view puts every series on level 0 and clears all depths.
  chart.SetView3D(false);
  chart.CalcZLevels();
  chart.CalcSize3D();
  EXPECT_EQ(chart.MaxZLevel, 0);
  EXPECT_EQ(first.ZLevel, 0);
  EXPECT_EQ(chart.SeriesDepthX, 0);
  EXPECT_EQ(chart.Depth3DY, 0);
}

TEST(ChartPanel, Chart3DPercentOutsideItsRangeIsRefused) {
  TestChart chart;
  // Each bad value must throw; FAIL is reached only if the setter accepts it, and the default of
  // 15 must remain afterwards.
  for (int bad : {0, 101}) {
    try {
      chart.SetChart3DPercent(bad);
      FAIL();
    } catch (const ChartException& e) {
      EXPECT_STREQ(e.what(), "3D effect percent must be between 1 and 100");
    }
  }
  EXPECT_EQ(chart.Chart3DPercent(), 15);
}

TEST(ChartPanel, GradientBands) {
  // A 10-pixel-high rectangle gives ten one-pixel bands; top-to-bottom lists them from the bottom
  // row upwards.
  const std::vector<TGradientBand> ten = GradientBands({0, 0, 50, 10}, TGradientDirection::gdTopBottom, clWhite, clYellow);
  ASSERT_EQ(ten.size(), 10u);
  EXPECT_EQ(ten.front().rect, (ui::Rect{0, 9, 50, 10}));  // the start colour at the bottom
  EXPECT_EQ(ten.front().color, clWhite);
  EXPECT_EQ(ten.back().rect, (ui::Rect{0, 0, 50, 1}));
  EXPECT_EQ(ten.back().color, clYellow);

  // A height of 1000 is split into 256 bands of 3 or 4 pixels that together cover it exactly.
  const std::vector<TGradientBand> tall = GradientBands({0, 0, 5, 1000}, TGradientDirection::gdBottomTop, clWhite, clBlack);
  ASSERT_EQ(tall.size(), 256u);
  int covered = 0;
  for (const TGradientBand& band : tall) {
    EXPECT_GE(band.rect.Height(), 3);
    EXPECT_LE(band.rect.Height(), 4);
    covered += band.rect.Height();
  }
  EXPECT_EQ(covered, 1000);
  EXPECT_EQ(tall.front().color, clBlack);  // bottom-to-top starts from the end colour
  EXPECT_EQ(tall.back().color, clWhite);

  // Four columns from red to blue step 85 per band, so the second band is 255 - 85 = 170 red and
  // 85 blue.
  const std::vector<TGradientBand> sideways = GradientBands({0, 0, 4, 9}, TGradientDirection::gdLeftRight, clRed, clBlue);
  EXPECT_EQ(sideways.front().rect, (ui::Rect{3, 0, 4, 9}));  // from the right edge leftwards
  EXPECT_EQ(sideways.front().color, clRed);
  EXPECT_EQ(sideways[1].color, ui::RGB(170, 0, 85));

  // Equal start and end colours give bands of that colour only.
  for (const TGradientBand& band : GradientBands({0, 0, 9, 30}, TGradientDirection::gdTopBottom, clGreen, clGreen)) {
    EXPECT_EQ(band.color, clGreen);
  }
  // Zero height yields no bands; a single row yields one band in the start colour.
  EXPECT_TRUE(GradientBands({0, 0, 9, 0}, TGradientDirection::gdTopBottom, clRed, clBlue).empty());
  EXPECT_EQ(GradientBands({0, 0, 9, 1}, TGradientDirection::gdTopBottom, clRed, clBlue).front().color, clRed);
}

TEST(ChartPanel, BackgroundFillGradientAndBevels) {
  TestChart chart;
  ui::Bitmap window({.width = 40, .height = 30});
  // Drawing goes to the bitmap, so its pixels can be read back.
  chart.SetWindowCanvas(&window.GetCanvas());
  chart.DrawBackground({0, 0, 40, 30});
  EXPECT_EQ(window.PixelAt(0, 0), ui::clWhite);   // raised bevel: highlight top left
  EXPECT_EQ(window.PixelAt(39, 29), ui::clGray);  // shadow bottom right
  EXPECT_EQ(window.PixelAt(20, 15), ui::ColorToRGB(clBtnFace));

  // With the bevel off the gradient reaches the corners, yellow at the top row and white at the
  // bottom.
  chart.SetBevelOuter(TPanelBevel::bvNone);
  chart.Gradient.SetVisible(true);
  chart.DrawBackground({0, 0, 40, 30});
  EXPECT_EQ(window.PixelAt(0, 0), clYellow);  // gdTopBottom: end colour at the top
  EXPECT_EQ(window.PixelAt(39, 29), clWhite);
}

TEST(ChartPanel, BufferedPaintAndThePaintHandler) {
  HookedChart chart;
  ui::Bitmap window({.width = 592, .height = 254});
  chart.Paint(window.GetCanvas());
  EXPECT_EQ(chart.draws, 1);
  // A finished paint clears the dirty flag and leaves a back buffer the size of the control.
  EXPECT_FALSE(chart.BufferDirty);
  ASSERT_NE(chart.BackBuffer(), nullptr);
  EXPECT_EQ(chart.BackBuffer()->Width(), 592);
  chart.Paint(window.GetCanvas());  // a clean buffer is only copied
  EXPECT_EQ(chart.draws, 1);
  // Changing a margin marks the buffer dirty, so the next paint draws again instead of copying.
  chart.SetMarginLeft(5);
  EXPECT_TRUE(chart.BufferDirty);
  chart.Paint(window.GetCanvas());
  EXPECT_EQ(chart.draws, 2);
  // A new size rebuilds the buffer at the new width.
  chart.SetBounds(0, 0, 300, 200);
  chart.Paint(window.GetCanvas());
  EXPECT_EQ(chart.BackBuffer()->Width(), 300);
}

TEST(ChartPanel, AFailedDrawRestoresTheCanvasAndStaysStale) {
  HookedChart chart;
  // Kept to check that the draw canvas points back at the window after a failed draw.
  ui::Canvas& window = chart.WindowCanvas();
  ui::Bitmap target({.width = 100, .height = 100});
  chart.onDraw = [] { throw std::runtime_error("Zeichenfehler"); };
  // The failure must restore the canvas and leave the buffer dirty in both modes, so a later paint
  // draws anew.
  for (bool buffered : {true, false}) {
    chart.Buffered = buffered;
    EXPECT_THROW(chart.PaintInto(target.GetCanvas(), {0, 0, 100, 100}), std::runtime_error);
    EXPECT_EQ(&chart.DrawCanvas(), &window);
    EXPECT_TRUE(chart.BufferDirty);
  }
  // A failed recording ends the recording state and leaves Buffered at the false the loop left it,
  // as it was before the call.
  EXPECT_THROW(chart.RecordToPicture({0, 0, 10, 10}), std::runtime_error);
  EXPECT_FALSE(chart.IsRecording());
  EXPECT_FALSE(chart.Buffered);
}

TEST(ChartPanel, RecordsIntoAPictureUnbuffered) {
  HookedChart chart;
  bool recording = false;
  // Inside the draw the chart must be recording onto a canvas other than the window's.
  chart.onDraw = [&] { recording = chart.IsRecording() && &chart.DrawCanvas() != &chart.WindowCanvas(); };
  const ui::Picture picture = chart.RecordToPicture({0, 0, 592, 254});
  EXPECT_TRUE(recording);
  // Buffered is true again afterwards, the value it had before recording.
  EXPECT_TRUE(chart.Buffered);
  EXPECT_FALSE(chart.IsRecording());
  EXPECT_EQ(picture.Width(), 592);
  EXPECT_EQ(picture.Height(), 254);
  // The background fill covers the whole recorded rectangle.
  EXPECT_NE(picture.Dump().find("fillrect 0 0 592 254"), std::string::npos);

  // An empty rectangle still yields a picture of one by one pixel.
  const ui::Picture empty = chart.RecordToPicture({5, 5, 5, 5});
  EXPECT_EQ(empty.Width(), 1);
  EXPECT_EQ(empty.Height(), 1);
}

TEST(ChartPanel, DrawingPrimitives) {
  TestChart chart;
  ui::Bitmap image({.width = 20, .height = 20});
  QImage paper(10, 10, QImage::Format_RGB32);
  ui::PainterCanvas printerLike(paper, {.pixelsPerInch = 600});
  ui::Font font = DefaultChartFont();
  chart.SetWindowCanvas(&printerLike);
  chart.UseFont(font);  // the pixel height stays: no conversion to 600 ppi
  EXPECT_EQ(printerLike.GetFont().height, -11);
  EXPECT_EQ(printerLike.GetFont().pixelsPerInch, 600);

  chart.SetWindowCanvas(&image.GetCanvas());
  struct BrushCase {
    TColor fill;
    TColor background;
    ui::BrushStyle style;
    TColor color;
    ui::BackgroundMode mode;
  };
  // A solid brush fills with its colour over a transparent background; a cross hatch with equal
  // fill and background is drawn in black, or white when that colour is black, and over a
  // different background in the fill colour, all opaque.
  const BrushCase brushes[] = {
      {clRed, clRed, ui::BrushStyle::Solid, clRed, ui::BackgroundMode::Transparent},
      {clRed, clRed, ui::BrushStyle::Cross, clBlack, ui::BackgroundMode::Opaque},
      {clBlack, clBlack, ui::BrushStyle::Cross, clWhite, ui::BackgroundMode::Opaque},
      {clRed, clWhite, ui::BrushStyle::Cross, clRed, ui::BackgroundMode::Opaque},
  };
  for (const BrushCase& c : brushes) {
    chart.PrepareBrush(c.fill, c.background, c.style);
    EXPECT_EQ(image.GetCanvas().GetBrush().color, c.color);
    EXPECT_EQ(image.GetCanvas().GetBackgroundMode(), c.mode);
  }
  // After the last case the background colour is the white passed as background.
  EXPECT_EQ(image.GetCanvas().GetBackgroundColor(), clWhite);

  // The rubber band twice leaves the picture as it was.
  chart.Zoom.Activate(15, 12);
  chart.Zoom.X1 = 2;
  chart.Zoom.Y1 = 3;
  // Check orders the corners, so (15, 12) to (2, 3) becomes X0 2 and Y1 12.
  chart.Zoom.Check();
  EXPECT_EQ(chart.Zoom.X0, 2);
  EXPECT_EQ(chart.Zoom.Y1, 12);
  const QImage before = image.ToImage();
  // The first box changes pixels; the second must give back exactly the image from before.
  chart.DrawZoomBox();
  EXPECT_NE(image.ToImage(), before);
  chart.DrawZoomBox();
  EXPECT_EQ(image.ToImage(), before);
}

class ChartPrintTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    ASSERT_TRUE(dir_.isValid());
    file_ = dir_.filePath("chart.pdf").toStdString();
    // The printer list holds only a PDF printer writing to the temporary file, so a print produces
    // a file that can be checked.
    printer_ = std::make_unique<ui::Printer>(ui::PrinterList::PdfOnly(file_));
    printer_->SetOrientation(ui::Orientation::Portrait);
    // The chart's name becomes the print title checked below.
    chart_.SetName("Chart1");
    chart_.SetChartPrinter(printer_.get());
  }

  QTemporaryDir dir_;
  std::string file_;
  std::unique_ptr<ui::Printer> printer_;
  HookedChart chart_;
};

TEST_F(ChartPrintTest, LandscapePageRestoresTheOrientation) {
  ui::Size page;
  // Read during the draw, while the landscape orientation is in force.
  chart_.onDraw = [&] { page = printer_->PageSize(); };
  chart_.PrintOnLandscapePage();
  EXPECT_EQ(printer_->GetOrientation(), ui::Orientation::Portrait);
  EXPECT_EQ(printer_->Title(), "Chart1");
  EXPECT_EQ(chart_.draws, 1);
  EXPECT_TRUE(chart_.drewWhilePrinting);
  EXPECT_FALSE(chart_.IsPrinting());
  EXPECT_GT(page.width, page.height);
  // The middle 70 % of the page, in the chart's screen-sized units.
  const auto margin = [](int length) { return base::RoundHalfEven<int>(length * 15.0L / 100); };
  const int mx = margin(page.width);
  const int my = margin(page.height);
  const int rw = page.width - 2 * mx;
  const int rh = page.height - 2 * my;
  // The 70 % middle of the page is scaled to the chart's 592 x 254, so the page margins appear as
  // larger offsets: for a width of 1000 the margin is 150, the inner width 700, and the left edge
  // 150 x 592 / 700.
  EXPECT_EQ(chart_.drawnBounds, (ui::Rect{base::MulDiv(mx, 592, rw), base::MulDiv(my, 254, rh),
                                           base::MulDiv(page.width - mx, 592, rw),
                                           base::MulDiv(page.height - my, 254, rh)}));
  ASSERT_TRUE(QFile::exists(QString::fromStdString(file_)));
  QProcess info;
  info.start("pdfinfo", {QString::fromStdString(file_)});
  // The page size check runs only when pdfinfo can be started and succeeds; otherwise it is
  // skipped.
  if (info.waitForFinished(30000) && info.exitCode() == 0) {
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))").match(text);
    ASSERT_TRUE(size.hasMatch()) << text.toStdString();
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
  }
}

TEST_F(ChartPrintTest, AFailingDrawAbortsAndRestoresTheOrientation) {
  // A throw from inside the draw must end the print job without writing a file and must put the
  // portrait orientation back.
  chart_.onDraw = [] { throw ChartException("Druckfehler"); };
  EXPECT_THROW(chart_.PrintOnLandscapePage(), ChartException);
  EXPECT_EQ(printer_->GetOrientation(), ui::Orientation::Portrait);
  EXPECT_FALSE(printer_->Printing());
  EXPECT_FALSE(chart_.IsPrinting());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(file_)));
}

TEST_F(ChartPrintTest, APaintWhilePrintingIsIgnored) {
  ui::Bitmap window({.width = 592, .height = 254});
  // A paint requested while printing must not draw again, so draws stays at the one print draw.
  chart_.onDraw = [&] {
    if (chart_.IsPrinting()) chart_.Paint(window.GetCanvas());
  };
  chart_.PrintOnLandscapePage();
  EXPECT_EQ(chart_.draws, 1);
}

TEST_F(ChartPrintTest, WithoutAPrinterNothingIsPrinted) {
  // An empty printer list leaves no default printer, so printing fails before any draw.
  ui::Printer none(ui::PrinterList{});
  chart_.SetChartPrinter(&none);
  try {
    chart_.PrintOnLandscapePage();
    FAIL();
  } catch (const ui::PrinterError& e) {
    EXPECT_STREQ(e.what(), "Zur Zeit ist kein Standard-Drucker gewählt");
  }
  EXPECT_EQ(chart_.draws, 0);
}

}  // namespace
}  // namespace chart
