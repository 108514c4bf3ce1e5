// The one estimate the program holds: job details, the item table and the document state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/doc_state.h"
#include "core/fixed_text.h"
#include "estimate/estimate_item.h"
#include "records/item_table.h"
#include "records/record_history.h"

namespace korva {

struct JobDetails {
  // 0 jobReference, 1 jobDescription, 2 client, 3 remarks, 4 jobDate, 5 createdBy.
  std::array<FixedText<60>, 6> jobTexts;
  std::int16_t estimateItemCount = 0;
  std::int16_t numberOfMen = 2;
  float taxRate = 17.5f;
  float profitPercent = 20;
  std::int16_t reservedValue = 0;
  std::string password;  // empty: not protected; lower case once saved or opened with it
};

struct EstimateDoc {
  JobDetails job;
  // Elements 0..estimateItemLimit; 0 is a work record, items are 1..estimateItemCount.
  std::vector<EstimateItem> items;
  std::int16_t estimateItemLimit = 0;
  DocState estimateState = DocState::kNone;
  std::string estimateFileName;
  // Named by the program, not chosen (an imported file's name): a file already there under
  // that name is asked about before the first save replaces it.
  bool nameUnconfirmed = false;
  std::int16_t currentItem = 1;
  // The steps that undo and redo take (estimate/estimate_history.h).
  RecordHistory history;
};

// A new estimate has this many lines: its heading and blank lines.
inline constexpr std::int16_t kNewEstimateLines = 20;

// Sizes the table once, at start-up: elements 0..limit.
void SizeEstimateTable(EstimateDoc& doc, std::int16_t limit);
// The empty estimate (what ClearEstimate resets to).
void ResetToEmptyEstimate(EstimateDoc& doc);
// The lines as the commands that change them as a whole see them.
ItemTable<EstimateItem> ItemTableOf(EstimateDoc& doc);

}  // namespace korva
