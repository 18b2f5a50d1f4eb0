#pragma once
// The widget that shows a chart on a window: it hands its paint events to
// the chart's buffered paint (an unchanged chart is one image copy), turns
// the chart's repaint requests into widget updates (Qt merges them into one
// paint), tells the chart its new size, which marks the buffer stale, and
// paints the buffer at the screen's pixel ratio.
//
// The mouse goes to the chart: a left drag zooms, a right drag scrolls, the
// wheel zooms around the mouse. A right click that did not scroll asks the
// parent page for its popup menu when the button is released; the menu key
// asks at once.
//
// The chart is not owned and may be destroyed before the widget, but then
// must not be shown again.

#include <QWidget>

namespace chart {
class TCustomChart;
struct TChartMouseEvent;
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
  // Qt hands a double click on to mousePressEvent, as a press whose event
  // type tells the chart it is a double click.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  static chart::TChartMouseEvent ChartEvent(const QMouseEvent& event);
  // Shows the cursor the chart asks for.
  void FollowCursor();
  void OpenParentMenu(const QMouseEvent& event);

  chart::TCustomChart& chart_;
  int shownCursor_ = 0;
  // Wheel turns below one step, kept for the next turn.
  int wheelRemainder_ = 0;
};

}  // namespace app
