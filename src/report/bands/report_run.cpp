// The run of a report: pages, bands in their places, the data controller.

#include <QCoreApplication>

#include "base/rounding.h"
#include "report/bands/report.h"
#include "report/bx_printer.h"
#include "report/export_filter.h"

namespace report {
namespace {

// Forced breaks and the space check leave these bands alone: they belong to
// the page, not to the flow of rows.
bool IsPageBand(TBXBandType type) {
  return type == TBXBandType::rbTitle || type == TBXBandType::rbPageHeader ||
         type == TBXBandType::rbPageFooter || type == TBXBandType::rbOverlay;
}

long double Round(long double value) { return static_cast<long double>(base::RoundHalfEven<int>(value)); }

}  // namespace

// Starts only when the report is idle and a store is given, and otherwise returns silently.
// BeforePrint may veto the run through printReport. On a veto, or a throw from the handler, the
// report is idle again, so a later Run can start.
void TBXReport::Run(const std::shared_ptr<TBXPrinter>& store) {
  if (!idle_ || store == nullptr) {
    return;
  }
  idle_ = false;
  finished_ = false;
  forcedColumnSeen_ = false;
  forcedPageSeen_ = false;
  store_ = store;
  bool printReport = true;
  try {
    if (BeforePrint) {
      BeforePrint(*this, printReport);
    }
  } catch (...) {
    idle_ = true;
    throw;
  }
  if (!printReport) {
    idle_ = true;
    return;
  }
  RunSteps(*store);
}

void TBXReport::RunSteps(TBXPrinter& store) {
  const TBXUnit units = units_;
  SetUnits(TBXUnit::Native);
  running_ = &store;
  bool begun = false;
  // Whatever happens, the document is closed, the controls leave the run,
  // the units come back and the report is idle again.
  const auto close = [&] {
    SetUnits(units);
    ForEachControl([](TBXPrintable& control) { control.EndOfRun(); });
    // begun is set only after BeginDoc has returned, so a refused BeginDoc or a cancelled file
    // question ends no document. A cancelled run is aborted rather than ended.
    if (begun) {
      if (store.Cancelled()) {
        store.AbortDoc();
      } else {
        store.EndDoc();
      }
    }
    running_ = nullptr;
    idle_ = true;
  };
  try {
    CopySettingsToStore(store);
    // A run on a printer store of its own asks here where a PDF goes; the
    // print entry point has asked before the progress window showed.
    if (!printerChosen_ && !store.ChooseOutputFile()) {
      close();
      return;
    }
    store.BeginDoc();
    begun = true;
    if (exportFilter_ != nullptr) {
      exportFilter_->Start(base::RoundHalfEven<int>(Page.NativeValue(TBXPage::kWidth)),
                           base::RoundHalfEven<int>(Page.NativeValue(TBXPage::kLength)), font_);
    }
    // At 0, the EndPage inside the first NewPage returns at once, so nothing is printed before
    // page 1 exists.
    pageNumber_ = 0;
    column_ = 1;
    LayoutBands();
    pageFooterHeight_ = PageFooterHeight();
    currentX_ = Round(Page.NativeValue(TBXPage::kLeftMargin));
    detailBand_ = FindBand(TBXBandType::rbDetail);
    titleBand_ = FindBand(TBXBandType::rbTitle);
    summaryBand_ = FindBand(TBXBandType::rbSummary);
    ForEachControl([&store](TBXPrintable& control) { control.PrepareForRun(&store); });
    NewPage();
    RunDataController();
    currentX_ = Page.NativeValue(TBXPage::kLeftMargin);
    // Set before the last EndPage, which then prints a page footer only when
    // Options.LastPageFooter asks for it.
    finished_ = true;
    // A cancelled run skips the last EndPage, and close then aborts the document.
    if (!store.Cancelled()) {
      EndPage();
    }
    if (exportFilter_ != nullptr) {
      exportFilter_->Finish();
    }
  } catch (...) {
    try {
      close();
    } catch (...) {
      // The first error is the one the user needs to see.
    }
    throw;
  }
  close();
}

void TBXReport::CopySettingsToStore(TBXPrinter& store) const {
  // Runs only when no printer was chosen before the run, so PrinterSettings.PrinterIndex does not
  // replace a chosen one.
  if (!printerChosen_) {
    store.SelectPrinter(PrinterSettings.PrinterIndex);
  }
  const TBXPaperSize paper = Page.PaperSize();
  store.SetPaperSize(paper);
  if (paper == TBXPaperSize::Custom) {
    // The store keeps the sheet upright; the orientation turns it.
    const bool landscape = Page.Orientation() == TBXOrientation::poLandscape;
    // Example: a custom landscape page of width 2970 and length 2100 reaches the store as width
    // 2100 and length 2970.
    const long double width = Page.NativeValue(landscape ? TBXPage::kLength : TBXPage::kWidth);
    const long double length = Page.NativeValue(landscape ? TBXPage::kWidth : TBXPage::kLength);
    store.SetPaperWidth(base::RoundHalfEven<int>(width));
    store.SetPaperLength(base::RoundHalfEven<int>(length));
  }
  store.SetOrientation(Page.Orientation());
  store.SetCopies(PrinterSettings.Copies);
  store.Settings().SetDuplex(PrinterSettings.Duplex);
  store.SetOutputBin(PrinterSettings.OutputBin);
  store.FirstPage = PrinterSettings.FirstPage;
  store.LastPage = PrinterSettings.LastPage;
  store.SetTitle(ReportTitle);
  store.Compression = Options.Compression;
}

long double TBXReport::PageFooterHeight() const {
  long double height = 0;
  // Each enabled page footer counts with its chain of child bands. The walk stops at a band
  // without a child, or when the chain comes back to the footer itself.
  for (const auto& band : bands_) {
    if (band->BandType == TBXBandType::rbPageFooter && band->Enabled) {
      height += band->NativeHeight();
      for (const TBXBand* child = ChildOf(*band); child != nullptr && child != band.get(); child = ChildOf(*child)) {
        height += child->NativeHeight();
      }
    }
  }
  return height;
}

void TBXReport::LetMessagesRun() const {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::processEvents();
  }
}

