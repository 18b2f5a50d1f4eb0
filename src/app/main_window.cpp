/*
 * Builds the loan calculator's main window in code and wires its buttons, menus and popups to
 * handlers, each run through Guarded. The window is also the calculation's output: it implements
 * loan::ScheduleTarget. Cells and the row count go to the string grid, year figures go to its own
 * two charts and to the report's series, and summary lines go to the lower panel's labels.
 * SetForms must hand it the report form and the About window before any calculation, since the
 * year-figure methods use the report without a null check. Settings files go through settings_,
 * which keeps the current file name for Speichern.
 */
#include "app/main_window.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/about_window.h"
#include "app/chart_view.h"
#include "app/glyphs.h"
#include "app/handler_guard.h"
#include "app/loan_report_form.h"
#include "app/program_icon.h"
#include "app/string_grid.h"
#include "app/window_parts.h"
#include "base/scoped_change.h"
#include "loan/loan_schedule.h"
#include "ui/color.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

namespace app {
namespace {

// The designed client area below the menu bar: 600 pixels wide, and high
// enough for the upper panel (91), the tab control (282) and the lower
// panel (41).
constexpr int kClientWidth = 600;
constexpr int kClientHeight = 414;

QFrame* MakePanel(QWidget* parent, const char* name, int height) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  // A raised one-pixel frame with a fixed height; the main layout stretches only its width.
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  panel->setFixedHeight(height);
  return panel;
}

// The page tabs are kept narrow, so the three captions fit side by side in
// the window's width.
class PageTabStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) {
      // Six pixels of horizontal padding per tab instead of the style's own value; every other
      // metric is left to the base style.
      return 6;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& rect, const QString& hint) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(rect);
  edit->setToolTip(hint);
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QIcon& glyph, int glyphSize,
                        const QString& caption, const QRect& rect, const QString& hint) {
  auto* button = new QPushButton(glyph, caption, parent);
  button->setObjectName(name);
  button->setGeometry(rect);
  // The icon size is the glyph drawing's size: 18 for the calculator, 16 for the others.
  button->setIconSize({glyphSize, glyphSize});
  button->setToolTip(hint);
  // Enter presses the focused button, as Space does. Outside a dialog this
  // makes no button the window's default: Enter in an edit field does
  // nothing.
  button->setAutoDefault(true);
  return button;
}

// The file dialogs of the settings file.
ui::FileDialogOptions OpenDialog1() {
  ui::FileDialogOptions options;
  options.title = "Krediteinstellung laden";
  options.filter = "Kredit|*.KRD";
  // The open dialog accepts only a file that exists.
  options.fileMustExist = true;
  return options;
}

ui::FileDialogOptions SaveDialog1() {
  ui::FileDialogOptions options;
  options.title = "Krediteinstellung speichern";
  options.filter = "Kredit|*.KRD";
  // The extension is added when the typed name has none, and replacing an existing file needs a
  // confirmation.
  options.defaultExtension = "*.KRD";
  options.overwritePrompt = true;
  return options;
}

}  // namespace

TKredit_Rechner::TKredit_Rechner(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Kredit_Rechner");
  setWindowTitle("Kalvo-Zuzaririduzod V1.00");
  setWindowIcon(ProgramIcon());
  ApplyFont(this, WindowFont());

  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setCentralWidget(client);

  // Each Create step stores its widgets in members; the layout calls below need Panel1,
  // PageControl1 and Panel2 to exist.
  CreatePanel1();
  CreatePages();
  CreatePanel2();
  // The panels keep their heights and span the width; the tab control
  // takes the rest.
  layout->addWidget(Panel1);
  layout->addWidget(PageControl1, 1);
  layout->addWidget(Panel2);
  // The menu and the tab order come after all widgets exist, since both refer to them.
  CreateMenu();
  SetTabOrder();

  move(436, 120);
  // The height adds the menu bar's so that the area below it keeps the designed 414 pixels (91 +
  // 282 + 41).
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  Edit1->setFocus();
}

