#pragma once
// A series: the points of one plotted data set (X, Y, colour, label kept in
// step), how their colours resolve, the texts of their marks, and the series'
// side of joining a chart. Every change asks the chart for a repaint; nothing
// draws here. The drawing kinds (line series) derive from this class.
//
// A chart does not own its series: whoever creates a series keeps it, and a
// series leaves its chart when it is destroyed (or the chart goes first).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/assign_changed.h"
#include "chart/chart_mouse.h"
#include "chart/chart_value_list.h"
#include "chart/colors.h"
#include "chart/series_marks.h"

namespace chart {

class TCustomAxisPanel;
class TSeriesFunction;

enum class THorizAxis { aTopAxis, aBottomAxis };
enum class TVertAxis { aLeftAxis, aRightAxis };

// Which notifications of its data source a dependent series follows.
struct TSourceNotifications {
  bool deletions = true;
  bool changes = true;
  bool additions = true;
  bool clears = true;
};

class TChartSeries {
 public:
  TChartSeries();
  TChartSeries(const TChartSeries&) = delete;
  TChartSeries& operator=(const TChartSeries&) = delete;
  virtual ~TChartSeries();

  // --- Points ---------------------------------------------------------------
  TChartValueList& XValues() { return xValues_; }
  const TChartValueList& XValues() const { return xValues_; }
  TChartValueList& YValues() { return yValues_; }
  const TChartValueList& YValues() const { return yValues_; }
  // The values a series of this program is about: always YValues.
  const TChartValueList& MainValues() const { return yValues_; }

  int PointCount() const { return xValues_.ValueCount(); }
  // Returns the new point's index, or -1 when OnBeforeAdd refused it.
  int AddPoint(double x, double y, const std::string& label = {}, TColor color = AutoColor);
  // The other coordinate is the point count before the addition.
  int AddValue(double value, const std::string& label = {}, TColor color = AutoColor);
  int AddGap(const std::string& label = {});
  void DeletePoint(int index);
  void ClearPoints();

  double XValueAt(int index) const { return xValues_.ValueAt(index); }
  double YValueAt(int index) const { return yValues_.ValueAt(index); }
  // Empty for an empty slot or an index beyond the slots.
  std::string LabelAt(int index) const;
  // The series colour for an index beyond the slots.
  TColor PointColor(int index) const;
  double XMinimum() const { return xValues_.LowestValue(); }
  double XMaximum() const { return xValues_.HighestValue(); }
  double YMinimum() const { return yValues_.LowestValue(); }
  double YMaximum() const { return yValues_.HighestValue(); }

  double MarkValue(int index) const { return YValueAt(index); }
  std::string MarkText(int index) const;

  // --- Properties -------------------------------------------------------------
  const std::string& Name() const { return name_; }  // component name
  void SetName(const std::string& value) { name_ = value; }
  bool Active() const { return active_; }
  void SetActive(bool value) { Set(active_, value); }
  TColor SeriesColor() const { return seriesColor_; }
  void SetSeriesColor(TColor value) { Set(seriesColor_, value); }
  bool ColorEachPoint() const { return colorEachPoint_; }
  // Switching it off gives every point slot AutoColor again.
  void SetColorEachPoint(bool value);
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& value) { Set(title_, value); }
  bool ShowInLegend() const { return showInLegend_; }
  void SetShowInLegend(bool value) { Set(showInLegend_, value); }
  const std::string& ValueFormat() const { return valueFormat_; }
  void SetValueFormat(const std::string& value) { Set(valueFormat_, value); }
  const std::string& PercentFormat() const { return percentFormat_; }
  void SetPercentFormat(const std::string& value) { Set(percentFormat_, value); }
  THorizAxis HorizAxis() const { return horizAxis_; }
  void SetHorizAxis(THorizAxis value) { Set(horizAxis_, value); }
  TVertAxis VertAxis() const { return vertAxis_; }
  void SetVertAxis(TVertAxis value) { Set(vertAxis_, value); }
  int Cursor() const { return cursor_; }
  void SetCursor(int value) { cursor_ = value; }

