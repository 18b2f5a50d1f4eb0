/*
 * Builds the preview window: a toolbar of hand-placed glyph buttons, the TBXPreview page view
 * taking all spare height, and a status strip. Each button runs a public *Click operation through
 * RunGuarded, and operations that need the TBXPrinter store ask the view for it at call time and
 * do nothing without one. The view reports back through two callbacks: an available page refreshes
 * the zoom buttons and the status, and percentages drive the progress bar. An event filter maps
 * the paging keys and Escape to the same operations.
 */
#include "report/preview/standard_preview.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "report/bx_printer.h"
#include "report/report_file.h"
#include "report/preview/export_choices.h"
#include "report/preview/preview_glyphs.h"
#include "report/preview/preview_view.h"
#include "ui/error_report.h"
#include "ui/file_dialog.h"
#include "ui/font.h"
#include "ui/message_box.h"

namespace report {
namespace {

constexpr int kToolbarHeight = 33;
constexpr int kButtonSize = 25;
constexpr int kButtonTop = 4;
constexpr int kStatusHeight = 19;
constexpr int kStatusPanelWidth = 128;
constexpr int kProgressWidth = 100;

// Builds one "text|pattern" pair of the dialog filter; with kReportFileExtension "BXP" and
// separator "" it yields kReportFileName followed by "(*.BXP)|*.BXP".
std::string ReportFileEntry(const char* separator) {
  return std::string(kReportFileName) + separator + "(*." + kReportFileExtension + ")|*." + kReportFileExtension;
}

}  // namespace

TBXStandardPreview::TBXStandardPreview(std::shared_ptr<TBXPrinter> store, QWidget* parent) : QWidget(parent) {
  // The window is deleted once a close is accepted, so nothing else has to own it.
  setAttribute(Qt::WA_DeleteOnClose);
  QFont font(QString::fromStdString(ui::ResolveFontFamily("MS Sans Serif")));
  font.setPixelSize(11);
  setFont(font);
  resize(571, 472);
  setWindowState(Qt::WindowMaximized);
  setWindowTitle(QString::fromStdString(store ? store->Title() : std::string()));

  preview_ = new TBXPreview(this);
  preview_->setObjectName("BXPreview");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(MakeToolbar());
  // Stretch 1 gives the view all the height that the fixed-height toolbar and status strip leave.
  layout->addWidget(preview_, 1);
  layout->addWidget(MakeStatusPanel());

  // Both callbacks are in place before Bind, so the window already listens when the store is
  // attached.
  preview_->OnPageAvailable = [this](int) {
    ShowZoomMode();
    UpdateStatus();
  };
  preview_->OnProgressUpdate = [this](int percent) { ProgressUpdate(percent); };
  preview_->Bind(std::move(store));
  // Button and view enter page-width mode together, so the checked button matches the starting
  // zoom.
  zoomToWidth_->setChecked(true);
  preview_->ZoomToWidth();

  // The filter covers the window and the children that exist now; widgets created later are not
  // filtered.
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) {
    child->installEventFilter(this);
  }
}

TBXStandardPreview::~TBXStandardPreview() = default;

QToolButton* TBXStandardPreview::MakeButton(QWidget* toolbar, const char* name, PreviewGlyph glyph, int x,
                                            const char* hint, void (TBXStandardPreview::*click)()) {
  auto* button = new QToolButton(toolbar);
  button->setObjectName(name);
  button->setGeometry(x, kButtonTop, kButtonSize, kButtonSize);
  button->setIcon(PreviewGlyphIcon(glyph));
  button->setIconSize(QSize(16, 16));
  button->setToolTip(hint);
  button->setFocusPolicy(Qt::NoFocus);
  // The member pointer is called through RunGuarded, so an exception from an operation is reported
  // instead of leaving the Qt signal call.
  connect(button, &QToolButton::clicked, this, [this, click] { RunGuarded(click); });
  return button;
}

