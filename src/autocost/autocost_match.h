// AutoCost's matching of estimate lines to the items of one materials database: an exact
// description, or enough of the item's words found in the line, copies the item's rates.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "autocost/trade_wording.h"
#include "estimate/estimate_doc.h"
#include "materials/material_item.h"

namespace korva {

class MatchRecorder;

// A line's score after an exact match: above every count of words.
inline constexpr std::int16_t kExactScore = 10;
// Words of an item's description beyond these are not looked for.
inline constexpr std::size_t kMaxItemWords = 9;

struct CostOptions {
  std::int16_t minWordMatches = 3;
  bool replaceRates = true;
  bool costZeroQuantity = true;
};

struct CostStatistics {
  std::int16_t validDbases = 0;     // databases costed with
  std::int32_t dbaseItemsUsed = 0;  // their items, all told
  std::int32_t totalMatches = 0;    // every application of an item's rates
  std::int32_t exactMatches = 0;
  bool operator==(const CostStatistics&) const = default;
};

// The estimate lines costed, both included (first > last: none).
struct CostRange {
  int first = 1;
  int last = 0;
};

// The progress display and the stop of a run.
class CostProgress {
 public:
  virtual ~CostProgress() = default;
  // The run is under way (after its questions): stops asked from now on count.
  virtual void Start() {}
  // A database's costing begins.
  virtual void BeginDatabase(std::string_view /*fileName*/, std::string_view /*description*/) {}
  // Before item `item`; `line` is the last estimate line the word pass reached. True when
  // the user has asked the run to stop.
  virtual bool Poll(int /*item*/, int /*line*/) { return false; }
  // Whether a stop has been asked, without letting events through.
  virtual bool StopRequested() const { return false; }
};

// The words looked for: the description lower-cased and trimmed, with a space appended, cut
// at every space (two in a row give the empty word), at most 9, each as " word ".
std::vector<std::string> ItemWords(std::string_view description);
// How many of `words` occur in " " + the line's 30-character description lower-cased + " "
// (a word found twice in the list counts twice).
int CountWordMatches(const std::vector<std::string>& words, const EstimateItem& line);
// Whether AutoCost may cost the line: its description begins above the space.
bool IsCostable(const EstimateItem& line);

// Copies the item's rates into the line (only the empty fields unless rates are replaced);
// a line of no quantity is left alone unless such lines are costed. True when applied.
bool ApplyMaterialRates(EstimateItem& line, const MaterialItem& item, const CostOptions& options,
                        CostStatistics& stats);

// The words of the lines of a run, found once per run: for each word of a line's
// description (as ItemWords cuts " " + description + " "), the lines that hold it; for each
// description lower-cased without trailing spaces, the lines that have it. With stop words
// (trade wording) the words of lines and items alike leave out empty words and stop words and
// are folded to the singular; exact matches stay as they are.
class LineWordIndex {
 public:
  LineWordIndex(std::span<const EstimateItem> table, CostRange range,
                const StopWords* tradeWording = nullptr);
  // The index's views point into its own strings: it is never copied.
  LineWordIndex(const LineWordIndex&) = delete;
  LineWordIndex& operator=(const LineWordIndex&) = delete;
  const std::vector<int>& LinesWithWord(std::string_view word) const;  // word without spaces
  const std::vector<int>& LinesWithDescription(std::string_view lowered) const;
  // The words of an item's description to look up, without their spaces (at most 9), into
  // `keys` (emptied first: one vector serves every item of a run).
  void ItemKeys(std::string_view description, std::vector<std::string>& keys) const;
  CostRange range() const { return range_; }
  bool tradeWording() const { return stopWords_ != nullptr; }

 private:
  // The words of lowered text as trade wording compares them, joined by single spaces.
  std::string TradeWords(std::string_view lowered, std::size_t most) const;

  CostRange range_;
  const StopWords* stopWords_;
  std::vector<std::string> lowered_;  // of each costable line, kept for the views below
  std::vector<std::string> traded_;   // the same with trade wording
  std::unordered_map<std::string_view, std::vector<int>> byWord_;
  std::unordered_map<std::string_view, std::vector<int>> byDescription_;
};

// Costs the lines of `index.range()` with one database's items, in item order: an item's
// exact matches first, then the lines where it finds at least as many words as the best so
// far (ties go to the later item). Sets estimateState to kModified when rates were applied. False
// when the progress asked the run to stop. A recorder is told every match and application.
bool CostWithDbase(EstimateDoc& estimate, std::span<const MaterialItem> items,
                   const CostOptions& options, const LineWordIndex& index, CostStatistics& stats,
                   CostProgress& progress, MatchRecorder* recorder = nullptr);

}  // namespace korva