  TSeriesMarks Marks;

  // Paint state: depth level and the points drawn by the last paint.
  int ZLevel = 0;
  int FirstVisible = -1;
  int LastVisible = -1;
  bool VisibleRangeEnabled = true;

  // --- Chart and data source -------------------------------------------------
  TCustomAxisPanel* ParentChart() const { return parentChart_; }
  // Leaves the current chart and joins the new one (none: leaves only).
  void SetParentChart(TCustomAxisPanel* chart);

  // Another series whose points this one copies. Without a chart the user
  // is told so and nothing changes.
  TChartSeries* DataSource() const { return dataSource_; }
  void SetDataSource(TChartSeries* source);
  virtual bool AcceptsSource(const TChartSeries& source) const { return &source != this; }
  TSourceNotifications SourceNotifications;
  TSeriesFunction* Function() const { return function_.get(); }
  void SetFunction(std::unique_ptr<TSeriesFunction> function);

  // Copies every point of the data source again (or lets the function do it).
  void RefreshFromDataSource();

  // --- Events ---------------------------------------------------------------
  std::function<bool(TChartSeries&)> OnBeforeAdd;
  std::function<void(TChartSeries&, int)> OnAfterAdd;
  std::function<void(TChartSeries&)> OnClearValues;
  std::function<void(TChartSeries&, int, std::string&)> OnGetMarkText;
  std::function<void(TChartSeries&)> BeforeDrawValues;
  std::function<void(TChartSeries&)> AfterDrawValues;

  // --- Mouse ------------------------------------------------------------------
  // The point drawn at the pixel by the last paint, or -1; series that draw
  // points find theirs.
  virtual int Clicked(int /*x*/, int /*y*/) { return -1; }
  // The chart's click on point `index`: OnDblClick for a double click, else
  // OnClick. Whether a handler ran.
  virtual bool ClickSeries(int index, const TChartMouseEvent& event);
  // The chart passes every mouse move and release on; a plain series does
  // nothing with them.
  virtual void MouseMove(const TChartMouseEvent& /*event*/) {}
  virtual void MouseUp(const TChartMouseEvent& /*event*/) {}
  std::function<void(TChartSeries&, int, const TChartMouseEvent&)> OnClick;
  std::function<void(TChartSeries&, int, const TChartMouseEvent&)> OnDblClick;

  // --- Notifications --------------------------------------------------------
  // The chart's repaint request; nothing without a chart.
  void RequestRepaint() const;
  // The values changed: dependents that follow changes copy again.
  void NotifyDependentsChanged();

 protected:
  virtual void AfterAdd(int index);
  template <typename T>
  void Set(T& field, const T& value) {
    if (AssignChanged(field, value)) RequestRepaint();
  }

 private:
  friend class TCustomAxisPanel;

  void FreeAllValues();
  void CopyPointFrom(const TChartSeries& source, int index);
  void DropDataSource();
  std::string ValueText(double value) const;
  std::string PercentText(int index) const;
  std::string LabelOrValueText(int index) const;

  TChartValueList xValues_;
  TChartValueList yValues_;
  std::vector<TColor> colors_;
  std::vector<std::string> labels_;  // an empty string is an empty slot

  std::string name_;
  bool active_ = true;
  TColor seriesColor_ = AutoColor;
  bool colorEachPoint_ = false;
  std::string title_;
  bool showInLegend_ = true;
  std::string valueFormat_;
  std::string percentFormat_;
  THorizAxis horizAxis_ = THorizAxis::aBottomAxis;
  TVertAxis vertAxis_ = TVertAxis::aLeftAxis;
  int cursor_ = 0;

  TCustomAxisPanel* parentChart_ = nullptr;
  TChartSeries* dataSource_ = nullptr;
  std::vector<TChartSeries*> dependents_;
  std::unique_ptr<TSeriesFunction> function_;
};

}  // namespace chart
