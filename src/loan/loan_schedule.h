#pragma once
// The loan calculation without windows: from the three input texts it writes
// the yearly rows of the schedule table, the four figures of each year and
// the two summary lines onto a ScheduleTarget; and it proposes the
// standard monthly payment (1 % repayment plus the interest, on the full
// amount).
//
// The arithmetic is literal: every step is evaluated in 80-bit extended
// precision and rounded to double when it is stored. A stored result beyond
// the double range, or an amount too large for a six-byte real, throws
// base::OverflowError at that step; everything written onto the target before
// it stays.

#include "loan/loan_inputs.h"
#include "loan/schedule_target.h"

namespace loan {

// 1/1200, 1/100 and 1/12 as the nearest extended values (the division is
// correctly rounded in extended precision, also when folded at compile time).
inline constexpr long double kC1200 = 1.0L / 1200;
inline constexpr long double kC100 = 1.0L / 100;
inline constexpr long double kC12 = 1.0L / 12;

// The header row of the schedule table: "Jahre", "Kredit", "Tilgung",
// "Zinsen".
void WriteScheduleHeader(ScheduleTarget& target);

// Year by year for at most 100 years: table rows (columns "Jahre", "Kredit",
// "Tilgung", "Zinsen"), yearly figures and the two summary lines. The table is
// never emptied: rows are overwritten and RowCount follows the last one; a
// calculation that computes no year leaves the old rows and RowCount alone.
void Calculate(const LoanInputs& inputs, ScheduleTarget& target);

// Sets the payment text to a twelfth of 1 % + rate % of the amount, or shows
// a message when the amount or the rate is 0. Reads amount and rate only.
void ProposeStandardPayment(const LoanInputs& inputs, ScheduleTarget& target);

}  // namespace loan
