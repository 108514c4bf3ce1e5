// The number helpers run for every cell of every view and report line: they must stay cheap.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/money.h"
#include "core/numtext.h"

namespace {

std::vector<float> Amounts() {
  std::vector<float> amounts;
  for (int i = 0; i < 1000; ++i) amounts.push_back(static_cast<float>(i) * 12.37f + 0.5f);
  return amounts;
}

void BM_DecimalTextSingle(benchmark::State& state) {
  const auto amounts = Amounts();
  for (auto _ : state)
    for (float a : amounts) benchmark::DoNotOptimize(korva::DecimalText(a));
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DecimalTextSingle);

void BM_FormatFieldMoney(benchmark::State& state) {
  const auto amounts = Amounts();
  for (auto _ : state)
    for (float a : amounts)
      benchmark::DoNotOptimize(
          korva::FormatField(korva::Money::FromProduct(a, 3.5f), "###,###,##0.00"));
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FormatFieldMoney);

void BM_LeadingNumber(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(korva::LeadingNumber("   1234.5678 m2 of tiles", 10));
}
BENCHMARK(BM_LeadingNumber);

// The totals of a 1000-line estimate: a product and a sum per line.
void BM_EstimateTotals(benchmark::State& state) {
  const auto amounts = Amounts();
  for (auto _ : state) {
    korva::Money total;
    for (float a : amounts) total += korva::Money::FromProduct(a, 2.25f);
    benchmark::DoNotOptimize(korva::RoundMoney(total));
  }
}
BENCHMARK(BM_EstimateTotals);

}  // namespace