bool TBXReport::Cancelled() const { return running_ == nullptr || running_->Cancelled(); }

// ---- Data controller ---------------------------------------------------------------

void TBXReport::RunDataController() {
  // Rows come from DataSet, walked from First to Eof, or from OnNeedData, which sets moreData. A
  // run with no source, or with no first row, is empty: the title, one detail and the summary
  // print only with PrintIfEmpty.
  bool moreData = true;
  if (DataSet != nullptr) {
    DataSet->First();
    moreData = !DataSet->Eof();
  } else if (OnNeedData) {
    OnNeedData(*this, moreData);
  }
  detailNumber_ = 0;
  const bool emptyRun = (DataSet == nullptr && !OnNeedData) || !moreData;
  if (emptyRun) {
    // OnNeedData that has no row prints nothing at all, whatever
    // PrintIfEmpty says.
    if (PrintIfEmpty && (DataSet != nullptr || !OnNeedData)) {
      PrintControllerBand(titleBand_);
      PrintControllerBand(detailBand_);
      PrintControllerBand(summaryBand_);
    }
    return;
  }
  LetMessagesRun();
  if (Cancelled()) {
    return;
  }
  PrintControllerBand(titleBand_);
  // Later pages and columns get the column header from NewColumnOrPage, including a page 2 that
  // the title may already have begun.
  if (pageNumber_ == 1) {
    PrintControllerBand(FindBand(TBXBandType::rbColumnHeader));
  }
  // An unknown record count is reckoned as 1, giving 100 from the first row on (the store clamps
  // higher values). The product is formed in 64 bits; row 1 of 3 gives 33.
  const int recordCount = DataSet != nullptr ? DataSet->RecordCount().value_or(1) : 0;
  while (moreData) {
    LetMessagesRun();
    if (Cancelled()) {
      return;
    }
    ++detailNumber_;
    PrintControllerBand(detailBand_);
    if (DataSet != nullptr) {
      DataSet->Next();
      moreData = !DataSet->Eof();
      running_->SetProgress(recordCount > 0 ? static_cast<int>(int64_t{detailNumber_} * 100 / recordCount) : 100);
    } else {
      // Cleared before each call, so a handler that leaves it alone ends the rows.
      moreData = false;
      OnNeedData(*this, moreData);
    }
  }
  PrintControllerBand(summaryBand_);
}

void TBXReport::PrintControllerBand(TBXBand* band) {
  if (band != nullptr) {
    SpaceCheck(*band);
    PrintAligned(*band);
  }
}

// ---- Placing bands -----------------------------------------------------------------

void TBXReport::SpaceCheck(TBXBand& band) {
  // Page footers never cause a break, and a band with ForceNewPage leaves its break to PrintBand.
  // The height is rounded first: with 150 left, a band of 150.4 fits and one of 150.6 moves on.
  if (band.BandType == TBXBandType::rbPageFooter) {
    return;
  }
  if (SpaceLeft() < base::RoundHalfEven<int>(band.NativeHeight()) && !band.ForceNewPage) {
    NewColumnOrPage();
  }
}

