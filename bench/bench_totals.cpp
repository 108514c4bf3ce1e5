// The totals of a 1000-line estimate, as each showing of the summary or a section view costs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "estimate/line_layout.h"
#include "estimate/section_list.h"
#include "estimate/summary.h"

namespace {

using namespace korva;

constexpr int kLines = 1000;
constexpr int kLinesPerSection = 25;
// The shift is done in 64 bits and gives 1073741824 bytes, handed to each BuildSectionList call in
// place of a figure asked of the system.
constexpr std::int64_t kFreeMemory = std::int64_t{1} << 30;

// A heading every 25 lines, the first of them a PC-sum section, the rest costed items.
std::vector<EstimateItem> Items() {
  // Lines count from 0 here: headings fall at 0, 25, 50 and so on to 975, which makes 40 headings
  // and 960 items.
  std::vector<EstimateItem> items(kLines);
  for (int i = 0; i < kLines; ++i) {
    EstimateItem& item = items[static_cast<std::size_t>(i)];
    char text[32];
    if (i == 0) {
      std::snprintf(text, sizeof text, " PC Sums");
    } else {
      std::snprintf(text, sizeof text, i % kLinesPerSection == 0 ? " Section %d" : "Item %d", i);
    }
    item.description = text;
    item.quantity = static_cast<float>(i);
    item.units = "m2";
    item.unitCost = 12.5f;
    item.totalHours = 2;
    item.hourlyRate = 14.75f;
    item.actualCost = 30;
  }
  return items;
}

void BM_Summary(benchmark::State& state) {
  // Built before the loop, so that only BuildSummary is timed.
  const std::vector<EstimateItem> items = Items();
  JobDetails job;
  for (auto _ : state) benchmark::DoNotOptimize(BuildSummary(job, items, '-', "VAT"));
}
BENCHMARK(BM_Summary)->Unit(benchmark::kMicrosecond);

void BM_SectionList(benchmark::State& state) {
  const std::vector<EstimateItem> items = Items();
  const Money profitFactor = ComputeProfitFactor(20);
  // The benchmark's argument carries the list kind as an integer; each registered Arg below gives
  // a run of its own. The items and the profit factor are ready before timing starts.
  const auto kind = static_cast<SectionListKind>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(BuildSectionList(kind, items, profitFactor, '-', kFreeMemory));
}
BENCHMARK(BM_SectionList)
    ->Arg(static_cast<int>(SectionListKind::kSectionsByValue))
    ->Arg(static_cast<int>(SectionListKind::kSectionTotals))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
