// Printable controls on recorded pages with fixed text metrics: a character
// is 6 pixels wide and 13 high in the report font, so every position is
// known exactly.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/rounding.h"
#include "report/bands/report.h"
#include "report/bx_printer.h"
#include "report/controls/chart_container.h"
#include "report/controls/label.h"
#include "report/controls/label_lines.h"
#include "report/controls/shape.h"
#include "support/test_application.h"

namespace report {
namespace {

// A report of one detail band (40 pixels high, full width) that prints one
// row per caption.
class OneBandReport {
 public:
  // Each fixture report holds a single detail band on A4 with fixed text metrics. With the default
  // of one empty caption it prints exactly one row.
  explicit OneBandReport(std::vector<std::string> captions = {""}) : captions_(std::move(captions)) {
    report.Page.SetPaperSize(TBXPaperSize::A4);
    report.SetFixedTextMetrics(true);
    report.Options = {false, false, false};
    band = &report.AddBand(TBXBandType::rbDetail);
    // Called once per row, it reports more data while captions remain and hands that row's caption
    // to the label before the band prints. row_ also advances on the final call that ends the
    // data.
    report.OnNeedData = [this](TBXReport&, bool& moreData) {
      moreData = row_ < captions_.size();
      if (moreData && label != nullptr) {
        label->SetCaption(captions_[row_]);
      }
      ++row_;
    };
  }

  // Each call replaces `label`, so only the label added last receives captions from OnNeedData.
  // Earlier labels keep whatever caption the test gave them.
  TBXLabel& AddLabel(int left, int top, int width, int height) {
    label = &band->Add<TBXLabel>();
    label->SetBoundsPixels(left, top, width, height);
    return *label;
  }

  // Runs into a screen store and returns the dump of every page.
  std::vector<std::string> Run() {
    // Resetting the row lets the same fixture run again, as the chart test does after removing its
    // chart.
    row_ = 0;
    // A fresh store each run keeps `store`, and the positions Text computes from it, tied to the
    // latest run.
    store = std::make_shared<TBXPrinter>(TBXDestination::Screen, ui::PrinterList::PdfOnly("/dev/null"));
    store->FixedTextMetrics = true;
    report.Run(store);
    std::vector<std::string> pages;
    for (int page = 1; page <= store->PageCount(); ++page) {
      pages.push_back(store->GetPage(page)->Dump());
    }
    return pages;
  }

  // The lines of a dump that start with `kind`.
  static std::vector<std::string> Records(const std::string& dump, const std::string& kind) {
    std::vector<std::string> records;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
      // This is a prefix test, since rfind from position 0 can only match at the start. A kind
      // such as "fillrect 48 43 " can therefore also pin coordinates.
      if (line.rfind(kind, 0) == 0) {
        records.push_back(line);
      }
    }
    return records;
  }

  // Builds the expected text record from native coordinates through the store's device mapping. It
  // can only be used after Run has set `store`.
  std::string Text(long double x, long double y, const std::string& text) const {
    return "text " + std::to_string(store->DeviceX(x)) + " " + std::to_string(store->DeviceY(y)) + " angle=0 \"" +
           text + "\"";
  }

  TBXReport report;
  TBXBand* band = nullptr;
  TBXLabel* label = nullptr;
  std::shared_ptr<TBXPrinter> store;

