#pragma once
// The loan report's layout as a report of the report engine: A4 portrait,
// 10 mm margins, a 248-pixel title band with the program name, the input
// block (a rectangle and six labels), the chart container and a line; a
// 20-pixel detail band of four labels filled through OnNeedData; and a
// 51-pixel summary band aligned to the bottom with the two summary lines.
// Tests and benchmarks run it with as many rows as they ask for.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "chart/line_series.h"
#include "report/bands/report.h"
#include "report/controls/chart_container.h"
#include "report/controls/label.h"
#include "report/controls/shape.h"

namespace testsupport {

class LoanReportFixture {
 public:
  using Row = std::array<std::string, 4>;

  // The header row and `years` yearly rows.
  explicit LoanReportFixture(int years = 14) {
    using namespace report;
    Report.Name = "BXListForm";
    Report.Page.SetPaperSize(TBXPaperSize::A4);
    Report.Page.SetOrientation(TBXOrientation::poPortrait);
    Report.Page.SaveAndSwitchUnits(TBXUnit::Native);
    Report.Page.SetTopMargin(100);
    Report.Page.SetBottomMargin(100);
    Report.Page.SetLeftMargin(100);
    Report.Page.SetRightMargin(100);
    Report.Page.SetColumnSpace(0);
    Report.Page.RestoreUnits();
    Report.SetUnits(TBXUnit::MM);
    Report.ReportTitle = "Kreditverlauf";
    Report.PrintIfEmpty = true;
    Report.Options = {false, false, false};
    Report.Tag = 1;

    Title = &Report.AddBand(TBXBandType::rbTitle);
    Title->Name = "TitleBand1";
    Title->SetHeightPixels(248);
    Detail = &Report.AddBand(TBXBandType::rbDetail);
    Detail->Name = "DetailBand1";
    Detail->SetHeightPixels(20);
    Summary = &Report.AddBand(TBXBandType::rbSummary);
    Summary->Name = "PageFooterBand1";
    Summary->SetHeightPixels(51);
    Summary->AlignToBottom = true;

    ui::Font heading = ui::MakeFont("Arial", 18, ui::clWindowText);
    heading.height = -24;
    heading.style.bold = true;
    heading.style.italic = true;
    AddLabel(*Title, "BXLabel1", 210, 5, "Kalvo-Zuzaririduzod V1.0").SetFont(heading);
    Shape1 = &Title->Add<TBXShape>();
    Shape1->Name = "BXShape1";
    Shape1->SetBoundsPixels(5, 50, 261, 176);
    AddLabel(*Title, "BXLabel2", 15, 85, "Kreditbetrag:");
    AddLabel(*Title, "BXLabel3", 15, 130, "Zinssatz:");
    AddLabel(*Title, "BXLabel4", 15, 185, "monatliche Zahlung:");
    Amount = &AddLabel(*Title, "BXLabel5", 155, 85, "100000");
    Rate = &AddLabel(*Title, "BXLabel6", 155, 130, "8 %");
    Payment = &AddLabel(*Title, "BXLabel7", 155, 185, "1000");
    Chart = &Title->Add<TBXChart>();
    Chart->Name = "BXChart1";
    Chart->SetBoundsPixels(270, 40, 441, 206);
    Chart->Chart()->Title.SetText({"grafische Darstellung der Tilgung und Zinsen"});
    Chart->Chart()->BottomAxis.Title.SetCaption("Zeit in Jahren");
    Chart->Chart()->LeftAxis.Title.SetCaption("Beträge pro Jahr");
    Principal.SetTitle("Tilgung");
    Principal.SetSeriesColor(chart::clRed);
    Interest.SetTitle("Zinsen");
    Interest.SetSeriesColor(chart::clGreen);
    Principal.SetParentChart(Chart->Chart());
    Interest.SetParentChart(Chart->Chart());
    Shape2 = &Title->Add<TBXShape>();
    Shape2->Name = "BXShape2";
    Shape2->Shape = TBXShapeType::bxsHorLine;
    Shape2->SetBoundsPixels(0, 240, 721, 5);

    const int lefts[] = {45, 190, 335, 455};
    for (int column = 0; column < 4; ++column) {
      Cells[column] = &AddLabel(*Detail, "BXLabel" + std::to_string(10 + column), lefts[column], 0,
                                "BXLabel" + std::to_string(10 + column));
    }
    Summary1 = &AddLabel(*Summary, "BXLabel8", 45, 5, "Der Kredit ist nach 14 Jahren getilgt.");
    Summary2 = &AddLabel(*Summary, "BXLabel9", 45, 30, "Zinsen gesamt: 67890.12 DM");

    Rows.push_back({"Jahr", "Anfangsbetrag", "Tilgung", "Zinsen"});
    double balance = 100000;
    for (int year = 1; year <= years; ++year) {
      const double interest = balance * 0.08;
      const double principal = 12000 - interest;
      Rows.push_back({std::to_string(year), std::to_string(static_cast<long long>(balance)) + ".00",
                      std::to_string(static_cast<long long>(principal)) + ".00",
                      std::to_string(static_cast<long long>(interest)) + ".00"});
      Principal.AddPoint(year, principal);
      Interest.AddPoint(year, interest);
      balance = std::max(0.0, balance - principal);
    }

    // The loan report's handlers: the row counter starts at each run, the
    // header row prints bold.
    Report.BeforePrint = [this](TBXReport&, bool&) { RowCounter = 0; };
    Report.OnNeedData = [this](TBXReport&, bool& moreData) {
      if (RowCounter == 0 || RowCounter == 1) {
        for (TBXLabel* cell : Cells) {
          ui::Font font = cell->Font();
          font.style.bold = RowCounter == 0;
          cell->SetFont(font);
        }
      }
      if (RowCounter < static_cast<int>(Rows.size())) {
        for (int column = 0; column < 4; ++column) {
          Cells[column]->SetCaption(Rows[RowCounter][column]);
        }
        ++RowCounter;
        moreData = true;
      } else {
        moreData = false;
      }
    };
  }

  report::TBXReport Report;
  report::TBXBand* Title = nullptr;
  report::TBXBand* Detail = nullptr;
  report::TBXBand* Summary = nullptr;
  report::TBXShape* Shape1 = nullptr;
  report::TBXShape* Shape2 = nullptr;
  report::TBXChart* Chart = nullptr;
  report::TBXLabel* Amount = nullptr;
  report::TBXLabel* Rate = nullptr;
  report::TBXLabel* Payment = nullptr;
  report::TBXLabel* Summary1 = nullptr;
  report::TBXLabel* Summary2 = nullptr;
  std::array<report::TBXLabel*, 4> Cells{};
  std::vector<Row> Rows;
  int RowCounter = 0;
  // After the report, so they leave the chart before it goes.
  chart::TLineSeries Principal;
  chart::TLineSeries Interest;

 private:
  static report::TBXLabel& AddLabel(report::TBXBand& band, const std::string& name, int left, int top,
                                    const std::string& caption) {
    auto& label = band.Add<report::TBXLabel>();
    label.Name = name;
    label.SetBoundsPixels(left, top, 65, 17);
    label.SetCaption(caption);
    return label;
  }
};

}  // namespace testsupport
