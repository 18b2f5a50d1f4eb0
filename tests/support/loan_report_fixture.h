#pragma once
// The program's loan report form run with made-up rows: the header row and
// as many yearly rows as a test asks for, in a schedule table of its own,
// with the chart's two series and the input and summary labels filled as
// "&Drucken" would fill them.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/loan_report_form.h"
#include "app/schedule_table.h"

namespace testsupport {

class LoanReportFixture {
 public:
  using Row = std::array<std::string, 4>;

  // The header row and `years` yearly rows.
  explicit LoanReportFixture(int years = 14) {
    Rows.push_back({"Jahr", "Anfangsbetrag", "Tilgung", "Zinsen"});
    double balance = 100000;
    for (int year = 1; year <= years; ++year) {
      const double interest = balance * 0.08;
      const double principal = 12000 - interest;
      Rows.push_back({std::to_string(year), std::to_string(static_cast<long long>(balance)) + ".00",
                      std::to_string(static_cast<long long>(principal)) + ".00",
                      std::to_string(static_cast<long long>(interest)) + ".00"});
      Form.Series1.AddPoint(year, principal);
      Form.Series2.AddPoint(year, interest);
      balance = std::max(0.0, balance - principal);
    }
    Table.SetRowCount(static_cast<int>(Rows.size()));
    for (int row = 0; row < static_cast<int>(Rows.size()); ++row) {
      for (int column = 0; column < 4; ++column) {
        Table.SetCell(column, row, Rows[row][column]);
      }
    }
    Form.SetTable(&Table);
    Form.BXLabel5->SetCaption("100000");
    Form.BXLabel6->SetCaption("8 %");
    Form.BXLabel7->SetCaption("1000");
    Form.BXLabel8->SetCaption("Der Kredit ist nach 14 Jahren getilgt.");
    Form.BXLabel9->SetCaption("Zinsen gesamt: 67890.12 DM");
  }

  app::ScheduleTable Table;
  app::TBXListForm Form;
  report::TBXReport& Report = Form;
  report::TBXBand* const Detail = Form.DetailBand1;
  std::vector<Row> Rows;
};

}  // namespace testsupport
