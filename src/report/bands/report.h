#pragma once
// TBXReport: a page description plus a list of bands, and the engine that
// runs them onto a page store. A run asks the report's owner for one detail
// row after another (OnNeedData, or a data set), places each band below the
// last, breaks to a new column or page when a band no longer fits above the
// bottom margin and the page footers, puts bands marked AlignToBottom at the
// foot of the page, and lets window messages run before each row so that an
// open preview stays usable (and can cancel the run by closing).
//
// Entry points: StartPreview (the run into a screen store shown by a
// preview window), StartPrint (the run straight to the printer with a
// progress window) and ShowPrinterSetup (the print dialog for the report's
// printer settings).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "report/bands/band.h"
#include "report/controls/control_host.h"
#include "report/controls/frame.h"
#include "report/controls/printable.h"
#include "report/page.h"
#include "report/printer_settings.h"
#include "ui/font.h"

namespace ui {
class RecordingCanvas;
}

namespace report {

class TBXExportFilter;
class TBXPrinter;
enum class TBXDestination;

struct TBXReportOptions {
  bool FirstPageHeader = true;
  bool LastPageFooter = true;
  // Pages of the preview stored compressed.
  bool Compression = false;
};

// The report's wishes of the printer, handed to each page store it runs on.
struct TBXReportPrinterSettings {
  int Copies = 1;
  bool Duplex = false;
  // The pages to print; 0: no limit.
  int FirstPage = 0;
  int LastPage = 0;
  TBXBin OutputBin = TBXBin::First;
  // -1: the default printer.
  int PrinterIndex = -1;
};

// The records a data-set driven report walks through.
class TBXDataSet {
 public:
  virtual ~TBXDataSet() = default;
  virtual void First() = 0;
  virtual void Next() = 0;
  virtual bool Eof() const = 0;
  // Nothing when the data set cannot tell (progress then counts 1 record).
  virtual std::optional<int> RecordCount() const { return std::nullopt; }
};

class TBXReport : public TBXControlHost, public TBXControlParent {
 public:
  TBXReport();
  ~TBXReport();
  TBXReport(const TBXReport&) = delete;
  TBXReport& operator=(const TBXReport&) = delete;

  // ---- Properties --------------------------------------------------------------------

  std::string Name;
  TBXPage Page;
  TBXReportOptions Options;
  TBXReportPrinterSettings PrinterSettings;
  TBXFrame Frame;
  // With neither OnNeedData nor rows in the data set, title, one empty
  // detail and summary still print.
  bool PrintIfEmpty = false;
  // The print job's title.
  std::string ReportTitle;
  bool ShowProgress = true;
  std::vector<std::string> Description;
  TBXDataSet* DataSet = nullptr;
  int Tag = 0;

  const ui::Font& Font() const { return font_; }
  void SetFont(const ui::Font& font);
  TBXUnit Units() const { return units_; }
  // The units of the page, every band and every control.
  void SetUnits(TBXUnit units);
  int Zoom() const { return zoom_; }
  // 1 to 300; other values are ignored.
  void SetZoom(int zoom);

  // ---- Events ----------------------------------------------------------------------------

  std::function<void(TBXReport& sender, bool& printReport)> BeforePrint;
  // Sets moreData to false when there is no further detail row.
  std::function<void(TBXReport& sender, bool& moreData)> OnNeedData;
  std::function<void(TBXReport& sender)> OnStartPage;
  std::function<void(TBXReport& sender)> OnEndPage;
  std::function<void(TBXReport& sender)> AfterPrint;
  std::function<void(TBXReport& sender)> AfterPreview;
  // Shows the pages in place of the standard preview window; the report's
  // PageStore() is the store to show.
  std::function<void(TBXReport& sender)> OnPreview;

  // ---- Bands ------------------------------------------------------------------------------

  TBXBand& AddBand(std::unique_ptr<TBXBand> band);
  TBXBand& AddBand(TBXBandType type);
  const std::vector<std::unique_ptr<TBXBand>>& Bands() const { return bands_; }
  // The first band of that role, or null.
  TBXBand* FindBand(TBXBandType type) const;
  bool HasBand(TBXBandType type) const { return FindBand(type) != nullptr; }
  // Creates or frees the band of that role.
  void SetHasBand(TBXBandType type, bool has);
  // The child band that continues `band`, or null.
  TBXBand* ChildOf(const TBXBand& band) const;
  // Sets every band's width: the width between the margins, or one column.
  void LayoutBands();

