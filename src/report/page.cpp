/*
 * Keeps the paper dimensions, margins and columns through TBXUnitBase, taking width and length
 * from a paper table when a table size is chosen. SetPaperSize marks the paper Custom for a
 * moment, so that the guarded SetWidth and SetLength accept the table's millimetre values. It then
 * restores the caller's units and stores the chosen size.
 */
#include "report/page.h"

namespace report {

TBXPage::TBXPage() : TBXUnitBase({false, false, false, true, true, true, true}) {
  const bool us = DefaultUnits() == TBXUnit::Inches;
  SetPaperSize(us ? TBXPaperSize::Letter : TBXPaperSize::A4);
  SetUnits(us ? TBXUnit::Inches : TBXUnit::MM);
  const long double margin = us ? 0.5L : 10.0L;
  SetBottomMargin(margin);
  SetTopMargin(margin);
  SetLeftMargin(margin);
  SetRightMargin(margin);
}

void TBXPage::SetLength(long double value) {
  if (paperSize_ == TBXPaperSize::Custom) {
    SetValue(kLength, value);
  }
}

void TBXPage::SetWidth(long double value) {
  if (paperSize_ == TBXPaperSize::Custom) {
    SetValue(kWidth, value);
  }
}

void TBXPage::SetColumns(int columns) {
  if (columns > 0 && columns != columns_) {
    columns_ = columns;
    Refresh();
  }
}

void TBXPage::SetOrientation(TBXOrientation orientation) {
  orientation_ = orientation;
  SetPaperSize(paperSize_);
}

void TBXPage::SetPaperSize(TBXPaperSize size) {
  const auto table = PaperTableSize(size);
  // A size with no table entry only changes the stored size and keeps the current dimensions.
  if (!table) {
    paperSize_ = size;
    return;
  }
  // The units go back through a local, so that a unit switch the caller
  // holds (a report run reads in Native) is not overwritten.
  const TBXUnit units = Units();
  SetUnits(TBXUnit::MM);
  // Without Custom here, SetWidth and SetLength would ignore the table's values.
  paperSize_ = TBXPaperSize::Custom;
  const bool portrait = orientation_ == TBXOrientation::poPortrait;
  // Landscape swaps the table: width w and length l become width l and length w.
  SetWidth(portrait ? table->widthMM : table->lengthMM);
  SetLength(portrait ? table->lengthMM : table->widthMM);
  SetUnits(units);
  Refresh();
  paperSize_ = size;
}

NativeRect TBXPage::PrintableArea() const {
  return {NativeValue(kLeftMargin), NativeValue(kTopMargin),
          NativeValue(kWidth) - NativeValue(kRightMargin),
          NativeValue(kLength) - NativeValue(kBottomMargin)};
}

long double TBXPage::ColumnWidth() const {
  // Width 2100, margins 100 each, 2 columns, space 50 give (2100 − 200 − 50) / 2 = 925; SetColumns
  // keeps columns_ at 1 or more, so the division is never by zero.
  return (NativeValue(kWidth) - NativeValue(kLeftMargin) - NativeValue(kRightMargin) -
          NativeValue(kColumnSpace) * (columns_ - 1)) /
         columns_;
}

}  // namespace report
