// The two chart pages' charts after a calculation: their texts and labels,
// the whole paint against a golden dump and in pixels, and the landscape
// print.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/app_test_support.h"
#include "app/chart_pages.h"
#include "app/handler_guard.h"
#include "base/scoped_change.h"
#include "loan/loan_schedule.h"
#include "support/golden_text.h"
#include "support/pdf_tools.h"
#include "support/picture_dump.h"
#include "ui/painter_canvas.h"
#include "ui/picture.h"
#include "ui/printer.h"
#include "ui/printer_list.h"

namespace app {
namespace {

// Hands the calculation's points of the two chart pages to their charts.
class ChartPagesTarget : public loan::ScheduleTarget {
 public:
  // Only references are kept, so both charts must outlive the target; Pages::Calculate does this
  // by making the target a local.
  ChartPagesTarget(LoanChart& chart1, LoanChart& chart2) : chart1_(chart1), chart2_(chart2) {}
  // The table, summary, button, payment and message calls do nothing: only year figures reach the
  // charts.
  void SetCell(int, int, const std::string&) override {}
  std::string Cell(int, int) const override { return {}; }
  void SetRowCount(int) override {}
  // Only the named figure's series is cleared, so the other three series keep their points.
  void ClearYearFigures(loan::YearFigure figure) override { SeriesOf(figure).ClearPoints(); }
  void AddYearFigure(loan::YearFigure figure, int year, double value) override {
    SeriesOf(figure).AddPoint(year, value);
  }
  void SetSummary(loan::SummaryLine, const std::string&) override {}
  void EnablePrintButton() override {}
  void SetPaymentText(const std::string&) override {}
  void ShowMessage(const std::string&) override {}

