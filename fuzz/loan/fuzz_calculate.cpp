// Three arbitrary texts (split at line feeds) as amount, rate and payment:
// the calculation and the standard-payment proposal finish with a result or
// the overflow error, and stay inside the table's 100 years.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/error.h"
#include "loan/loan_schedule.h"

namespace {

// std::abort is used instead of assert, so a failed condition ends the fuzz run even when NDEBUG
// disables assertions.
void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// Each callback checks the bounds the table allows: 4 columns, rows 0 to 100, a row count of 2 to
// 101, years 1 to 100, and non-empty texts for cells, summaries, the payment and messages.
class CheckingTarget : public loan::ScheduleTarget {
 public:
  void SetCell(int column, int row, const std::string& text) override {
    Check(column >= 0 && column < 4 && row >= 0 && row <= 100 && !text.empty());
  }
  // Any read of a cell gives "x", whatever column and row are asked for.
  std::string Cell(int, int) const override { return "x"; }
  void SetRowCount(int rowCount) override { Check(rowCount >= 2 && rowCount <= 101); }
  void ClearYearFigures(loan::YearFigure) override {}
  void AddYearFigure(loan::YearFigure, int year, double) override { Check(year >= 1 && year <= 100); }
  void SetSummary(loan::SummaryLine, const std::string& text) override { Check(!text.empty()); }
  void EnablePrintButton() override {}
  void SetPaymentText(const std::string& text) override { Check(!text.empty()); }
  void ShowMessage(const std::string& text) override { Check(!text.empty()); }
};

// Returns the text up to the next line feed and consumes the separator. With no line feed, it
// takes the rest and leaves the view empty. For example, "5\n3" gives "5", then "3", then "".
std::string NextText(std::string_view& rest) {
  const size_t end = rest.find('\n');
  const std::string text(rest.substr(0, end));
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return text;
}

}  // namespace

// When the input has fewer than two line feeds, the remaining texts come out empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  loan::LoanInputs inputs;
  inputs.amount = NextText(rest);
  inputs.rate = NextText(rest);
  inputs.payment = NextText(rest);
  CheckingTarget target;
  // Only OverflowError is caught. Any other exception, or a failed Check, ends the run as a crash.
  try {
    loan::Calculate(inputs, target);
  } catch (const base::OverflowError&) {
  }
  // The proposal runs on the same inputs and target even when Calculate threw.
  try {
    loan::ProposeStandardPayment(inputs, target);
  } catch (const base::OverflowError&) {
  }
  return 0;
}
