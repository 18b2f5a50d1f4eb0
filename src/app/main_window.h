#pragma once
// TKredit_Rechner: the program's main window. The upper panel holds the
// three inputs (amount, yearly rate, monthly payment) and the buttons; the
// lower panel the two summary lines; between them a tab control with tabs at
// the bottom shows the schedule table and the two chart pages.
//
// The window is the target of the loan calculation: it shows the table
// cells, the yearly figures (on the two chart pages and in the report's
// chart), the summary lines and the enabled print button that the
// calculation writes through the ScheduleTarget interface. All data lives in
// the controls and in the remembered settings file name.

#include <QMainWindow>

#include "app/chart_pages.h"
#include "app/table_rows.h"
#include "loan/loan_inputs.h"
#include "loan/schedule_target.h"
#include "loan/settings_file.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace app {

class ChartView;
class TAbout;
class TBXListForm;
class TStringGrid;

class TKredit_Rechner : public QMainWindow, public loan::ScheduleTarget, public TableRows {
  Q_OBJECT

 public:
  explicit TKredit_Rechner(QWidget* parent = nullptr);
  ~TKredit_Rechner() override;

  // The forms created after the main window at start-up: the report form
  // (printing, and the report chart's series) and the About window.
  void SetForms(TBXListForm* reportForm, TAbout* about);

  // --- Controls, each under the one name the handlers and tests use
  QFrame* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* Edit1 = nullptr;      // loan amount
  QLineEdit* Edit2 = nullptr;      // yearly rate in percent
  QLineEdit* Edit3 = nullptr;      // monthly payment
  QPushButton* BitBtn1 = nullptr;  // "&Berechnung"
  QPushButton* BitBtn2 = nullptr;  // "&Beenden"
  QPushButton* BitBtn3 = nullptr;  // "&Drucken"
  QToolButton* SpeedButton1 = nullptr;
  QFrame* Panel2 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* TabSheet3 = nullptr;
  TStringGrid* StringGrid1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QMenu* PopupMenu2 = nullptr;

  // The charts of the two chart pages with their series: Chart1 "Kredit"
  // and "Zinsen", Chart2 "Tilgung" and "Zinsen"; and the widgets showing them.
  LoanChart Chart1{kChart1Page};
  LoanChart Chart2{kChart2Page};
  ChartView* Chart1View = nullptr;
  ChartView* Chart2View = nullptr;

  // The remembered settings file.
  const loan::SettingsFile& Settings() const { return settings_; }
  // Loads a settings file into the inputs as "&Laden" does after its dialog.
  void OpenSettingsFile(const std::string& fileName);

  // --- loan::ScheduleTarget
  void SetCell(int column, int row, const std::string& text) override;
  std::string Cell(int column, int row) const override;
  void SetRowCount(int rowCount) override;
  // --- TableRows: the table's rows shown, for the report
  int RowCount() const override;
  void ClearYearFigures(loan::YearFigure figure) override;
  void AddYearFigure(loan::YearFigure figure, int year, double value) override;
  void SetSummary(loan::SummaryLine line, const std::string& text) override;
  void EnablePrintButton() override;
  void SetPaymentText(const std::string& text) override;
  void ShowMessage(const std::string& text) override;

 public slots:
  // --- Event handlers
  void FormShow();
  void BitBtn1Click();
  void SpeedButton1Click();
  void BitBtn3Click();
  void Neu1Click();
  void Laden1Click();
  void Speichern1Click();
  void Speichernunter1Click();
  void Diagrammausdrucken1Click();
  void MenuItem1Click();
  void ber1Click();
  void BitBtn2Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreatePanel1();
  void CreatePanel2();
  void CreatePages();
  void CreateMenu();
  void SetTabOrder();
  loan::LoanInputs Inputs() const;
  // Where a yearly figure is shown: one series of a chart page (the year's
  // principal and interest also go to the report's chart).
  chart::TLineSeries& ChartSeries(loan::YearFigure figure);

  TBXListForm* reportForm_ = nullptr;
  TAbout* about_ = nullptr;
  loan::SettingsFile settings_;
};

}  // namespace app
