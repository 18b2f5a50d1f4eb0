#pragma once
// TBXStandardPreview: the window that shows a report's pages while and
// after the report runs. A toolbar to zoom (fit, 100 %, page width), to
// page, for printer setup, print, save and load, and to close; the page
// view; a status line with the page and the run's progress. Closing the
// window lets its page store go, which cancels a report still running.
//
// ShowStandardPreview is the one way the report engine opens it.

#include <QWidget>
#include <memory>
#include <string>

class QButtonGroup;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace report {

class TBXPreview;
class TBXPrinter;
enum class PreviewGlyph;

// Texts of the window, in the system's own words.
inline constexpr const char* kPreviewWorking = "Working...";
inline constexpr const char* kFileDoesNotExist = "File does not exist";
inline constexpr const char* kReportFileName = "Bandix file";

class TBXStandardPreview : public QWidget {
 public:
  // The window for `store`, maximised, captioned with the store's title, at
  // page width; not shown yet. It deletes itself when closed.
  explicit TBXStandardPreview(std::shared_ptr<TBXPrinter> store, QWidget* parent = nullptr);
  ~TBXStandardPreview() override;

  // ---- Parts ---------------------------------------------------------------

  TBXPreview& Preview() { return *preview_; }
  QLabel& Status() { return *status_; }
  QProgressBar& ProgressBar() { return *progress_; }

  // ---- Operations (the toolbar's buttons) -------------------------------------

  void ZoomToFitClick();
  void ZoomTo100Click();
  void ZoomToWidthClick();
  void FirstPageClick();
  void PrevPageClick();
  void NextPageClick();
  void LastPageClick();
  void PrintSetupClick();
  void PrintClick();
  void SaveClick();
  void LoadClick();

  // "Page 1 of 3"; "Working..." until the store has a page.
  void UpdateStatus();
  // The save dialog's filter: the report file, then every export choice.
  static std::string SaveFilter();

 protected:
  // Keys reach the window before its controls.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* MakeToolbar();
  QWidget* MakeStatusPanel();
  QToolButton* MakeButton(QWidget* toolbar, const char* name, PreviewGlyph glyph, int x, const char* hint,
                          void (TBXStandardPreview::*click)());
  // Runs a button's operation; an error is shown by the default error report.
  void RunGuarded(void (TBXStandardPreview::*operation)());
  void GoTo(int page);
  void ProgressUpdate(int percent);
  // Presses the zoom button of the view's zoom mode.
  void ShowZoomMode();
  bool HandleKey(int key, Qt::KeyboardModifiers modifiers);

  TBXPreview* preview_ = nullptr;
  QButtonGroup* zoomGroup_ = nullptr;
  QToolButton* zoomToFit_ = nullptr;
  QToolButton* zoomTo100_ = nullptr;
  QToolButton* zoomToWidth_ = nullptr;
  QPushButton* exit_ = nullptr;
  QLabel* status_ = nullptr;
  QProgressBar* progress_ = nullptr;
};

// Creates the standard preview window for `store` and shows it without
// waiting; the window keeps the store until it is closed.
TBXStandardPreview* ShowStandardPreview(std::shared_ptr<TBXPrinter> store);

}  // namespace report
