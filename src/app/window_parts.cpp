#include "app/window_parts.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "ui/color.h"

namespace app {

namespace {

// The Qt font for a widget: the installed family the face maps to, the
// character height as pixel size, and the style.
QFont QtFont(const ui::Font& font) {
  QFont result(QString::fromStdString(ui::ResolveFontFamily(font.name)));
  // Widgets only use character heights (negative); a cell height is taken
  // as the nearest character height, which is close enough for a widget.
  result.setPixelSize(std::max(1, std::abs(font.height)));
  result.setBold(font.style.bold);
  result.setItalic(font.style.italic);
  result.setUnderline(font.style.underline);
  result.setStrikeOut(font.style.strikeOut);
  return result;
}

}  // namespace

ui::Font WindowFont() { return ui::Font{}; }

void ApplyFont(QWidget* widget, const ui::Font& font) {
  widget->setFont(QtFont(font));
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, ui::ToQColor(font.color));
  widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint position) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(position);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->adjustSize();
  return label;
}

void SetAutoSizeCaption(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

QPoint KeptOnScreen(QPoint designed, QSize size, const QRect& available) {
  const int x = std::min(designed.x(), available.x() + available.width() - size.width());
  const int y = std::min(designed.y(), available.y() + available.height() - size.height());
  return {std::max(x, available.x()), std::max(y, available.y())};
}

}  // namespace app