void TBXReport::PrintAligned(TBXBand& band) {
  // The band then ends where the footer area starts. Example: length 2970, bottom margin 100, band
  // 200 and footers 150 give a top of 2520.
  if (band.AlignToBottom) {
    currentY_ = Round(PaperLength() - Page.NativeValue(TBXPage::kBottomMargin) - band.NativeHeight() -
                      pageFooterHeight_);
  }
  PrintBand(band);
}

ui::Rect TBXReport::BandDeviceRect(const TBXBand& band) const {
  // The bottom edge is PrintHeight - 1, so the rectangle ends on the band's last unit and not on
  // the next band's top.
  return {running_->DeviceX(currentX_), running_->DeviceY(currentY_),
          running_->DeviceX(currentX_ + band.NativeWidth()),
          running_->DeviceY(currentY_ + band.PrintHeight - 1)};
}

void TBXReport::FillBandColor(const TBXBand& band, long double top, long double height) const {
  ui::Canvas* canvas = running_->PageCanvas();
  if (canvas == nullptr || exportFilter_ != nullptr) {
    return;
  }
  canvas->SetBrush({band.Color, ui::BrushStyle::Solid});
  canvas->FillRect({running_->DeviceX(currentX_), running_->DeviceY(top),
                    running_->DeviceX(currentX_ + band.NativeWidth()), running_->DeviceY(top + height)});
}

void TBXReport::PrintBand(TBXBand& band) {
  bool printBand = band.Enabled;
  // BeforePrint runs only for enabled bands and may clear printBand. AfterPrint runs in every case
  // and learns whether the band printed.
  if (band.Enabled && band.BeforePrint) {
    band.BeforePrint(band, printBand);
  }
  if (printBand) {
    if (!IsPageBand(band.BandType)) {
      if (band.ForceNewPage) {
        ForcedNewPage();
      } else if (band.ForceNewColumn) {
        ForcedNewColumn();
      }
    }
    // Reset to the design height each time the band prints. StretchBand is what enlarges it.
    band.PrintHeight = band.NativeHeight();
    band.DeviceRect = BandDeviceRect(band);
    if (ui::Canvas* canvas = running_->PageCanvas(); canvas != nullptr && exportFilter_ == nullptr) {
      canvas->SetBrush({band.Color, ui::BrushStyle::Solid});
      canvas->FillRect(band.DeviceRect);
    }
    band.StretchOffset = 0;
    band.Printing = true;
    // Printing is true only while the controls render, and it is reset on a throw too. Each
    // control reads StretchOffset anew when it is placed.
    try {
      for (const auto& control : band.Controls()) {
        if (control->Enabled) {
          control->RenderOnPage(currentX_, currentY_ + band.StretchOffset);
        }
      }
    } catch (...) {
      band.Printing = false;
      throw;
    }
    band.Printing = false;
    if (ui::Canvas* canvas = running_->PageCanvas(); canvas != nullptr && band.Frame.Present()) {
      band.Frame.Draw(*canvas, band.DeviceRect, running_->HorizontalFactor(), running_->VerticalFactor());
    }
    currentY_ += Round(band.PrintHeight);
  }
  if (band.AfterPrint) {
    band.AfterPrint(band, printBand);
  }
  if (TBXBand* child = ChildOf(band)) {
    // A page footer's child takes the footer type for its own placement, so it gets no space check
    // and no forced break. It turns back into a child afterwards, also on a throw. The child
    // prints whether or not its parent did.
    const bool footer = band.BandType == TBXBandType::rbPageFooter;
    if (footer) {
      child->BandType = TBXBandType::rbPageFooter;
    }
    try {
      SpaceCheck(*child);
      PrintAligned(*child);
    } catch (...) {
      child->BandType = TBXBandType::rbChild;
      throw;
    }
    child->BandType = TBXBandType::rbChild;
  }
}

