#pragma once
// The page description of a report: paper, orientation, margins and columns,
// all held in native units (tenths of a millimetre). The setters keep the
// paper rules: Width and Length follow the paper table unless the paper is
// Custom, and the orientation decides which of them is the longer one.

#include "report/paper_size.h"
#include "report/units.h"

namespace report {

enum class TBXOrientation { poPortrait = 0, poLandscape = 1 };

// A rectangle in native units; right and bottom are outside it.
struct NativeRect {
  long double left = 0;
  long double top = 0;
  long double right = 0;
  long double bottom = 0;
};

class TBXPage : public TBXUnitBase {
 public:
  // The indexed lengths in the order of the stored "Values" list.
  enum Index {
    kBottomMargin = 0, kLength = 1, kTopMargin = 2, kWidth = 3,
    kLeftMargin = 4, kRightMargin = 5, kColumnSpace = 6
  };

  // A4 with 10 mm margins in millimetres, or Letter with half-inch margins in
  // inches where the locale measures in the US system.
  TBXPage();

  // Lengths in the current units.
  long double BottomMargin() const { return Value(kBottomMargin); }
  long double Length() const { return Value(kLength); }
  long double TopMargin() const { return Value(kTopMargin); }
  long double Width() const { return Value(kWidth); }
  long double LeftMargin() const { return Value(kLeftMargin); }
  long double RightMargin() const { return Value(kRightMargin); }
  long double ColumnSpace() const { return Value(kColumnSpace); }
  void SetBottomMargin(long double value) { SetValue(kBottomMargin, value); }
  void SetTopMargin(long double value) { SetValue(kTopMargin, value); }
  void SetLeftMargin(long double value) { SetValue(kLeftMargin, value); }
  void SetRightMargin(long double value) { SetValue(kRightMargin, value); }
  void SetColumnSpace(long double value) { SetValue(kColumnSpace, value); }
  // Taken only while the paper is Custom.
  void SetLength(long double value);
  void SetWidth(long double value);

  int Columns() const { return columns_; }
  // Values of 0 or less are ignored.
  void SetColumns(int columns);
  TBXOrientation Orientation() const { return orientation_; }
  // Stores the orientation and applies the paper size again, which turns a
  // table size.
  void SetOrientation(TBXOrientation orientation);
  TBXPaperSize PaperSize() const { return paperSize_; }
  // A table size sets Width and Length from the table (turned for
  // landscape); Default and Custom keep the dimensions.
  void SetPaperSize(TBXPaperSize size);
  bool Ruler() const { return ruler_; }
  void SetRuler(bool ruler) { ruler_ = ruler; }

  // Geometry in native units.
  NativeRect PrintableArea() const;
  long double ColumnWidth() const;

 private:
  int columns_ = 1;
  TBXOrientation orientation_ = TBXOrientation::poPortrait;
  TBXPaperSize paperSize_ = TBXPaperSize::Default;
  bool ruler_ = true;
};

}  // namespace report
