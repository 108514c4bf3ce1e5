#include "autocost/autocost_run.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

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
constexpr int kLowAbove = 150;
constexpr int kAverageBelow = 81;
constexpr int kAverageAbove = 120;

std::string Line(std::string_view label, std::int64_t value) {
  return std::string(label) + DecimalText(value);
}

bool CostLoaded(EstimateDoc& estimate, DbaseDoc& dbase, const CostOptions& options,
                const LineWordIndex& index, AutoCostResult& result, CostProgress& progress) {
  const auto items = TableItems(dbase.items, dbase.details.dbaseItemCount);
  progress.BeginDatabase(dbase.details.dbaseFileName, dbase.details.description.view());
  const std::int32_t before = result.stats.totalMatches;
  const bool finished = CostWithDbase(estimate, items, options, index, result.stats, progress);
  if (result.stats.totalMatches != before) result.changed = true;
  return finished;
}

// Loads a listed database and costs with it; a blank name, a file that would not load and
// a database without items are passed over.
bool CostListed(Dialogs& ui, FileLayer& files, EstimateDoc& estimate, DbaseDoc& dbase,
                const std::string& name, const CostOptions& options, const LineWordIndex& index,
                AutoCostResult& result, CostProgress& progress) {
  if (Trim(name).empty()) return true;
  LoadDbase(ui, files, dbase, name);
  if (dbase.details.dbaseItemCount < 1) return true;
  return CostLoaded(estimate, dbase, options, index, result, progress);
}

// Runs one database's costing; an error offers Retry, which costs with that database again
// from the statistics it started with. False after Cancel.
template <class Step>
bool Guarded(Dialogs& ui, AutoCostResult& result, Step&& step) {
  const CostStatistics before = result.stats;
  return RunWithRetry(step, [&](const std::exception&) {
    result.stats = before;
    return ui.MsgBox("Unknown error occurred while Auto Costing", vbRetryCancel + vbCritical,
                     "Error") == vbRetry;
  });
}

}  // namespace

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

int ItemsCosted(const EstimateDoc& estimate, CostRange range) {
  int count = 0;
  const int last = std::min<int>(range.last, static_cast<int>(estimate.items.size()) - 1);
  for (int i = std::max(range.first, 1); i <= last; ++i)
    if (estimate.items[static_cast<std::size_t>(i)].description[0] != ' ') ++count;
  return count;
}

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
  AutoCostResult result;
  const int replace = ui.MsgBox("Replace any existing Estimate rates",
                                vbYesNoCancel + vbQuestion + vbDefaultButton2, "Replace Rates");
  if (replace == vbCancel) return result;
  const int zero = ui.MsgBox("Cost Estimate items with no Quantity",
                             vbYesNoCancel + vbQuestion + vbDefaultButton2, "Cost Zero Quantity");
  if (zero == vbCancel) return result;
  const CostOptions options{run.minWordMatches, replace == vbYes, zero == vbYes};

  progress.Start();
  const auto started = system.Now();
  std::string& selected = *run.selectedFileName;
  std::vector<DbaseListEntry> entries;
  if (run.scope != kScopeLoaded) {
    const auto list = OpenDbaseList(ui, files, selected);
    if (!list) return result;
    const auto data = ParseDbaseList(list->bytes());
    if (data->recordCount < 2) {
      ui.MsgBox("No Material Data Bases are in the .LIS file -" + std::string(kBlankLine) +
                    ShownFileName(selected) + std::string(kBlankLine) +
                    "Add Data Bases to the .LIS file before using it",
                vbOKOnly + vbExclamation, "Error");
      return result;
    }
    entries = data->entries;
    selected.clear();
  }

  const LineWordIndex index(estimate.items, run.range);
  switch (run.scope) {
    case kScopeAllListed:
    case kScopeSectionAll:
      for (const auto& entry : entries) {
        selected = run.locateListed ? run.locateListed(FullName(entry)) : FullName(entry);
        bool finished = true;
        if (!Guarded(ui, result, [&] {
              finished = CostListed(ui, files, estimate, dbase, selected, options, index, result,
                                    progress);
            }))
          return result;
        if (!finished || progress.StopRequested()) break;
      }
      break;
    case kScopeSectionMatch: {
      const auto headingLine = static_cast<std::size_t>(run.range.first - 1);
      const std::string heading = headingLine < estimate.items.size()
                                      ? ToLowerAscii(estimate.items[headingLine].description.view())
                                      : std::string();
      bool matched = false;
      for (const auto& entry : entries) {
        if (heading.find(ToLowerAscii(TrimRight(entry.dbaseDescription.view()))) ==
            std::string::npos)
          continue;
        selected = run.locateListed ? run.locateListed(FullName(entry)) : FullName(entry);
        matched = true;
      }
      if (!matched) {
        ui.MsgBox(std::string("Estimate Section Name does NOT match any Data Base") +
                      std::string(lineBreak) +
                      "description, either change the Section Name and/or" +
                      std::string(lineBreak) + "relevant Data Base description to match each other",
                  vbOKOnly + vbExclamation, "No Section Match");
        return result;
      }
      if (!Guarded(ui, result, [&] {
            CostListed(ui, files, estimate, dbase, selected, options, index, result, progress);
          }))
        return result;
      break;
    }
    case kScopeLoaded:
      if (!Guarded(ui, result,
                   [&] { CostLoaded(estimate, dbase, options, index, result, progress); }))
        return result;
      break;
    default:
      return result;
  }
  result.ran = true;
  ui.MsgBox(StatisticsText(result.stats, ItemsCosted(estimate, run.range), run.scope,
                           options.replaceRates, started, system.Now()),
            vbOKOnly + vbInformation, "Statistics");
  return result;
}

}  // namespace korva
