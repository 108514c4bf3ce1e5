#include "records/record_history.h"

#include <algorithm>
#include <utility>

namespace korva {

namespace {

// A change's heading: the block's number in two bytes, its first changed byte, the length.
constexpr std::size_t kChangeHeading = 4;
// The tables hold at most 32767 records: their blocks are numbered in two bytes.
constexpr std::size_t kMostBlocks = 0xFFFF;

}  // namespace

StepPlace OnItem(StepPlace place, int item) {
  if (item < 1) return place;
  const int row = std::max(place.cursor.barRow, 0);
  place.cursor.topItem = std::max(item - row, 1);
  place.cursor.barRow = item - place.cursor.topItem;
  return place;
}

std::vector<std::uint8_t> ChangedBlocks(std::span<const std::uint8_t> before,
                                        std::span<const std::uint8_t> after) {
  std::vector<std::uint8_t> changes;
  const std::size_t size = std::min(before.size(), after.size());
  for (std::size_t start = 0, block = 0; start < size; start += kHistoryBlock, ++block) {
    const std::size_t end = std::min(start + kHistoryBlock, size);
    std::size_t first = start;
    while (first < end && before[first] == after[first]) ++first;
    if (first == end) continue;
    std::size_t last = end - 1;
    while (before[last] == after[last]) --last;
    changes.push_back(static_cast<std::uint8_t>(block & 0xFF));
    changes.push_back(static_cast<std::uint8_t>(block >> 8));
    changes.push_back(static_cast<std::uint8_t>(first - start));
    changes.push_back(static_cast<std::uint8_t>(last - first + 1));
    for (std::size_t i = first; i <= last; ++i)
      changes.push_back(static_cast<std::uint8_t>(before[i] ^ after[i]));
  }
  return changes;
}

void RecordHistory::Reset(HistoryImage image, bool saved) {
  image_ = std::move(image);
  steps_.clear();
  done_ = 0;
  saved_ = saved ? std::optional<std::size_t>(0) : std::nullopt;
}

bool RecordHistory::Record(std::string_view name, const StepPlace& where, StepEffect effect,
                           HistoryImage now) {
  if (now.size() != image_.size() || now.size() / kHistoryBlock > kMostBlocks) {
    // The table was sized anew: the steps kept no longer fit it.
    Reset(std::move(now), false);
    return false;
  }
  std::vector<std::uint8_t> changes = ChangedBlocks(image_, now);
  if (changes.empty()) return false;
  changes.shrink_to_fit();
  // A change after an undo drops the steps that could have been redone, and with them a
  // saved state among them.
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
  if (saved_ && *saved_ > done_) saved_.reset();
  if (steps_.size() == kMostSteps) {
    steps_.pop_front();
    --done_;
    if (saved_) saved_ = *saved_ == 0 ? std::nullopt : std::optional<std::size_t>(*saved_ - 1);
  }
  steps_.push_back(Step{std::string(name), where, effect, std::move(changes)});
  ++done_;
  image_ = std::move(now);
  return true;
}

std::vector<std::size_t> RecordHistory::Apply(const Step& step, HistoryImage& image) {
  std::vector<std::size_t> blocks;
  const std::vector<std::uint8_t>& c = step.changes;
  for (std::size_t at = 0; at + kChangeHeading <= c.size();) {
    const std::size_t block = c[at] | (static_cast<std::size_t>(c[at + 1]) << 8);
    const std::size_t first = block * kHistoryBlock + c[at + 2];
    const std::size_t length = c[at + 3];
    at += kChangeHeading;
    for (std::size_t i = 0; i < length; ++i) image[first + i] ^= c[at + i];
    at += length;
    blocks.push_back(block);
  }
  return blocks;
}

std::optional<RecordHistory::Applied> RecordHistory::Undo() {
  if (done_ == 0) return std::nullopt;
  --done_;
  const Step& step = steps_[done_];
  return Applied{Apply(step, image_), step.where};
}

std::optional<RecordHistory::Applied> RecordHistory::Redo() {
  if (done_ == steps_.size()) return std::nullopt;
  const Step& step = steps_[done_];
  ++done_;
  return Applied{Apply(step, image_), step.where};
}

void RecordHistory::Absorb(HistoryImage now, bool modified) {
  if (now.size() != image_.size()) {
    Reset(std::move(now), false);
    return;
  }
  if (now == image_) return;
  if (done_ > 0) {
    Step& led = steps_[done_ - 1];
    HistoryImage before = image_;
    Apply(led, before);
    led.changes = ChangedBlocks(before, now);
  }
  if (done_ < steps_.size()) {
    Step& next = steps_[done_];
    HistoryImage after = image_;
    Apply(next, after);
    next.changes = ChangedBlocks(now, after);
  }
  if (modified && saved_ == done_) saved_.reset();
  image_ = std::move(now);
}

void RecordHistory::MarkSaved() {
  saved_ = done_;
}

bool RecordHistory::AtSavedState() const {
  if (!saved_) return false;
  const std::size_t from = std::min(*saved_, done_);
  const std::size_t to = std::max(*saved_, done_);
  for (std::size_t i = from; i < to; ++i)
    if (steps_[i].effect == StepEffect::kModifies) return false;
  return true;
}

std::optional<std::string_view> RecordHistory::UndoName() const {
  if (done_ == 0) return std::nullopt;
  return steps_[done_ - 1].name;
}

std::optional<std::string_view> RecordHistory::RedoName() const {
  if (done_ == steps_.size()) return std::nullopt;
  return steps_[done_].name;
}

std::size_t RecordHistory::StepBytes() const {
  std::size_t bytes = 0;
  for (const Step& step : steps_) {
    bytes += sizeof(Step) + step.changes.capacity();
    // A long name is held apart from its string.
    if (step.name.capacity() > std::string().capacity()) bytes += step.name.capacity() + 1;
  }
  return bytes;
}

}  // namespace korva
