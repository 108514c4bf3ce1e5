// AutoCost at the largest sizes the formats allow: 1000 estimate lines costed with 99 listed
// databases of 500 items each, every description nine words long. The indexed run beside the
// plain line-by-line costing it is held to.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "autocost/autocost_match.h"
#include "autocost/match_report.h"
#include "support/autocost_reference.h"

namespace {

using namespace korva;

constexpr int kLines = 1000;
constexpr int kDatabases = 99;
constexpr int kItems = 500;
constexpr int kWordsPerText = 9;
constexpr int kLinesPerSection = 50;

// Nine words of two letters (26 characters) from a vocabulary of 26 x 26 words.
std::string NineWords(std::mt19937& rng) {
  std::uniform_int_distribution<int> letter(0, 25);
  std::string text;
  for (int w = 0; w < kWordsPerText; ++w) {
    if (w > 0) text += ' ';
    text += static_cast<char>('a' + letter(rng));
    text += static_cast<char>('a' + letter(rng));
  }
  return text;
}

EstimateDoc Estimate(std::mt19937& rng) {
  EstimateDoc doc;
  SizeEstimateTable(doc, kLines + 1);
  doc.job.estimateItemCount = kLines;
  for (int i = 1; i <= kLines; ++i) {
    auto& line = doc.items[static_cast<std::size_t>(i)];
    line.description = i % kLinesPerSection == 1 ? " Section " + std::to_string(i) : NineWords(rng);
    line.quantity = 2;
  }
  doc.estimateState = DocState::kUnchanged;
  return doc;
}

std::vector<std::vector<MaterialItem>> Databases(std::mt19937& rng) {
  std::vector<std::vector<MaterialItem>> databases(kDatabases);
  for (auto& db : databases) {
    for (int t = 0; t < kItems; ++t) {
      MaterialItem item;
      item.description = NineWords(rng);
      item.unitCost = static_cast<float>(t);
      item.hoursPerUnit = 0.5f;
      item.hourlyRate = 15;
      db.push_back(item);
    }
  }
  return databases;
}

struct Fixture {
  Fixture() : rng(17), estimate(Estimate(rng)), databases(Databases(rng)) {}
  std::mt19937 rng;
  EstimateDoc estimate;
  std::vector<std::vector<MaterialItem>> databases;
};

const Fixture& Data() {
  static const Fixture fixture;
  return fixture;
}

// A progress that lets nothing through: the run's own cost.
class Silent : public CostProgress {};

// Argument 1: the run records its match report and makes it at the end, as every run of the
// window and the command does; 0 without (the cost of the report is the difference).
void BM_AutoCostIndexed(benchmark::State& state) {
  const CostOptions options{2, true, true};
  const bool report = state.range(0) != 0;
  for (auto _ : state) {
    EstimateDoc doc = Data().estimate;
    CostStatistics stats;
    Silent progress;
    const LineWordIndex index(doc.items, {1, kLines});
    std::optional<MatchRecorder> recorder;
    if (report) recorder.emplace(doc, index.range());
    for (const auto& db : Data().databases) {
      if (recorder) recorder->BeginDatabase("BOOK.DBE");
      CostWithDbase(doc, db, options, index, stats, progress, recorder ? &*recorder : nullptr);
    }
    if (recorder) benchmark::DoNotOptimize(recorder->Finish(doc, options, false));
    benchmark::DoNotOptimize(stats);
    state.counters["matches"] = stats.totalMatches;
  }
}
BENCHMARK(BM_AutoCostIndexed)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The longest stretch between two chances to see a stop (one database item, or a change of
// database): what a key waits beyond the display's refresh interval.
class GapTimer : public CostProgress {
 public:
  bool Poll(int, int) override {
    const auto now = std::chrono::steady_clock::now();
    if (seen_) longest = std::max(longest, now - last_);
    last_ = now;
    seen_ = true;
    return false;
  }
  std::chrono::steady_clock::duration longest{};

 private:
  std::chrono::steady_clock::time_point last_;
  bool seen_ = false;
};

void BM_AutoCostLongestGap(benchmark::State& state) {
  const CostOptions options{2, true, true};
  for (auto _ : state) {
    EstimateDoc doc = Data().estimate;
    CostStatistics stats;
    GapTimer progress;
    const LineWordIndex index(doc.items, {1, kLines});
    for (const auto& db : Data().databases) CostWithDbase(doc, db, options, index, stats, progress);
    state.counters["longest_gap_us"] =
        std::chrono::duration<double, std::micro>(progress.longest).count();
  }
}
BENCHMARK(BM_AutoCostLongestGap)->Unit(benchmark::kMillisecond);

void BM_AutoCostPlain(benchmark::State& state) {
  const CostOptions options{2, true, true};
  for (auto _ : state) {
    EstimateDoc doc = Data().estimate;
    CostStatistics stats;
    for (const auto& db : Data().databases)
      testing::ReferenceCostWithDbase(doc, db, options, {1, kLines}, stats);
    benchmark::DoNotOptimize(stats);
    state.counters["matches"] = stats.totalMatches;
  }
}
BENCHMARK(BM_AutoCostPlain)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