// The chart widgets go before the charts they show, which are members and
// would otherwise die first.
TKredit_Rechner::~TKredit_Rechner() {
  delete Chart1View;
  delete Chart2View;
}

void TKredit_Rechner::SetForms(TBXListForm* reportForm, TAbout* about) {
  reportForm_ = reportForm;
  // The window itself is the row source the report's detail band reads: Cell and RowCount go to
  // the grid.
  reportForm_->SetTable(this);
  about_ = about;
}

void TKredit_Rechner::CreatePanel1() {
  Panel1 = MakePanel(this, "Panel1", 91);
  Label1 = MakeLabel(Panel1, "Label1", "Kredit [DM]", {10, 10});
  Label2 = MakeLabel(Panel1, "Label2", "Zinsen [%]", {160, 10});
  Label3 = MakeLabel(Panel1, "Label3", "Zahlung", {25, 40});
  Label4 = MakeLabel(Panel1, "Label4", "monatlich [DM]", {165, 40});
  Edit1 = MakeEdit(Panel1, "Edit1", {70, 5, 81, 21}, "Gesamtkreditbetrag");
  Edit2 = MakeEdit(Panel1, "Edit2", {215, 5, 46, 21}, "Kreditzins in Prozent");
  Edit3 = MakeEdit(Panel1, "Edit3", {70, 35, 81, 21}, "Monatliche Ratenzahlung");
  BitBtn1 = MakeButton(Panel1, "BitBtn1", CalculatorGlyph(), 18, "&Berechnung", {390, 5, 141, 25},
                       "startet die Zinsberechnung");
  BitBtn3 = MakeButton(Panel1, "BitBtn3", PrinterGlyph(), 16, "&Drucken", {390, 32, 141, 25},
                       "Die Berechnung ausdrucken");
  // Stays off until EnablePrintButton turns it on.
  BitBtn3->setEnabled(false);
  BitBtn2 = MakeButton(Panel1, "BitBtn2", AbortGlyph(), 16, "&Beenden", {390, 62, 141, 22},
                       "Schließt den Zuzaririduzod");

  SpeedButton1 = new QToolButton(Panel1);
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton1->setText("Zahlung auf Standard stellen (1% Tilgung)");
  SpeedButton1->setGeometry(10, 60, 251, 25);
  SpeedButton1->setToolTip("Stellt die monatliche Rate auf 1% Tilgung (Standard beim Hauskauf)");
  // A speed button is flat and never takes the focus.
  SpeedButton1->setAutoRaise(true);
  SpeedButton1->setFocusPolicy(Qt::NoFocus);

  // Each click runs its handler inside RunHandler, so an exception is reported and does not reach
  // the toolkit's event loop.
  connect(BitBtn1, &QPushButton::clicked, this, Guarded(this, &TKredit_Rechner::BitBtn1Click));
  connect(BitBtn2, &QPushButton::clicked, this, Guarded(this, &TKredit_Rechner::BitBtn2Click));
  connect(BitBtn3, &QPushButton::clicked, this, Guarded(this, &TKredit_Rechner::BitBtn3Click));
  connect(SpeedButton1, &QToolButton::clicked, this,
          Guarded(this, &TKredit_Rechner::SpeedButton1Click));
}

void TKredit_Rechner::CreatePanel2() {
  Panel2 = MakePanel(this, "Panel2", 41);
  Label5 = MakeLabel(Panel2, "Label5", "", {10, 2});
  Label6 = MakeLabel(Panel2, "Label6", "", {10, 23});
  ui::Font summaryFont = WindowFont();
  summaryFont.style.bold = true;
  summaryFont.color = ui::clBlue;
  ApplyFont(Label5, summaryFont);
  summaryFont.color = ui::clRed;
  ApplyFont(Label6, summaryFont);
  SetAutoSizeCaption(Label5, "...........");
  SetAutoSizeCaption(Label6, "..........");
  Label5->setToolTip("Oh je, das dauert aber lange ...");
  Label6->setToolTip("diese Geier, die Zinsen sind so hoch, da spar lieber noch ein paar Jahre");
}