  // Controls placed on the report itself print on every page, last.
  template <typename Control>
  Control& Add() {
    auto control = std::make_unique<Control>();
    Control& added = *control;
    AddControl(std::move(control));
    return added;
  }
  void AddControl(std::unique_ptr<TBXPrintable> control);
  const std::vector<std::unique_ptr<TBXPrintable>>& Controls() const { return controls_; }

  // ---- Entry points ------------------------------------------------------------------------

  // Runs the report into a new screen store shown by the preview (OnPreview
  // or the standard preview window) and returns when the preview closes.
  void StartPreview();
  // Runs the report straight to the printer with a progress window.
  void StartPrint();
  // The print dialog on the report's printer settings; Tag tells 0 for OK,
  // 1 for Cancel.
  void ShowPrinterSetup();
  // One run into `store` (a store whose document has not begun). Does
  // nothing while a run is going.
  void Run(const std::shared_ptr<TBXPrinter>& store);
  // The export run: every label line goes to `filter` instead of a page.
  void ExportRun(TBXExportFilter& filter);

  // ---- Run state --------------------------------------------------------------------------

  bool Idle() const { return idle_; }
  // The store of the last run or preview; null when none.
  const std::shared_ptr<TBXPrinter>& PageStore() const { return store_; }
  int PageNumber() const { return pageNumber_; }
  int CurrentColumn() const { return column_; }
  long double CurrentX() const { return currentX_; }
  long double CurrentY() const { return currentY_; }
  int DetailNumber() const { return detailNumber_; }
  // Paper length below the current position, less the bottom margin and the
  // page footers, rounded; 0 while idle.
  int SpaceLeft() const;

  // Text metrics of every character |height| / 2 wide, for exact layout in
  // tests; the stores this report makes record their pages so as well.
  void SetFixedTextMetrics(bool fixed);

  // ---- As host and parent of its controls -------------------------------------------------

  int FontPointSize() const override { return font_.Size(); }
  TBXPrinter* Store() const override;
  ui::Canvas& MeasureCanvas() const override;
  int ReportZoom() const override { return zoom_; }
  const ui::Font& ReportFont() const override { return font_; }
  TBXExportFilter* ExportFilter() const override { return exportFilter_; }
  TBXControlHost* Host() const override { return const_cast<TBXReport*>(this); }
  long double ClientWidth() const override;
  const ui::Font& ParentFont() const override { return font_; }

  // Grows `band` by h while it prints (asked by a stretching label).
  TBXStretch StretchBand(TBXBand& band, long double h);

 private:
  std::shared_ptr<TBXPrinter> MakeStore(TBXDestination destination) const;
  void AttachActions(TBXPrinter& store);
  // Every control of every band, then those on the report itself.
  void ForEachControl(const std::function<void(TBXPrintable&)>& visit);

  // report_run.cpp
  void RunSteps(TBXPrinter& store);
  void CopySettingsToStore(TBXPrinter& store) const;
  long double PageFooterHeight() const;
  void RunDataController();
  void PrintControllerBand(TBXBand* band);
  void SpaceCheck(TBXBand& band);
  void PrintAligned(TBXBand& band);
  void PrintBand(TBXBand& band);
  void NewColumnOrPage();
  void ForcedNewColumn();
  void ForcedNewPage();
  void NewPage();
  void EndPage();
  void LetMessagesRun() const;
  bool Cancelled() const;
  ui::Rect BandDeviceRect(const TBXBand& band) const;
  void FillBandColor(const TBXBand& band, long double top, long double height) const;
  int PaperLength() const;

  std::vector<std::unique_ptr<TBXBand>> bands_;
  std::vector<std::unique_ptr<TBXPrintable>> controls_;
  ui::Font font_;
  TBXUnit units_;
  int zoom_ = 100;
  bool fixedTextMetrics_ = false;
  mutable std::unique_ptr<ui::RecordingCanvas> measureCanvas_;

  // Run state.
  bool idle_ = true;
  bool finished_ = false;
  bool printerChosen_ = false;
  long double currentX_ = 0;
  long double currentY_ = 0;
  long double columnTop_ = 0;
  int column_ = 1;
  int pageNumber_ = 0;
  long double pageFooterHeight_ = 0;
  TBXBand* detailBand_ = nullptr;
  TBXBand* titleBand_ = nullptr;
  TBXBand* summaryBand_ = nullptr;
  int detailNumber_ = 0;
  bool forcedColumnSeen_ = false;
  bool forcedPageSeen_ = false;
  std::shared_ptr<TBXPrinter> store_;
  TBXPrinter* running_ = nullptr;  // the store of the run going on
  TBXExportFilter* exportFilter_ = nullptr;
};

}  // namespace report
