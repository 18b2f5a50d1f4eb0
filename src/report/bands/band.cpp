/*
 * Supplies each band type's caption and default-name stem, and keeps a band's controls in step
 * with it: font, width and owning-report changes are passed down to every control the band owns. A
 * new band starts 40 design pixels high with its own Arial 10 font, but reads the report's font
 * while UsesParentFont is set and a report is attached. Stretch hands a growing band's request to
 * the report, so it needs the report set.
 */
#include "report/bands/band.h"

#include "report/bands/report.h"

namespace report {
namespace {

struct BandTypeTexts {
  const char* caption;
  const char* stem;
};

// Indexed by the band type's integer value, so the rows must stay in the order of that enum's
// values, and a type must lie within these 11 rows.
constexpr BandTypeTexts kBandTypeTexts[] = {
    {"Title", "TitleBand"},
    {"Page Header", "PageHeaderBand"},
    {"Detail", "DetailBand"},
    {"Page Footer", "PageFooterBand"},
    {"Summary", "SummaryBand"},
    {"Group Header", "GroupHeaderBand"},
    {"Group Footer", "GroupFooterBand"},
    {"Sub Detail", "SubDetailBand"},
    {"Column Header", "ColumnHeaderBand"},
    {"Overlay", "OverlayBand"},
    {"Child", "ChildBand"},
};

constexpr int kNewBandHeightPixels = 40;

}  // namespace

const char* BandTypeCaption(TBXBandType type) { return kBandTypeTexts[static_cast<int>(type)].caption; }

const char* BandTypeNameStem(TBXBandType type) { return kBandTypeTexts[static_cast<int>(type)].stem; }

TBXBand::TBXBand(TBXBandType type) : BandType(type), font_(ui::MakeFont("Arial", 10, ui::clWindowText)) {
  SetHeightPixels(kNewBandHeightPixels);
}

const ui::Font& TBXBand::Font() const {
  return UsesParentFont && report_ != nullptr ? report_->Font() : font_;
}

// Setting a font always ends the use of the report's font, and each control is told so it can take
// up the change.
void TBXBand::SetFont(const ui::Font& font) {
  font_ = font;
  UsesParentFont = false;
  for (const auto& control : controls_) {
    control->ParentFontChanged();
  }
}

void TBXBand::SetHeightPixels(int pixels) {
  // The pixels are converted first; the size then switches to native units only for the write, and
  // its own units come back afterwards.
  const long double native = Size.ConvertToNative(TBXUnit::Pixels, false, pixels);
  Size.SaveAndSwitchUnits(TBXUnit::Native);
  Size.SetHeight(native);
  Size.RestoreUnits();
}

void TBXBand::SetNativeWidth(long double width) {
  Size.SaveAndSwitchUnits(TBXUnit::Native);
  Size.SetWidth(width);
  Size.RestoreUnits();
  for (const auto& control : controls_) {
    control->ParentResized();
  }
}

void TBXBand::AddControl(std::unique_ptr<TBXPrintable> control) {
  // After the move the argument is empty, so the parent is set through the stored element instead.
  controls_.push_back(std::move(control));
  controls_.back()->SetParent(this);
}

void TBXBand::SetReport(TBXReport* report) {
  report_ = report;
  Size.SetParentReport(report);
  // SetParent is called again for each control once report_ holds the new report.
  for (const auto& control : controls_) {
    control->SetParent(this);
  }
}

TBXControlHost* TBXBand::Host() const { return report_; }

// Needs a report: report_ is dereferenced unchecked, and CanStretch only allows stretching while
// one is set.
TBXStretch TBXBand::Stretch(long double h) { return report_->StretchBand(*this, h); }

}  // namespace report
