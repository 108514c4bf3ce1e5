/*
 * Matches the items of a material database to estimate lines by description and copies their rates
 * into the lines. A LineWordIndex, built over the line range beforehand, maps words and whole
 * descriptions to line numbers; CostWithDbase walks the items, looks each one up there and keeps
 * the best score for each line. The index holds its own text and costing leaves descriptions
 * alone, so it can serve several databases as long as no line moves.
 */
#include "autocost/autocost_match.h"

#include <algorithm>

#include "autocost/match_report.h"
#include "core/numtext.h"

namespace korva {

namespace {

const std::vector<int> kNoLines;

// The pieces of `text` between its spaces, empty ones included.
template <class F>
void ForEachPiece(std::string_view text, F&& f) {
  // Two spaces in a row give an empty piece, and an empty text gives one empty piece: "a  b"
  // yields "a", "" and "b".
  std::size_t p = 0;
  for (;;) {
    const auto space = text.find(' ', p);
    if (space == std::string_view::npos) {
      f(text.substr(p));
      return;
    }
    f(text.substr(p, space - p));
    p = space + 1;
  }
}

}  // namespace

// Each word gets a space on both sides so that CountWordMatches finds whole words only: " pipe "
// is not found in " pipes ".
std::vector<std::string> ItemWords(std::string_view description) {
  const std::string s = Trim(ToLowerAscii(description)) + " ";
  std::vector<std::string> words;
  std::size_t p = 0;
  while (words.size() < kMaxItemWords) {
    const auto space = s.find(' ', p);
    if (space == std::string::npos) break;
    words.push_back(" " + s.substr(p, space - p) + " ");
    p = space + 1;
  }
  return words;
}

int CountWordMatches(const std::vector<std::string>& words, const EstimateItem& line) {
  const std::string e = " " + ToLowerAscii(line.description.view()) + " ";
  int hits = 0;
  for (const auto& word : words)
    if (e.find(word) != std::string::npos) ++hits;
  return hits;
}

// Read as unsigned, a first byte above 127 counts as text instead of as a negative number.
bool IsCostable(const EstimateItem& line) {
  return static_cast<unsigned char>(line.description[0]) > ' ';
}

// Returns whether the line was costed, even if no field needed a value; false means that a zero
// quantity was passed over and nothing was counted. Without replaceRates a value above zero stays:
// with quantity 12 and 0.5 hours per unit, a total of 0 becomes 6, but a total of 4 remains 4.
bool ApplyMaterialRates(EstimateItem& line, const MaterialItem& item, const CostOptions& options,
                        CostStatistics& stats) {
  if (!options.costZeroQuantity && line.quantity == 0) return false;
  ++stats.totalMatches;
  const float hours = item.hoursPerUnit * line.quantity;
  if (options.replaceRates) {
    line.units = item.units;
    line.unitCost = item.unitCost;
    line.hourlyRate = item.hourlyRate;
    line.totalHours = hours;
    return true;
  }
  if (Trim(line.units.view()).empty()) line.units = item.units;
  if (line.unitCost <= 0) line.unitCost = item.unitCost;
  if (line.hourlyRate <= 0) line.hourlyRate = item.hourlyRate;
  if (line.totalHours <= 0) line.totalHours = hours;
  return true;
}

LineWordIndex::LineWordIndex(std::span<const EstimateItem> table, CostRange range,
                             const StopWords* tradeWording)
    : range_(range), stopWords_(tradeWording) {
  const int last = std::min<int>(range.last, static_cast<int>(table.size()) - 1);
  // An empty range ends at first - 1, so that loops from first to last do nothing.
  range_.last = std::max(last, range.first - 1);
  // The views below point into these strings: they are all made before any view.
  std::vector<int> lines;
  for (int i = std::max(range.first, 1); i <= range_.last; ++i) {
    const EstimateItem& line = table[static_cast<std::size_t>(i)];
    if (!IsCostable(line)) continue;
    lowered_.push_back(ToLowerAscii(line.description.view()));
    if (stopWords_) traded_.push_back(TradeWords(lowered_.back(), std::string::npos));
    lines.push_back(i);
  }
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string_view text = lowered_[k];
    const int i = lines[k];
    // Lines come in ascending order, so comparing with the last holder is enough to notice a
    // repeat.
    const auto add = [&](std::string_view word) {
      auto& holders = byWord_[word];
      // A word twice in one line is found there once.
      if (holders.empty() || holders.back() != i) holders.push_back(i);
    };
    if (stopWords_) {
      if (!traded_[k].empty()) ForEachPiece(traded_[k], add);
    } else {
      ForEachPiece(text, add);
    }
    // Only trailing spaces need cutting, as IsCostable has refused lines that begin with a space.
    // The key can then equal an item's trimmed description.
    const auto end = text.find_last_not_of(' ');
    byDescription_[text.substr(0, end == std::string_view::npos ? 0 : end + 1)].push_back(i);
  }
}

// The limit counts the words kept, not those read, so stop words do not use it up. With no word
// left the result is empty, and callers must test for that, since ForEachPiece would report one
// empty piece.
std::string LineWordIndex::TradeWords(std::string_view lowered, std::size_t most) const {
  std::string words;
  std::size_t count = 0;
  ForEachPiece(lowered, [&](std::string_view word) {
    if (count >= most || word.empty() || stopWords_->contains(std::string(word))) return;
    if (count++ > 0) words += ' ';
    words += FoldPlural(word);
  });
  return words;
}

