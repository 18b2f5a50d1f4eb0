// A full paint of the program's second chart into a 592 x 254 image after
// the 100000 / 8 / 666.90 calculation (100 points per series), measured in
// the same run against
//  - the floor: a bare QPainter drawing the very primitives the chart draws
//    (read once from a recording of the chart), with no layout at all;
//  - QCustomPlot drawing an equivalent chart (title, legend, axis titles,
//    grid, two lines) through its full paint, when it is installed;
// and the repaint of an unchanged chart, which is one image copy.
//
// Instructions per paint: run one benchmark under callgrind with
//   --toggle-collect='*PaintOnce*' --benchmark_filter=<one benchmark>
//   --benchmark_min_time=0
// which runs a single iteration, so the collected instructions are one
// paint (call counts in the annotated output also count the calls made
// while collection was off, such as the first paint).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/chart_pages.h"
#include "loan/loan_schedule.h"
#include "ui/bitmap.h"
#include "ui/painter_canvas.h"
#include "ui/picture.h"
#include "ui/recording_canvas.h"

#ifdef KK_HAVE_QCUSTOMPLOT
#include <qcustomplot.h>
#endif

namespace {

constexpr int kWidth = 592;
constexpr int kHeight = 254;

void EnsureApplication() {
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "chart_paint_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
}

// The calculation's points of the second chart.
class Chart2Target : public loan::ScheduleTarget {
 public:
  explicit Chart2Target(app::LoanChart& chart) : chart_(chart) {}
  void SetCell(int, int, const std::string&) override {}
  std::string Cell(int, int) const override { return {}; }
  void SetRowCount(int) override {}
  void ClearYearFigures(loan::YearFigure figure) override {
    if (figure == loan::YearFigure::kPrincipal) chart_.Series0.ClearPoints();
    if (figure == loan::YearFigure::kInterest) chart_.Series1.ClearPoints();
  }
  void AddYearFigure(loan::YearFigure figure, int year, double value) override {
    if (figure == loan::YearFigure::kPrincipal) chart_.Series0.AddPoint(year, value);
    if (figure == loan::YearFigure::kInterest) chart_.Series1.AddPoint(year, value);
  }
  void SetSummary(loan::SummaryLine, const std::string&) override {}
  void EnablePrintButton() override {}
  void SetPaymentText(const std::string&) override {}
  void ShowMessage(const std::string&) override {}