 private:
  // Balance and total interest go to the first chart and principal to the second chart's first
  // series. Interest, and any value outside the listed cases, falls out of the switch to the
  // second chart's second series.
  chart::TLineSeries& SeriesOf(loan::YearFigure figure) {
    switch (figure) {
      case loan::YearFigure::kBalance: return chart1_.Series0;
      case loan::YearFigure::kTotalInterest: return chart1_.Series1;
      case loan::YearFigure::kPrincipal: return chart2_.Series0;
      case loan::YearFigure::kInterest: break;
    }
    return chart2_.Series1;
  }
  LoanChart& chart1_;
  LoanChart& chart2_;
};

// Each Pages builds both charts anew, so tests share no series state.
struct Pages {
  LoanChart chart1{kChart1Page};
  LoanChart chart2{kChart2Page};
  void Calculate(const char* amount, const char* rate, const char* payment) {
    ChartPagesTarget target(chart1, chart2);
    loan::Calculate({amount, rate, payment}, target);
  }
};

// One unbuffered paint into a 32-bit image, its pixels written by the
// direct image writer or by Qt's painter alone.
QImage Render(chart::TChart& chart, bool directWriter) {
  // The image has the chart's size, and filling it white gives both writers the same background
  // wherever the chart draws nothing.
  QImage image(chart.Width(), chart.Height(), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    ui::PainterCanvas canvas(image, {.directWriter = directWriter});
    // Buffered is false for this block only, so PaintInto draws onto the canvas rather than via
    // the back buffer, and the old value returns at the closing brace.
    const auto unbuffered = base::ScopedValue(chart.Buffered, false);
    chart.PaintInto(canvas, chart.ClientRect());
  }
  // The canvas's scope ends before this conversion, so the canvas no longer refers to the image
  // that is returned.
  return image.convertToFormat(QImage::Format_RGB32);
}

// The texts a recorded paint of the chart writes, in drawing order.
std::vector<std::string> RecordedTexts(chart::TChart& chart) {
  // Records one paint into a picture, dumps its lines and keeps the texts, so labels can be
  // checked without looking at pixels.
  return testsupport::Texts(testsupport::DumpLines(chart.RecordToPicture(chart.ClientRect())));
}

TEST(ChartPagesTest, ChartsAsThePagesSetThemUp) {
  Pages pages;
  const chart::TChart& chart1 = pages.chart1.Chart;
  EXPECT_EQ(chart1.Name(), "Chart1");
  EXPECT_EQ(chart1.Title.Text(), std::vector<std::string>{"Darstellung des Kredits und der gesamten Zinsen"});
  EXPECT_EQ(chart1.Foot.Font().color, chart::clRed);
  EXPECT_TRUE(chart1.Foot.Font().style.italic);
  EXPECT_EQ(chart1.Foot.Font().height, -11);
  EXPECT_EQ(chart1.LeftWall.Color(), 0x0080FFFFu);
  EXPECT_EQ(chart1.BottomWall.Color(), chart::clWhite);
  EXPECT_EQ(chart1.LeftAxis.Title.Caption(), "Beträge");
  EXPECT_EQ(pages.chart2.Chart.LeftAxis.Title.Caption(), "Beträge im Jahr");
  EXPECT_EQ(pages.chart2.Series0.Title(), "Tilgung");
  EXPECT_EQ(pages.chart2.Series0.SeriesColor(), chart::clRed);
  EXPECT_EQ(pages.chart2.Series1.SeriesColor(), chart::clGreen);
  EXPECT_FALSE(pages.chart1.Series0.Pointer.Visible());
  EXPECT_FALSE(pages.chart1.Series0.Marks.Visible());

  // Before a calculation: titles, axis titles, the legend with both
  // series, and the single label 0 on each axis.
  const std::vector<std::string> empty = RecordedTexts(pages.chart1.Chart);
  for (const char* text : {"Darstellung des Kredits und der gesamten Zinsen", "Kredit", "Zinsen", "Zeit in Jahren",
                           "Beträge"}) {
    EXPECT_NE(std::find(empty.begin(), empty.end(), text), empty.end()) << text;
  }
  // With no points each axis shows the single label 0, so exactly two "0" texts appear.
  EXPECT_EQ(std::count(empty.begin(), empty.end(), "0"), 2);
}

TEST(ChartPagesTest, Chart1LabelsAfterTheExampleCalculation) {
  Pages pages;
  pages.Calculate("100000", "8", "1000");
  // The example inputs give fourteen yearly points, starting from the full amount 100000.
  ASSERT_EQ(pages.chart1.Series0.PointCount(), 14);
  EXPECT_EQ(pages.chart1.Series0.YValueAt(0), 100000);
  EXPECT_NEAR(pages.chart1.Series0.YValueAt(13), 9026.54, 0.01);
  EXPECT_NEAR(pages.chart1.Series1.YValueAt(13), 65325.81, 0.01);
  const std::vector<std::string> texts = RecordedTexts(pages.chart1.Chart);
  // Left labels from the top down, step 10000; bottom labels 14 down to 1.
  std::vector<std::string> expected;
  for (int year = 14; year >= 1; --year) expected.push_back(std::to_string(year));
  // k = 10 gives "100.000"; any other k gives k followed by "0.000", for example 3 gives "30.000".
  for (int k = 10; k >= 1; --k) expected.push_back(k == 10 ? "100.000" : std::to_string(k) + "0.000");
  std::vector<std::string> labels;
  // Texts starting with a digit are the axis labels, while titles and legend names drop out; the
  // cast keeps isdigit defined for bytes above 127, such as those in "ä".
  std::copy_if(texts.begin(), texts.end(), std::back_inserter(labels),
               [](const std::string& t) { return !t.empty() && std::isdigit(static_cast<unsigned char>(t[0])); });
  EXPECT_EQ(labels, expected);
}

TEST(ChartPagesTest, PrintsChart1OnALandscapePdfPage) {
  QTemporaryDir dir;
  const std::string file = dir.filePath("chart1.pdf").toStdString();
  // PdfOnly sends the print job to the file; orientation is checked before and after Print, which
  // has to turn the page to landscape and back.
  ui::Printer printer(ui::PrinterList::PdfOnly(file));
  ASSERT_EQ(printer.GetOrientation(), ui::Orientation::Portrait);
  Pages pages;
  pages.Calculate("100000", "8", "1000");
  pages.chart1.Chart.SetChartPrinter(&printer);
  pages.chart1.Print();
  EXPECT_EQ(printer.GetOrientation(), ui::Orientation::Portrait);  // put back
  // The print job takes the chart's name as its title.
  EXPECT_EQ(printer.Title(), "Chart1");

  const QString pdf = QString::fromStdString(file);
  const QString text = testsupport::PdfText(pdf);
  for (const char* expected : {"Darstellung des Kredits und der gesamten Zinsen", "Zeit in Jahren", "Kredit",
                               "Zinsen", "100.000", "10.000", "14"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
  EXPECT_EQ(testsupport::PdfPageCount(pdf), 1);
  const QSizeF page = testsupport::PdfPageSizePoints(pdf);
  // A landscape page is wider than it is tall in points.
  EXPECT_GT(page.width(), page.height());  // landscape
}

TEST(ChartPagesTest, PrintingBeforeACalculationPrintsTheEmptyChart) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("chart2.pdf");
  ui::Printer printer(ui::PrinterList::PdfOnly(pdf.toStdString()));
  Pages pages;
  pages.chart2.Chart.SetChartPrinter(&printer);
  // No calculation ran, so the PDF holds only the titles, the axis title and the legend.
  pages.chart2.Print();
  const QString text = testsupport::PdfText(pdf);
  for (const char* expected : {"grafische Darstellung der Tilgung und Zinsen", "Beträge im Jahr", "Tilgung"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
}

TEST(ChartPagesTest, PrintingWithoutAPrinterReachesTheErrorReport) {
  testing::RecordedMessages messages;
  // An empty printer list has no default printer; RunHandler routes the failure of Print to the
  // error report, which RecordedMessages captures as one error message.
  ui::Printer printer(ui::PrinterList{});
  Pages pages;
  pages.chart1.Chart.SetChartPrinter(&printer);
  RunHandler([&pages] { pages.chart1.Print(); });
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Zur Zeit ist kein Standard-Drucker gewählt.");
  EXPECT_EQ(messages.shown[0].icon, ui::MessageIcon::Error);
}

// Every drawing call of both charts, as the recorded picture's dump.
TEST(ChartPagesTest, GoldenDumpsAfterTheExampleCalculation) {
  Pages pages;
  pages.Calculate("100000", "8", "1000");
  // Each chart is compared with its own golden file, named after the calculation's inputs.
  for (const auto& [chart, name] : {std::pair{&pages.chart1.Chart, "chart1_100000_8_1000.txt"},
                                     std::pair{&pages.chart2.Chart, "chart2_100000_8_1000.txt"}}) {
    testsupport::ExpectMatchesGoldenText(chart->RecordToPicture(chart->ClientRect()).Dump(), name);
  }
}

// The direct image writer keeps the painter's pixels for a whole chart:
// ribbons under their clip, dotted grid, walls, texts and legend.
TEST(ChartPagesTest, DirectWriterPaintsTheWholeChartAsThePainterDoes) {
  Pages pages;
  pages.Calculate("100000", "8", "666.90");
  // Both renders paint the same chart with the same data, so any differing pixel comes from the
  // writer.
  const QImage painter = Render(pages.chart2.Chart, false);
  const QImage direct = Render(pages.chart2.Chart, true);
  ASSERT_EQ(direct.size(), painter.size());
  // Not a blank picture: the principal's ribbons are there in red.
  int red = 0;
  for (int y = 0; y < painter.height(); ++y) {
    for (int x = 0; x < painter.width(); ++x) red += painter.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
  }
  EXPECT_GT(red, 500);
  int differing = 0;
  // Only the first differing pixel is kept, to point at where the two writers part.
  QPoint first(-1, -1);
  for (int y = 0; y < direct.height(); ++y) {
    for (int x = 0; x < direct.width(); ++x) {
      if (direct.pixel(x, y) == painter.pixel(x, y)) continue;
      if (differing++ == 0) first = QPoint(x, y);
    }
  }
  EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y();
}

}  // namespace
}  // namespace app