void LineWordIndex::ItemKeys(std::string_view description, std::vector<std::string>& keys) const {
  keys.clear();
  const std::string lowered = Trim(ToLowerAscii(description));
  if (stopWords_) {
    const std::string words = TradeWords(lowered, kMaxItemWords);
    if (!words.empty())
      ForEachPiece(words, [&](std::string_view word) { keys.emplace_back(word); });
    return;
  }
  // As ItemWords cuts them, without the spaces around each word.
  std::size_t p = 0;
  while (keys.size() < kMaxItemWords && p <= lowered.size()) {
    const auto space = lowered.find(' ', p);
    const auto end = space == std::string::npos ? lowered.size() : space;
    keys.emplace_back(lowered, p, end - p);
    p = end + 1;
  }
}

const std::vector<int>& LineWordIndex::LinesWithWord(std::string_view word) const {
  const auto it = byWord_.find(word);
  return it == byWord_.end() ? kNoLines : it->second;
}

const std::vector<int>& LineWordIndex::LinesWithDescription(std::string_view lowered) const {
  const auto it = byDescription_.find(lowered);
  return it == byDescription_.end() ? kNoLines : it->second;
}

bool CostWithDbase(EstimateDoc& estimate, std::span<const MaterialItem> items,
                   const CostOptions& options, const LineWordIndex& index, CostStatistics& stats,
                   CostProgress& progress, MatchRecorder* recorder) {
  const CostRange range = index.range();
  const auto size = static_cast<std::size_t>(std::max(range.last, 0) + 1);
  // Each line starts at the minimum, and a tie goes to the later item: with a minimum of 2, items
  // scoring 2, 3, 3 and 2 on a line are applied three times and then passed over. The scores last
  // for one call, so each database starts afresh.
  std::vector<std::int16_t> bestScore(size, options.minWordMatches);
  std::vector<std::int16_t> wordHits(size, 0);
  std::vector<int> touched;
  std::vector<std::string> keys;
  ++stats.validDbases;
  stats.dbaseItemsUsed += static_cast<std::int32_t>(items.size());
  bool changed = false;
  const auto apply = [&](int i, std::size_t t, bool exact) {
    EstimateItem& line = estimate.items[static_cast<std::size_t>(i)];
    // Worked out before ApplyMaterialRates fills the line, since afterwards the fields that were
    // empty could not be told.
    const unsigned fields = !recorder              ? 0
                            : options.replaceRates ? kFilledAll
                                                   : FieldsToFill(line, options);
    if (!ApplyMaterialRates(line, items[t], options, stats)) return;
    changed = true;
    if (recorder)
      recorder->Applied(i, static_cast<int>(t), wordHits[static_cast<std::size_t>(i)], exact,
                        fields);
  };
  const auto finish = [&] {
    if (changed) estimate.estimateState = DocState::kModified;
    if (recorder) recorder->EndDatabase(items);
  };

  for (std::size_t t = 0; t < items.size(); ++t) {
    // Asked before an item is begun: a stop keeps the rates applied so far and still closes the
    // database's record through finish.
    if (progress.Poll(static_cast<int>(t + 1), t == 0 ? 0 : range.last)) {
      finish();
      return false;
    }
    const MaterialItem& item = items[t];
    const std::string m = Trim(ToLowerAscii(item.description.view()));
    if (m.empty()) continue;
    // The words are counted first, so that an exact match can tell them too; the exact pass
    // does not read them, nor the word count the scores.
    index.ItemKeys(item.description.view(), keys);
    for (const auto& word : keys) {
      for (const int i : index.LinesWithWord(word)) {
        // Listed at the first hit only, so that each line is scored once per item.
        if (wordHits[static_cast<std::size_t>(i)]++ == 0) touched.push_back(i);
      }
    }
    for (const int i : index.LinesWithDescription(m)) {
      bestScore[static_cast<std::size_t>(i)] = kExactScore;
      ++stats.exactMatches;
      // Enough words found as well: the word pass counts it.
      if (recorder && wordHits[static_cast<std::size_t>(i)] < options.minWordMatches)
        recorder->Reached(i);
      apply(i, t, true);
    }
    // A line no word was found in can only be chosen when no word at all is needed.
    if (options.minWordMatches <= 0) {
      touched.clear();
      for (int i = std::max(range.first, 1); i <= range.last; ++i) touched.push_back(i);
    }
    for (const int i : touched) {
      auto& best = bestScore[static_cast<std::size_t>(i)];
      auto& hits = wordHits[static_cast<std::size_t>(i)];
      // A score never falls below the minimum: a line short of it is passed at one test.
      if (hits >= options.minWordMatches) {
        if (recorder) recorder->Reached(i);
        if (best < kExactScore && hits >= best) {
          best = hits;
          apply(i, t, false);
        }
      }
      // Cleared for the next item, whose words would otherwise be added to this one's.
      hits = 0;
    }
    touched.clear();
  }
  finish();
  return true;
}

}  // namespace korva