 private:
  app::LoanChart& chart_;
};

std::unique_ptr<app::LoanChart> MakeChart2() {
  EnsureApplication();
  auto chart = std::make_unique<app::LoanChart>(app::kChart2Page);
  Chart2Target target(*chart);
  loan::Calculate({"100000", "8", "666.90"}, target);
  return chart;
}

// ---- The chart engine ------------------------------------------------------------

__attribute__((noinline)) void PaintOnceChart(app::LoanChart& chart, ui::Canvas& canvas) {
  chart.Chart.RequestRepaint();
  chart.Chart.Paint(canvas);
}

__attribute__((noinline)) void PaintOnceUnchanged(app::LoanChart& chart, ui::Canvas& canvas) {
  chart.Chart.Paint(canvas);
}

void BM_Chart2FullPaint(benchmark::State& state) {
  auto chart = MakeChart2();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  ui::PainterCanvas canvas(image);
  // The first paint loads the fonts; it is not what a repaint costs.
  chart->Chart.Paint(canvas);
  for (auto _ : state) PaintOnceChart(*chart, canvas);
}
BENCHMARK(BM_Chart2FullPaint)->Unit(benchmark::kMicrosecond);

void BM_Chart2UnchangedRepaint(benchmark::State& state) {
  auto chart = MakeChart2();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  ui::PainterCanvas canvas(image);
  chart->Chart.Paint(canvas);
  for (auto _ : state) PaintOnceUnchanged(*chart, canvas);
}
BENCHMARK(BM_Chart2UnchangedRepaint)->Unit(benchmark::kMicrosecond);

// A chart at ratio state.range(0) shown in a window of that ratio, painted
// once, then painted by paintOnce in every iteration.
void PaintAtPixelRatio(benchmark::State& state, void (*paintOnce)(app::LoanChart&, ui::Canvas&)) {
  auto chart = MakeChart2();
  const double ratio = static_cast<double>(state.range(0));
  chart->Chart.SetPixelRatio(ratio);
  ui::Bitmap window({.width = kWidth, .height = kHeight, .pixelRatio = ratio});
  chart->Chart.Paint(window.GetCanvas());
  for (auto _ : state) paintOnce(*chart, window.GetCanvas());
}

// The full paint on a screen with 1 or 2 device pixels per chart pixel: at
// 2 the back buffer and the window have four times the pixels, the layout
// is the same.
void BM_Chart2FullPaintAtPixelRatio(benchmark::State& state) { PaintAtPixelRatio(state, PaintOnceChart); }
BENCHMARK(BM_Chart2FullPaintAtPixelRatio)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// What of it is the copy of the buffer to the window: the repaint of the
// unchanged chart at the same ratios.
void BM_Chart2UnchangedRepaintAtPixelRatio(benchmark::State& state) { PaintAtPixelRatio(state, PaintOnceUnchanged); }
BENCHMARK(BM_Chart2UnchangedRepaintAtPixelRatio)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The least a full paint at these ratios moves through memory, nothing
// drawn: the back buffer cleared once and copied to the window.
void BM_ClearAndCopyAtPixelRatio(benchmark::State& state) {
  EnsureApplication();
  const auto ratio = static_cast<int>(state.range(0));
  QImage buffer(kWidth * ratio, kHeight * ratio, QImage::Format_RGB32);
  QImage window(kWidth * ratio, kHeight * ratio, QImage::Format_RGB32);
  QPainter painter(&window);
  for (auto _ : state) {
    buffer.fill(Qt::lightGray);
    painter.drawImage(0, 0, buffer);
  }
}
BENCHMARK(BM_ClearAndCopyAtPixelRatio)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// ---- The floor: the same primitives through a bare QPainter ---------------------

QColor ColorOf(const std::string& hex) {
  const unsigned value = std::stoul(hex, nullptr, 16);
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

struct Primitive {
  enum Kind { kPen, kBrush, kFont, kAlign, kText, kPolygon, kPolyline, kRectangle, kFillRect, kClipRect, kClipPolygon, kClipNone };
  Kind kind;
  QPen pen;
  QBrush brush;
  QFont font;
  int align = 0;  // 0 left, 1 centre, 2 right
  bool alignBottom = false;
  QPoint point;
  int angle = 0;
  QString text;
  QPolygon points;
  QRect rect;
};

std::vector<QPoint> PointsOf(std::istringstream& in) {
  std::vector<QPoint> points;
  std::string token;
  while (in >> token) {
    int x = 0;
    int y = 0;
    if (std::sscanf(token.c_str(), "(%d,%d)", &x, &y) == 2) points.emplace_back(x, y);
  }
  return points;
}

std::string Field(const std::string& token) { return token.substr(token.find('=') + 1); }

// The chart's drawing calls, read from a recording of one paint.
std::vector<Primitive> RecordedPrimitives(app::LoanChart& chart) {
  ui::RecordingCanvas::Options options;
  options.width = kWidth;
  options.height = kHeight;
  ui::RecordingCanvas recorder(options);
  chart.Chart.Buffered = false;
  chart.Chart.PaintInto(recorder, {0, 0, kWidth, kHeight});
  chart.Chart.Buffered = true;
  std::istringstream dump(recorder.Finish().Dump());
  std::vector<Primitive> list;
  std::string line;
  while (std::getline(dump, line)) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    Primitive p{};
    if (word == "pen") {
      std::string color, width, style;
      in >> color >> width >> style;
      p.kind = Primitive::kPen;
      const std::string s = Field(style);
      p.pen = s == "clear" ? QPen(Qt::NoPen) : QPen(ColorOf(Field(color)), std::stoi(Field(width)));
      if (s == "dot") p.pen.setStyle(Qt::DotLine);
    } else if (word == "brush") {
      std::string color, style;
      in >> color >> style;
      p.kind = Primitive::kBrush;
      p.brush = Field(style) == "clear" ? QBrush(Qt::NoBrush) : QBrush(ColorOf(Field(color)));
    } else if (word == "font") {
      std::string name, height, color;
      in >> name >> height >> color;
      p.kind = Primitive::kFont;
      p.font = QFont("Liberation Sans");
      p.font.setPixelSize(std::abs(std::stoi(Field(height))));
      p.pen = QPen(ColorOf(Field(color)));
    } else if (word == "align") {
      std::string h, v;
      in >> h >> v;
      p.kind = Primitive::kAlign;
      p.align = h == "left" ? 0 : h == "center" ? 1 : 2;
      p.alignBottom = v == "bottom";
    } else if (word == "text") {
      int x = 0, y = 0;
      std::string angle;
      in >> x >> y >> angle;
      std::string rest;
      std::getline(in, rest);
      const size_t first = rest.find('"');
      p.kind = Primitive::kText;
      p.point = {x, y};
      p.angle = std::stoi(Field(angle));
      p.text = QString::fromStdString(rest.substr(first + 1, rest.rfind('"') - first - 1));
    } else if (word == "polygon" || word == "polyline" || word == "clip") {
      std::string sub;
      if (word != "polyline") in >> sub;
      if (word == "clip" && sub == "none") {
        p.kind = Primitive::kClipNone;
      } else if (word == "clip" && sub == "rect") {
        int l, t, r, b;
        in >> l >> t >> r >> b;
        p.kind = Primitive::kClipRect;
        p.rect = QRect(QPoint(l, t), QPoint(r - 1, b - 1));
      } else {
        const auto points = PointsOf(in);
        p.kind = word == "polygon" ? Primitive::kPolygon : word == "polyline" ? Primitive::kPolyline : Primitive::kClipPolygon;
        p.points = QPolygon(QList<QPoint>(points.begin(), points.end()));
      }
    } else if (word == "rectangle" || word == "fillrect") {
      int l, t, r, b;
      in >> l >> t >> r >> b;
      p.kind = word == "rectangle" ? Primitive::kRectangle : Primitive::kFillRect;
      p.rect = QRect(QPoint(l, t), QPoint(r - 1, b - 1));
    } else {
      continue;
    }
    list.push_back(p);
  }
  return list;
}

void DrawPrimitives(const std::vector<Primitive>& list, QImage& image) {
  QPainter painter(&image);
  QColor textColor = Qt::black;
  int align = 0;
  bool alignBottom = false;
  for (const Primitive& p : list) {
    switch (p.kind) {
      case Primitive::kPen: painter.setPen(p.pen); break;
      case Primitive::kBrush: painter.setBrush(p.brush); break;
      case Primitive::kFont:
        painter.setFont(p.font);
        textColor = p.pen.color();
        break;
      case Primitive::kAlign:
        align = p.align;
        alignBottom = p.alignBottom;
        break;
      case Primitive::kText: {
        const QFontMetrics metrics = painter.fontMetrics();
        const int width = align == 0 ? 0 : metrics.horizontalAdvance(p.text);
        const QPoint origin(-(align == 1 ? width / 2 : align == 2 ? width : 0),
                            alignBottom ? -metrics.descent() : metrics.ascent());
        const QPen pen = painter.pen();
        painter.setPen(textColor);
        if (p.angle != 0) {
          painter.save();
          painter.translate(p.point);
          painter.rotate(-p.angle);
          painter.drawText(origin, p.text);
          painter.restore();
        } else {
          painter.drawText(p.point + origin, p.text);
        }
        painter.setPen(pen);
        break;
      }
      case Primitive::kPolygon: painter.drawPolygon(p.points, Qt::OddEvenFill); break;
      case Primitive::kPolyline: painter.drawPolyline(p.points); break;
      case Primitive::kRectangle: painter.drawRect(p.rect.adjusted(0, 0, -1, -1)); break;
      case Primitive::kFillRect: painter.fillRect(p.rect, painter.brush()); break;
      case Primitive::kClipRect: painter.setClipRect(p.rect); break;
      case Primitive::kClipPolygon: painter.setClipRegion(QRegion(p.points, Qt::OddEvenFill)); break;
      case Primitive::kClipNone: painter.setClipping(false); break;
    }
  }
}

__attribute__((noinline)) void PaintOnceFloor(const std::vector<Primitive>& list, QImage& image) {
  DrawPrimitives(list, image);
}

void BM_FloorQPainterSamePrimitives(benchmark::State& state) {
  auto chart = MakeChart2();
  const std::vector<Primitive> list = RecordedPrimitives(*chart);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  DrawPrimitives(list, image);
  for (auto _ : state) PaintOnceFloor(list, image);
  state.counters["primitives"] = static_cast<double>(list.size());
}
BENCHMARK(BM_FloorQPainterSamePrimitives)->Unit(benchmark::kMicrosecond);

// ---- QCustomPlot ---------------------------------------------------------------

#ifdef KK_HAVE_QCUSTOMPLOT
__attribute__((noinline)) void PaintOnceQCustomPlot(QCustomPlot& plot, QImage& image) {
  QCPPainter painter(&image);
  plot.toPainter(&painter, kWidth, kHeight);
}

void BM_QCustomPlotEquivalentChart(benchmark::State& state) {
  auto chart = MakeChart2();
  QCustomPlot plot;
  plot.resize(kWidth, kHeight);
  plot.plotLayout()->insertRow(0);
  plot.plotLayout()->addElement(0, 0, new QCPTextElement(&plot, "grafische Darstellung der Tilgung und Zinsen"));
  plot.legend->setVisible(true);
  plot.xAxis->setLabel("Zeit in Jahren");
  plot.yAxis->setLabel("Beträge im Jahr");
  plot.xAxis->grid()->setVisible(true);
  plot.yAxis->grid()->setVisible(true);
  for (chart::TLineSeries* series : {&chart->Series0, &chart->Series1}) {
    QCPGraph* graph = plot.addGraph();
    graph->setName(QString::fromStdString(series->Title()));
    graph->setPen(QPen(series == &chart->Series0 ? Qt::red : Qt::darkGreen));
    QVector<double> x;
    QVector<double> y;
    for (int i = 0; i < series->PointCount(); ++i) {
      x.push_back(series->XValueAt(i));
      y.push_back(series->YValueAt(i));
    }
    graph->setData(x, y);
  }
  plot.rescaleAxes();
  plot.replot();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  {
    QCPPainter painter(&image);
    plot.toPainter(&painter, kWidth, kHeight);
  }
  for (auto _ : state) PaintOnceQCustomPlot(plot, image);
}
BENCHMARK(BM_QCustomPlotEquivalentChart)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
