// AutoCost's costing with one database written plainly, item by item and line by line as the
// rules read, to hold the indexed run (and its benchmark) to.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "autocost/autocost_match.h"
#include "core/numtext.h"

namespace korva::testing {

// Costs estimate lines range.first to range.last, both included, from one list of materials,
// finishing each item before the next is looked at. An item first tries exact descriptions, then
// single words; both passes change lines through apply. Scores last for the whole call, while word
// hits are cleared after each item.
inline void ReferenceCostWithDbase(EstimateDoc& estimate, std::span<const MaterialItem> items,
                                   const CostOptions& options, CostRange range,
                                   CostStatistics& stats) {
  const auto lineAt = [&](int i) -> EstimateItem& {
    return estimate.items[static_cast<std::size_t>(i)];
  };
  // Starting at the minimum lets one comparison serve as threshold and best so far: with a minimum
  // of 2, items scoring 2, 3, 2 are applied, applied, passed over.
  std::vector<int> bestScore(estimate.items.size(), options.minWordMatches);
  std::vector<int> wordHits(estimate.items.size(), 0);
  ++stats.validDbases;
  stats.dbaseItemsUsed += static_cast<std::int32_t>(items.size());
  const auto apply = [&](int i, const MaterialItem& item) {
    EstimateItem& line = lineAt(i);
    // The caller has already set the score, so a skipped line still keeps it, but totalMatches
    // does not count it.
    if (!options.costZeroQuantity && line.quantity == 0) return;
    ++stats.totalMatches;
    if (options.replaceRates) {
      line.units = item.units;
      line.unitCost = item.unitCost;
      line.hourlyRate = item.hourlyRate;
      line.totalHours = item.hoursPerUnit * line.quantity;
    } else {
      if (Trim(line.units.view()).empty()) line.units = item.units;
      if (line.unitCost <= 0) line.unitCost = item.unitCost;
      if (line.hourlyRate <= 0) line.hourlyRate = item.hourlyRate;
      if (line.totalHours <= 0) line.totalHours = item.hoursPerUnit * line.quantity;
    }
    estimate.estimateState = DocState::kModified;
  };
  const auto costable = [&](int i) {
    // The cast keeps characters above 127 from turning negative and failing the test.
    return static_cast<unsigned char>(lineAt(i).description[0]) > ' ';
  };
  for (const MaterialItem& item : items) {
    const std::string m = Trim(ToLowerAscii(item.description.view()));
    if (m.empty()) continue;
    for (int i = range.first; i <= range.last; ++i) {
      if (costable(i) && TrimRight(ToLowerAscii(lineAt(i).description.view())) == m) {
        bestScore[static_cast<std::size_t>(i)] = 10;
        ++stats.exactMatches;
        apply(i, item);
      }
    }
    // The words: every space ends one, the 9th is the last.
    const std::string s = m + " ";
    // Two spaces in a row give an empty word, which uses one of the nine places.
    std::vector<std::string> words;
    for (std::size_t p = 0, space;
         words.size() < 9 && (space = s.find(' ', p)) != std::string::npos; p = space + 1)
      words.push_back(" " + s.substr(p, space - p) + " ");
    for (int i = range.first; i <= range.last; ++i) {
      if (bestScore[static_cast<std::size_t>(i)] >= 10 || !costable(i)) continue;
      // Spaces at both ends let the first and last words match whole.
      const std::string e = " " + ToLowerAscii(lineAt(i).description.view()) + " ";
      for (const auto& word : words)
        if (e.find(word) != std::string::npos) ++wordHits[static_cast<std::size_t>(i)];
    }
    for (int i = range.first; i <= range.last; ++i) {
      auto& best = bestScore[static_cast<std::size_t>(i)];
      auto& hits = wordHits[static_cast<std::size_t>(i)];
      // Nine words at most keep hits below the 10 of an exact match. A tie goes to the later item.
      if (best < 10 && hits >= best) {
        best = hits;
        apply(i, item);
      }
      hits = 0;
    }
  }
}

}  // namespace korva::testing