QWidget* TBXStandardPreview::MakeToolbar() {
  auto* toolbar = new QWidget(this);
  toolbar->setObjectName("Toolbar");
  toolbar->setFixedHeight(kToolbarHeight);
  using P = TBXStandardPreview;
  // Buttons are 25 wide and touch within a group, and groups sit 5 apart: the zoom group ends at
  // 54 + 25 = 79 and paging starts at 84.
  zoomToFit_ = MakeButton(toolbar, "ZoomToFit", PreviewGlyph::ZoomToFit, 4, "Zoom to fit", &P::ZoomToFitClick);
  zoomTo100_ =
      MakeButton(toolbar, "ZoomTo100", PreviewGlyph::ZoomTo100, 29, "Zoom to 100%", &P::ZoomTo100Click);
  zoomToWidth_ =
      MakeButton(toolbar, "ZoomToWidth", PreviewGlyph::ZoomToWidth, 54, "Zoom to page width", &P::ZoomToWidthClick);
  // The exclusive group keeps at most one zoom button checked; the paging and file buttons are not
  // checkable.
  zoomGroup_ = new QButtonGroup(this);
  zoomGroup_->setExclusive(true);
  for (QToolButton* button : {zoomToFit_, zoomTo100_, zoomToWidth_}) {
    button->setCheckable(true);
    zoomGroup_->addButton(button);
  }
  MakeButton(toolbar, "FirstPage", PreviewGlyph::FirstPage, 84, "First Page", &P::FirstPageClick);
  MakeButton(toolbar, "PrevPage", PreviewGlyph::PrevPage, 109, "Previous page", &P::PrevPageClick);
  MakeButton(toolbar, "NextPage", PreviewGlyph::NextPage, 134, "Next page", &P::NextPageClick);
  MakeButton(toolbar, "LastPage", PreviewGlyph::LastPage, 159, "Last page", &P::LastPageClick);
  MakeButton(toolbar, "PrintSetup", PreviewGlyph::PrintSetup, 189, "Printer setup", &P::PrintSetupClick);
  MakeButton(toolbar, "Print", PreviewGlyph::Print, 214, "Print", &P::PrintClick);
  MakeButton(toolbar, "Save", PreviewGlyph::Save, 244, "Save", &P::SaveClick);
  MakeButton(toolbar, "Load", PreviewGlyph::Load, 269, "Load", &P::LoadClick);

  // A wider push button at 300, 6 pixels after the Load button ends at 294; its click runs
  // close(), which passes through closeEvent.
  exit_ = new QPushButton(PreviewGlyphIcon(PreviewGlyph::Exit), "&Close", toolbar);
  exit_->setObjectName("Exit");
  exit_->setGeometry(300, kButtonTop, 75, kButtonSize);
  exit_->setFocusPolicy(Qt::NoFocus);
  connect(exit_, &QPushButton::clicked, this, &QWidget::close);
  return toolbar;
}

QWidget* TBXStandardPreview::MakeStatusPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("StatusPanel");
  panel->setFixedHeight(kStatusHeight);
  auto* right = new QWidget(panel);
  right->setObjectName("Panel1");
  right->setFixedWidth(kStatusPanelWidth);
  status_ = new QLabel(kPreviewWorking, right);
  status_->setObjectName("Status");
  status_->move(2, 3);
  status_->resize(kStatusPanelWidth - 2, kStatusHeight - 3);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  layout->addWidget(right);

  // Kept out of the layout and placed at the panel's left edge over the stretch area; it stays
  // hidden until ProgressUpdate sees a run in progress.
  progress_ = new QProgressBar(panel);
  progress_->setGeometry(2, 2, kProgressWidth, kStatusHeight - 3);
  progress_->setRange(0, 100);
  progress_->setTextVisible(false);
  progress_->setValue(0);
  progress_->hide();
  return panel;
}

// Catches every exception type, so a failed operation leaves the window open and usable.
void TBXStandardPreview::RunGuarded(void (TBXStandardPreview::*operation)()) {
  try {
    (this->*operation)();
  } catch (...) {
    ui::ReportCurrentException();
  }
}

void TBXStandardPreview::UpdateStatus() {
  const std::shared_ptr<TBXPrinter>& store = preview_->Store();
  if (!store || store->PageCount() == 0) {
    status_->setText(kPreviewWorking);
    return;
  }
  status_->setText(QString("Page %1 of %2").arg(preview_->PageNumber()).arg(store->PageCount()));
}

void TBXStandardPreview::ProgressUpdate(int percent) {
  progress_->setValue(percent);
  // Shown only strictly between 0 and 100: 0 before the run and 100 at its end hide the bar, while
  // 37 shows it.
  progress_->setVisible(percent > 0 && percent < 100);
}

void TBXStandardPreview::ShowZoomMode() {
  // Fixed has no button of its own here, so in that mode whichever button is checked stays
  // checked.
  switch (preview_->ZoomMode()) {
    case TBXZoomMode::Fit: zoomToFit_->setChecked(true); break;
    case TBXZoomMode::Width: zoomToWidth_->setChecked(true); break;
    case TBXZoomMode::Fixed: break;
  }
}

void TBXStandardPreview::ZoomToFitClick() {
  zoomToFit_->setChecked(true);
  preview_->ZoomToFit();
}

void TBXStandardPreview::ZoomTo100Click() {
  zoomTo100_->setChecked(true);
  preview_->SetZoom(100);
}

void TBXStandardPreview::ZoomToWidthClick() {
  zoomToWidth_->setChecked(true);
  preview_->ZoomToWidth();
}

// The page goes to the view unchecked, and the status is read back from the view afterwards, so it
// shows the page the view actually took.
void TBXStandardPreview::GoTo(int page) {
  preview_->SetPageNumber(page);
  UpdateStatus();
}

