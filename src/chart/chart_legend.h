#pragma once
// The legend of a chart: a framed box with a drop shadow beside the chart
// rectangle that lists the active series (or the points of the only one),
// each with its text and a colour symbol. While the chart paints, the legend
// places and draws itself and takes its room from PlotRect.

#include <functional>
#include <string>

#include "base/error.h"
#include "chart/assign_changed.h"
#include "chart/chart_font.h"
#include "chart/chart_pen.h"
#include "ui/canvas.h"

namespace chart {

class TCustomAxisPanel;
class TChartSeries;

// Invalid legend settings.
class LegendException : public base::Error {
 public:
  using Error::Error;
};

enum class TLegendAlignment { laLeft, laRight, laTop, laBottom };
enum class TLegendStyle { lsAuto, lsSeries, lsValues, lsLastValues };
enum class TLegendTextStyle { ltsPlain, ltsLeftValue, ltsRightValue, ltsLeftPercent, ltsRightPercent, ltsXValue };

class TChartLegend : public TChartFontObject {
 public:
  explicit TChartLegend(TCustomAxisPanel* chart);

  // --- Properties ---------------------------------------------------------------
  bool Visible() const { return visible_; }
  void SetVisible(bool value) { Set(visible_, value); }
  TLegendAlignment Alignment() const { return alignment_; }
  void SetAlignment(TLegendAlignment value) { Set(alignment_, value); }
  TLegendStyle LegendStyle() const { return legendStyle_; }
  void SetLegendStyle(TLegendStyle value);
  TLegendTextStyle TextStyle() const { return textStyle_; }
  void SetTextStyle(TLegendTextStyle value) { Set(textStyle_, value); }
  TColor Color() const { return color_; }
  void SetColor(TColor value) { Set(color_, value); }
  // Percent of the widest text: the width of the colour symbol.
  int ColorWidth() const { return colorWidth_; }
  void SetColorWidth(int value);  // 0..100, else LegendException
  // Percent of the chart's height above the box (left and right legends).
  int TopPos() const { return topPos_; }
  void SetTopPos(int value);  // 0..100, else LegendException
  // Gap to the chart rectangle in pixels; 0: 3 % of its width or height.
  int HorizMargin() const { return horizMargin_; }
  void SetHorizMargin(int value) { Set(horizMargin_, value); }
  int VertMargin() const { return vertMargin_; }
  void SetVertMargin(int value) { Set(vertMargin_, value); }
  bool ResizeChart() const { return resizeChart_; }
  void SetResizeChart(bool value) { Set(resizeChart_, value); }
  int FirstValue() const { return firstValue_; }
  void SetFirstValue(int value);  // >= 0, else LegendException
  bool Inverted() const { return inverted_; }
  void SetInverted(bool value) { Set(inverted_, value); }
  TColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(TColor value) { Set(shadowColor_, value); }
  int ShadowSize() const { return shadowSize_; }
  void SetShadowSize(int value) { Set(shadowSize_, value); }
  TChartPen Frame;
  TChartHiddenPen DividingLines;

  // --- Events -------------------------------------------------------------------
  std::function<void(TCustomAxisPanel&, TLegendStyle, int, std::string&)> OnGetLegendText;
  std::function<void(TCustomAxisPanel&, ui::Rect&)> OnGetLegendRect;
  // Item index, text x, text y, symbol x.
  std::function<void(TCustomAxisPanel&, int, int&, int&, int&)> OnGetLegendPos;

  // --- Working state of the last paint ----------------------------------------------
  ui::Rect RectLegend;
  int ColorWidthPixels = 0;
  int XLegendText = 0;
  int XLegendColor = 0;
  int NumRows = 0;
  int NumCols = 0;

  // --- Contents -----------------------------------------------------------------
  // lsAuto resolved: the points of a single active series, else the series.
  TLegendStyle EffectiveStyle() const;
  int TotalLegendItems() const;
  std::string LegendItemText(int index) const;
  std::string ValueText(const TChartSeries& series, int index) const;

  // --- Paint --------------------------------------------------------------------
  // Places and draws the box, then takes its room from PlotRect.
  void Draw();

 private:
  template <typename T>
  void Set(T& field, const T& value) {
    if (AssignChanged(field, value)) Repaint();
  }
  // The index-th active series shown in the legend, or null.
  TChartSeries* LegendSeries(int index) const;
  TChartSeries* FirstActiveSeries() const;
  int WidestText(int count) const;
  int RowsThatFit(int charHeight, int total) const;
  int ColumnsThatFit(int pitch, int total) const;
  void DrawShadowAndBox();
  void DrawItem(int item, int position, int charHeight, TLegendStyle style);

  TCustomAxisPanel* chart_;
  bool visible_ = true;
  TLegendAlignment alignment_ = TLegendAlignment::laRight;
  TLegendStyle legendStyle_ = TLegendStyle::lsAuto;
  TLegendTextStyle textStyle_ = TLegendTextStyle::ltsLeftValue;
  TColor color_ = clWhite;
  int colorWidth_ = 12;
  int topPos_ = 10;
  int horizMargin_ = 0;
  int vertMargin_ = 0;
  bool resizeChart_ = true;
  int firstValue_ = 0;
  bool inverted_ = false;
  TColor shadowColor_ = clBlack;
  int shadowSize_ = 3;
};

}  // namespace chart
