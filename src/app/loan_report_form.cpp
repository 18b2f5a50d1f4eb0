/*
 * Builds the loan report in code. The constructor sets up the page, adds the title, detail and
 * summary bands with their labels, shapes and chart, and binds the two print handlers. Before a
 * run, the main window fills the title and foot labels through FillLabels and the chart through
 * SeriesOf. The detail band then pulls table rows, one per NeedData call. rowCounter_ is shared
 * between the handler that resets it and the one that advances it.
 */
#include "app/loan_report_form.h"

#include <string>

#include "app/loan_series.h"

namespace app {
namespace {

using report::TBXBand;
using report::TBXLabel;
using report::TBXShape;

// A label at its design position; its width follows the caption.
TBXLabel& AddLabel(TBXBand& band, const char* name, int left, int top, const std::string& caption) {
  auto& label = band.Add<TBXLabel>();
  label.SetName(name);
  // Every label starts at 65 by 17 pixels; a caller that needs a larger box, as the heading does,
  // sets the bounds again afterwards.
  label.SetBoundsPixels(left, top, 65, 17);
  label.SetCaption(caption);
  return label;
}

}  // namespace

TBXListForm::TBXListForm() {
  using namespace report;
  Name = "BXListForm";
  // A4 portrait, one column, 10 mm margins all round.
  Page.SetPaperSize(TBXPaperSize::A4);
  Page.SetOrientation(TBXOrientation::poPortrait);
  // The margins are given in the page's native unit between SaveAndSwitchUnits and RestoreUnits,
  // so the millimetre unit set on the form afterwards does not change them.
  Page.SaveAndSwitchUnits(TBXUnit::Native);
  Page.SetTopMargin(100);
  Page.SetBottomMargin(100);
  Page.SetLeftMargin(100);
  Page.SetRightMargin(100);
  Page.SetColumnSpace(0);
  Page.RestoreUnits();
  SetUnits(TBXUnit::MM);
  SetZoom(100);
  ReportTitle = "Kreditverlauf";
  PrintIfEmpty = true;
  Options = {false, false, false};
  SetFont(ui::MakeFont("Arial", 10, ui::clWindowText));
  Tag = 1;

  // Bands are added as title, detail, summary; the chart goes into the title band, so that band
  // must exist first.
  CreateTitleBand();
  CreateDetailBand();
  CreateSummaryBand();

  BeforePrint = [this](TBXReport& sender, bool& printReport) { BXListFormBeforePrint(sender, printReport); };
  OnNeedData = [this](TBXReport& sender, bool& moreData) { BXListFormNeedData(sender, moreData); };
}

void TBXListForm::CreateTitleBand() {
  using namespace report;
  TitleBand1 = &AddBand(TBXBandType::rbTitle);
  TitleBand1->Name = "TitleBand1";
  TitleBand1->SetHeightPixels(248);

  ui::Font heading = ui::MakeFont("Arial", 18, ui::clWindowText);
  heading.height = -24;
  heading.style.bold = true;
  heading.style.italic = true;
  BXLabel1 = &AddLabel(*TitleBand1, "BXLabel1", 210, 5, "Kalvo-Zuzaririduzod V1.0");
  // The heading's box is widened to 268 by 29 to hold the 18-point bold italic text.
  BXLabel1->SetBoundsPixels(210, 5, 268, 29);
  BXLabel1->SetFont(heading);

  BXShape1 = &TitleBand1->Add<TBXShape>();
  BXShape1->SetName("BXShape1");
  BXShape1->Shape = TBXShapeType::bxsRectangle;
  BXShape1->SetBoundsPixels(5, 50, 261, 176);

  BXLabel2 = &AddLabel(*TitleBand1, "BXLabel2", 15, 85, "Kreditbetrag:");
  BXLabel3 = &AddLabel(*TitleBand1, "BXLabel3", 15, 130, "Zinssatz:");
  BXLabel4 = &AddLabel(*TitleBand1, "BXLabel4", 15, 185, "monatliche Zahlung:");
  BXLabel5 = &AddLabel(*TitleBand1, "BXLabel5", 155, 85, "BXLabel5");
  BXLabel6 = &AddLabel(*TitleBand1, "BXLabel6", 155, 130, "BXLabel6");
  BXLabel7 = &AddLabel(*TitleBand1, "BXLabel7", 155, 185, "BXLabel7");

  CreateReportChart();

  BXShape2 = &TitleBand1->Add<TBXShape>();
  BXShape2->SetName("BXShape2");
  BXShape2->Shape = TBXShapeType::bxsHorLine;
  // The 5-pixel line starts at 240, so it ends at 245, inside the band's 248 pixels.
  BXShape2->SetBoundsPixels(0, 240, 721, 5);
}

void TBXListForm::CreateReportChart() {
  BXChart1 = &TitleBand1->Add<report::TBXChart>();
  BXChart1->SetName("BXChart1");
  BXChart1->SetBoundsPixels(270, 40, 441, 206);

  BXDBChart1 = BXChart1->Chart();
  BXDBChart1->SetName("BXDBChart1");
  BXDBChart1->SetBounds(-1, -1, 1, 1);
  // Paper and screen agree: amounts read 100.000 as on the chart pages.
  BXDBChart1->SetSeparators({".", ","});
  BXDBChart1->Title.SetText({"grafische Darstellung der Tilgung und Zinsen"});
  ui::Font foot = ui::MakeFont("Arial", 8, chart::clRed);
  foot.height = -11;
  foot.style.italic = true;
  BXDBChart1->Foot.SetFont(foot);
  BXDBChart1->LeftWall.SetColor(0x0080FFFF);
  BXDBChart1->BottomWall.SetColor(chart::clWhite);
  BXDBChart1->BottomAxis.Title.SetCaption("Zeit in Jahren");
  BXDBChart1->LeftAxis.Title.SetCaption("Beträge pro Jahr");

  // The series are members: they are set up, then attached to the report's chart, and SeriesOf
  // hands them to the calculation.
  SetUpLoanSeries(Series1, "Series1", "Tilgung", chart::clRed);
  SetUpLoanSeries(Series2, "Series2", "Zinsen", chart::clGreen);
  Series1.SetParentChart(BXDBChart1);
  Series2.SetParentChart(BXDBChart1);
}

void TBXListForm::CreateDetailBand() {
  DetailBand1 = &AddBand(report::TBXBandType::rbDetail);
  DetailBand1->Name = "DetailBand1";
  DetailBand1->SetHeightPixels(20);
  const int lefts[] = {45, 190, 335, 455};
  for (int column = 0; column < 4; ++column) {
    const std::string name = "BXLabel" + std::to_string(10 + column);
    // The caption starts as the label's own name and is replaced by a cell text on every printed
    // row.
    RowLabels[column] = &AddLabel(*DetailBand1, name.c_str(), lefts[column], 0, name);
  }
}

void TBXListForm::CreateSummaryBand() {
  PageFooterBand1 = &AddBand(report::TBXBandType::rbSummary);
  PageFooterBand1->Name = "PageFooterBand1";
  PageFooterBand1->SetHeightPixels(51);
  PageFooterBand1->AlignToBottom = true;
  BXLabel8 = &AddLabel(*PageFooterBand1, "BXLabel8", 45, 5, "BXLabel8");
  BXLabel9 = &AddLabel(*PageFooterBand1, "BXLabel9", 45, 30, "BXLabel9");
}

void TBXListForm::FillLabels(const loan::LoanInputs& inputs, const std::string& term,
                             const std::string& totals) {
  BXLabel5->SetCaption(inputs.amount);
  BXLabel6->SetCaption(inputs.rate + " %");
  BXLabel7->SetCaption(inputs.payment);
  BXLabel8->SetCaption(term);
  BXLabel9->SetCaption(totals);
}

chart::TLineSeries* TBXListForm::SeriesOf(loan::YearFigure figure) {
  switch (figure) {
    case loan::YearFigure::kPrincipal: return &Series1;
    case loan::YearFigure::kInterest: return &Series2;
    case loan::YearFigure::kBalance:
    // Balance and total interest have series only in the main window's charts; for them this
    // returns null, which the callers skip.
    case loan::YearFigure::kTotalInterest: break;
  }
  return nullptr;
}

// Every run prints the table from its first row.
void TBXListForm::BXListFormBeforePrint(report::TBXReport&, bool&) { rowCounter_ = 0; }

// One table row per call; the header row prints bold, the others regular.
void TBXListForm::BXListFormNeedData(report::TBXReport&, bool& moreData) {
  // The font changes only at rows 0 and 1: row 0 sets bold for the header, row 1 sets regular, and
  // rows 2 onward keep that regular font.
  if (rowCounter_ == 0 || rowCounter_ == 1) {
    for (report::TBXLabel* cell : RowLabels) {
      ui::Font font = cell->Font();
      font.style = ui::FontStyle{};
      font.style.bold = rowCounter_ == 0;
      cell->SetFont(font);
    }
  }
  // With three table rows, calls 1 to 3 print rows 0, 1 and 2 and set moreData; call 4 finds
  // rowCounter_ at 3 and ends the band. A null table ends it at once.
  if (table_ != nullptr && rowCounter_ < table_->RowCount()) {
    for (int column = 0; column < 4; ++column) {
      RowLabels[column]->SetCaption(table_->Cell(column, rowCounter_));
    }
    ++rowCounter_;
    moreData = true;
  } else {
    moreData = false;
  }
}

}  // namespace app
