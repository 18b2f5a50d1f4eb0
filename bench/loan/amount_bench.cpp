// ParseAmount and FormatAmount per call; each should stay under 1 µs.
#include <benchmark/benchmark.h>

#include <string>

#include "loan/amount.h"

namespace {

// Measures a plain point-decimal text. The text is built once outside the loop, so only the parse
// is timed, and DoNotOptimize keeps each result so the call cannot be dropped.
void BM_ParseAmountPoint(benchmark::State& state) {
  const std::string text = "100000.00";
  for (auto _ : state) {
    benchmark::DoNotOptimize(loan::ParseAmount(text));
  }
}
BENCHMARK(BM_ParseAmountPoint);

// A comma fails the first reading; the text is read again after replacing it.
void BM_ParseAmountComma(benchmark::State& state) {
  const std::string text = "1234567,89";
  for (auto _ : state) {
    benchmark::DoNotOptimize(loan::ParseAmount(text));
  }
}
BENCHMARK(BM_ParseAmountComma);

// This text holds both a point and a comma. It times the path the benchmark's name marks as
// rejected, so a failing parse is measured beside the accepted ones.
void BM_ParseAmountRejected(benchmark::State& state) {
  const std::string text = "1.000,50";
  for (auto _ : state) {
    benchmark::DoNotOptimize(loan::ParseAmount(text));
  }
}
BENCHMARK(BM_ParseAmountRejected);

void BM_FormatAmount(benchmark::State& state) {
  // The value is converted once before the loop, so each iteration times only FormatAmount with
  // two decimals, not FromExtended.
  const auto value = loan::SixByteReal::FromExtended(95850.0234375L);
  for (auto _ : state) {
    benchmark::DoNotOptimize(loan::FormatAmount(value, 2));
  }
}
BENCHMARK(BM_FormatAmount);

void BM_FormatAmountLarge(benchmark::State& state) {
  // The same two-decimal format applied to a far larger magnitude, to show how cost grows with the
  // number of digits.
  const auto value = loan::SixByteReal::FromExtended(1e30L);
  for (auto _ : state) {
    benchmark::DoNotOptimize(loan::FormatAmount(value, 2));
  }
}
BENCHMARK(BM_FormatAmountLarge);

void BM_FormatAmountScientific(benchmark::State& state) {
  // A magnitude larger still, which the benchmark's name marks as taking the scientific form.
  const auto value = loan::SixByteReal::FromExtended(1.5e37L);
  for (auto _ : state) {
    benchmark::DoNotOptimize(loan::FormatAmount(value, 2));
  }
}
BENCHMARK(BM_FormatAmountScientific);

}  // namespace
