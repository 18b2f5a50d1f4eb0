#include "app/chart_view.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWheelEvent>

#include "chart/custom_chart.h"
#include "ui/cursors.h"
#include "ui/painter_canvas.h"

namespace app {

namespace {
// One notch of a common mouse wheel.
constexpr int kWheelStep = 120;
}  // namespace

ChartView::ChartView(chart::TCustomChart& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
  // The chart covers every pixel: Qt need not erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves without a button pressed show a series' cursor.
  setMouseTracking(true);
  // Either may go first: a window destroys its child widgets after its own
  // members, a test the other way round.
  chart_.OnRepaintRequest = [view = QPointer<ChartView>(this)] {
    if (view != nullptr) view->update();
  };
  chart_.OnRepaintNow = [view = QPointer<ChartView>(this)] {
    if (view != nullptr) view->repaint();
  };
  chart_.SetBounds(0, 0, width(), height());
}

ChartView::~ChartView() = default;

void ChartView::paintEvent(QPaintEvent* /*event*/) {
  chart_.SetPixelRatio(devicePixelRatioF());
  ui::PainterCanvas canvas(*this);
  chart_.Paint(canvas);
}

void ChartView::resizeEvent(QResizeEvent* event) {
  chart_.SetBounds(0, 0, event->size().width(), event->size().height());
  QWidget::resizeEvent(event);
}

chart::TChartMouseEvent ChartView::ChartEvent(const QMouseEvent& event) {
  chart::TChartMouseEvent result;
  result.button = event.button() == Qt::RightButton    ? chart::TMouseButton::mbRight
                  : event.button() == Qt::MiddleButton ? chart::TMouseButton::mbMiddle
                                                       : chart::TMouseButton::mbLeft;
  const Qt::KeyboardModifiers keys = event.modifiers();
  const Qt::MouseButtons buttons = event.buttons();
  result.shift = {.shift = keys.testFlag(Qt::ShiftModifier),
                  .alt = keys.testFlag(Qt::AltModifier),
                  .ctrl = keys.testFlag(Qt::ControlModifier),
                  .left = buttons.testFlag(Qt::LeftButton),
                  .right = buttons.testFlag(Qt::RightButton),
                  .middle = buttons.testFlag(Qt::MiddleButton),
                  .doubleClick = event.type() == QEvent::MouseButtonDblClick};
  const QPoint position = event.position().toPoint();
  result.x = position.x();
  result.y = position.y();
  return result;
}

void ChartView::FollowCursor() {
  const int id = chart_.Cursor();
  if (id == shownCursor_) return;
  shownCursor_ = id;
  if (id == chart::crDefault) {
    unsetCursor();
  } else {
    setCursor(ui::CursorFor(id));
  }
}

void ChartView::mousePressEvent(QMouseEvent* event) {
  chart_.MouseDown(ChartEvent(*event));
  FollowCursor();
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
  chart_.MouseMove(ChartEvent(*event));
  FollowCursor();
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
  chart_.MouseUp(ChartEvent(*event));
  FollowCursor();
  if (event->button() == Qt::RightButton && !chart_.Scrolled()) OpenParentMenu(*event);
}

void ChartView::wheelEvent(QWheelEvent* event) {
  wheelRemainder_ += event->angleDelta().y();
  const int steps = wheelRemainder_ / kWheelStep;
  wheelRemainder_ -= steps * kWheelStep;
  const QPoint position = event->position().toPoint();
  chart_.WheelZoom(position.x(), position.y(), steps);
  event->accept();
}

void ChartView::leaveEvent(QEvent* event) {
  chart_.MouseLeave();
  FollowCursor();
  QWidget::leaveEvent(event);
}

// A right press may begin a scroll: the menu waits for the release. The
// menu key has no drag to wait for and goes on to the page.
void ChartView::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Mouse) {
    event->accept();
  } else {
    event->ignore();
  }
}

void ChartView::OpenParentMenu(const QMouseEvent& event) {
  QWidget* page = parentWidget();
  if (page == nullptr) return;
  const QPoint position = event.position().toPoint();
  QContextMenuEvent menu(QContextMenuEvent::Mouse, mapTo(page, position), mapToGlobal(position),
                         event.modifiers());
  QCoreApplication::sendEvent(page, &menu);
}

}  // namespace app
