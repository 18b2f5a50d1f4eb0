#pragma once
// What the loan calculation writes its results onto: the schedule table's
// cells, the yearly figures, the two summary lines, the enabled printing,
// the proposed payment and a message for the user. The calculation knows no
// windows; the main window implements this interface and decides where each
// result is shown, tests record the calls. The calculation calls these in a
// fixed order, and an error stops it between two calls, so every call made
// before the error has taken effect.

#include <string>

namespace loan {

// The figures of a year that the calculation hands over, in the order in
// which it empties them.
enum class YearFigure {
  kBalance,        // the balance at the start of the year
  kTotalInterest,  // the interest paid so far, after the year
  kPrincipal,      // the year's principal, all twelve months
  kInterest,       // the year's interest, all twelve months
};

inline constexpr YearFigure kAllYearFigures[] = {
    YearFigure::kBalance,
    YearFigure::kTotalInterest,
    YearFigure::kPrincipal,
    YearFigure::kInterest,
};

// The two lines of the summary.
enum class SummaryLine {
  kTerm,    // the term, or "Kredit nicht möglich!"
  kTotals,  // the totals, or the advice to pay more
};

class ScheduleTarget {
 public:
  virtual ~ScheduleTarget() = default;

  // The schedule table; column and row are 0-based, row 0 is the header.
  virtual void SetCell(int column, int row, const std::string& text) = 0;
  virtual std::string Cell(int column, int row) const = 0;
  // Header row included. The table never loses cells it once had.
  virtual void SetRowCount(int rowCount) = 0;

  // The yearly figures: all values of one figure are dropped, or one year's
  // value is added after the years before it.
  virtual void ClearYearFigures(YearFigure figure) = 0;
  virtual void AddYearFigure(YearFigure figure, int year, double value) = 0;

  // A summary line's text.
  virtual void SetSummary(SummaryLine line, const std::string& text) = 0;

  // Enables the "&Drucken" button (nothing disables it again).
  virtual void EnablePrintButton() = 0;

  // The standard-payment proposal: the new text of the payment field, or a
  // modal message (titled with the application title, one OK button, no icon).
  virtual void SetPaymentText(const std::string& text) = 0;
  virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace loan
