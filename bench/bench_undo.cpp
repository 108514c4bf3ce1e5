// The memory the estimate's history takes at its fullest with whole-estimate steps: 200
// AutoCost runs over 1000 lines, each run pricing every line anew from two databases of 500
// items (the rates change from run to run), each run one step; 200 lines erased at the top of
// the estimate; and 200 steps that each rewrite every field of every line. The figures: what
// the history counts for its steps (and its image), and what the heap grew by while the steps
// were recorded (glibc's count of the bytes in use).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "autocost/autocost_match.h"
#include "estimate/edit_operations.h"
#include "estimate/estimate_history.h"

namespace {

using namespace korva;

constexpr int kLines = 1000;
constexpr int kDatabaseItems = 500;
constexpr int kRuns = 200;
constexpr double kMiB = 1024.0 * 1024.0;

std::string LineName(int i) {
  return "Line " + std::to_string(i) + " brick wall render";
}

EstimateDoc Estimate() {
  EstimateDoc doc;
  SizeEstimateTable(doc, kLines + 1);
  ResetToEmptyEstimate(doc);
  for (int i = 1; i <= kLines; ++i) {
    auto& line = doc.items[static_cast<std::size_t>(i)];
    line.description = LineName(i);
    line.quantity = 2;
    line.units = "m2";
  }
  doc.job.estimateItemCount = kLines;
  doc.estimateState = DocState::kUnchanged;
  ResetHistory(doc);
  return doc;
}

// The two databases of run `run`: item i of database d names line d * 500 + i, at rates of
// the run's own.
std::vector<std::vector<MaterialItem>> Databases(int run) {
  std::vector<std::vector<MaterialItem>> databases(kLines / kDatabaseItems);
  for (std::size_t d = 0; d < databases.size(); ++d) {
    for (int i = 1; i <= kDatabaseItems; ++i) {
      const int line = static_cast<int>(d) * kDatabaseItems + i;
      MaterialItem item;
      item.description = LineName(line);
      item.unitCost = static_cast<float>(run + 1) + static_cast<float>(line) / 100;
      item.hoursPerUnit = static_cast<float>(run % 7 + 1) / 10;
      item.hourlyRate = static_cast<float>(10 + run);
      databases[d].push_back(item);
    }
  }
  return databases;
}

class Silent : public CostProgress {};

// Erase asks nothing of more than one line.
class NoBoxes : public Dialogs {
 public:
  int MsgBox(std::string_view, int, std::string_view) override { return vbOK; }
  std::string InputBox(std::string_view, std::string_view, std::string_view) override { return ""; }
};

std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}

void BM_UndoHistoryOfAutoCostRuns(benchmark::State& state) {
  const CostOptions options{2, true, true};
  for (auto _ : state) {
    EstimateDoc doc = Estimate();
    const std::size_t heapBefore = HeapInUse();
    int stepsRecorded = 0;
    for (int run = 0; run < kRuns; ++run) {
      state.PauseTiming();
      const auto databases = Databases(run);
      state.ResumeTiming();
      CostStatistics stats;
      Silent progress;
      const LineWordIndex index(doc.items, {1, kLines});
      for (const auto& db : databases) CostWithDbase(doc, db, options, index, stats, progress);
      doc.estimateState = DocState::kModified;
      if (RecordStep(doc, "AutoCost", {})) ++stepsRecorded;
    }
    const std::size_t heapAfter = HeapInUse();
    const double history =
        static_cast<double>(doc.history.StepBytes() + doc.history.image().capacity());
    state.counters["steps"] = stepsRecorded;
    state.counters["history_MiB"] = history / kMiB;
    state.counters["heap_growth_MiB"] = static_cast<double>(heapAfter - heapBefore) / kMiB;
    std::printf("%d AutoCost runs over %d lines: history %.2f MiB, heap grew %.2f MiB\n",
                stepsRecorded, kLines, history / kMiB,
                static_cast<double>(heapAfter - heapBefore) / kMiB);
  }
}
BENCHMARK(BM_UndoHistoryOfAutoCostRuns)->Unit(benchmark::kMillisecond)->Iterations(1);

// 200 lines erased at the top of 1000: every record after them moves, and the history keeps
// only that they moved.
void BM_UndoHistoryOfErasesAtTheTop(benchmark::State& state) {
  for (auto _ : state) {
    EstimateDoc doc = Estimate();
    NoBoxes ui;
    const std::size_t heapBefore = HeapInUse();
    bool summaryStale = false;
    for (int step = 0; step < kRuns; ++step) {
      doc.currentItem = 1;
      EraseItem(doc, ui, summaryStale);
      RecordStep(doc, "Erase", {});
    }
    const std::size_t heapAfter = HeapInUse();
    state.counters["history_KiB"] = static_cast<double>(doc.history.StepBytes()) / 1024;
    state.counters["heap_growth_KiB"] = static_cast<double>(heapAfter - heapBefore) / 1024;
  }
}
BENCHMARK(BM_UndoHistoryOfErasesAtTheTop)->Unit(benchmark::kMillisecond)->Iterations(1);

// The most a step can keep: every field a replicate copies (all but the filler and the actual
// cost), rewritten in each of 1000 lines, 200 times.
void BM_UndoHistoryOfReplicatesOfEveryField(benchmark::State& state) {
  for (auto _ : state) {
    EstimateDoc doc = Estimate();
    const std::size_t heapBefore = HeapInUse();
    for (int step = 0; step < kRuns; ++step) {
      EstimateItem from;
      from.description = "Copied " + std::to_string(step) + " lining board";
      from.quantity = static_cast<float>(step + 2);
      from.units = "m" + std::to_string(step % 9);
      from.unitCost = static_cast<float>(step) + 0.5f;
      from.totalHours = static_cast<float>(step % 5);
      from.hourlyRate = static_cast<float>(20 + step);
      for (int i = 1; i <= kLines; ++i) {
        EstimateItem& line = doc.items[static_cast<std::size_t>(i)];
        const auto filler = line.filler;
        const float actual = line.actualCost;
        line = from;
        line.filler = filler;
        line.actualCost = actual;
      }
      doc.estimateState = DocState::kModified;
      RecordStep(doc, "Replicate", {});
    }
    const std::size_t heapAfter = HeapInUse();
    state.counters["history_MiB"] = static_cast<double>(doc.history.StepBytes()) / kMiB;
    state.counters["heap_growth_MiB"] = static_cast<double>(heapAfter - heapBefore) / kMiB;
  }
}
BENCHMARK(BM_UndoHistoryOfReplicatesOfEveryField)->Unit(benchmark::kMillisecond)->Iterations(1);

// The time one undo and one redo of such a run take.
void BM_UndoRedoOfAnAutoCostRun(benchmark::State& state) {
  const CostOptions options{2, true, true};
  EstimateDoc doc = Estimate();
  for (int run = 0; run < 2; ++run) {
    CostStatistics stats;
    Silent progress;
    const LineWordIndex index(doc.items, {1, kLines});
    for (const auto& db : Databases(run)) CostWithDbase(doc, db, options, index, stats, progress);
    RecordStep(doc, "AutoCost", {});
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(UndoStep(doc));
    benchmark::DoNotOptimize(RedoStep(doc));
  }
}
BENCHMARK(BM_UndoRedoOfAnAutoCostRun)->Unit(benchmark::kMicrosecond);

}  // namespace
