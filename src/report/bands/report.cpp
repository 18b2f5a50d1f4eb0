/*
 * Keeps the report's page, bands and controls in agreement on font, units, zoom and width, and
 * answers the controls' questions as their host. Units and zoom are pushed to the page, each band
 * and each control, with band controls visited before the report's own; bands and controls added
 * later get the current values when they arrive. Any page update lays out every band's width
 * again. The measuring canvas is built on first use and rebuilt after the text-metrics choice
 * changes; PaperLength reads the store of the running report and gives 0 when there is none.
 */
#include "report/bands/report.h"

#include <algorithm>

#include "base/rounding.h"

#include "report/bx_printer.h"
#include "ui/recording_canvas.h"

namespace report {

TBXReport::TBXReport() : font_(ui::MakeFont("Arial", 10, ui::clWindowText)), units_(DefaultUnits()) {
  Page.SetParentReport(this);
  // Margin, column or size changes on the page thus resize every band at once.
  Page.SetOwnerUpdate([this] { LayoutBands(); });
}

TBXReport::~TBXReport() = default;

void TBXReport::SetFont(const ui::Font& font) {
  font_ = font;
  ForEachControl([](TBXPrintable& control) { control.ParentFontChanged(); });
}

void TBXReport::ForEachControl(const std::function<void(TBXPrintable&)>& visit) {
  for (const auto& band : bands_) {
    for (const auto& control : band->Controls()) {
      visit(*control);
    }
  }
  for (const auto& control : controls_) {
    visit(*control);
  }
}

void TBXReport::SetUnits(TBXUnit units) {
  units_ = units;
  Page.SetUnits(units);
  for (const auto& band : bands_) {
    band->Size.SetUnits(units);
  }
  ForEachControl([units](TBXPrintable& control) { control.Size.SetUnits(units); });
}

void TBXReport::SetZoom(int zoom) {
  // Out-of-range values leave the zoom of the page, bands and controls unchanged.
  if (zoom < 1 || zoom > 300) {
    return;
  }
  zoom_ = zoom;
  Page.SetZoom(zoom);
  for (const auto& band : bands_) {
    band->Size.SetZoom(zoom);
  }
  ForEachControl([zoom](TBXPrintable& control) { control.Size.SetZoom(zoom); });
}

TBXBand& TBXReport::AddBand(std::unique_ptr<TBXBand> band) {
  bands_.push_back(std::move(band));
  TBXBand& added = *bands_.back();
  // Units and zoom come first so the band's size is in the report's terms before LayoutBands sets
  // its width; the returned reference stays valid while the band is owned, since bands_ holds
  // pointers.
  added.Size.SetUnits(units_);
  added.Size.SetZoom(zoom_);
  added.SetReport(this);
  LayoutBands();
  return added;
}

TBXBand& TBXReport::AddBand(TBXBandType type) { return AddBand(std::make_unique<TBXBand>(type)); }

TBXBand* TBXReport::FindBand(TBXBandType type) const {
  for (const auto& band : bands_) {
    if (band->BandType == type) {
      return band.get();
    }
  }
  return nullptr;
}

void TBXReport::SetHasBand(TBXBandType type, bool has) {
  TBXBand* band = FindBand(type);
  if (has && band == nullptr) {
    // The new band is named after its type's stem; a detail band, for example, becomes
    // DetailBand1.
    AddBand(type).Name = std::string(BandTypeNameStem(type)) + "1";
  } else if (!has && band != nullptr) {
    // Bands that continue this one lose the link first, so none points at freed memory after the
    // erase; the band's own controls go with it.
    for (const auto& other : bands_) {
      if (other->ParentBand == band) {
        other->ParentBand = nullptr;
      }
    }
    std::erase_if(bands_, [band](const auto& owned) { return owned.get() == band; });
  }
}

TBXBand* TBXReport::ChildOf(const TBXBand& band) const {
  for (const auto& other : bands_) {
    if (other->BandType == TBXBandType::rbChild && other->ParentBand == &band) {
      return other.get();
    }
  }
  return nullptr;
}

void TBXReport::LayoutBands() {
  const NativeRect area = Page.PrintableArea();
  const long double fullWidth = area.right - area.left;
  const long double columnWidth = Page.ColumnWidth();
  for (const auto& band : bands_) {
    const TBXBand* rule = band.get();
    // A child takes the width rule of the band it continues.
    for (int depth = 0; rule->BandType == TBXBandType::rbChild && rule->ParentBand != nullptr && depth < 64; ++depth) {
      rule = rule->ParentBand;
    }
    band->SetNativeWidth(SpansFullWidth(rule->BandType) ? fullWidth : columnWidth);
  }
}

void TBXReport::AddControl(std::unique_ptr<TBXPrintable> control) {
  control->Size.SetUnits(units_);
  control->Size.SetZoom(zoom_);
  controls_.push_back(std::move(control));
  controls_.back()->SetParent(this);
}

long double TBXReport::ClientWidth() const { return Page.NativeValue(TBXPage::kWidth); }

TBXPrinter* TBXReport::Store() const { return running_; }

ui::Canvas& TBXReport::MeasureCanvas() const {
  // Built lazily in a const method, hence the mutable member; the fixed-metrics option is read
  // only at this moment.
  if (!measureCanvas_) {
    ui::RecordingCanvas::Options options;
    if (fixedTextMetrics_) {
      options.fixedMetrics = ui::FixedTextMetrics{};
    }
    measureCanvas_ = std::make_unique<ui::RecordingCanvas>(options);
  }
  return *measureCanvas_;
}

void TBXReport::SetFixedTextMetrics(bool fixed) {
  fixedTextMetrics_ = fixed;
  // Dropped so the next MeasureCanvas call builds a canvas with the new choice.
  measureCanvas_.reset();
}

int TBXReport::SpaceLeft() const {
  if (idle_) {
    return 0;
  }
  // For example, paper 1100, bottom margin 50, page footers 100 and position 900 give 50, and a
  // half such as 50.5 rounds to the even 50.
  return base::RoundHalfEven<int>(PaperLength() - Page.NativeValue(TBXPage::kBottomMargin) - pageFooterHeight_ -
                                  currentY_);
}

int TBXReport::PaperLength() const { return running_ != nullptr ? running_->PaperLength() : 0; }

}  // namespace report