 private:
  std::vector<std::string> captions_;
  size_t row_ = 0;
};

// One line of the report font, native units: 13 pixels at 96 per inch.
constexpr long double kLine = 13 * 254.0L / 96;
// This is about 2.646 native units per pixel, with native units counting 254 per inch.
constexpr long double kPixel = 254.0L / 96;

class ControlsTest : public ::testing::Test {
 protected:
  // Every fixture test creates the test application before building any control.
  void SetUp() override { ui::TestApplication(); }
};

TEST(LabelLinesTest, BuildsLinesByTheRules) {
  // 6 per character plus 1, as the label measures in the report font.
  const TextMeasure measure = [](std::string_view text) {
    int characters = 0;
    // Counts characters rather than bytes by skipping UTF-8 continuation bytes (top bits 10), so
    // "ä" measures 7, just like "a".
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 6 * characters + 1;
  };
  struct Case {
    const char* name;
    std::string text;
    LabelLineRules rules;
    std::vector<std::string> lines;
  };
  // Going by the case names, the rules read auto size, word wrap, then width in pixels. At width
  // 30, "abcd" measures 25 and fits, while "abcde" measures 31 and does not, so a lone long word
  // is cut after four characters. At width 20, three umlauts measure 19 and fit.
  const Case cases[] = {
      {"carriage return splits", "ab\rcd", {true, true, 10}, {"ab", "cd"}},
      {"line feed never prints", "a\nb\r\n", {true, true, 10}, {"ab", ""}},
      {"auto size never wraps", "abc def ghi", {true, true, 10}, {"abc def ghi"}},
      {"empty caption is one empty line", "", {false, true, 30}, {""}},
      {"wrap keeps the trailing space", "abc def", {false, true, 30}, {"abc ", "def"}},
      {"hyphen ends a word", "ab-cd", {false, true, 20}, {"ab-", "cd"}},
      {"lone long word cut narrower than the label", "abcdefghij", {false, true, 30}, {"abcd", ""}},
      {"long word after text cut to what fits", "ab abcdefghij", {false, true, 31}, {"ab ", "abcde", ""}},
      {"cut never splits a character", "äöüäöü", {false, true, 20}, {"äöü", ""}},
      {"without word wrap the overflow is dropped", "abc def ghi", {false, false, 30}, {"abc "}},
      {"each piece wraps alone", "abc def\rg", {false, true, 30}, {"abc ", "def", "g"}},
      {"zero width keeps no character", "a bcd", {false, true, 0}, {"", "", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildLabelLines(c.text, c.rules, measure), c.lines) << c.name;
  }
}

TEST(LabelLinesTest, HugeCaptionsAreCutQuickly) {
  int measurements = 0;
  const TextMeasure measure = [&measurements](std::string_view text) {
    ++measurements;
    return 6 * static_cast<int>(text.size()) + 1;
  };
  const std::string huge(100000, 'x');
  // At width 60, "a " measures 13 and ends the first line. Nine x measure 55 and ten measure 61,
  // so the second line holds nine, and the cut remainder leaves one empty line.
  const auto lines = BuildLabelLines("a " + huge, {false, true, 60}, measure);
  EXPECT_EQ(lines, (std::vector<std::string>{"a ", std::string(9, 'x'), ""}));
  // A hundred thousand characters in fewer than 100 measurements means the cut point is not found
  // by measuring one prefix per character.
  EXPECT_LT(measurements, 100);
}

TEST_F(ControlsTest, AutoSizeWidensToTheTextAndKeepsARightEdge) {
  OneBandReport fixture;
  TBXLabel& left = fixture.AddLabel(100, 0, 65, 10);
  left.SetCaption(std::string(20, 'a'));
  EXPECT_EQ(left.LeftPixels(), 100);
  // Auto size sets the width to the measured text: 6 × 20 + 1 = 121.
  EXPECT_EQ(left.WidthPixels(), 121);
  EXPECT_EQ(left.HeightPixels(), 14);  // one line plus one

  TBXLabel& right = fixture.AddLabel(100, 0, 65, 20);
  right.SetAlignment(TAlignment::taRightJustify);
  right.SetCaption("abcdefghij");
  // Right alignment keeps the right edge at 100 + 65 = 165 while the width shrinks to 61, so the
  // left edge moves to 104.
  EXPECT_EQ(right.WidthPixels(), 61);
  EXPECT_EQ(right.LeftPixels() + right.WidthPixels(), 165);
  // A height of 20 already holds the line and is kept, whereas the first label grew from 10.
  EXPECT_EQ(right.HeightPixels(), 20);

  TBXLabel& centred = fixture.AddLabel(100, 0, 65, 20);
  centred.SetAlignment(TAlignment::taCenter);
  centred.SetCaption("abcdefghij");
  // Centred, the 4 spare pixels split evenly: 100 + (65 − 61) / 2 = 102.
  EXPECT_EQ(centred.LeftPixels(), 102);
}

TEST_F(ControlsTest, LabelPrintsItsLinesOneLineHeightApart) {
  OneBandReport fixture({"ab\r\ncd"});
  fixture.AddLabel(10, 0, 65, 40);
  const auto pages = fixture.Run();
  // The band starts at native 100 on both axes and the label sits 10 pixels in. The line feed in
  // the caption is dropped and the carriage return splits it.
  const long double x = 100 + 10 * kPixel;
  EXPECT_EQ(OneBandReport::Records(pages[0], "text"),
            (std::vector<std::string>{fixture.Text(x, 100, "ab"), fixture.Text(x, 100 + kLine, "cd")}));
}

TEST_F(ControlsTest, LinesBelowTheLabelPrintOnlyWhenItStretches) {
  struct Case {
    int heightPixels;
    bool autoStretch;
    size_t texts;
  };
  // 20 pixels hold one line; 10 pixels (plus one native unit) not even one.
  const Case cases[] = {{20, false, 1}, {20, true, 3}, {10, false, 0}, {10, true, 3}};
  // The caption has three lines. Without stretch only those inside the label print; with stretch
  // all three print, even when the label cannot hold one.
  for (const Case& c : cases) {
    OneBandReport fixture({"a\rb\rc"});
    TBXLabel& label = fixture.AddLabel(0, 0, 65, c.heightPixels);
    label.SetAutoSize(false);
    label.AutoStretch = c.autoStretch;
    const auto pages = fixture.Run();
    EXPECT_EQ(OneBandReport::Records(pages[0], "text").size(), c.texts)
        << c.heightPixels << " " << c.autoStretch;
  }
}

TEST_F(ControlsTest, StretchingLabelContinuesOnTheNextPage) {
  // 49 one-line rows bring the 50th to y 2697; its ten lines stretch the
  // band: four fit above the bottom margin, the rest go to page 2.
  std::vector<std::string> captions(49, "x");
  captions.push_back("1\r2\r3\r4\r5\r6\r7\r8\r9\r10");
  captions.push_back("y");
  OneBandReport fixture(captions);
  // 20 pixels are 52.92 native units, which the rows advance by as 53: 100 + 49 × 53 = 2697.
  fixture.band->SetHeightPixels(20);
  TBXLabel& label = fixture.AddLabel(0, 0, 65, 20);
  label.SetAutoSize(false);
  label.AutoStretch = true;
  const auto pages = fixture.Run();
  ASSERT_EQ(pages.size(), 2u);
  const auto page1 = OneBandReport::Records(pages[0], "text");
  const auto page2 = OneBandReport::Records(pages[1], "text");
  // These are 49 single-line rows plus the first four lines of the tall row.
  ASSERT_EQ(page1.size(), 53u);
  EXPECT_EQ(page1.back(), fixture.Text(100, 2697 + 3 * kLine, "4"));
  ASSERT_EQ(page2.size(), 7u);
  EXPECT_EQ(page2.front(), fixture.Text(100, 100, "5"));
  // Six lines are 6 × 34.396 = 206.375 native units, which round to 206, so "y" is expected at
  // 306.
  EXPECT_EQ(page2[5], fixture.Text(100, 100 + 5 * kLine, "10"));
  // The next band starts below the stretched part.
  EXPECT_EQ(page2.back(), fixture.Text(100, 100 + base::RoundHalfEven<int>(6 * kLine), "y"));
}

TEST_F(ControlsTest, OpaqueLabelCoversItsRectangleTransparentOneDoesNot) {
  for (bool transparent : {false, true}) {
    OneBandReport fixture({"a"});
    TBXLabel& label = fixture.AddLabel(10, 5, 65, 30);
    // The yellow colour makes an opaque label fill its own rectangle after the band's fill.
    label.Color = ui::clYellow;
    label.Transparent = transparent;
    const auto pages = fixture.Run();
    // The band's fill, then the label's own.
    const auto fills = OneBandReport::Records(pages[0], "fillrect");
    EXPECT_EQ(fills.size(), transparent ? 1u : 2u);
    if (!transparent) {
      // Native 100 is 37.8 pixels, which rounds to device 38. The label therefore spans 38 + 10 =
      // 48 to 48 + 7 = 55 across and 38 + 5 = 43 to 43 + 30 = 73 down.
      EXPECT_EQ(fills.back(), "fillrect 48 43 55 73");  // auto size: 7 pixels wide
    }
  }
}

TEST_F(ControlsTest, OnPrintChangesTheTextForOnePrintOnly) {
  OneBandReport fixture({"alt"});
  TBXLabel& label = fixture.AddLabel(0, 0, 65, 20);
  // The handler rewrites only the text handed to this one print, leaving the caption itself
  // unchanged.
  label.OnPrint = [](TBXLabel&, std::string& text) { text = "neu"; };
  const auto pages = fixture.Run();
  EXPECT_EQ(OneBandReport::Records(pages[0], "text"), (std::vector<std::string>{fixture.Text(100, 100, "neu")}));
  EXPECT_EQ(label.Caption(), "alt");
}

TEST_F(ControlsTest, AnyCaptionPrintsOrIsCutWithoutHarm) {
  const std::string huge(100000, 'w');
  // The length constructor keeps the embedded zero, where the literal alone would stop at it.
  const std::string withZero("a\0b", 3);
  struct Case {
    std::string caption;
    bool autoSize;
    size_t texts;
  };
  const Case cases[] = {
      {huge, true, 1},                  // one line, the label as wide as it
      {huge, false, 1},                 // cut to the label's width
      {"a b " + huge, false, 1},        // two words fit, the rest is cut below the label
      {withZero, true, 1},              // a code 0 is printed as it comes
      {"\r\r\n\r", true, 0},        // only empty lines: nothing to draw
  };
  // Each caption must fit on one page. Only text records are counted, so cut or empty lines simply
  // produce fewer of them.
  for (const Case& c : cases) {
    OneBandReport fixture({c.caption});
    TBXLabel& label = fixture.AddLabel(0, 0, 65, 20);
    label.SetAutoSize(c.autoSize);
    const auto pages = fixture.Run();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(OneBandReport::Records(pages[0], "text").size(), c.texts) << c.caption.substr(0, 20);
  }
}

TEST(FrameTest, ThicknessFollowsPointsAndResolution) {
  struct Case {
    int width;
    int pixelsPerInch;
    int lines;
  };
  // 1 point at 600 per inch: 600 / 254 * 254 / 72 = 8.33 lines.
  const Case cases[] = {{1, 600, 8}, {1, 96, 1}, {3, 96, 4}, {-1, 600, 1}, {0, 600, 0}, {1, 20, 1}};
  for (const Case& c : cases) {
    TBXFrame frame;
    frame.Width = c.width;
    // The argument is device pixels per native unit. 3 points at 96 per inch give 3 × 96 / 72 = 4
    // lines, and 1.33 and 8.33 become 1 and 8. A negative width and 1 point at 20 per inch (0.28)
    // still give one line; only zero gives none.
    EXPECT_EQ(frame.Thickness(c.pixelsPerInch / 254.0L), c.lines) << c.width << " " << c.pixelsPerInch;
  }
}

TEST_F(ControlsTest, ShapesDrawTheirFigureInTheirRectangle) {
  struct Case {
    TBXShapeType shape;
    std::vector<std::string> figure;
  };
  // Shape at (10, 5) 50 x 30 pixels in a band at native (100, 100): device
  // (48, 43) to (98, 73).
  const Case cases[] = {
      {TBXShapeType::bxsRectangle, {"rectangle 48 43 98 73"}},
      {TBXShapeType::bxsCircle, {"ellipse 48 43 98 73"}},
      {TBXShapeType::bxsVertLine, {"polyline (73,43) (73,73)"}},
      {TBXShapeType::bxsHorLine, {"polyline (48,58) (98,58)"}},
      {TBXShapeType::bxsTopAndBottom, {"polyline (48,43) (98,43)", "polyline (48,73) (98,73)"}},
      {TBXShapeType::bxsRightAndLeft, {"polyline (48,43) (48,73)", "polyline (98,43) (98,73)"}},
  };
  // The vertical line sits at the middle x, 48 + 25 = 73, and the horizontal line at the middle y,
  // 43 + 15 = 58.
  for (const Case& c : cases) {
    OneBandReport fixture;
    TBXShape& shape = fixture.band->Add<TBXShape>();
    shape.SetBoundsPixels(10, 5, 50, 30);
    shape.Shape = c.shape;
    shape.Frame.DrawTop = true;  // never drawn for a shape
    const auto pages = fixture.Run();
    std::vector<std::string> figure;
    // Collecting every figure kind shows that nothing else, such as a frame line, was drawn.
    for (const char* kind : {"rectangle", "ellipse", "polyline"}) {
      for (const std::string& record : OneBandReport::Records(pages[0], kind)) figure.push_back(record);
    }
    EXPECT_EQ(figure, c.figure) << static_cast<int>(c.shape);
  }
}

TEST_F(ControlsTest, ChartContainerStretchesTheRecordedChartOverItsRectangle) {
  OneBandReport fixture;
  fixture.band->SetHeightPixels(248);
  TBXChart& container = fixture.band->Add<TBXChart>();
  container.SetBoundsPixels(270, 40, 441, 206);
  // The source rectangle is the container's own size in pixels, measured from the origin.
  EXPECT_EQ(container.SourceRect(), (ui::Rect{0, 0, 441, 206}));
  // 441 x 206 pixels are 116.68 x 54.50 mm.
  EXPECT_NEAR(container.Size.ConvertFromNative(TBXUnit::MM, true, container.Size.NativeValue(TBXPrintableSize::kWidth)),
              116.68, 0.005);
  EXPECT_NEAR(container.Size.ConvertFromNative(TBXUnit::MM, false, container.Size.NativeValue(TBXPrintableSize::kHeight)),
              54.50, 0.005);
  const auto withChart = fixture.Run();
  // The chart's background starts at the container's device corner.
  const std::string corner = "fillrect " + std::to_string(fixture.store->DeviceX(100 + 270 * kPixel)) + " " +
                             std::to_string(fixture.store->DeviceY(100 + 40 * kPixel)) + " ";
  // Exactly one fill starts at the container's corner. The trailing space in the prefix stops a
  // coordinate like 123 from matching 1234.
  EXPECT_EQ(OneBandReport::Records(withChart[0], corner).size(), 1u);
  EXPECT_FALSE(OneBandReport::Records(withChart[0], "text").empty());  // the chart's title

  // With the chart removed, the same fixture run again must match a band of the same height with
  // no controls, so the empty container prints nothing.
  container.SetChart(nullptr);
  OneBandReport empty;
  empty.band->SetHeightPixels(248);
  EXPECT_EQ(fixture.Run(), empty.Run());
}

TEST_F(ControlsTest, NewInnerChartIsHiddenOnePixelAndUniquelyNamed) {
  OneBandReport fixture;
  const TBXChart& first = fixture.band->Add<TBXChart>();
  const TBXChart& second = fixture.band->Add<TBXChart>();
  for (const TBXChart* container : {&first, &second}) {
    // Each container creates its own inner chart when it is added.
    const TBXDBChart& inner = *container->Chart();
    EXPECT_FALSE(inner.Visible());
    EXPECT_EQ(inner.ClientSize(), (ui::Size{1, 1}));
    EXPECT_EQ(inner.Color(), ui::clWhite);
    EXPECT_EQ(inner.BevelOuter(), chart::TPanelBevel::bvNone);
    // The name starts with BXDBChart and has something after it; the check after the loop shows
    // the two names differ.
    EXPECT_EQ(inner.Name().rfind("BXDBChart", 0), 0u) << inner.Name();
    EXPECT_GT(inner.Name().size(), std::string("BXDBChart").size());
  }
  EXPECT_NE(first.Chart()->Name(), second.Chart()->Name());
}

TEST_F(ControlsTest, CaptionFollowsTheNameUntilItIsChanged) {
  struct Case {
    const char* caption;  // nullptr: none set
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, "Betrag"},        // empty caption takes the name
      {"Label1", "Betrag"},       // caption still reading the old name follows it
      {"Zinsen", "Zinsen"},       // a caption of its own stays
      {"label1", "label1"},       // names compare exactly
  };
  // The caption follows a rename while it is empty or still exactly equals the old name. A caption
  // of its own, or one differing only in case, stays.
  for (const Case& c : cases) {
    OneBandReport fixture;
    TBXLabel& label = fixture.AddLabel(0, 0, 65, 20);
    label.SetName("Label1");
    if (c.caption != nullptr) {
      label.SetCaption(c.caption);
    }
    label.SetName("Betrag");
    EXPECT_EQ(label.Name(), "Betrag");
    EXPECT_EQ(label.Caption(), c.expected) << (c.caption != nullptr ? c.caption : "(none)");
    // The formatted lines follow the caption as well.
    EXPECT_EQ(label.FormattedLines(), std::vector<std::string>{c.expected});
  }
}

}  // namespace
}  // namespace report
