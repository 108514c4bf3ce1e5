// A whole AutoCost run: the two opening questions, the databases of a list (or the one
// loaded) costed in turn, and the statistics box.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "autocost/autocost_match.h"
#include "autocost/match_report.h"
#include "core/dialogs.h"
#include "estimate/estimate_doc.h"
#include "materials/dbase_doc.h"
#include "platform/files.h"
#include "platform/system.h"

namespace korva {

// 1 all lines with every listed database, 2 one section with the listed database its
// heading names, 3 all lines with the database loaded, 4 one section with every listed one.
enum CostScope : int {
  kScopeAllListed = 1,
  kScopeSectionMatch = 2,
  kScopeLoaded = 3,
  kScopeSectionAll = 4
};

struct AutoCostRun {
  CostScope scope = kScopeAllListed;
  CostRange range;
  std::int16_t minWordMatches = 3;
  // The list file for the listed scopes; emptied once it has been read, left holding the name
  // of the last database loaded.
  std::string* selectedFileName = nullptr;
  // The file a listed database's name leads to; without it, the name as it is.
  std::function<std::string(const std::string& listedName)> locateListed;
  // Trade wording's stop words; without them words are matched as they stand.
  const StopWords* tradeWording = nullptr;
};

struct AutoCostResult {
  bool ran = false;      // got as far as the statistics
  bool changed = false;  // rates were applied to the estimate
  CostStatistics stats;
  bool reported = false;  // the costing began: the report tells what it did
  MatchReport report;
};

// Whether line `d` may be chosen as a section to cost: a space, then a character above it.
bool IsCostSectionHeading(const EstimateDoc& estimate, int d);
// The lines a section costs when its heading is line `heading`: from the line after it to the
// line before the next one that begins with a space, or to the end.
CostRange SectionCostRange(const EstimateDoc& estimate, int heading);

// Lines of the range whose description does not begin with a space (0 for an empty range).
int ItemsCosted(const EstimateDoc& estimate, CostRange range);
// The statistics box's text.
std::string StatisticsText(const CostStatistics& stats, int itemsCosted, CostScope scope,
                           bool replaceRates, std::chrono::system_clock::time_point started,
                           std::chrono::system_clock::time_point finished);
// hh:mm:ss of the local clock, to the nearest second.
std::string ClockText(std::chrono::system_clock::time_point when);

// Runs the costing (ApplyKeyboardRate is the caller's). `progress.Poll` lets pending events
// through and reports a stop.
AutoCostResult RunAutoCost(Dialogs& ui, FileLayer& files, const System& system,
                           EstimateDoc& estimate, DbaseDoc& dbase, const AutoCostRun& run,
                           CostProgress& progress);

}  // namespace korva
