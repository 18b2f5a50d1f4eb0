/*
 * Decides what the legend lists, measures and places its box beside the chart's plot rectangle,
 * and paints it. EffectiveStyle resolves lsAuto and drives both the item count and the item texts.
 * Draw sizes the box from the widest text and fills RectLegend, XLegendText, XLegendColor,
 * ColorWidthPixels, NumRows and NumCols. It then draws the shadow, the box and each item through
 * DrawItem, which reads that state back, so DrawItem only works after Draw has placed the box.
 * Last, Draw shrinks PlotRect by the legend and a margin and recalculates the plot size.
 */
#include "chart/chart_legend.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"
#include "chart/chart_axis_panel.h"
#include "chart/chart_series.h"
#include "chart/line_series.h"
#include "chart/number_format.h"

namespace chart {

TChartLegend::TChartLegend(TCustomAxisPanel* chart) : TChartFontObject(chart), chart_(chart) {
  // Changes to the frame or dividing-line pens repaint the chart just like the legend's own
  // setters.
  Frame.OnChange = [this] { Repaint(); };
  DividingLines.OnChange = [this] { Repaint(); };
}

void TChartLegend::SetLegendStyle(TLegendStyle value) { Set(legendStyle_, value); }

void TChartLegend::SetColorWidth(int value) {
  if (value < 0 || value > 100) throw LegendException("Legend Color Width must be between 0 and 100 %");
  Set(colorWidth_, value);
}

void TChartLegend::SetTopPos(int value) {
  if (value < 0 || value > 100) throw LegendException("Top Legend Position must be between 0 and 100 %");
  Set(topPos_, value);
}

void TChartLegend::SetFirstValue(int value) {
  // Accepts 0 and above; firstValue_ skips that many items at the front of the legend.
  if (value < 0) throw LegendException("First Legend Value must be > 0");
  Set(firstValue_, value);
}

// ---- Contents ------------------------------------------------------------------

TLegendStyle TChartLegend::EffectiveStyle() const {
  if (legendStyle_ != TLegendStyle::lsAuto) return legendStyle_;
  // With zero or one active series the legend lists the points of the first active series; with
  // two or more it lists the series.
  return chart_->ActiveSeriesCount() < 2 ? TLegendStyle::lsValues : TLegendStyle::lsSeries;
}

TChartSeries* TChartLegend::LegendSeries(int index) const {
  // Counts only series that are active and shown in the legend, so index 1 is the second such
  // series, whatever its place in SeriesList.
  int k = 0;
  for (TChartSeries* series : chart_->SeriesList()) {
    if (!series->Active() || !series->ShowInLegend()) continue;
    if (k++ == index) return series;
  }
  return nullptr;
}

TChartSeries* TChartLegend::FirstActiveSeries() const {
  // Unlike LegendSeries this ignores ShowInLegend; callers that care check it themselves.
  for (TChartSeries* series : chart_->SeriesList()) {
    if (series->Active()) return series;
  }
  return nullptr;
}

int TChartLegend::TotalLegendItems() const {
  int count = 0;
  // lsValues counts the points of the first active series, or 0 when that series is hidden from
  // the legend; the other styles count active, shown series.
  if (EffectiveStyle() == TLegendStyle::lsValues) {
    const TChartSeries* first = FirstActiveSeries();
    if (first != nullptr && first->ShowInLegend()) count = first->PointCount();
  } else {
    for (const TChartSeries* series : chart_->SeriesList()) {
      if (series->Active() && series->ShowInLegend()) ++count;
    }
  }
  // The first firstValue_ items are dropped, never going below 0: 5 items with firstValue_ 2 leave
  // 3.
  return std::max(0, count - firstValue_);
}

std::string TChartLegend::ValueText(const TChartSeries& series, int index) const {
  const std::string label = series.LabelAt(index);
  if (textStyle_ == TLegendTextStyle::ltsPlain) return label;
  const NumberSeparators& separators = chart_->Separators();
  const double value = series.MarkValue(index);
  // ltsXValue returns before the sum and percent are computed.
  if (textStyle_ == TLegendTextStyle::ltsXValue) {
    const double x = series.XValueAt(index);
    // A series that sits on a chart formats x with its horizontal axis's labels; otherwise the
    // series' value format is used.
    return series.ParentChart() != nullptr ? chart_->HorizontalAxisOf(series).LabelValue(x)
                                           : FormatFloat(series.ValueFormat(), x, separators);
  }
  const double total = series.MainValues().AbsSum();
  // A total of 0 gives 100 % to avoid dividing by zero; otherwise value 25 of an absolute sum of
  // 200 gives 12.5.
  const double percent = total == 0 ? 100.0 : value * 100.0 / total;
  const std::string v = FormatFloat(series.ValueFormat(), value, separators);
  const std::string p = FormatFloat(series.PercentFormat(), percent, separators);
  switch (textStyle_) {
    case TLegendTextStyle::ltsLeftValue: return v + " " + label;
    case TLegendTextStyle::ltsRightValue: return label + " " + v;
    case TLegendTextStyle::ltsLeftPercent: return p + " " + label;
    case TLegendTextStyle::ltsRightPercent: return label + " " + p;
    // These two styles have already returned above; they are listed so the switch covers the whole
    // enum.
    case TLegendTextStyle::ltsPlain:
    case TLegendTextStyle::ltsXValue: break;
  }
  return label;
}

std::string TChartLegend::LegendItemText(int index) const {
  const TLegendStyle style = EffectiveStyle();
  std::string text;
  if (style == TLegendStyle::lsSeries) {
    const TChartSeries* series = LegendSeries(index);
    // An index past the shown series gives "?"; an untitled series falls back to its name, then to
    // "Series " plus the legend index.
    if (series == nullptr) {
      text = "?";
    } else if (!series->Title().empty()) {
      text = series->Title();
    } else if (!series->Name().empty()) {
      text = series->Name();
    } else {
      text = "Series " + std::to_string(index);
    }
  } else if (style == TLegendStyle::lsValues) {
    const TChartSeries* first = FirstActiveSeries();
    if (first != nullptr) text = ValueText(*first, index);
  } else {
    // lsLastValues takes the index-th entry of SeriesList, whatever its Active or ShowInLegend
    // flags, and shows its last point; an empty series gives an empty text.
    const auto& list = chart_->SeriesList();
    if (index >= 0 && index < static_cast<int>(list.size()) && list[index]->PointCount() > 0) {
      text = ValueText(*list[index], list[index]->PointCount() - 1);
    }
  }
  // The event can replace the text after every fallback has run.
  if (OnGetLegendText) OnGetLegendText(*chart_, style, index, text);
  return text;
}

// ---- Paint -----------------------------------------------------------------------

int TChartLegend::WidestText(int count) const {
  int widest = 0;
  // Measures items firstValue_ onward in the current font, so Draw sets the legend font before
  // calling this.
  for (int k = 0; k < count; ++k) widest = std::max(widest, chart_->TextWidthOf(LegendItemText(firstValue_ + k)));
  return widest;
}

int TChartLegend::RowsThatFit(int charHeight, int total) const {
  const int fw = Frame.Width();
  // No row fits a box starting at or below the plot's bottom; bottom 300, top 40, frame 1 and
  // height 13 give 258/13 = 19 rows, capped at total.
  if (RectLegend.top >= chart_->PlotRect.bottom || charHeight <= 0) return 0;
  return std::min(total, (chart_->PlotRect.bottom - 2 * fw - RectLegend.top) / charHeight);
}

int TChartLegend::ColumnsThatFit(int pitch, int total) const {
  const int fw = Frame.Width();
  // Columns share the plot width less both frames and 8 pixels: right 500, frame 1 and pitch 80
  // give 490/80 = 6.
  if (chart_->PlotRect.right <= 8 || pitch <= 0) return 0;
  return std::min(total, (chart_->PlotRect.right - 2 * fw - 8) / pitch);
}

void TChartLegend::Draw() {
  TCustomAxisPanel& chart = *chart_;
  ui::Canvas& canvas = chart.DrawCanvas();
  const TLegendStyle style = EffectiveStyle();
  chart.UseFont(Font());
  const int h = chart.CharHeight();
  const int total = TotalLegendItems();
  int w = WidestText(total);
  const double colorPercent = colorWidth_ * 0.01;
  // First estimate over all items: w 96 and colorWidth_ 12 give round(100 * 0.12) = 12 pixels.
  ColorWidthPixels = base::RoundHalfEven<int>((w + 4) * colorPercent);
  const int fw = Frame.Width();
  // A visible frame keeps the box its width plus one pixel clear of the plot edge.
  const int frameRoom = Frame.Visible() ? fw + 1 : 0;
  const bool sideways = alignment_ == TLegendAlignment::laLeft || alignment_ == TLegendAlignment::laRight;
  // The plot size before the legend takes room; the default margins are 3 % of it.
  const int oldWidth = chart.PlotWidth;
  const int oldHeight = chart.PlotHeight;

  int items = 0;
  if (sideways) {
    // The box top sits topPos_ percent down the drawing bounds: a height of 400 at 10 % puts it 40
    // pixels below the bounds' top.
    RectLegend.top = chart.DrawBounds.top + base::RoundHalfEven<int>(topPos_ * chart.DrawBounds.Height() * 0.01);
    NumRows = RowsThatFit(h, total);
    NumCols = 1;
    items = NumRows;
    // Each row takes one text height, plus 2 pixels for the whole box.
    RectLegend.bottom = RectLegend.top + h * NumRows + 2;
    // Measured again over the rows that fit.
    w = WidestText(NumRows);
    ColorWidthPixels = base::RoundHalfEven<int>((w + 10) * colorPercent);
    // Left legends run rightward from the plot's left edge: 4 pixels, symbol, 4 pixels, text, 2
    // pixels. Right legends mirror this from the right edge and also leave room for the shadow.
    if (alignment_ == TLegendAlignment::laLeft) {
      RectLegend.left = chart.PlotRect.left + frameRoom;
      XLegendColor = RectLegend.left + 4;
      XLegendText = XLegendColor + ColorWidthPixels + 4;
      RectLegend.right = XLegendText + w + 2;
    } else {
      RectLegend.right = chart.PlotRect.right - frameRoom - shadowSize_;
      XLegendText = RectLegend.right - w - 2;
      XLegendColor = XLegendText - ColorWidthPixels - 4;
      RectLegend.left = XLegendText - ColorWidthPixels - 8;
    }
  } else {
    // Each column's pitch holds the symbol, the text and two 4-pixel gaps.
    const int pitch = ColorWidthPixels + w + 4 + 4;
    if (alignment_ == TLegendAlignment::laTop) {
      RectLegend.top = chart.PlotRect.top + frameRoom;
      RectLegend.bottom = RectLegend.top + h + 2;
    } else {
      RectLegend.bottom = chart.PlotRect.bottom - shadowSize_ - frameRoom;
      RectLegend.top = RectLegend.bottom - h - 2;
    }
    NumRows = 1;
    NumCols = ColumnsThatFit(pitch, total);
    items = NumCols;
    // The box holds the columns plus 8 pixels and twice the shadow, never wider than the plot,
    // centred on PlotXCenter; halving rounds down, so an odd width loses a pixel.
    const int half = std::min(chart.PlotWidth, 2 * shadowSize_ + pitch * NumCols + 8) / 2;
    RectLegend.left = chart.PlotXCenter - half;
    RectLegend.right = chart.PlotXCenter + half;
    XLegendColor = RectLegend.left + 4;
    XLegendText = RectLegend.left + ColorWidthPixels + 8;
  }
  // The event can move or resize RectLegend before anything is drawn or PlotRect is cut.
  if (OnGetLegendRect) OnGetLegendRect(chart, RectLegend);
  // When no item fits, nothing is drawn and PlotRect keeps its full size, margin included.
  if (items < 1) return;

  DrawShadowAndBox();
  const int last = firstValue_ + items - 1;
  // Inverted legends draw from the last fitting item back to firstValue_, while the position still
  // runs top to bottom or left to right.
  for (int k = 0; k < items; ++k) DrawItem(inverted_ ? last - k : firstValue_ + k, k, h, style);

  // Moves the facing plot edge to the box; the top case also clears the shadow below the box.
  if (resizeChart_) {
    switch (alignment_) {
      case TLegendAlignment::laLeft: chart.PlotRect.left = RectLegend.right; break;
      case TLegendAlignment::laRight: chart.PlotRect.right = RectLegend.left; break;
      case TLegendAlignment::laTop: chart.PlotRect.top = RectLegend.bottom + shadowSize_; break;
      case TLegendAlignment::laBottom: chart.PlotRect.bottom = RectLegend.top; break;
    }
  }
  // The gap to the chart is taken even when the legend stands over it.
  const int horizGap = horizMargin_ != 0 ? horizMargin_ : base::RoundHalfEven<int>(3.0L * oldWidth / 100);
  const int vertGap = vertMargin_ != 0 ? vertMargin_ : base::RoundHalfEven<int>(3.0L * oldHeight / 100);
  switch (alignment_) {
    case TLegendAlignment::laLeft: chart.PlotRect.left += horizGap; break;
    case TLegendAlignment::laRight: chart.PlotRect.right -= horizGap; break;
    case TLegendAlignment::laTop: chart.PlotRect.top += vertGap; break;
    case TLegendAlignment::laBottom: chart.PlotRect.bottom -= vertGap; break;
  }
  // PlotWidth and PlotHeight are derived from PlotRect, so they must be recomputed after it
  // changes.
  chart.RecalcWidthHeight();
  canvas.SetBackgroundMode(ui::BackgroundMode::Transparent);
}

void TChartLegend::DrawShadowAndBox() {
  TCustomAxisPanel& chart = *chart_;
  ui::Canvas& canvas = chart.DrawCanvas();
  const int fw = Frame.Width();
  const ui::Rect& r = RectLegend;
  if (shadowSize_ > 0) {
    const int s = shadowSize_;
    // A visible frame pushes the shadow out by one and a half frame widths, past the frame's outer
    // edge.
    const int e = Frame.Visible() ? fw + fw / 2 : 0;
    canvas.SetBrush({shadowColor_, ui::BrushStyle::Solid});
    // Two strips offset by shadowSize_: one under the box and one down its right side.
    canvas.FillRect({r.left + s, r.bottom + e, r.right + e + s, r.bottom + e + s});
    canvas.FillRect({r.right + e, r.top + s, r.right + e + s, r.bottom + e + s});
  }
  canvas.SetBrush({color_, ui::BrushStyle::Solid});
  if (Frame.Visible()) {
    ui::Pen pen = Frame.Pen();
    // An AutoColor frame paints black.
    if (pen.color == AutoColor) pen.color = clBlack;
    canvas.SetPen(pen);
    // With a frame, the box is drawn inflated by the frame width with the current pen and brush;
    // without one it is only filled.
    chart.DrawRect(r.Inflated(fw, fw));
  } else {
    canvas.FillRect(r);
  }
}

void TChartLegend::DrawItem(int item, int position, int charHeight, TLegendStyle style) {
  TCustomAxisPanel& chart = *chart_;
  ui::Canvas& canvas = chart.DrawCanvas();
  const bool sideways = alignment_ == TLegendAlignment::laLeft || alignment_ == TLegendAlignment::laRight;
  int x = XLegendText;
  int y = RectLegend.top + 1;
  int symbolX = XLegendColor;
  if (sideways) {
    // Rows step down one text height per position from the box top.
    y = RectLegend.top + charHeight * position + 1;
  } else {
    // Columns advance by the same pitch Draw used, with the widest text measured again for each
    // item.
    x = XLegendText + (ColorWidthPixels + WidestText(TotalLegendItems()) + 8) * position;
    symbolX = x - 4 - ColorWidthPixels;
  }
  if (OnGetLegendPos) OnGetLegendPos(chart, item, x, y, symbolX);

  chart.UseFont(Font());
  canvas.SetBrush({color_, ui::BrushStyle::Clear});
  canvas.SetBackgroundMode(ui::BackgroundMode::Transparent);
  chart.TextOutAt(x, y, LegendItemText(item));

  // The symbol is ColorWidthPixels wide, ends 4 pixels before the text and is inset 2 pixels from
  // the row's top and bottom.
  const ui::Rect symbol{x - 4 - ColorWidthPixels, y + 2, x - 4, y + charHeight - 2};
  // The symbols' outline: white on a black box.
  canvas.SetPen({color_ == clBlack ? clWhite : clBlack, 1, ui::PenStyle::Solid});
  // A legend in AutoColor passes the chart's colour to the symbol painter as the background.
  const TColor background = color_ != AutoColor ? color_ : chart.Color();
  TChartSeries* series = nullptr;
  // Only lsValues passes a point index; the other styles pass -1.
  int index = -1;
  if (style == TLegendStyle::lsValues) {
    series = FirstActiveSeries();
    index = item;
  } else if (style == TLegendStyle::lsSeries) {
    series = LegendSeries(item);
  } else {
    const auto& list = chart.SeriesList();
    if (item >= 0 && item < static_cast<int>(list.size())) series = list[item];
  }
  // Only TCustomSeries draw a symbol of their own.
  if (auto* custom = dynamic_cast<TCustomSeries*>(series)) {
    custom->PaintLegendSymbol(index, symbol, background);
  } else {
    // Series kinds without a symbol of their own show their colour; no
    // series at all a white box.
    canvas.SetBrush({series != nullptr ? series->SeriesColor() : clWhite, ui::BrushStyle::Solid});
    chart.DrawRect(symbol);
  }

  // Dividing lines precede every item but the first: across the box at the row's y, or between
  // columns 4 pixels left of the symbol.
  if (position > 0 && DividingLines.Visible()) {
    canvas.SetPen(DividingLines.Pen());
    canvas.SetBackgroundMode(ui::BackgroundMode::Transparent);
    if (sideways) {
      chart.HorizLine(RectLegend.left, RectLegend.right, y);
    } else {
      chart.VertLine(symbol.left - 4, RectLegend.top, RectLegend.bottom);
    }
  }
}

}  // namespace chart
