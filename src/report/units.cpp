/*
 * Converts between the native tenth-of-a-millimetre lengths kept per index and the unit the object
 * reads and writes in, and hands changes to the owner. Value and SetValue convert on every access,
 * so switching units changes only what callers read, never the stored native numbers. Characters
 * depend on the parent report's font size, Pixels on resolution and zoom. SetValue stores first
 * and then calls Push, which raises the UpdatingOwner flag around the owner callback.
 */
#include "report/units.h"

#include <QLocale>
#include <cstdlib>

namespace report {
namespace {

constexpr long double kInchesPerCentimetre = 0.39370078740157480316L;
// Without a report the cell follows the report font's default size.
constexpr int kDefaultFontPointSize = 10;

long double CellNative(bool horizontal, int pointSize) {
  const long double size = std::abs(pointSize);
  // With the default 10 points a horizontal cell is 80 / 10 × 0.3937… ≈ 3.15; the absolute value
  // lets a negative point size count as its magnitude.
  return (horizontal ? 80.0L : 145.3L) / size * kInchesPerCentimetre;
}

}  // namespace

TBXUnit DefaultUnits() {
  return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? TBXUnit::Inches : TBXUnit::MM;
}

TBXUnitBase::TBXUnitBase(std::vector<bool> horizontal)
    : horizontal_(std::move(horizontal)),
      values_(horizontal_.size(), 0.0L),
      units_(DefaultUnits()),
      savedUnits_(units_) {}

int TBXUnitBase::CharacterPointSize() const {
  const int size = parent_ != nullptr ? parent_->FontPointSize() : 0;
  return size != 0 ? size : kDefaultFontPointSize;
}

long double TBXUnitBase::ConvertFromNative(TBXUnit units, bool horizontal, long double value) const {
  switch (units) {
    case TBXUnit::MM:
      return value * 0.1L;
    case TBXUnit::Inches:
      return value / 254.0L;
    case TBXUnit::Pixels:
      return value / (254.0L / resolution_) * zoom_ * 0.01L;
    case TBXUnit::Characters:
      return value / CellNative(horizontal, CharacterPointSize()) * 0.1L;
    case TBXUnit::Native:
      break;
  }
  return value;
}

long double TBXUnitBase::ConvertToNative(TBXUnit units, bool horizontal, long double value) const {
  switch (units) {
    case TBXUnit::MM:
      return value * 10.0L;
    case TBXUnit::Inches:
      return value * 254.0L;
    case TBXUnit::Pixels:
      // At 96 pixels per inch and zoom 100, 96 pixels give 96 × 254 / 96 = 254 native, one inch;
      // at zoom 200 the same 96 pixels give 127.
      return value * (254.0L / resolution_) / zoom_ * 100.0L;
    case TBXUnit::Characters:
      return value * CellNative(horizontal, CharacterPointSize()) * 10.0L;
    case TBXUnit::Native:
      break;
  }
  return value;
}

void TBXUnitBase::SaveAndSwitchUnits(TBXUnit units) {
  savedUnits_ = Units();
  SetUnits(units);
}

void TBXUnitBase::RestoreUnits() { SetUnits(savedUnits_); }

void TBXUnitBase::SetZoom(int zoom) {
  // Out-of-range zooms, 0 included, are ignored and the old zoom stays.
  if (zoom >= 1 && zoom <= 300) {
    zoom_ = zoom;
  }
}

// Takes the native values as they are, with no conversion and no push to the owner.
bool TBXUnitBase::ReadValues(const std::vector<long double>& values) {
  if (values.size() != values_.size()) {
    return false;
  }
  values_ = values;
  return true;
}

long double TBXUnitBase::Value(int index) const {
  return ConvertFromNative(Units(), horizontal_.at(index), values_.at(index));
}

void TBXUnitBase::SetValue(int index, long double value) {
  values_.at(index) = ConvertToNative(Units(), horizontal_.at(index), value);
  Push();
}

void TBXUnitBase::PushToOwner() {
  if (ownerUpdate_) {
    ownerUpdate_();
  }
}

void TBXUnitBase::Push() {
  updatingOwner_ = true;
  try {
    PushToOwner();
  } catch (...) {
    updatingOwner_ = false;
    throw;
  }
  updatingOwner_ = false;
}

}  // namespace report
