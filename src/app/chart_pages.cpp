/*
 * Defines the two chart page setups and the LoanChart that applies one of them. The constructor
 * styles the chart, sets up both line series through SetUpLoanSeries and then attaches them to the
 * chart. Print sends the chart to a landscape page once the printer has its output file.
 */
#include "app/chart_pages.h"

#include "app/loan_series.h"
#include "ui/printer.h"

namespace app {

// Fields in declaration order: chart name, title, left axis title, then the name and title of
// series 0 and of series 1.
const ChartPageSetup kChart1Page{"Chart1",  "Darstellung des Kredits und der gesamten Zinsen",
                                "Beträge", "Series1",
                                "Kredit",  "Series2",
                                "Zinsen"};
const ChartPageSetup kChart2Page{"Chart2",          "grafische Darstellung der Tilgung und Zinsen",
                                "Beträge im Jahr", "LineSeries1",
                                "Tilgung",         "LineSeries2",
                                "Zinsen"};

LoanChart::LoanChart(const ChartPageSetup& setup) {
  Chart.SetName(setup.chartName);
  Chart.SetBevelOuter(chart::TPanelBevel::bvNone);
  // The program is German: amounts read 100.000 whatever the machine's
  // locale says.
  Chart.SetSeparators({".", ","});
  Chart.SetBounds(0, 0, 592, 254);
  Chart.Title.SetText({setup.title});
  ui::Font foot = ui::MakeFont("Arial", 8, chart::clRed);
  foot.height = -11;
  foot.style.italic = true;
  Chart.Foot.SetFont(foot);
  Chart.LeftWall.SetColor(0x0080FFFF);
  Chart.BottomWall.SetColor(chart::clWhite);
  Chart.BottomAxis.Title.SetCaption("Zeit in Jahren");
  Chart.LeftAxis.Title.SetCaption(setup.leftAxisTitle);

  SetUpLoanSeries(Series0, setup.series0Name, setup.series0Title, chart::clRed);
  // Without visible marks the style shows nowhere; the pages keep it.
  Series0.Marks.SetStyle(chart::TSeriesMarksStyle::smsLabelPercent);
  SetUpLoanSeries(Series1, setup.series1Name, setup.series1Title, chart::clGreen);
  // Attached last, after both series are styled; Series0 goes in first so it is first in the
  // chart's order, which Series(0) relies on.
  Series0.SetParentChart(&Chart);
  Series1.SetParentChart(&Chart);
}

void LoanChart::Print() {
  ui::Printer& printer = Chart.ChartPrinter();
  // The printed document takes the chart's name, so Chart1 or Chart2.
  printer.SetTitle(Chart.Name());
  // Printing happens only on a true result; the title set above stays on the printer either way.
  if (printer.ChooseOutputFile()) {
    Chart.PrintOnLandscapePage();
  }
}

}  // namespace app