void TBXStandardPreview::FirstPageClick() { GoTo(1); }
void TBXStandardPreview::PrevPageClick() { GoTo(preview_->PageNumber() - 1); }
void TBXStandardPreview::NextPageClick() { GoTo(preview_->PageNumber() + 1); }

void TBXStandardPreview::LastPageClick() {
  if (const auto& store = preview_->Store()) {
    GoTo(store->PageCount());
  }
}

void TBXStandardPreview::PrintSetupClick() {
  if (const auto& store = preview_->Store(); store && store->Actions().printerSetup) {
    store->Actions().printerSetup();
  }
}

void TBXStandardPreview::PrintClick() {
  if (const auto& store = preview_->Store()) {
    store->PrintStoredPages();
  }
}

std::string TBXStandardPreview::SaveFilter() {
  std::string filter = ReportFileEntry("");
  for (const TBXExportChoice& choice : ExportChoices()) {
    filter += "|" + choice.name + " (*." + choice.extension + ")|*." + choice.extension;
  }
  return filter;
}

void TBXStandardPreview::SaveClick() {
  // A copy of the pointer, not a reference, so the store lives for the whole call even if the view
  // lets go of its own share meanwhile.
  const std::shared_ptr<TBXPrinter> store = preview_->Store();
  if (!store) {
    return;
  }
  ui::FileDialogOptions options;
  options.filter = SaveFilter();
  options.defaultExtension = kReportFileExtension;
  options.overwritePrompt = true;
  const std::optional<ui::FileChoice> choice = ui::RunSaveDialog(options);
  if (!choice) {
    return;
  }
  // The dialog's filter index counts from 1 in SaveFilter's order: 1 is the report file and 2 is
  // the first export choice, so index 3 gives export choice 1. For 0 and 1 the unsigned result is
  // meaningless, and the next test catches those first.
  const size_t exportIndex = static_cast<size_t>(choice->filterIndex) - 2;
  // Indices 0 and 1, and any index past the last export choice, save in the report file format.
  if (choice->filterIndex <= 1 || exportIndex >= ExportChoices().size()) {
    store->SaveToFile(choice->fileName);
    return;
  }
  // Without an exportTo action nothing is written and no message appears; the filter object lives
  // only for the length of the exportTo call.
  if (store->Actions().exportTo) {
    const std::unique_ptr<TBXExportFilter> filter = ExportChoices()[exportIndex].make(choice->fileName);
    store->Actions().exportTo(*filter);
  }
}

void TBXStandardPreview::LoadClick() {
  const std::shared_ptr<TBXPrinter> store = preview_->Store();
  if (!store) {
    return;
  }
  ui::FileDialogOptions options;
  options.filter = ReportFileEntry(" ");
  options.defaultExtension = kReportFileExtension;
  const std::optional<ui::FileChoice> choice = ui::RunOpenDialog(options);
  if (!choice) {
    return;
  }
  const QString fileName = QString::fromStdString(choice->fileName);
  // isFile is false for missing paths and for directories alike; both end in the message and leave
  // the store untouched.
  if (!QFileInfo(fileName).isFile()) {
    ui::ShowMessage(kFileDoesNotExist);
    return;
  }
  store->LoadFromFile(choice->fileName);
  preview_->ShowFirstPage();
  UpdateStatus();
}

bool TBXStandardPreview::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
  // Ctrl alone turns Page Up and Page Down into first and last page; with
  // Shift or Alt as well they page one page as without modifiers.
  const bool ctrlAlone = (modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier |
                                       Qt::MetaModifier)) == Qt::ControlModifier;
  switch (key) {
    case Qt::Key_PageUp: ctrlAlone ? FirstPageClick() : PrevPageClick(); return true;
    case Qt::Key_PageDown: ctrlAlone ? LastPageClick() : NextPageClick(); return true;
    case Qt::Key_Home: FirstPageClick(); return true;
    case Qt::Key_End: LastPageClick(); return true;
    case Qt::Key_Escape: exit_->click(); return true;
    default: return false;
  }
}

bool TBXStandardPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Every key press is answered here: true swallows a handled key, and false lets any other key
    // go on to the widget it was meant for.
    return HandleKey(key->key(), key->modifiers());
  }
  return QWidget::eventFilter(watched, event);
}

void TBXStandardPreview::closeEvent(QCloseEvent* event) {
  // The store goes with the window: a running report is cancelled.
  preview_->Unbind();
  QWidget::closeEvent(event);
}

void TBXStandardPreview::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  UpdateStatus();
}

TBXStandardPreview* ShowStandardPreview(std::shared_ptr<TBXPrinter> store) {
  // Without a parent this is a top-level window; the returned pointer is valid only until the
  // window is closed and deleted.
  auto* window = new TBXStandardPreview(std::move(store));
  window->show();
  return window;
}

}  // namespace report
