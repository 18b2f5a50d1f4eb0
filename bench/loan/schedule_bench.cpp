// The longest calculation: 100000 / 8 / 666.90 runs all 100 years (1200
// months, 400 amount texts, 600 points) onto a target that does nothing, so
// the figure is the calculation's own cost.
#include <benchmark/benchmark.h>

#include "loan/loan_schedule.h"

namespace {

// Every override discards its input. SetCell and AddYearFigure still pass their data to
// DoNotOptimize, so the compiler cannot remove the calculation work that produced it. Cell answers
// every read with an empty string.
class NoOpTarget : public loan::ScheduleTarget {
 public:
  void SetCell(int, int, const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
  std::string Cell(int, int) const override { return std::string(); }
  void SetRowCount(int) override {}
  void ClearYearFigures(loan::YearFigure) override {}
  void AddYearFigure(loan::YearFigure, int, double value) override { benchmark::DoNotOptimize(value); }
  void SetSummary(loan::SummaryLine, const std::string&) override {}
  void EnablePrintButton() override {}
  void SetPaymentText(const std::string&) override {}
  void ShowMessage(const std::string&) override {}
};

// The inputs and the target are made once and reused. The target holds no state, so each iteration
// starts from the same conditions.
void BM_CalculateHundredYears(benchmark::State& state) {
  const loan::LoanInputs inputs{"100000", "8", "666.90"};
  NoOpTarget target;
  for (auto _ : state) {
    loan::Calculate(inputs, target);
  }
}
// Reported in microseconds because one run spans the full schedule.
BENCHMARK(BM_CalculateHundredYears)->Unit(benchmark::kMicrosecond);

// Times the proposal with the rate written with a decimal comma and the payment left empty.
void BM_ProposeStandardPayment(benchmark::State& state) {
  const loan::LoanInputs inputs{"250000", "7,5", ""};
  NoOpTarget target;
  for (auto _ : state) {
    loan::ProposeStandardPayment(inputs, target);
  }
}
BENCHMARK(BM_ProposeStandardPayment);

}  // namespace
