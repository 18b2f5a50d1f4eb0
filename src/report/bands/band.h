#pragma once
// TBXBand: one horizontal strip of a report with a role (title, page
// header, detail, summary, ...). It carries printable controls in the order
// they print, may be vetoed by BeforePrint, and grows while it prints when a
// label stretches it. A child band continues the band it names and prints
// right after it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/controls/control_host.h"
#include "report/controls/frame.h"
#include "report/controls/printable.h"
#include "report/design_layout.h"
#include "report/units.h"
#include "ui/canvas.h"
#include "ui/font.h"

namespace report {

class TBXReport;

// The caption a band shows on the design surface and the stem of its
// default name.
const char* BandTypeCaption(TBXBandType type);
const char* BandTypeNameStem(TBXBandType type);

class TBXBand : public TBXControlParent {
 public:
  explicit TBXBand(TBXBandType type = TBXBandType::rbDetail);
  virtual ~TBXBand() = default;
  TBXBand(const TBXBand&) = delete;
  TBXBand& operator=(const TBXBand&) = delete;

  // ---- Properties ----------------------------------------------------------------

  std::string Name;
  TBXBandType BandType;
  // Printed at the foot of the page (above the page footers).
  bool AlignToBottom = false;
  ui::TColor Color = ui::clWhite;
  bool Enabled = true;
  // Both only act on bands other than title, page header, page footer and
  // overlay.
  bool ForceNewColumn = false;
  bool ForceNewPage = false;
  TBXFrame Frame;
  TBXBandSize Size;
  // The band a child band continues; null for other bands.
  TBXBand* ParentBand = nullptr;

  // The band's own font, or the report's while ParentFont is set.
  const ui::Font& Font() const;
  void SetFont(const ui::Font& font);
  bool UsesParentFont = true;

  // Sets the height in design pixels at zoom 100.
  void SetHeightPixels(int pixels);
  // Native units whatever the size's units are.
  long double NativeHeight() const { return Size.NativeValue(TBXBandSize::kHeight); }
  long double NativeWidth() const { return Size.NativeValue(TBXBandSize::kWidth); }
  void SetNativeWidth(long double width);

  // ---- Events ----------------------------------------------------------------------

  // May set printBand to false: the band then prints nothing and the page
  // position stays.
  std::function<void(TBXBand& sender, bool& printBand)> BeforePrint;
  // After each chance to print, whether it printed or not.
  std::function<void(TBXBand& sender, bool printed)> AfterPrint;

  // ---- Controls --------------------------------------------------------------------

  template <typename Control>
  Control& Add(std::unique_ptr<Control> control) {
    Control& added = *control;
    AddControl(std::move(control));
    return added;
  }
  template <typename Control>
  Control& Add() {
    return Add(std::make_unique<Control>());
  }
  void AddControl(std::unique_ptr<TBXPrintable> control);
  const std::vector<std::unique_ptr<TBXPrintable>>& Controls() const { return controls_; }

  // The report the band belongs to (set when the report takes it).
  TBXReport* Report() const { return report_; }
  void SetReport(TBXReport* report);

  // ---- Run state ---------------------------------------------------------------------

  // The band's rectangle on the current page, device pixels.
  ui::Rect DeviceRect;
  // Added to the controls' offset when a label has stretched the band.
  long double StretchOffset = 0;
  // The height while the band prints (grows when stretched); native units.
  long double PrintHeight = 0;
  bool Printing = false;

  // ---- As the controls' parent ---------------------------------------------------------

  TBXControlHost* Host() const override;
  long double ClientWidth() const override { return NativeWidth(); }
  const ui::Font& ParentFont() const override { return Font(); }
  bool CanStretch() const override { return Printing && report_ != nullptr; }
  TBXStretch Stretch(long double h) override;

 private:
  std::vector<std::unique_ptr<TBXPrintable>> controls_;
  TBXReport* report_ = nullptr;
  ui::Font font_;
};

}  // namespace report
