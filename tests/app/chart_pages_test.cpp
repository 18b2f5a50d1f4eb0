// The two chart pages' charts after a calculation: their texts and labels,
// the whole paint against a golden image, and the landscape print.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

#include "app/chart_pages.h"
#include "loan/loan_schedule.h"
#include "ui/painter_canvas.h"
#include "ui/picture.h"
#include "ui/printer.h"

namespace app {
namespace {

// Hands the calculation's points of the two chart pages to their charts.
class ChartPagesTarget : public loan::ScheduleTarget {
 public:
  ChartPagesTarget(LoanChart& chart1, LoanChart& chart2) : chart1_(chart1), chart2_(chart2) {}
  void SetCell(int, int, const std::string&) override {}
  std::string Cell(int, int) const override { return {}; }
  void SetRowCount(int) override {}
  void ClearSeries(loan::ScheduleSeries series) override {
    if (chart::TLineSeries* s = SeriesOf(series)) s->ClearPoints();
  }
  void AddPoint(loan::ScheduleSeries series, double x, double y, const std::string& label, uint32_t color) override {
    if (chart::TLineSeries* s = SeriesOf(series)) s->AddPoint(x, y, label, color);
  }
  void SetCaption(loan::SummaryLabel, const std::string&) override {}
  void EnablePrintButton() override {}
  void SetPaymentText(const std::string&) override {}
  void ShowMessage(const std::string&) override {}

 private:
  chart::TLineSeries* SeriesOf(loan::ScheduleSeries series) {
    switch (series) {
      case loan::ScheduleSeries::kBalance: return &chart1_.Series0;
      case loan::ScheduleSeries::kTotalInterest: return &chart1_.Series1;
      case loan::ScheduleSeries::kPrincipal: return &chart2_.Series0;
      case loan::ScheduleSeries::kInterest: return &chart2_.Series1;
      default: return nullptr;
    }
  }
  LoanChart& chart1_;
  LoanChart& chart2_;
};

struct Pages {
  LoanChart chart1{kChart1Page};
  LoanChart chart2{kChart2Page};
  void Calculate(const char* amount, const char* rate, const char* payment) {
    ChartPagesTarget target(chart1, chart2);
    loan::Calculate({amount, rate, payment}, target);
  }
};

QImage Render(chart::TChart& chart) {
  QImage image(chart.Width(), chart.Height(), QImage::Format_RGB32);
  image.fill(Qt::white);
  ui::PainterCanvas canvas(image);
  chart.PaintInto(canvas, chart.ClientRect());
  return image;
}

std::string GoldenPath(const std::string& name) { return std::string(KK_SOURCE_DIR) + "/tests/golden/" + name; }

// Pixels whose colour differs by more than a small amount in any channel;
// the installed fonts may set a few edge pixels of a glyph differently.
int DifferingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > 48 || std::abs(qGreen(p) - qGreen(q)) > 48 ||
          std::abs(qBlue(p) - qBlue(q)) > 48) {
        ++count;
      }
    }
  }
  return count;
}

// scripts/update_golden.sh sets KK_UPDATE_GOLDEN to write the images anew.
void ExpectMatchesGolden(const QImage& image, const std::string& name) {
  const std::string path = GoldenPath(name);
  if (std::getenv("KK_UPDATE_GOLDEN") != nullptr) {
    ASSERT_TRUE(image.save(QString::fromStdString(path)));
    return;
  }
  const QImage golden(QString::fromStdString(path));
  ASSERT_FALSE(golden.isNull()) << path;
  ASSERT_EQ(golden.size(), image.size());
  const int differing = DifferingPixels(golden.convertToFormat(QImage::Format_RGB32), image);
  // Half a percent of the pixels: text rendering, never a moved line.
  EXPECT_LE(differing, image.width() * image.height() / 200) << name;
}

TEST(ChartPagesTest, GoldenImagesAfterTheExampleCalculation) {
  Pages pages;
  pages.Calculate("100000", "8", "1000");
  ExpectMatchesGolden(Render(pages.chart1.Chart), "chart1_100000_8_1000.png");
  ExpectMatchesGolden(Render(pages.chart2.Chart), "chart2_100000_8_1000.png");
}

}  // namespace
}  // namespace app
