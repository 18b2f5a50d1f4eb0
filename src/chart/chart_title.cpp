/*
 * Draw paints a title or foot inside PlotRect, then moves PlotRect's top or bottom past the title
 * and calls RecalcWidthHeight, so anything laid out afterwards sees the smaller rectangle. Text
 * setters and the frame and brush callbacks all request a repaint. TitleRect records the rectangle
 * painted last.
 */
#include "chart/chart_title.h"

#include <algorithm>

#include "chart/chart_panel.h"

namespace chart {

namespace {
// Room between a title and the chart rectangle.
constexpr int kTitleGap = 5;
}  // namespace

TChartTitle::TChartTitle(TCustomChartPanel* chart) : TChartFontObject(chart), Brush(AutoColor) {
  ui::Font font = DefaultChartFont();
  font.color = clBlue;
  SetFont(font);
  Frame.OnChange = [this] { Repaint(); };
  Brush.OnChange = [this] { Repaint(); };
}

void TChartTitle::SetText(const std::vector<std::string>& lines) { Set(text_, lines); }

void TChartTitle::Draw(bool onTop) {
  TCustomChartPanel& chart = *ParentChart();
  ui::Canvas& canvas = chart.DrawCanvas();
  chart.UseFont(Font());
  const int h = chart.CharHeight();
  const int lines = static_cast<int>(text_.size());

  // An AutoColor brush becomes a clear brush, so the title background is left unfilled.
  canvas.SetBrush(Brush.Color() == AutoColor ? ui::Brush{clWhite, ui::BrushStyle::Clear} : Brush.Brush());
  // A frame counts only when it is visible and not AutoColor; f is its width, or 0 otherwise.
  const bool framed = Frame.Visible() && Frame.Color() != AutoColor;
  const int f = framed ? Frame.Width() : 0;

  // The rectangle is inset by f and later inflated by f, so the frame's outer edge lies on
  // PlotRect. For example, PlotRect top 10, f 2 and two lines of h 15 give 12..42, then 10..44.
  ui::Rect rect{chart.PlotRect.left + f, 0, chart.PlotRect.right - f, 0};
  if (onTop) {
    rect.top = chart.PlotRect.top + f;
    rect.bottom = rect.top + lines * h;
  } else {
    rect.bottom = chart.PlotRect.bottom - f;
    rect.top = rect.bottom - lines * h;
  }
  if (framed) rect = rect.Inflated(f, f);

  if (framed && adjustFrame_) {
    int widest = 0;
    for (const std::string& line : text_) widest = std::max(widest, chart.TextWidthOf(line));
    const int d = widest + 2 * f;
    switch (alignment_) {
      case TAlignment::taLeftJustify: rect.right = rect.left + d; break;
      case TAlignment::taRightJustify: rect.left = rect.right - d; break;
      case TAlignment::taCenter: {
        const int middle = (rect.left + rect.right) / 2;
        // With the widest line at 100 and f at 2, d is 104, so the frame spans 56 pixels on each
        // side of the middle.
        rect.left = middle - (d / 2 + 2 * f);
        rect.right = middle + (d / 2 + 2 * f);
        break;
      }
    }
  }
  TitleRect = rect;
  if (framed) {
    canvas.SetPen(Frame.Pen());
    chart.DrawRect(rect);
  }

  canvas.SetBackgroundMode(ui::BackgroundMode::Transparent);
  for (int k = 0; k < lines; ++k) {
    // The title's lines run downwards from its top, the foot's upwards to
    // its bottom.
    const int index = onTop ? k : lines - 1 - k;
    const std::string& line = text_[index];
    // For a foot, k = 0 is the last line, placed one line height above rect.bottom.
    const int y = onTop ? rect.top + k * h : rect.bottom - (k + 1) * h;
    int x = rect.left;
    if (alignment_ == TAlignment::taRightJustify) {
      x = rect.right - chart.TextWidthOf(line);
    } else if (alignment_ == TAlignment::taCenter) {
      x = (rect.left + rect.right) / 2 - chart.TextWidthOf(line) / 2;
    }
    chart.TextOutAt(x, y, line);
  }

  // With no lines and no frame, PlotRect is left untouched.
  if (lines == 0 && !framed) return;
  // For example, two lines with h 15, f 2 and a gap of 5 give 39, so PlotRect.top becomes 10 + 39
  // = 49.
  const int room = lines * h + (framed ? 2 * f : 0) + kTitleGap;
  if (onTop) {
    chart.PlotRect.top = rect.top + room;
  } else {
    chart.PlotRect.bottom = rect.bottom - room;
  }
  chart.RecalcWidthHeight();
}

}  // namespace chart
