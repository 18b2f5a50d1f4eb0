#pragma once
// Report lengths. Every length of a report is held as a tenth of a millimetre
// (the native unit) in an 80-bit float; authors read and write lengths in one
// of five units. TBXUnitBase is the ground of every object with lengths (the
// page, band sizes, printable sizes): it keeps the native values, converts
// them on the way in and out, and pushes changed values into its owner.

#include <functional>
#include <vector>

namespace report {

enum class TBXUnit { MM = 0, Inches = 1, Pixels = 2, Characters = 3, Native = 4 };

// Pixels per inch of the screen as the report engine sees it: the reference
// device that recordings and text measurement use.
inline constexpr int kScreenPixelsPerInch = 96;

// The unit a new object starts in: Inches where the locale measures in the US
// system, millimetres everywhere else.
TBXUnit DefaultUnits();

// The report a length object belongs to; its font size makes the Characters
// unit.
class TBXParentReport {
 public:
  virtual ~TBXParentReport() = default;
  virtual int FontPointSize() const = 0;
};

class TBXUnitBase {
 public:
  virtual ~TBXUnitBase() = default;

  // Conversions between native units and `units`; `horizontal` only matters
  // for Characters (a cell is narrower than high).
  virtual long double ConvertFromNative(TBXUnit units, bool horizontal, long double value) const;
  virtual long double ConvertToNative(TBXUnit units, bool horizontal, long double value) const;

  virtual TBXUnit Units() const { return units_; }
  virtual void SetUnits(TBXUnit units) { units_ = units; }
  // Switch to `units` for a while, then go back with RestoreUnits.
  void SaveAndSwitchUnits(TBXUnit units);
  void RestoreUnits();

  int Resolution() const { return resolution_; }
  int Zoom() const { return zoom_; }
  // Zoom in percent; only 1 to 300 is taken.
  void SetZoom(int zoom);

  void SetParentReport(const TBXParentReport* report) { parent_ = report; }
  const TBXParentReport* ParentReport() const { return parent_; }

  // The stored form ("Values"): the native values in index order.
  virtual std::vector<long double> WriteValues() const { return values_; }
  // Takes a stored list; one of another length is refused (returns false).
  virtual bool ReadValues(const std::vector<long double>& values);

  // Pushes the values into the owner again.
  virtual void Refresh() { Push(); }
  // The owner's reaction to changed values (resize, relayout, new bounds).
  void SetOwnerUpdate(std::function<void()> update) { ownerUpdate_ = std::move(update); }
  // True while the values are being pushed into the owner, so that the
  // owner's bounds change does not convert back.
  bool UpdatingOwner() const { return updatingOwner_; }

  // Indexed lengths in the current units.
  long double Value(int index) const;
  void SetValue(int index, long double value);
  // Indexed lengths in native units.
  long double NativeValue(int index) const { return values_.at(index); }

 protected:
  // `horizontal` tells, per index, whether the length runs across the page.
  explicit TBXUnitBase(std::vector<bool> horizontal);
  virtual void PushToOwner();
  void Push();

 private:
  // The report font's point size; without a report (or a size of 0) the
  // report font's default of 10 points.
  int CharacterPointSize() const;

  std::vector<bool> horizontal_;
  std::vector<long double> values_;
  TBXUnit units_;
  TBXUnit savedUnits_;
  int resolution_ = kScreenPixelsPerInch;
  int zoom_ = 100;
  const TBXParentReport* parent_ = nullptr;
  std::function<void()> ownerUpdate_;
  bool updatingOwner_ = false;
};

// The size of a band: index 0 Height, 1 Width.
class TBXBandSize : public TBXUnitBase {
 public:
  enum Index { kHeight = 0, kWidth = 1 };
  TBXBandSize() : TBXUnitBase({false, true}) {}
  long double Height() const { return Value(kHeight); }
  long double Width() const { return Value(kWidth); }
  void SetHeight(long double value) { SetValue(kHeight, value); }
  void SetWidth(long double value) { SetValue(kWidth, value); }
};

// The size and place of a printable control, relative to its band:
// index 0 Height, 1 Left, 2 Top, 3 Width.
class TBXPrintableSize : public TBXUnitBase {
 public:
  enum Index { kHeight = 0, kLeft = 1, kTop = 2, kWidth = 3 };
  TBXPrintableSize() : TBXUnitBase({false, true, false, true}) {}
  long double Height() const { return Value(kHeight); }
  long double Left() const { return Value(kLeft); }
  long double Top() const { return Value(kTop); }
  long double Width() const { return Value(kWidth); }
  void SetHeight(long double value) { SetValue(kHeight, value); }
  void SetLeft(long double value) { SetValue(kLeft, value); }
  void SetTop(long double value) { SetValue(kTop, value); }
  void SetWidth(long double value) { SetValue(kWidth, value); }
};

}  // namespace report
