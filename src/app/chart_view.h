#pragma once
// The widget that shows a chart on a window: it hands its paint events to
// the chart's buffered paint (an unchanged chart is one image copy), turns
// the chart's repaint requests into widget updates (Qt merges them into one
// paint) and tells the chart its new size, which marks the buffer stale.
//
// The chart is not owned and may be destroyed before the widget, but then
// must not be shown again. The right mouse button is not used here: its
// context-menu request goes on to the parent page, whose popup menu opens.

#include <QWidget>

namespace chart {
class TCustomChart;
}

namespace app {

class ChartView : public QWidget {
  Q_OBJECT

 public:
  ChartView(chart::TCustomChart& chart, QWidget* parent = nullptr);
  ~ChartView() override;

  chart::TCustomChart& Chart() const { return chart_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  chart::TCustomChart& chart_;
};

}  // namespace app