void TKredit_Rechner::CreatePages() {
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setTabPosition(QTabWidget::South);
  auto* tabStyle = new PageTabStyle;
  // The style is parented to the tab control so it is deleted with it. It is set on the tab bar
  // only, so the pages keep the normal style.
  tabStyle->setParent(PageControl1);
  PageControl1->tabBar()->setStyle(tabStyle);

  auto makePage = [this](const char* name, const QString& caption, QWidget* content) {
    // The page is made without a parent; addTab reparents it into PageControl1.
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    PageControl1->addTab(page, caption);
    return page;
  };

  // Four columns and two rows: the header row 0 and one data row, the same shape Neu1Click
  // restores.
  StringGrid1 = new TStringGrid;
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->SetColCount(4);
  StringGrid1->SetRowCount(2);
  TabSheet1 = makePage("TabSheet1", "Zahlentabelle", StringGrid1);

  // The view is built over Chart1.Chart; the destructor deletes it before that member goes.
  Chart1View = new ChartView(Chart1.Chart);
  Chart1View->setObjectName("Chart1");
  TabSheet2 =
      makePage("TabSheet2", "grafische Darstellung des Kredits und der gesamten Zinsen", Chart1View);
  Chart2View = new ChartView(Chart2.Chart);
  Chart2View->setObjectName("Chart2");
  TabSheet3 = makePage("TabSheet3", "grafische Darstellung der Tilgung und Zinsen", Chart2View);

  // Each chart page has a popup menu whose one entry prints its chart.
  auto attachPopup = [this](QWidget* page, const char* name, void (TKredit_Rechner::*handler)()) {
    auto* menu = new QMenu(page);
    menu->setObjectName(name);
    connect(menu->addAction("&Diagramm ausdrucken"), &QAction::triggered, this,
            Guarded(this, handler));
    // The page emits customContextMenuRequested with a position in its own coordinates, which
    // popup needs as global ones.
    page->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(page, &QWidget::customContextMenuRequested, menu,
            [page, menu](const QPoint& position) { menu->popup(page->mapToGlobal(position)); });
    return menu;
  };
  PopupMenu1 = attachPopup(TabSheet2, "PopupMenu1", &TKredit_Rechner::Diagrammausdrucken1Click);
  PopupMenu2 = attachPopup(TabSheet3, "PopupMenu2", &TKredit_Rechner::MenuItem1Click);
  // The number table is the page shown first.
  PageControl1->setCurrentIndex(0);
}

void TKredit_Rechner::CreateMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  QMenu* file = bar->addMenu("&Datei");
  connect(file->addAction("&Neu"), &QAction::triggered, this,
          Guarded(this, &TKredit_Rechner::Neu1Click));
  file->addSeparator();
  connect(file->addAction("&Laden"), &QAction::triggered, this,
          Guarded(this, &TKredit_Rechner::Laden1Click));
  connect(file->addAction("&Speichern"), &QAction::triggered, this,
          Guarded(this, &TKredit_Rechner::Speichern1Click));
  connect(file->addAction("Speichern &unter"), &QAction::triggered, this,
          Guarded(this, &TKredit_Rechner::Speichernunter1Click));
  file->addSeparator();
  // The menu's Drucken and Ende run the same handlers as the buttons with those captions.
  connect(file->addAction("&Drucken"), &QAction::triggered, this,
          Guarded(this, &TKredit_Rechner::BitBtn3Click));
  file->addSeparator();
  connect(file->addAction("&Ende"), &QAction::triggered, this,
          Guarded(this, &TKredit_Rechner::BitBtn2Click));

  QMenu* evaluation = bar->addMenu("&Auswertung");
  connect(evaluation->addAction("&Berechung starten"), &QAction::triggered, this,
          Guarded(this, &TKredit_Rechner::BitBtn1Click));
  evaluation->addSeparator();
  connect(evaluation->addAction("&Tilgung auf 1% stellen"), &QAction::triggered, this,
          Guarded(this, &TKredit_Rechner::SpeedButton1Click));

  QMenu* info = bar->addMenu("&Info");
  connect(info->addAction("&Über"), &QAction::triggered, this,
          Guarded(this, &TKredit_Rechner::ber1Click));
}

