// The match report of an AutoCost run: for every line of its range, what became of it and,
// where an item matched, which item's figures stand at the end and what they replaced.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "autocost/autocost_match.h"
#include "core/fixed_text.h"
#include "estimate/estimate_doc.h"
#include "materials/material_item.h"
#include "materials/units.h"
#include "print/print_channel.h"
#include "settings/app_settings.h"

namespace korva {

enum class MatchOutcome {
  kPriced,        // the item's figures were applied
  kPartlyFilled,  // rates kept, only empty fields filled
  kKept,          // matched, nothing changed because the rates were kept
  kNoMatch,
  kHeading,
  kBlank,
  kZeroQuantity,  // passed over: no quantity
};

// The fields a line can take from an item, as bits.
enum FilledField : unsigned {
  kFilledUnits = 1,
  kFilledCost = 2,
  kFilledRate = 4,
  kFilledHours = 8,
  kFilledAll = 15,
};

struct MatchRow {
  int line = 0;
  std::string description;  // code page 437, as the line holds it before the run, trimmed
  std::string lineUnits;    // before the run, trimmed
  MatchOutcome outcome = MatchOutcome::kNoMatch;
  unsigned filled = 0;   // with kPartlyFilled: the FilledField bits
  bool matched = false;  // the columns below hold the item whose figures stand
  std::string database;
  std::string code;
  std::string itemDescription;
  std::string itemUnits;
  int words = 0;
  bool exact = false;
  float oldCost = 0, newCost = 0;
  float oldHours = 0, newHours = 0;
  float oldRate = 0, newRate = 0;
  bool unitsDiffer = false;
  int matches = 0;  // items of every database that matched the line exactly or by enough words
  bool operator==(const MatchRow&) const = default;
};

struct MatchReport {
  bool tradeWording = false;
  std::vector<MatchRow> rows;
  bool operator==(const MatchReport&) const = default;
};

// "priced", "partly filled (units, cost, rate, hours)" (the fields filled), "kept", ...
std::string OutcomeText(const MatchRow& row);
// The mode the run matched words by.
std::string_view WordingText(const MatchReport& report);

int LinesPriced(const MatchReport& report);   // priced or partly filled
int LinesToPrice(const MatchReport& report);  // neither heading nor blank
int LinesUnitsDiffer(const MatchReport& report);

// The report as the window shows and prints it: "Lines priced N of M, units differ on K",
// the mode, then the rows, the lines left unpriced first, headings and blank lines last.
std::vector<std::string> MatchReportLines(const MatchReport& report);

// Prints the lines on the open job: the heading line, the lines with the page pauses, the
// closing bar. Nothing when no job is open.
void PrintMatchReport(const std::vector<std::string>& lines, const AppSettings& settings,
                      ReportOutput out);

// Gathers a run's report while it costs: the lines as they were, each item that matched a
// line, and the last one applied to it. Within a database only item numbers are noted; the
// items that stand are copied when the database ends.
class MatchRecorder {
 public:
  MatchRecorder(const EstimateDoc& estimate, CostRange range);
  void BeginDatabase(std::string_view fileName);
  // An item matched line `i` exactly or by enough words; the run counts each item once a
  // line (an exact match that also finds enough words is counted by the words).
  void Reached(int i) { ++noted(i).matches; }
  // The figures of item `t` of the database went into line `i`; `fields` were empty and
  // filled. With rates kept, a later item that fills nothing leaves the one before standing.
  void Applied(int i, int t, int words, bool exact, unsigned fields) {
    Noted& n = noted(i);
    if (n.applied && fields == 0) return;
    n.applied = true;
    n.fields = static_cast<std::uint8_t>(n.fields | fields);
    n.pendingItem = t;
    n.pendingWords = static_cast<std::int8_t>(words);
    n.pendingExact = exact;
  }
  // The database's costing is over: the items applied from it are taken.
  void EndDatabase(std::span<const MaterialItem> items);
  MatchReport Finish(const EstimateDoc& estimate, const CostOptions& options,
                     bool tradeWording) const;

 private:
  // What costing notes of a line, at every item: kept small.
  struct Noted {
    std::int32_t matches = 0;
    std::int32_t pendingItem = -1;  // of the database being costed
    std::int8_t pendingWords = 0;
    bool pendingExact = false;
    bool applied = false;
    std::uint8_t fields = 0;
  };
  // The item that stands (what the report names of it), taken at the end of its database.
  struct Standing {
    std::uint16_t database = 0;
    std::int8_t words = 0;
    bool exact = false;
    FixedText<12> code;
    FixedText<30> description;
    FixedText<5> units;
  };
  Noted& noted(int i) { return noted_[static_cast<std::size_t>(i - range_.first)]; }

  CostRange range_;
  std::vector<EstimateItem> before_;
  std::vector<Noted> noted_;
  std::vector<Standing> standing_;
  std::vector<std::string> databases_;
};

// The fields ApplyMaterialRates would fill in `line`.
unsigned FieldsToFill(const EstimateItem& line, const CostOptions& options);

}  // namespace korva
