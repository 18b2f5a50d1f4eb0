#include "loan/loan_schedule.h"

#include <cmath>
#include <string>

#include "base/error.h"
#include "loan/amount.h"

namespace loan {

namespace {

constexpr int kMaxYears = 100;  // a loan open in year 100 counts as impossible

[[noreturn, gnu::noinline]] void RaiseOverflow() { throw base::OverflowError(); }

// Stores an extended result as a working value. The floating-point unit
// raises overflow (or invalid) on such a store; so does this. Kept inline:
// the month loop stores six values 1200 times.
inline double Store(long double result) {
  const double stored = static_cast<double>(result);
  if (!std::isfinite(stored)) [[unlikely]] {
    RaiseOverflow();
  }
  return stored;
}

// The text of an amount: rounded to a six-byte real (which throws at 2^127),
// two decimals.
std::string AmountText(long double value) { return FormatAmount(SixByteReal::FromExtended(value), 2); }

}  // namespace

void WriteScheduleHeader(ScheduleTarget& target) {
  target.SetCell(0, 0, "Jahre");
  target.SetCell(1, 0, "Kredit");
  target.SetCell(2, 0, "Tilgung");
  target.SetCell(3, 0, "Zinsen");
}

void Calculate(const LoanInputs& inputs, ScheduleTarget& target) {
  target.EnablePrintButton();
  WriteScheduleHeader(target);

  double totalInterest = 0;
  const double amount = ParseAmount(inputs.amount).ToDouble();
  double balance = amount;
  const double rate = ParseAmount(inputs.rate).ToDouble();
  const double payment = ParseAmount(inputs.payment).ToDouble();

  for (const YearFigure figure : kAllYearFigures) {
    target.ClearYearFigures(figure);
  }

  int year = 1;
  // A balance of exactly 0 ends the loan as well.
  while (balance > 0 && year < kMaxYears + 1) {
    target.SetCell(0, year, std::to_string(year));
    const std::string balanceText = AmountText(balance);
    target.SetCell(1, year, balanceText);
    target.AddYearFigure(YearFigure::kBalance, year, balance);

    double yearInterest = 0;
    double yearPrincipal = 0;
    // All twelve months, also after the balance has fallen below zero.
    for (int month = 0; month < 12; ++month) {
      const double interest = Store(static_cast<long double>(balance) * rate * kC1200);
      totalInterest = Store(static_cast<long double>(totalInterest) + interest);
      const double principal = Store(static_cast<long double>(payment) - interest);
      yearInterest = Store(static_cast<long double>(yearInterest) + interest);
      yearPrincipal = Store(static_cast<long double>(yearPrincipal) + principal);
      balance = Store(static_cast<long double>(balance) - principal);
    }

    target.AddYearFigure(YearFigure::kTotalInterest, year, totalInterest);
    target.AddYearFigure(YearFigure::kPrincipal, year, yearPrincipal);
    target.AddYearFigure(YearFigure::kInterest, year, yearInterest);
    target.SetCell(2, year, AmountText(yearPrincipal));
    target.SetCell(3, year, AmountText(yearInterest));
    // In the year of repayment the principal shown is the balance left at
    // its start; the figures and the interest keep all twelve months.
    if (balance < 0) {
      target.SetCell(2, year, balanceText);
    }
    ++year;
    target.SetRowCount(year);
  }

  const int years = year - 1;
  if (years == kMaxYears) {
    target.SetSummary(SummaryLine::kTerm, "Kredit nicht möglich!");
    target.SetSummary(SummaryLine::kTotals, "Erhöhen Sie die monatlichen Zahlungen!");
  } else {
    target.SetSummary(SummaryLine::kTerm, "die Laufzeit beträgt " + std::to_string(years) + " Jahre");
    // The total goes from extended straight to the six-byte real.
    target.SetSummary(SummaryLine::kTotals,
                      "die gesamten Zinsen betragen:" + AmountText(totalInterest) +
                          " Gesamtzahllast beträgt: " +
                          AmountText(static_cast<long double>(amount) + totalInterest));
  }
}

void ProposeStandardPayment(const LoanInputs& inputs, ScheduleTarget& target) {
  const double amount = ParseAmount(inputs.amount).ToDouble();
  const double rate = ParseAmount(inputs.rate).ToDouble();
  const double yearly = Store((1.0L + rate) * amount * kC100);
  if (amount == 0) {
    target.ShowMessage("Geben Sie zuerst den Kreditbetrag ein!");
  } else if (rate == 0) {
    target.ShowMessage("Geben Sie zuerst den Zinssatz ein!");
  } else {
    target.SetPaymentText(AmountText(kC12 * yearly));
  }
}

}  // namespace loan
