#pragma once
// TBXListForm: the loan report. A report of the report engine that prints a
// title block (the program name, the three inputs as typed, a chart of the
// yearly principal and interest), one detail line per row of the schedule
// table (header row first, bold), and the two summary lines at the foot of
// the last page. It is never shown as a window of its own: "&Drucken" fills
// its labels and previews it; the command line fills them the same way and
// runs it to a file.

#include <array>
#include <string>

#include "app/table_rows.h"
#include "chart/line_series.h"
#include "loan/loan_inputs.h"
#include "loan/schedule_target.h"
#include "report/bands/report.h"
#include "report/controls/chart_container.h"
#include "report/controls/label.h"
#include "report/controls/shape.h"

namespace app {

class TBXListForm : public report::TBXReport {
 public:
  TBXListForm();

  // The table whose rows the detail band prints; null prints none.
  void SetTable(const TableRows* table) { table_ = table; }

  // The inputs as typed (the rate with " %") and the two summary lines as
  // they stand go to the title block's and the foot's labels.
  void FillLabels(const loan::LoanInputs& inputs, const std::string& term, const std::string& totals);

  // The report chart's series of a yearly figure: the principal and the
  // interest; null for the figures the report does not chart.
  chart::TLineSeries* SeriesOf(loan::YearFigure figure);

  // --- Bands and controls, named as the report's layout names them
  report::TBXBand* TitleBand1 = nullptr;
  report::TBXBand* DetailBand1 = nullptr;
  report::TBXBand* PageFooterBand1 = nullptr;

  report::TBXLabel* BXLabel1 = nullptr;  // the program's name
  report::TBXShape* BXShape1 = nullptr;  // the frame round the inputs
  report::TBXLabel* BXLabel2 = nullptr;
  report::TBXLabel* BXLabel3 = nullptr;
  report::TBXLabel* BXLabel4 = nullptr;
  report::TBXLabel* BXLabel5 = nullptr;  // amount as typed
  report::TBXLabel* BXLabel6 = nullptr;  // rate as typed + " %"
  report::TBXLabel* BXLabel7 = nullptr;  // payment as typed
  report::TBXChart* BXChart1 = nullptr;
  report::TBXDBChart* BXDBChart1 = nullptr;
  report::TBXShape* BXShape2 = nullptr;  // the line below the title block
  report::TBXLabel* BXLabel8 = nullptr;  // summary line 1
  report::TBXLabel* BXLabel9 = nullptr;  // summary line 2
  // BXLabel10 to BXLabel13: columns 0 to 3 of one table row.
  std::array<report::TBXLabel*, 4> RowLabels{};

  // The report chart's series 0 "Tilgung" and 1 "Zinsen", filled by every
  // calculation. They are destroyed before the report's bands and controls
  // (the base class), so they leave the chart before it goes.
  chart::TLineSeries Series1;
  chart::TLineSeries Series2;

  // --- Event handlers
  void BXListFormBeforePrint(report::TBXReport& sender, bool& printReport);
  void BXListFormNeedData(report::TBXReport& sender, bool& moreData);

 private:
  void CreateTitleBand();
  void CreateReportChart();
  void CreateDetailBand();
  void CreateSummaryBand();

  const TableRows* table_ = nullptr;
  // The index of the next table row to print; shared by the two handlers.
  int rowCounter_ = 0;
};

}  // namespace app
