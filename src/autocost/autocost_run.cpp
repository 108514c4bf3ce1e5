/*
 * Carries an AutoCost run from its two questions to its statistics box. RunAutoCost takes the
 * options, reads the list file when the scope needs one, builds the word index and recorder once,
 * and hands them in a Costing to the step its scope selects. The steps cost their databases
 * through Guarded, and the counts gather in the Costing's one result. A step that returns false
 * ends the run without the box, while a stop by the user still leads to it.
 */
#include "autocost/autocost_run.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "autocost/dbase_list.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "core/retry.h"
#include "materials/dbase_file.h"
#include "records/record_file.h"

namespace korva {

namespace {

constexpr std::string_view kBlankLine = "\r\r";

// Hit rates that tell how well the databases fit the estimate.
constexpr int kLowBelow = 51;
// Rates of 81 to 120 are High, 51 to 80 and 121 to 150 Average, and anything outside 51 to 150
// Low.
constexpr int kLowAbove = 150;
constexpr int kAverageBelow = 81;
constexpr int kAverageAbove = 120;

std::string Line(std::string_view label, std::int64_t value) {
  return std::string(label) + DecimalText(value);
}

// One run's documents and choices, shared by its steps.
struct Costing {
  // Everything but the result is a reference, so the objects must outlive the Costing; RunAutoCost
  // fills the fields by position, in this order.
  Dialogs& ui;
  FileLayer& files;
  EstimateDoc& estimate;
  DbaseDoc& dbase;
  const AutoCostRun& run;
  CostProgress& progress;
  const CostOptions& options;
  const LineWordIndex& index;
  MatchRecorder& recorder;
  // The database being loaded, then the last one loaded.
  std::string& selected;
  AutoCostResult result;
};

// The two questions; nothing after Cancel at either.
std::optional<CostOptions> AskCostOptions(Dialogs& ui, std::int16_t minWordMatches) {
  const int replace = ui.MsgBox("Replace any existing Estimate rates",
                                vbYesNoCancel + vbQuestion + vbDefaultButton2, "Replace Rates");
  if (replace == vbCancel) return std::nullopt;
  const int zero = ui.MsgBox("Cost Estimate items with no Quantity",
                             vbYesNoCancel + vbQuestion + vbDefaultButton2, "Cost Zero Quantity");
  if (zero == vbCancel) return std::nullopt;
  return CostOptions{minWordMatches, replace == vbYes, zero == vbYes};
}

// The entries of the list file `selected`, which is emptied once read; nothing after Cancel,
// for a file that is no list, or for a list without databases (with the box that says so).
std::optional<std::vector<DbaseListEntry>> ListedEntries(Dialogs& ui, FileLayer& files,
                                                         std::string& selected) {
  const auto list = OpenDbaseList(ui, files, selected);
  if (!list) return std::nullopt;
  // OpenDbaseList has already parsed these same bytes with success, so the result is used without
  // a test. The count includes the header record, so fewer than 2 means no databases.
  const auto data = ParseDbaseList(list->bytes());
  if (data->recordCount < 2) {
    ui.MsgBox("No Material Data Bases are in the .LIS file -" + std::string(kBlankLine) +
                  ShownFileName(selected) + std::string(kBlankLine) +
                  "Add Data Bases to the .LIS file before using it",
              vbOKOnly + vbExclamation, "Error");
    return std::nullopt;
  }
  selected.clear();
  return data->entries;
}

std::string LocatedName(const AutoCostRun& run, const DbaseListEntry& entry) {
  return run.locateListed ? run.locateListed(FullName(entry)) : FullName(entry);
}

// The statistics run on from database to database, so applied rates are noticed by comparing
// totalMatches before and after. changed is only ever set here, so a later database without
// matches cannot clear it. False means the user stopped the run.
bool CostLoaded(Costing& c) {
  const auto items = TableItems(c.dbase.items, c.dbase.details.dbaseItemCount);
  c.progress.BeginDatabase(c.dbase.details.dbaseFileName, c.dbase.details.description.view());
  c.recorder.BeginDatabase(c.dbase.details.dbaseFileName);
  const std::int32_t before = c.result.stats.totalMatches;
  const bool finished =
      CostWithDbase(c.estimate, items, c.options, c.index, c.result.stats, c.progress, &c.recorder);
  if (c.result.stats.totalMatches != before) c.result.changed = true;
  return finished;
}

// Loads the listed database `selected` and costs with it; a blank name, a file that would not
// load and a database without items are passed over.
bool CostListed(Costing& c) {
  // True here means carry on with the next database, not that anything was costed.
  if (Trim(c.selected).empty()) return true;
  LoadDbase(c.ui, c.files, c.dbase, c.selected);
  if (c.dbase.details.dbaseItemCount < 1) return true;
  return CostLoaded(c);
}

// Runs one database's costing; an error offers Retry, which costs with that database again
// from the statistics it started with. False after Cancel.
template <class Step>
bool Guarded(Costing& c, Step&& step) {
  const CostStatistics before = c.result.stats;
  return RunWithRetry(step, [&](const std::exception&) {
    // The statistics are put back before the question is asked, so neither answer keeps counts of
    // the failed attempt: with 40 matches before and 55 at the error, both go on from 40.
    c.result.stats = before;
    return c.ui.MsgBox("Unknown error occurred while Auto Costing", vbRetryCancel + vbCritical,
                       "Error") == vbRetry;
  });
}

// The steps of the scopes: each false when the run ends without its statistics.
using ScopeStep = bool (*)(Costing& c, const std::vector<DbaseListEntry>& entries);

// Every listed database in turn, until the run is stopped.
bool CostWithEveryListed(Costing& c, const std::vector<DbaseListEntry>& entries) {
  for (const auto& entry : entries) {
    c.selected = LocatedName(c.run, entry);
    // Two endings are kept apart: Cancel in the error box makes Guarded false and skips the
    // statistics, while a stop comes back in `finished`, leaves the loop and still returns true.
    bool finished = true;
    if (!Guarded(c, [&] { finished = CostListed(c); })) return false;
    // StopRequested is asked as well because a database that is passed over never reaches the
    // costing that reports a stop.
    if (!finished || c.progress.StopRequested()) break;
  }
  return true;
}

// The last listed database whose description the section's heading holds.
bool CostWithMatching(Costing& c, const std::vector<DbaseListEntry>& entries) {
  // A section's range begins on the line after its heading. A range.first of 0 gives -1, which
  // becomes a huge index, fails the size test and leaves the heading empty.
  const auto headingLine = static_cast<std::size_t>(c.run.range.first - 1);
  const std::string heading = headingLine < c.estimate.items.size()
                                  ? ToLowerAscii(c.estimate.items[headingLine].description.view())
                                  : std::string();
  bool matched = false;
  for (const auto& entry : entries) {
    if (heading.find(ToLowerAscii(TrimRight(entry.dbaseDescription.view()))) == std::string::npos)
      continue;
    // The loop goes on after a match, so a later one overwrites this name: if entries 1 and 3 both
    // fit, 3 is loaded.
    c.selected = LocatedName(c.run, entry);
    matched = true;
  }
  if (!matched) {
    c.ui.MsgBox(std::string("Estimate Section Name does NOT match any Data Base") +
                    std::string(lineBreak) + "description, either change the Section Name and/or" +
                    std::string(lineBreak) + "relevant Data Base description to match each other",
                vbOKOnly + vbExclamation, "No Section Match");
    return false;
  }
  // CostListed's answer is dropped, since with one database a stop and a full pass both lead to
  // the statistics.
  return Guarded(c, [&] { CostListed(c); });
}

bool CostWithLoaded(Costing& c, const std::vector<DbaseListEntry>& /*entries*/) {
  return Guarded(c, [&] { CostLoaded(c); });
}

// Scopes 1 and 4 share a step because they differ only in the range of lines, which the word index
// already carries.
constexpr struct {
  CostScope scope;
  ScopeStep step;
} kScopeSteps[] = {
    {kScopeAllListed, CostWithEveryListed},
    {kScopeSectionMatch, CostWithMatching},
    {kScopeLoaded, CostWithLoaded},
    {kScopeSectionAll, CostWithEveryListed},
};

// A scope outside the table gives nullptr; RunAutoCost tests for it and then ends without
// statistics.
ScopeStep StepOf(CostScope scope) {
  for (const auto& s : kScopeSteps)
    if (s.scope == scope) return s.step;
  return nullptr;
}

}  // namespace

// Line numbers index `items` directly, so d must also lie inside the vector. The cast keeps
// characters of code 128 and up above the space where char is signed.
bool IsCostSectionHeading(const EstimateDoc& estimate, int d) {
  if (d < 1 || d > estimate.job.estimateItemCount ||
      static_cast<std::size_t>(d) >= estimate.items.size())
    return false;
  const auto& description = estimate.items[static_cast<std::size_t>(d)].description;
  return description[0] == ' ' && static_cast<unsigned char>(description[1]) > ' ';
}

CostRange SectionCostRange(const EstimateDoc& estimate, int heading) {
  CostRange range{heading + 1, estimate.job.estimateItemCount};
  const int last =
      std::min<int>(estimate.job.estimateItemCount, static_cast<int>(estimate.items.size()) - 1);
  for (int i = range.first; i <= last; ++i) {
    if (estimate.items[static_cast<std::size_t>(i)].description[0] == ' ') {
      range.last = i - 1;
      break;
    }
  }
  return range;
}

// Both ends are brought inside the table first, so a range that runs past `items` is counted only
// where lines exist.
int ItemsCosted(const EstimateDoc& estimate, CostRange range) {
  int count = 0;
  const int last = std::min<int>(range.last, static_cast<int>(estimate.items.size()) - 1);
  for (int i = std::max(range.first, 1); i <= last; ++i)
    if (estimate.items[static_cast<std::size_t>(i)].description[0] != ' ') ++count;
  return count;
}

// Adding half a second before cutting to seconds rounds to the nearest: 10:15:29.499 stays at 29,
// and 10:15:29.500 becomes 10:15:30.
std::string ClockText(std::chrono::system_clock::time_point when) {
  // Hundredths of 50 or more are taken up to the next second.
  const auto rounded = std::chrono::floor<std::chrono::seconds>(
      std::chrono::floor<std::chrono::milliseconds>(when) + std::chrono::milliseconds(500));
  const std::time_t t = std::chrono::system_clock::to_time_t(rounded);
  std::tm local{};
  localtime_r(&t, &local);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

std::string StatisticsText(const CostStatistics& stats, int itemsCosted, CostScope scope,
                           bool replaceRates, std::chrono::system_clock::time_point started,
                           std::chrono::system_clock::time_point finished) {
  const std::string br(lineBreak);
  std::string text = Line("Valid Data Bases Used :", stats.validDbases) + br +
                     Line("Data Base Items Used  :", stats.dbaseItemsUsed) + br +
                     Line("Estimate Items Costed :", std::max(itemsCosted, 0)) +
                     std::string(kBlankLine) + Line("Exact Matches         :", stats.exactMatches) +
                     br + Line("Total Matches         :", stats.totalMatches) +
                     std::string(kBlankLine);
  if (scope != kScopeLoaded && replaceRates) {
    // Several items may be applied to one line, so the rate can pass 100%: 54 matches on 45 lines
    // give 120, High, and 55 give 122, Average. No lines give 0, and so Low, without a division by
    // zero.
    const std::int64_t hitRate = itemsCosted > 0
                                     ? RoundToInteger(static_cast<double>(stats.totalMatches) *
                                                      100.0 / static_cast<double>(itemsCosted))
                                     : 0;
    const char* accuracy = hitRate < kLowBelow || hitRate > kLowAbove           ? "Low"
                           : hitRate < kAverageBelow || hitRate > kAverageAbove ? "Average"
                                                                                : "High";
    text += Line("Hit Rate              :", hitRate) + "%" + br +
            "Accuracy              : " + accuracy + std::string(kBlankLine);
  }
  text += "Time Started          : " + ClockText(started) + br +
          "Time Finished         : " + ClockText(finished);
  return text;
}

AutoCostResult RunAutoCost(Dialogs& ui, FileLayer& files, const System& system,
                           EstimateDoc& estimate, DbaseDoc& dbase, const AutoCostRun& run,
                           CostProgress& progress) {
  const auto options = AskCostOptions(ui, run.minWordMatches);
  if (!options) return {};
  progress.Start();
  const auto started = system.Now();
  // Dereferenced for every scope, so the caller must supply the string even when costing with the
  // loaded database alone.
  std::string& selected = *run.selectedFileName;
  std::vector<DbaseListEntry> entries;
  if (run.scope != kScopeLoaded) {
    auto listed = ListedEntries(ui, files, selected);
    if (!listed) return {};
    entries = std::move(*listed);
  }

  const LineWordIndex index(estimate.items, run.range, run.tradeWording);
  MatchRecorder recorder(estimate, index.range());
  Costing c{ui, files, estimate, dbase, run, progress, *options, index, recorder, selected, {}};
  const ScopeStep step = StepOf(run.scope);
  const bool finished = step && step(c, entries);
  // A run cancelled at a later database still has something to report for those costed before it,
  // which validDbases shows; the report is therefore finished ahead of the early return.
  c.result.reported = finished || c.result.stats.validDbases > 0;
  c.result.report = recorder.Finish(estimate, *options, run.tradeWording != nullptr);
  if (!finished) return c.result;
  c.result.ran = true;
  ui.MsgBox(StatisticsText(c.result.stats, ItemsCosted(estimate, run.range), run.scope,
                           options->replaceRates, started, system.Now()),
            vbOKOnly + vbInformation, "Statistics");
  return c.result;
}

}  // namespace korva
