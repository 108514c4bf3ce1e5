// A document's history of steps, for undo and redo. The history holds one image of the
// document as it stands after the last step (its details and its records as bytes, in blocks
// of 64) and, per step, only what the step changed: the records it moved as a whole (a run of
// records turned round, as adding, erasing and moving items move them), then the bytes of the
// blocks it changed, each as the exclusive-or of its bytes before and after, which taken the
// other way round undo it. A step is recorded after its command by comparing the document with
// the image, so that a command that changed nothing makes no step.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/doc_state.h"
#include "itemgrid/grid_cursor.h"

namespace korva {

// Where a step was made: the view its window showed (the window's own number for it) and the
// grid's cursor, so that undoing or redoing it brings the window back there.
struct StepPlace {
  int view = 0;
  GridCursor cursor;
  bool operator==(const StepPlace& other) const {
    return view == other.view && cursor.topItem == other.cursor.topItem &&
           cursor.barRow == other.cursor.barRow && cursor.hOffset == other.cursor.hOffset;
  }
};

// The same view with the bar on `item`, on the row it stood on where the grid allows.
StepPlace OnItem(StepPlace place, int item);

// A document as its history compares it: its details, then its records, in blocks.
using HistoryImage = std::vector<std::uint8_t>;
inline constexpr std::size_t kHistoryBlock = 64;
// The blocks `bytes` bytes of details take.
constexpr std::size_t BlocksFor(std::size_t bytes) {
  return (bytes + kHistoryBlock - 1) / kHistoryBlock;
}

// Whether a step marks its document modified: a sort does not.
enum class StepEffect { kModifies, kKeepsState };

class RecordHistory {
 public:
  // The steps kept; the oldest goes when one more is recorded.
  static constexpr std::size_t kMostSteps = 200;

  // What Undo and Redo changed in the image, for the document to take back: the blocks, and
  // the step's place.
  struct Applied {
    std::vector<std::size_t> blocks;
    StepPlace where;
  };

  // No steps: `image` is the document as it stands, which is the state saved when `saved`.
  void Reset(HistoryImage image, bool saved);
  // The change from the image held to `now` as one step named `name`, which drops the steps
  // that could have been redone; false, with nothing recorded, when nothing changed.
  bool Record(std::string_view name, const StepPlace& where, StepEffect effect, HistoryImage now);
  // The last step taken back, or the next one taken again, in the image held; nothing when
  // there is none.
  std::optional<Applied> Undo();
  std::optional<Applied> Redo();
  // The document as it stands, `now`, is the state the history stands at: a change that no
  // step recorded (the schedule's own figures, kept in the section headings) joins the step
  // that led here and the one that leads on, so that undo and redo keep every state whole.
  // Such a change to a `modified` document where the state saved stood makes that state
  // unreachable.
  void Absorb(HistoryImage now, bool modified);
  // The state of the image held is the one saved.
  void MarkSaved();
  // Whether the image held is the state last saved or loaded, steps that keep the state apart.
  bool AtSavedState() const;
  // The state the document takes after Undo or Redo.
  DocState StateNow() const { return AtSavedState() ? DocState::kUnchanged : DocState::kModified; }

  // The names of the steps Undo and Redo would take; nothing when there is none.
  std::optional<std::string_view> UndoName() const;
  std::optional<std::string_view> RedoName() const;
  const HistoryImage& image() const { return image_; }
  std::size_t StepCount() const { return steps_.size(); }
  // The memory the steps take: each step's record and the bytes it keeps.
  std::size_t StepBytes() const;

 private:
  // How a state becomes the next: blocks first to last turned round by `by` towards the end
  // (none when `by` is 0), then, per block changed, its number (2 bytes, low first), the first
  // byte that changed and the number of bytes from there to the last one that changed, then
  // their exclusive-or.
  struct Change {
    std::uint16_t first = 0;
    std::uint16_t last = 0;
    std::uint16_t by = 0;
    std::vector<std::uint8_t> xors;
    bool empty() const { return by == 0 && xors.empty(); }
  };
  struct Step {
    std::string name;
    StepPlace where;
    StepEffect effect = StepEffect::kModifies;
    Change change;
  };
  // The change from `before` to `after`, the smallest of the plain one and those that turn the
  // longest run of changed blocks round.
  static Change ChangeBetween(const HistoryImage& before, const HistoryImage& after);
  // `image` taken from the state before the change to the one after, or back; the blocks it
  // changed.
  static std::vector<std::size_t> Forward(const Change& change, HistoryImage& image);
  static std::vector<std::size_t> Backward(const Change& change, HistoryImage& image);

  HistoryImage image_;
  std::deque<Step> steps_;
  std::size_t done_ = 0;              // steps that stand in the image
  std::optional<std::size_t> saved_;  // done_ at the state saved, when it is still reachable
};

// A document's image: `details` (its details as bytes, kept in `detailBlocks` blocks), then
// the records of `records` from element 1 (element 0, the work record, takes no part).
template <class Item>
HistoryImage ImageOf(std::span<const std::uint8_t> details, std::size_t detailBlocks,
                     std::span<const Item> records) {
  const std::size_t items = records.empty() ? 0 : records.size() - 1;
  HistoryImage image((detailBlocks + items) * kHistoryBlock, 0);
  std::copy(details.begin(), details.end(), image.begin());
  for (std::size_t i = 1; i < records.size(); ++i) {
    const typename Item::Record bytes = records[i].Encode();
    std::copy(bytes.begin(), bytes.end(),
              image.begin() + static_cast<std::ptrdiff_t>((detailBlocks + i - 1) * kHistoryBlock));
  }
  return image;
}

// The records of `blocks` taken back from `image` into `records`; true when a block of the
// details is among them.
template <class Item>
bool TakeRecordsBack(const HistoryImage& image, std::size_t detailBlocks,
                     std::span<const std::size_t> blocks, std::span<Item> records) {
  static_assert(Item::kRecordSize == kHistoryBlock);
  bool details = false;
  for (const std::size_t block : blocks) {
    if (block < detailBlocks) {
      details = true;
      continue;
    }
    const std::size_t i = block - detailBlocks + 1;
    if (i >= records.size()) continue;
    typename Item::Record bytes;
    const auto from = image.begin() + static_cast<std::ptrdiff_t>(block * kHistoryBlock);
    std::copy(from, from + static_cast<std::ptrdiff_t>(kHistoryBlock), bytes.begin());
    records[i] = Item::Decode(bytes);
  }
  return details;
}

}  // namespace korva