// h is the extra height. If the grown band no longer fits, the part printed so far keeps its
// frame. The band then moves to a new column or page with height h, and the result carries the x
// shift, the new top and true. Example: 100 left, PrintHeight 80 and h 40 give 120, so the band
// breaks.
TBXStretch TBXReport::StretchBand(TBXBand& band, long double h) {
  ui::Canvas* canvas = running_->PageCanvas();
  if (SpaceLeft() < base::RoundHalfEven<int>(band.PrintHeight + h) && canvas != nullptr && band.Frame.Present()) {
    // The part printed so far keeps its frame on this page.
    band.Frame.Draw(*canvas, band.DeviceRect, running_->HorizontalFactor(), running_->VerticalFactor());
  }
  const long double previousBottom = currentY_ + band.PrintHeight;
  band.PrintHeight += h;
  band.DeviceRect = BandDeviceRect(band);
  TBXStretch stretch;
  if (SpaceLeft() < base::RoundHalfEven<int>(band.PrintHeight)) {
    const long double oldX = currentX_;
    NewColumnOrPage();
    band.PrintHeight = h;
    band.DeviceRect = BandDeviceRect(band);
    stretch = {currentX_ - oldX, currentY_, true};
    FillBandColor(band, currentY_, h);
  } else {
    FillBandColor(band, previousBottom, h);
  }
  return stretch;
}

// ---- Columns and pages ---------------------------------------------------------------

void TBXReport::NewColumnOrPage() {
  // After the last column a new page starts at the left margin. Otherwise the next column sits one
  // detail width plus the column space to the right, at columnTop_. Example: margin 100, width 900
  // and space 50 put column 2 at 1050.
  if (column_ >= Page.Columns()) {
    column_ = 1;
    currentX_ = Round(Page.NativeValue(TBXPage::kLeftMargin));
    NewPage();
  } else {
    const long double detailWidth = detailBand_ != nullptr ? detailBand_->NativeWidth() : 0;
    currentX_ += Round(detailWidth + Page.NativeValue(TBXPage::kColumnSpace));
    currentY_ = columnTop_;
    ++column_;
  }
  if (TBXBand* header = FindBand(TBXBandType::rbColumnHeader)) {
    PrintBand(*header);
  }
}

void TBXReport::ForcedNewColumn() {
  if (idle_) {
    return;
  }
  // The first forced column break at page 1, column 1 is ignored once per run, so a leading break
  // leaves no empty first column.
  if (pageNumber_ == 1 && column_ == 1 && !forcedColumnSeen_) {
    forcedColumnSeen_ = true;
    return;
  }
  NewColumnOrPage();
}

void TBXReport::ForcedNewPage() {
  if (idle_) {
    return;
  }
  // The same holds once for page 1. Later breaks step through the remaining columns to a new page:
  // with 3 columns, a break in column 2 goes to column 3 and then to a page.
  if (pageNumber_ == 1 && !forcedPageSeen_) {
    forcedPageSeen_ = true;
    return;
  }
  do {
    NewColumnOrPage();
  } while (column_ != 1);
}

void TBXReport::NewPage() {
  EndPage();
  ++pageNumber_;
  if (exportFilter_ == nullptr || pageNumber_ == 1) {
    running_->NewPage();
  }
  if (exportFilter_ != nullptr) {
    exportFilter_->NewPage();
  }
  currentY_ = Round(Page.NativeValue(TBXPage::kTopMargin));
  if (OnStartPage) {
    OnStartPage(*this);
  }
  if (pageNumber_ > 1 || Options.FirstPageHeader) {
    if (TBXBand* header = FindBand(TBXBandType::rbPageHeader)) {
      PrintBand(*header);
    }
  }
  // Columns restart below the page header, and on page 1 below the title too.
  columnTop_ = currentY_;
  if (pageNumber_ == 1 && titleBand_ != nullptr) {
    columnTop_ += titleBand_->NativeHeight();
  }
}

void TBXReport::EndPage() {
  if (pageNumber_ == 0) {
    return;
  }
  if (OnEndPage) {
    OnEndPage(*this);
  }
  // The footer's top is fixed: the page length less the bottom margin and the footer height.
  currentY_ = Round(Page.NativeValue(TBXPage::kLength) - Page.NativeValue(TBXPage::kBottomMargin) - pageFooterHeight_);
  if (TBXBand* footer = FindBand(TBXBandType::rbPageFooter); footer != nullptr && (!finished_ || Options.LastPageFooter)) {
    PrintBand(*footer);
  }
  for (const auto& control : controls_) {
    if (control->Enabled) {
      control->RenderOnPage(0, 0);
    }
  }
  if (ui::Canvas* canvas = running_->PageCanvas(); canvas != nullptr && Frame.Present() && exportFilter_ == nullptr) {
    const NativeRect area = Page.PrintableArea();
    Frame.Draw(*canvas,
               {running_->DeviceX(area.left), running_->DeviceY(area.top), running_->DeviceX(area.right),
                running_->DeviceY(area.bottom)},
               running_->HorizontalFactor(), running_->VerticalFactor());
  }
  if (exportFilter_ != nullptr) {
    exportFilter_->EndPage();
  }
}

}  // namespace report
