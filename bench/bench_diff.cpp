// Two versions of a 1000-line estimate compared, as `korva diff` compares them: the usual
// edits, and the shapes that give the alignment the most to do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "estimate/estimate_diff.h"

namespace {

using namespace korva;

constexpr int kLines = 1000;
constexpr int kLinesPerSection = 25;

// A heading every 25 lines, costed items between; `name` gives each line's description.
EstimateDoc Estimate(std::string (*name)(int line)) {
  EstimateDoc doc;
  doc.items.resize(kLines + 1);
  doc.job.estimateItemCount = kLines;
  for (int i = 1; i <= kLines; ++i) {
    EstimateItem& item = doc.items[static_cast<std::size_t>(i)];
    item.description = name(i);
    item.quantity = static_cast<float>(i);
    item.unitCost = 12.5f;
  }
  return doc;
}

std::string Distinct(int i) {
  return (i % kLinesPerSection == 1 ? " Section " : "Item ") + std::to_string(i);
}

// kNothingInCommon gives the alignment no anchor: one table of common lengths over the whole.
enum Shape { kEveryLineChanged, kOneInsertedAtTheTop, kReversed, kNothingInCommon };

EstimateDoc Changed(const EstimateDoc& base, Shape shape) {
  EstimateDoc doc = base;
  auto first = doc.items.begin() + 1;
  switch (shape) {
    case kEveryLineChanged:
      for (auto it = first; it != doc.items.end(); ++it) it->quantity += 1;
      break;
    case kOneInsertedAtTheTop:
      doc.items.insert(first, doc.items[2]);
      doc.items[1].description = "Inserted";
      doc.items.pop_back();
      break;
    case kReversed:
      std::reverse(first, doc.items.end());
      break;
    case kNothingInCommon:
      for (auto it = first; it != doc.items.end(); ++it) it->description = "Brick wall";
      break;
  }
  return doc;
}

void BM_Diff(benchmark::State& state) {
  const auto shape = static_cast<Shape>(state.range(0));
  const EstimateDoc older = Estimate(Distinct);
  const EstimateDoc newer = Changed(older, shape);
  for (auto _ : state) benchmark::DoNotOptimize(DiffEstimates(older, newer));
}
BENCHMARK(BM_Diff)
    ->Arg(kEveryLineChanged)
    ->Arg(kOneInsertedAtTheTop)
    ->Arg(kReversed)
    ->Arg(kNothingInCommon)
    ->Unit(benchmark::kMillisecond);

}  // namespace
