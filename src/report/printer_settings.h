#pragma once
// The printer settings of one page store: what the report wants of the
// printer (paper, orientation, copies, duplex, paper source) and what the
// printer tells about itself (resolution, unprintable margins, physical
// sheet, supported papers). Read from the bound printer, changed through
// setters that keep to what the printer can do, and written back into the
// printer when a document begins.

#include <array>
#include <string>

#include "report/page.h"
#include "report/paper_size.h"

namespace ui {
class Printer;
}

namespace report {

// Paper sources ("output bins") in their order of search.
enum class TBXBin {
  First, Upper, Lower, Middle, Manual, Envelope, EnvManual, Auto, Tractor, SmallFormat,
  LargeFormat, LargeCapacity, Cassette, Last
};
// The platform source code of a bin.
int BinCode(TBXBin bin);

class TPrinterSettings {
 public:
  // Bound to `printer` (may be null: then nothing is read or written).
  explicit TPrinterSettings(ui::Printer* printer);

  // Fills every field from the bound printer, when it has one.
  void ReadFromPrinter();
  // Writes paper, duplex, copies, source and orientation into the printer,
  // each as far as the printer supports it.
  void ApplyToPrinter() const;

  const std::string& DeviceName() const { return deviceName_; }
  int Copies() const { return copies_; }
  bool Duplex() const { return duplex_; }
  TBXBin OutputBin() const { return outputBin_; }
  TBXPaperSize PaperSize() const { return paperSize_; }
  TBXOrientation Orientation() const { return orientation_; }
  // The printer's sheet, portrait, in native units (0 when unknown).
  int PaperWidth() const { return paperWidth_; }
  int PaperLength() const { return paperLength_; }
  // The unprintable left and top margins in native units.
  int LeftOffset() const { return leftOffset_; }
  int TopOffset() const { return topOffset_; }
  int PixelsPerInchX() const { return pixelsPerInchX_; }
  int PixelsPerInchY() const { return pixelsPerInchY_; }
  bool Supports(TBXPaperSize size) const { return supported_[static_cast<int>(size)]; }

  // Stored only when the printer supports the field.
  void SetCopies(int copies);
  void SetDuplex(bool duplex);
  void SetOutputBin(TBXBin bin);
  void SetOrientation(TBXOrientation orientation) { orientation_ = orientation; }
  // Stored only when the printer feeds the size; Default is always taken.
  void SetPaperSize(TBXPaperSize size);
  // Stored only while the paper is Custom.
  void SetPaperWidth(int native);
  void SetPaperLength(int native);

  // The paper of a loaded report: what its pages show, whatever the printer.
  void TakeLoadedPaper(TBXPaperSize size, TBXOrientation orientation);

 private:
  ui::Printer* printer_;
  std::string deviceName_;
  int copies_ = 1;
  bool duplex_ = false;
  TBXBin outputBin_ = TBXBin::First;
  TBXPaperSize paperSize_ = TBXPaperSize::A4;
  TBXOrientation orientation_ = TBXOrientation::poPortrait;
  int paperWidth_ = 0;
  int paperLength_ = 0;
  int leftOffset_ = 0;
  int topOffset_ = 0;
  int pixelsPerInchX_ = 0;
  int pixelsPerInchY_ = 0;
  std::array<bool, kPaperSizeCount> supported_{};
};

}  // namespace report
