#include "records/record_history.h"

#include <algorithm>
#include <utility>

namespace korva {

namespace {

// A change's heading: the block's number in two bytes, its first changed byte, the length.
constexpr std::size_t kChangeHeading = 4;
// The tables hold at most 32767 records: their blocks are numbered in two bytes.
constexpr std::size_t kMostBlocks = 0xFFFF;
// A run of changed blocks shorter than this is not worth turning round.
constexpr std::size_t kShortestTurn = 3;
// How far into a run of changed blocks a turn may start.
constexpr std::size_t kTurnStarts = 2;

std::size_t BlockCount(const HistoryImage& image) {
  return image.size() / kHistoryBlock;
}

auto BlockAt(const HistoryImage& image, std::size_t block) {
  return image.begin() + static_cast<std::ptrdiff_t>(block * kHistoryBlock);
}
auto BlockAt(HistoryImage& image, std::size_t block) {
  return image.begin() + static_cast<std::ptrdiff_t>(block * kHistoryBlock);
}

bool SameBlock(const HistoryImage& a, std::size_t blockA, const HistoryImage& b,
               std::size_t blockB) {
  return std::equal(BlockAt(a, blockA), BlockAt(a, blockA + 1), BlockAt(b, blockB));
}

// The exclusive-or of the blocks of `before` and `after` (of the same size) that differ.
std::vector<std::uint8_t> XorBlocks(const HistoryImage& before, const HistoryImage& after) {
  std::vector<std::uint8_t> xors;
  for (std::size_t block = 0; block < BlockCount(before); ++block) {
    const std::size_t start = block * kHistoryBlock;
    const std::size_t end = start + kHistoryBlock;
    std::size_t first = start;
    while (first < end && before[first] == after[first]) ++first;
    if (first == end) continue;
    std::size_t last = end - 1;
    while (before[last] == after[last]) --last;
    xors.push_back(static_cast<std::uint8_t>(block & 0xFF));
    xors.push_back(static_cast<std::uint8_t>(block >> 8));
    xors.push_back(static_cast<std::uint8_t>(first - start));
    xors.push_back(static_cast<std::uint8_t>(last - first + 1));
    for (std::size_t i = first; i <= last; ++i)
      xors.push_back(static_cast<std::uint8_t>(before[i] ^ after[i]));
  }
  return xors;
}

// The exclusive-or taken into `image`; the blocks it touched.
void ApplyXors(const std::vector<std::uint8_t>& xors, HistoryImage& image,
               std::vector<std::size_t>& blocks) {
  for (std::size_t at = 0; at + kChangeHeading <= xors.size();) {
    const std::size_t block = xors[at] | (static_cast<std::size_t>(xors[at + 1]) << 8);
    const std::size_t first = block * kHistoryBlock + xors[at + 2];
    const std::size_t length = xors[at + 3];
    at += kChangeHeading;
    for (std::size_t i = 0; i < length; ++i) image[first + i] ^= xors[at + i];
    at += length;
    blocks.push_back(block);
  }
}

// Blocks first to last of `image` turned round by `by`: towards the end, or back.
void Turn(HistoryImage& image, std::size_t first, std::size_t last, std::size_t by, bool back) {
  const auto begin = BlockAt(image, first);
  const auto end = BlockAt(image, last + 1);
  const std::size_t length = last - first + 1;
  std::rotate(begin, BlockAt(image, back ? first + by : first + length - by), end);
}

// The longest run of blocks that differ between `before` and `after`.
std::pair<std::size_t, std::size_t> LongestChangedRun(const HistoryImage& before,
                                                      const HistoryImage& after) {
  std::pair<std::size_t, std::size_t> longest{0, 0};
  std::size_t longestLength = 0;
  const std::size_t blocks = BlockCount(before);
  for (std::size_t b = 0; b < blocks;) {
    if (SameBlock(before, b, after, b)) {
      ++b;
      continue;
    }
    std::size_t end = b;
    while (end < blocks && !SameBlock(before, end, after, end)) ++end;
    if (end - b > longestLength) {
      longestLength = end - b;
      longest = {b, end - 1};
    }
    b = end;
  }
  return longest;
}

}  // namespace

StepPlace OnItem(StepPlace place, int item) {
  if (item < 1) return place;
  const int row = std::max(place.cursor.barRow, 0);
  place.cursor.topItem = std::max(item - row, 1);
  place.cursor.barRow = item - place.cursor.topItem;
  return place;
}

// --- the changes ---

RecordHistory::Change RecordHistory::ChangeBetween(const HistoryImage& before,
                                                   const HistoryImage& after) {
  Change best;
  best.xors = XorBlocks(before, after);
  if (best.xors.empty()) return best;
  const auto [runFirst, last] = LongestChangedRun(before, after);
  // The records moved may follow a block of details that changed with them (the count): the
  // turn may start a block or two into the run.
  for (std::size_t first = runFirst; first <= runFirst + kTurnStarts && first <= last; ++first) {
    const std::size_t length = last - first + 1;
    if (length < kShortestTurn) break;
    // Records moved towards the end (added before them, or a record moved up past them): the
    // first one before turns up further on; moved back (erased, or moved down past): the first
    // one after was further on before.
    std::vector<std::size_t> turns;
    for (std::size_t j = first + 1; j <= last; ++j) {
      if (SameBlock(after, j, before, first)) {
        turns.push_back(j - first);
        break;
      }
    }
    for (std::size_t j = first + 1; j <= last; ++j) {
      if (SameBlock(before, j, after, first)) {
        turns.push_back(length - (j - first));
        break;
      }
    }
    for (const std::size_t by : turns) {
      HistoryImage turned = before;
      Turn(turned, first, last, by, false);
      std::vector<std::uint8_t> xors = XorBlocks(turned, after);
      if (xors.size() < best.xors.size()) {
        best.first = static_cast<std::uint16_t>(first);
        best.last = static_cast<std::uint16_t>(last);
        best.by = static_cast<std::uint16_t>(by);
        best.xors = std::move(xors);
      }
    }
  }
  return best;
}

std::vector<std::size_t> RecordHistory::Forward(const Change& change, HistoryImage& image) {
  std::vector<std::size_t> blocks;
  if (change.by != 0) {
    Turn(image, change.first, change.last, change.by, false);
    for (std::size_t b = change.first; b <= change.last; ++b) blocks.push_back(b);
  }
  ApplyXors(change.xors, image, blocks);
  return blocks;
}

std::vector<std::size_t> RecordHistory::Backward(const Change& change, HistoryImage& image) {
  std::vector<std::size_t> blocks;
  ApplyXors(change.xors, image, blocks);
  if (change.by != 0) {
    Turn(image, change.first, change.last, change.by, true);
    for (std::size_t b = change.first; b <= change.last; ++b) blocks.push_back(b);
  }
  return blocks;
}

// --- the steps ---

void RecordHistory::Reset(HistoryImage image, bool saved) {
  image_ = std::move(image);
  steps_.clear();
  done_ = 0;
  saved_ = saved ? std::optional<std::size_t>(0) : std::nullopt;
}

bool RecordHistory::Record(std::string_view name, const StepPlace& where, StepEffect effect,
                           HistoryImage now) {
  if (now.size() != image_.size() || BlockCount(now) > kMostBlocks) {
    // The table was sized anew: the steps kept no longer fit it.
    Reset(std::move(now), false);
    return false;
  }
  Change change = ChangeBetween(image_, now);
  if (change.empty()) return false;
  change.xors.shrink_to_fit();
  // A change after an undo drops the steps that could have been redone, and with them a
  // saved state among them.
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
  if (saved_ && *saved_ > done_) saved_.reset();
  if (steps_.size() == kMostSteps) {
    steps_.pop_front();
    --done_;
    if (saved_) saved_ = *saved_ == 0 ? std::nullopt : std::optional<std::size_t>(*saved_ - 1);
  }
  steps_.push_back(Step{std::string(name), where, effect, std::move(change)});
  ++done_;
  image_ = std::move(now);
  return true;
}

std::optional<RecordHistory::Applied> RecordHistory::Undo() {
  if (done_ == 0) return std::nullopt;
  --done_;
  const Step& step = steps_[done_];
  return Applied{Backward(step.change, image_), step.where};
}

std::optional<RecordHistory::Applied> RecordHistory::Redo() {
  if (done_ == steps_.size()) return std::nullopt;
  const Step& step = steps_[done_];
  ++done_;
  return Applied{Forward(step.change, image_), step.where};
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
    Backward(led.change, before);
    led.change = ChangeBetween(before, now);
  }
  if (done_ < steps_.size()) {
    Step& next = steps_[done_];
    HistoryImage after = image_;
    Forward(next.change, after);
    next.change = ChangeBetween(now, after);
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
    bytes += sizeof(Step) + step.change.xors.capacity();
    // A long name is held apart from its string.
    if (step.name.capacity() > std::string().capacity()) bytes += step.name.capacity() + 1;
  }
  return bytes;
}

}  // namespace korva
