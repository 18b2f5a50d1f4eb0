#include "app/chart_view.h"

#include <QPointer>
#include <QResizeEvent>

#include "chart/custom_chart.h"
#include "ui/painter_canvas.h"

namespace app {

ChartView::ChartView(chart::TCustomChart& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
  // The chart covers every pixel: Qt need not erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Either may go first: a window destroys its child widgets after its own
  // members, a test the other way round.
  chart_.OnRepaintRequest = [view = QPointer<ChartView>(this)] {
    if (view != nullptr) view->update();
  };
  chart_.SetBounds(0, 0, width(), height());
}

ChartView::~ChartView() = default;

void ChartView::paintEvent(QPaintEvent* /*event*/) {
  ui::PainterCanvas canvas(*this);
  chart_.Paint(canvas);
}

void ChartView::resizeEvent(QResizeEvent* event) {
  chart_.SetBounds(0, 0, event->size().width(), event->size().height());
  QWidget::resizeEvent(event);
}

}  // namespace app
