/*
 * Checks the report's length units and page geometry. A band or page stores lengths in native
 * units of a tenth of a millimetre and converts them to the unit chosen for display. The page
 * tests fix the locale through LocaleScope, because the default paper and units follow it. The
 * last test checks how the design surface turns native band heights and page widths into screen
 * pixels.
 */
#include "report/units.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "base/rounding.h"
#include "report/design_layout.h"
#include "report/page.h"

namespace report {
namespace {

// A locale for the length of one test.
class LocaleScope {
 public:
  // Sets the default locale before the page is built; the destructor puts the C locale back, so no
  // later test inherits it.
  explicit LocaleScope(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
  ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

TEST(Units, ConvertNativeLengths) {
  const TBXBandSize size;
  struct Case {
    TBXUnit unit;
    bool horizontal;
    long double native;
    long double expected;
  };
  // Pixels count 96 per inch: 100 native is 10 mm, or 10 / 25.4 × 96 ≈ 37.795 pixels.
  const Case cases[] = {
      {TBXUnit::MM, true, 100, 10},
      {TBXUnit::Inches, true, 100, 0.393700787401574803L},
      {TBXUnit::Pixels, true, 100, 37.7952755905511811L},
      {TBXUnit::Native, false, 100, 100},
      // One cell of a 10-point font: 80/10 / 2.54 mm wide, 145.3/10 / 2.54 mm high.
      {TBXUnit::Characters, true, 31.4960629921259843L, 1},
      {TBXUnit::Characters, false, 57.2047244094488189L, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.unit));
    const long double value = size.ConvertFromNative(c.unit, c.horizontal, c.native);
    EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.expected), 1e-12);
    // Converting back must give the native value again, so each unit's two directions stay
    // inverse.
    EXPECT_NEAR(static_cast<double>(size.ConvertToNative(c.unit, c.horizontal, value)),
                static_cast<double>(c.native), 1e-12);
  }
  // The design surface rounds the pixel length.
  EXPECT_EQ(base::RoundHalfEven(size.ConvertFromNative(TBXUnit::Pixels, true, 100)), 38);
}

TEST(Units, CharactersFollowTheReportFont) {
  struct Report : TBXParentReport {
    // With this report font, two characters come out at the native length that one character has
    // in ConvertNativeLengths.
    int FontPointSize() const override { return -20; }
  } report;
  TBXPrintableSize size;
  size.SetParentReport(&report);
  size.SetUnits(TBXUnit::Characters);
  size.SetWidth(2);
  EXPECT_NEAR(static_cast<double>(size.NativeValue(TBXPrintableSize::kWidth)), 31.496062992125984, 1e-12);
}

TEST(Units, ZoomOutsideOneTo300IsIgnored) {
  TBXBandSize size;
  // Each rejected value leaves the zoom at its default of 100, and both ends, 1 and 300, are
  // accepted.
  for (int zoom : {0, 301, -5}) {
    size.SetZoom(zoom);
    EXPECT_EQ(size.Zoom(), 100);
  }
  size.SetZoom(300);
  EXPECT_EQ(size.Zoom(), 300);
  size.SetZoom(1);
  EXPECT_EQ(size.Zoom(), 1);
}

TEST(Page, MetricDefaultIsA4WithTenMillimetreMargins) {
  LocaleScope locale("de_DE");
  TBXPage page;
  EXPECT_EQ(page.Units(), TBXUnit::MM);
  EXPECT_EQ(page.PaperSize(), TBXPaperSize::A4);
  EXPECT_EQ(page.Columns(), 1);
  EXPECT_TRUE(page.Ruler());
  // Written values are always native, whatever the page's units: a 10 mm margin is written as 100.
  EXPECT_EQ(page.WriteValues(), (std::vector<long double>{100, 2970, 100, 2100, 100, 100, 0}));
}

TEST(Page, UsDefaultIsLetterWithHalfInchMargins) {
  LocaleScope locale("en_US");
  TBXPage page;
  EXPECT_EQ(page.Units(), TBXUnit::Inches);
  EXPECT_EQ(page.PaperSize(), TBXPaperSize::Letter);
  EXPECT_NEAR(static_cast<double>(page.Width()), 8.5, 1e-12);
  EXPECT_NEAR(static_cast<double>(page.Length()), 11, 1e-12);
  EXPECT_NEAR(static_cast<double>(page.LeftMargin()), 0.5, 1e-12);
  // Half an inch is 12.7 mm, so 127 native.
  EXPECT_NEAR(static_cast<double>(page.NativeValue(TBXPage::kTopMargin)), 127, 1e-12);
}

TEST(Page, OrientationTurnsTableSizes) {
  LocaleScope locale("de_DE");
  TBXPage page;
  EXPECT_EQ(page.Width(), 210);
  EXPECT_EQ(page.Length(), 297);
  page.SetOrientation(TBXOrientation::poLandscape);
  EXPECT_EQ(page.Width(), 297);
  EXPECT_EQ(page.Length(), 210);
  // Landscape shows the longer side as the width, so this stored-wide sheet comes out with its
  // sides swapped.
  page.SetPaperSize(TBXPaperSize::Ledger);  // stored wider than long
  EXPECT_NEAR(static_cast<double>(page.Width()), 279.4, 1e-12);
  EXPECT_NEAR(static_cast<double>(page.Length()), 431.8, 1e-12);
  EXPECT_EQ(page.Units(), TBXUnit::MM);
}

TEST(Page, LengthAndWidthAreWrittenOnlyForCustomPaper) {
  LocaleScope locale("de_DE");
  TBXPage page;
  page.SetLength(100);
  page.SetWidth(100);
  EXPECT_EQ(page.Length(), 297);
  EXPECT_EQ(page.Width(), 210);
  // Until the paper is custom, length and width come from the paper table and the setters change
  // nothing. The custom length also stays put in landscape.
  page.SetPaperSize(TBXPaperSize::Custom);
  page.SetLength(100);
  EXPECT_EQ(page.Length(), 100);
  page.SetOrientation(TBXOrientation::poLandscape);
  EXPECT_EQ(page.Length(), 100);
  EXPECT_EQ(page.Width(), 210);
}

TEST(Page, SettersPushIntoTheOwnerAndColumnsIgnoreNonPositive) {
  LocaleScope locale("de_DE");
  TBXPage page;
  int pushes = 0;
  bool updatingSeen = false;
  page.SetOwnerUpdate([&] {
    ++pushes;
    updatingSeen = page.UpdatingOwner();
  });
  // Values that are not positive, and a value equal to the current one, push nothing into the
  // owner.
  page.SetColumns(0);
  page.SetColumns(-1);
  page.SetColumns(1);
  EXPECT_EQ(pushes, 0);
  EXPECT_EQ(page.Columns(), 1);
  page.SetColumns(3);
  page.SetColumnSpace(5);
  EXPECT_EQ(pushes, 2);
  // UpdatingOwner is true only while the push callback runs.
  EXPECT_TRUE(updatingSeen);
  EXPECT_FALSE(page.UpdatingOwner());
  EXPECT_EQ(page.Columns(), 3);
  // (2100 - 200 - 50 x 2) / 3
  EXPECT_EQ(page.ColumnWidth(), 600);
  const NativeRect area = page.PrintableArea();
  EXPECT_EQ(area.left, 100);
  EXPECT_EQ(area.top, 100);
  // The area is the page minus its 100-native margins: 2100 − 100 and 2970 − 100.
  EXPECT_EQ(area.right, 2000);
  EXPECT_EQ(area.bottom, 2870);
}

TEST(Page, ValuesKeepTheirOrderInAnyUnit) {
  LocaleScope locale("de_DE");
  TBXPage page;
  page.SetUnits(TBXUnit::Inches);
  page.SetLeftMargin(1);
  // One inch of left margin is written as 254 native.
  EXPECT_EQ(page.WriteValues(), (std::vector<long double>{100, 2970, 100, 2100, 254, 100, 0}));
  page.SaveAndSwitchUnits(TBXUnit::Native);
  // The call keeps Native as the units in force, so the width reads as 1480 native.
  page.SetPaperSize(TBXPaperSize::A5);  // switches units on its own inside
  EXPECT_EQ(page.Width(), 1480);
  page.RestoreUnits();
  EXPECT_EQ(page.Units(), TBXUnit::Inches);
  // ReadValues takes only a list of seven values.
  EXPECT_FALSE(page.ReadValues({1, 2, 3}));
  EXPECT_TRUE(page.ReadValues({1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(page.NativeValue(TBXPage::kWidth), 4);  // a stored list is taken as it is
}

TEST(PaperTable, OddEntriesAndCodes) {
  EXPECT_EQ(PaperTableSize(TBXPaperSize::Note)->lengthMM, 279);
  EXPECT_EQ(PaperTableSize(TBXPaperSize::ESheet)->widthMM, 100);
  // Default and Custom have no table entry.
  EXPECT_FALSE(PaperTableSize(TBXPaperSize::Default));
  EXPECT_FALSE(PaperTableSize(TBXPaperSize::Custom));
  EXPECT_EQ(PaperCode(TBXPaperSize::Custom), 256);
  EXPECT_EQ(PaperCode(TBXPaperSize::A4), 9);
  EXPECT_EQ(PaperSizeFromCode(256), TBXPaperSize::Custom);
  // Code 27 gives no paper size.
  EXPECT_FALSE(PaperSizeFromCode(27));
  EXPECT_EQ(PaperDisplayName(TBXPaperSize::Env14), "Envelope #12 4 ¾ x 11");
  EXPECT_EQ(PaperDisplayName(TBXPaperSize::Executive), "Executive7 1/2 x 10 in");
}

TEST(DesignLayout, StacksBandsInRoleOrderWithTheirChildren) {
  LocaleScope locale("de_DE");
  TBXPage page;
  page.SetColumns(2);
  // Listed out of order; the child continues the summary band.
  const DesignBand bands[] = {
      {TBXBandType::rbSummary, -1, 134.94L},
      {TBXBandType::rbDetail, -1, 52.92L},
      {TBXBandType::rbChild, 0, 52.92L},
      {TBXBandType::rbTitle, -1, 656.17L},
  };
  // Bands come back as title, detail, summary, and then the child right after the band it
  // continues. Heights turn into 96-dpi pixels: the title's 656.17 native is 248 pixels, so the
  // detail starts at 38 + 248 = 286.
  const auto placed = LayoutDesignSurface(page, bands);
  ASSERT_EQ(placed.size(), 4u);
  const int order[] = {3, 1, 0, 2};
  const int tops[] = {38, 286, 306, 357};
  // 1900 native across the margins, 950 per column.
  const int widths[] = {718, 359, 718, 718};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(placed[i].band, order[i]);
    EXPECT_EQ(placed[i].top, tops[i]);
    EXPECT_EQ(placed[i].width, widths[i]);
    // The 100-native left margin comes to 37.8 pixels, rounded to 38.
    EXPECT_EQ(placed[i].left, 38);
  }
}

}  // namespace
}  // namespace report
