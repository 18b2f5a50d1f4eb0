/*
 * Keeps one store's printer settings as plain fields and moves them between those fields and a
 * ui::Printer. ReadFromPrinter fills the fields, turning pixel measures into native units of 254
 * per inch. The setters change single fields only where the printer allows it, and ApplyToPrinter
 * writes the fields back, skipping what the printer cannot take. With no printer, or one without a
 * device, reading and writing leave everything as it is.
 */
#include "report/printer_settings.h"

#include "base/rounding.h"
#include "ui/printer.h"

namespace report {
namespace {

// Indexed in TBXBin order; the neighbours at the start and at the end share a code, so a backward
// lookup finds the first of each pair.
constexpr std::array<int, 14> kBinCodes = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 14};

// Printer pixels to native units: pixels / pixels per inch x 254, rounded.
int PixelsToNative(int pixels, int pixelsPerInch) {
  // A resolution of 0 or less yields 0 instead of being divided by.
  if (pixelsPerInch <= 0) {
    return 0;
  }
  // Example: 150 pixels at 300 per inch is 0.5 inch, or 127 native units; exact halves round to
  // the even neighbour.
  return base::RoundHalfEven<int>(static_cast<long double>(pixels) / pixelsPerInch * 254.0L);
}

}  // namespace

int BinCode(TBXBin bin) { return kBinCodes[static_cast<int>(bin)]; }

TPrinterSettings::TPrinterSettings(ui::Printer* printer) : printer_(printer) {
  supported_[static_cast<int>(TBXPaperSize::Default)] = true;
}

void TPrinterSettings::ReadFromPrinter() {
  if (printer_ == nullptr || !printer_->HasPrinter()) {
    return;
  }
  ui::Printer& printer = *printer_;
  deviceName_ = printer.Current().name;
  pixelsPerInchX_ = printer.PixelsPerInchX();
  pixelsPerInchY_ = printer.PixelsPerInchY();
  copies_ = printer.SupportsCopies() ? printer.Copies() : 1;
  outputBin_ = TBXBin::First;
  if (printer.SupportsPaperSource()) {
    // The first match wins: code 1 maps to First, never to Upper, and a code found in no slot
    // leaves First.
    for (int bin = 0; bin < static_cast<int>(kBinCodes.size()); ++bin) {
      if (kBinCodes[bin] == printer.PaperSource()) {
        outputBin_ = static_cast<TBXBin>(bin);
        break;
      }
    }
  }
  duplex_ = printer.SupportsDuplex() && printer.Duplex();
  orientation_ = printer.GetOrientation() == ui::Orientation::Landscape ? TBXOrientation::poLandscape
                                                                        : TBXOrientation::poPortrait;
  const ui::Point offset = printer.PrintableOffset();
  leftOffset_ = PixelsToNative(offset.x, pixelsPerInchX_);
  topOffset_ = PixelsToNative(offset.y, pixelsPerInchY_);
  paperSize_ = PaperSizeFromCode(printer.PaperCode()).value_or(TBXPaperSize::Default);
  // The sheet is kept portrait; the page store turns it for landscape.
  const ui::Size sheet = printer.PhysicalPageSize();
  const bool landscape = orientation_ == TBXOrientation::poLandscape;
  // Example, landscape at 300 per inch with a sheet of 3508 by 2480 pixels: the width comes from
  // 2480 pixels, giving 2100 units, and the length from 3508, giving 2970.
  paperWidth_ = PixelsToNative(landscape ? sheet.height : sheet.width, landscape ? pixelsPerInchY_ : pixelsPerInchX_);
  paperLength_ = PixelsToNative(landscape ? sheet.width : sheet.height, landscape ? pixelsPerInchX_ : pixelsPerInchY_);
  // Rebuilt from nothing on each read, so the papers of an earlier printer do not linger.
  supported_.fill(false);
  supported_[static_cast<int>(TBXPaperSize::Default)] = true;
  supported_[static_cast<int>(TBXPaperSize::Custom)] = printer.SupportsCustomPaper();
  for (int code : printer.SupportedPaperCodes()) {
    if (const auto size = PaperSizeFromCode(code)) {
      supported_[static_cast<int>(*size)] = true;
    }
  }
}

void TPrinterSettings::ApplyToPrinter() const {
  if (printer_ == nullptr || !printer_->HasPrinter()) {
    return;
  }
  ui::Printer& printer = *printer_;
  if (paperSize_ == TBXPaperSize::Custom && printer.SupportsCustomPaper() && paperWidth_ > 0 &&
      paperLength_ > 0) {
    // Native units become millimetres here: 2100 becomes 210.0.
    printer.SetCustomPaper(paperWidth_ / 10.0, paperLength_ / 10.0);
  }
  if (duplex_ && printer.SupportsDuplex()) {
    printer.SetDuplex(true);
  }
  // Only table sizes have a paper code, so Default and Custom are skipped here.
  if (IsTableSize(paperSize_) && printer.SupportsPaperCode(PaperCode(paperSize_))) {
    printer.SetPaperCode(PaperCode(paperSize_));
  }
  if (printer.SupportsCopies()) {
    printer.SetCopies(copies_);
  }
  if (printer.SupportsPaperSource()) {
    printer.SetPaperSource(BinCode(outputBin_));
  }
  printer.SetOrientation(orientation_ == TBXOrientation::poLandscape ? ui::Orientation::Landscape
                                                                     : ui::Orientation::Portrait);
}

void TPrinterSettings::SetCopies(int copies) {
  if (printer_ != nullptr && printer_->HasPrinter() && printer_->SupportsCopies()) {
    copies_ = copies;
  }
}

void TPrinterSettings::SetDuplex(bool duplex) {
  if (printer_ != nullptr && printer_->HasPrinter() && printer_->SupportsDuplex()) {
    duplex_ = duplex;
  }
}

void TPrinterSettings::SetOutputBin(TBXBin bin) {
  if (printer_ != nullptr && printer_->HasPrinter() && printer_->SupportsPaperSource()) {
    outputBin_ = bin;
  }
}

void TPrinterSettings::SetPaperSize(TBXPaperSize size) {
  if (size == TBXPaperSize::Default || Supports(size)) {
    paperSize_ = size;
  }
}

void TPrinterSettings::SetPaperWidth(int native) {
  // Ignored unless the paper is Custom, so SetPaperSize(Custom) must come first.
  if (paperSize_ == TBXPaperSize::Custom) {
    paperWidth_ = native;
  }
}

void TPrinterSettings::SetPaperLength(int native) {
  if (paperSize_ == TBXPaperSize::Custom) {
    paperLength_ = native;
  }
}

void TPrinterSettings::TakeLoadedPaper(TBXPaperSize size, TBXOrientation orientation) {
  // Skips the Supports test, so a loaded report keeps its paper even where the printer cannot feed
  // it.
  paperSize_ = size;
  orientation_ = orientation;
}

}  // namespace report