// Edit1, Edit2, Edit3, "&Berechnung", "&Beenden", "&Drucken", then the table.
void TKredit_Rechner::SetTabOrder() {
  QWidget* order[] = {Edit1, Edit2, Edit3, BitBtn1, BitBtn2, BitBtn3, PageControl1, StringGrid1};
  // Each widget is chained to the one before it: Edit1 to Edit2, Edit2 to Edit3, and so on through
  // to the grid.
  for (size_t i = 1; i < std::size(order); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
}

// Only when the window is shown by the program, not when the desktop
// restores it from the task bar.
void TKredit_Rechner::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) {
    // Its frame is known once shown.
    move(KeptOnScreen(pos(), frameGeometry().size(), screen()->availableGeometry()));
    // FormShow runs on each non-spontaneous show; it clears the current file name and writes the
    // table's header row.
    FormShow();
  }
}

loan::LoanInputs TKredit_Rechner::Inputs() const {
  // The raw texts of the three edits go to the calculation unparsed, in the order amount, rate,
  // payment.
  return {Edit1->text().toStdString(), Edit2->text().toStdString(), Edit3->text().toStdString()};
}

chart::TLineSeries& TKredit_Rechner::ChartSeries(loan::YearFigure figure) {
  switch (figure) {
    case loan::YearFigure::kBalance: return Chart1.Series0;
    case loan::YearFigure::kTotalInterest: return Chart1.Series1;
    case loan::YearFigure::kPrincipal: return Chart2.Series0;
    // kInterest leaves the switch and reaches the final return, so each figure maps to exactly one
    // series and the function always returns.
    case loan::YearFigure::kInterest: break;
  }
  return Chart2.Series1;
}

// --- loan::ScheduleTarget

void TKredit_Rechner::SetCell(int column, int row, const std::string& text) {
  // The ScheduleTarget cell and row-count methods pass straight through to the grid, converting
  // between std::string and QString.
  StringGrid1->SetCells(column, row, QString::fromStdString(text));
}

std::string TKredit_Rechner::Cell(int column, int row) const {
  return StringGrid1->Cells(column, row).toStdString();
}

int TKredit_Rechner::RowCount() const { return StringGrid1->RowCount(); }

void TKredit_Rechner::SetRowCount(int rowCount) { StringGrid1->SetRowCount(rowCount); }

void TKredit_Rechner::ClearYearFigures(loan::YearFigure figure) {
  // A figure is cleared in both places it is drawn: the window's chart and, for principal and
  // interest, the report's.
  ChartSeries(figure).ClearPoints();
  if (chart::TLineSeries* report = reportForm_->SeriesOf(figure)) {
    report->ClearPoints();
  }
}

// A point takes its series' colour and has no label.
void TKredit_Rechner::AddYearFigure(loan::YearFigure figure, int year, double value) {
  // The year becomes the x value: year 3 with value 1200.5 adds the point (3.0, 1200.5) to both
  // series.
  const double x = year;
  ChartSeries(figure).AddPoint(x, value);
  if (chart::TLineSeries* report = reportForm_->SeriesOf(figure)) {
    report->AddPoint(x, value);
  }
}

void TKredit_Rechner::SetSummary(loan::SummaryLine line, const std::string& text) {
  // The term line goes to Label5 (blue) and every other line to Label6 (red).
  SetAutoSizeCaption(line == loan::SummaryLine::kTerm ? Label5 : Label6, QString::fromStdString(text));
}

void TKredit_Rechner::EnablePrintButton() { BitBtn3->setEnabled(true); }

void TKredit_Rechner::SetPaymentText(const std::string& text) {
  Edit3->setText(QString::fromStdString(text));
}

