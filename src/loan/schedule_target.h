#pragma once
// What the loan calculation writes onto: the schedule table, the six chart
// series, the two summary lines, the print button, the payment field and the
// message window. The calculation knows no windows; the main window
// implements this interface, tests record the calls. The calculation calls
// these in a fixed order, and an error stops it between two calls, so every
// call made before the error has taken effect.

#include <cstdint>
#include <string>

namespace loan {

// The six series that receive the yearly points, in the order in which the
// calculation empties them.
enum class ScheduleSeries {
  kBalance,          // first chart, series 0 "Kredit": balance at the start of the year
  kTotalInterest,    // first chart, series 1 "Zinsen": interest paid so far
  kPrincipal,        // second chart, series 0 "Tilgung": the year's principal
  kInterest,         // second chart, series 1 "Zinsen": the year's interest
  kReportPrincipal,  // report chart, series 0 "Tilgung": the year's principal
  kReportInterest,   // report chart, series 1 "Zinsen": the year's interest
};

inline constexpr ScheduleSeries kAllScheduleSeries[] = {
    ScheduleSeries::kBalance,   ScheduleSeries::kTotalInterest,   ScheduleSeries::kPrincipal,
    ScheduleSeries::kInterest,  ScheduleSeries::kReportPrincipal, ScheduleSeries::kReportInterest,
};

// The two summary lines under the table.
enum class SummaryLabel {
  kLabel5,  // the term, or "Kredit nicht möglich!"
  kLabel6,  // the totals, or the advice to pay more
};

// The colour of a point that takes its series' colour.
inline constexpr uint32_t kAutoColor = 0x80000000;

class ScheduleTarget {
 public:
  virtual ~ScheduleTarget() = default;

  // The schedule table; column and row are 0-based, row 0 is the header.
  virtual void SetCell(int column, int row, const std::string& text) = 0;
  virtual std::string Cell(int column, int row) const = 0;
  // Header row included. The table never loses cells it once had.
  virtual void SetRowCount(int rowCount) = 0;

  // The chart series.
  virtual void ClearSeries(ScheduleSeries series) = 0;
  virtual void AddPoint(ScheduleSeries series, double x, double y, const std::string& label,
                        uint32_t color) = 0;

  // A summary line's caption.
  virtual void SetCaption(SummaryLabel label, const std::string& text) = 0;

  // Enables the "&Drucken" button (nothing disables it again).
  virtual void EnablePrintButton() = 0;

  // The standard-payment proposal: the new text of the payment field, or a
  // modal message (titled with the application title, one OK button, no icon).
  virtual void SetPaymentText(const std::string& text) = 0;
  virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace loan