void TKredit_Rechner::ShowMessage(const std::string& text) { ui::ShowMessage(text); }

// --- Event handlers

void TKredit_Rechner::FormShow() {
  // Showing the window starts with no current file, so Speichern asks for a name first.
  settings_.ClearCurrentFileName();
  loan::WriteScheduleHeader(*this);
}

// Reads the edits afresh on each click; loan::Calculate writes its results back through the
// ScheduleTarget methods.
void TKredit_Rechner::BitBtn1Click() { loan::Calculate(Inputs(), *this); }

void TKredit_Rechner::SpeedButton1Click() { loan::ProposeStandardPayment(Inputs(), *this); }

// The report shows the inputs as typed and the summary lines as they stand;
// the chart and the rows are what the last calculation left. While the
// preview is open the main window takes no input, so neither a second
// "&Drucken" nor a new calculation can change the report under the run.
void TKredit_Rechner::BitBtn3Click() {
  // A call while the window is disabled, as during a preview, returns at once.
  if (!isEnabled()) {
    return;
  }
  TBXListForm& form = *reportForm_;
  // The summary lines are taken from the labels' current captions, so they match what the window
  // shows.
  form.FillLabels(Inputs(), Label5->text().toStdString(), Label6->text().toStdString());
  // Disables the window before the preview starts; the second action enables it again when waiting
  // goes out of scope.
  const base::ScopedChange waiting([this] { setEnabled(false); }, [this] { setEnabled(true); });
  form.StartPreview();
}

void TKredit_Rechner::Neu1Click() {
  Edit1->clear();
  Edit2->clear();
  Edit3->clear();
  // All four year figures are cleared in the window's charts and, where it has them, in the
  // report's.
  for (const loan::YearFigure figure : loan::kAllYearFigures) {
    ClearYearFigures(figure);
  }
  // The grid goes back to the header row and one blank data row; row 0's header texts stay.
  StringGrid1->SetRowCount(2);
  for (int column = 0; column < 4; ++column) {
    SetCell(column, 1, "");
  }
  settings_.ClearCurrentFileName();
}

void TKredit_Rechner::Laden1Click() {
  // An empty choice means the dialog was cancelled, and nothing is loaded.
  const std::optional<ui::FileChoice> choice = ui::RunOpenDialog(OpenDialog1());
  if (choice) {
    OpenSettingsFile(choice->fileName);
  }
}

void TKredit_Rechner::OpenSettingsFile(const std::string& fileName) {
  const loan::SettingsLoadResult result = settings_.LoadSettings(fileName);
  // A non-empty refusal is shown as a message, and the edits keep their texts.
  if (!result.refusal.empty()) {
    ShowMessage(result.refusal);
    return;
  }
  // The edits change only when the result carries inputs.
  if (result.inputs) {
    Edit1->setText(QString::fromStdString(result.inputs->amount));
    Edit2->setText(QString::fromStdString(result.inputs->rate));
    Edit3->setText(QString::fromStdString(result.inputs->payment));
  }
}

void TKredit_Rechner::Speichern1Click() {
  // With no current file, saving falls through to Speichern unter and its dialog.
  if (settings_.CurrentFileName().empty()) {
    Speichernunter1Click();
    return;
  }
  settings_.SaveSettings(settings_.CurrentFileName(), Inputs());
}

void TKredit_Rechner::Speichernunter1Click() {
  const std::optional<ui::FileChoice> choice = ui::RunSaveDialog(SaveDialog1());
  if (choice) {
    settings_.SaveSettings(choice->fileName, Inputs());
  }
}

void TKredit_Rechner::Diagrammausdrucken1Click() { Chart1.Print(); }

void TKredit_Rechner::MenuItem1Click() { Chart2.Print(); }

void TKredit_Rechner::ber1Click() {
  // about_ stays null until SetForms is called; exec shows the About window modally.
  if (about_ != nullptr) {
    about_->exec();
  }
}

// Closing the main window lets application.exec in main return.
void TKredit_Rechner::BitBtn2Click() { close(); }

}  // namespace app
