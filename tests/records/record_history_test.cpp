// The history of steps over a document's image: each step taken back and again restores the
// image byte for byte, a change after an undo drops what could have been redone, the oldest
// step goes past the limit, and the saved state follows the steps.
#include "records/record_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korva {
namespace {

constexpr std::size_t kBlocks = 8;

HistoryImage Blank() {
  return HistoryImage(kBlocks * kHistoryBlock, 0);
}

// `image` with `text` written from byte `at`.
HistoryImage With(HistoryImage image, std::size_t at, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) image[at + i] = static_cast<std::uint8_t>(text[i]);
  return image;
}

auto BlockAt(HistoryImage& image, std::size_t block) {
  return image.begin() + static_cast<std::ptrdiff_t>(block * kHistoryBlock);
}

StepPlace At(int view, int topItem, int barRow) {
  StepPlace place;
  place.view = view;
  place.cursor.topItem = topItem;
  place.cursor.barRow = barRow;
  return place;
}

TEST(RecordHistory, EachStepTakenBackAndAgainRestoresTheImage) {
  // Changes within a block, across blocks (over part of the first), at the first and the
  // last byte, one that puts back what an earlier step changed, and one that changes nothing.
  const HistoryImage start = With(Blank(), 70, "original");
  std::vector<HistoryImage> distinct = {start};
  distinct.push_back(With(distinct.back(), 0, "a"));
  distinct.push_back(With(distinct.back(), 60, "across-the-edge"));
  distinct.push_back(With(distinct.back(), kBlocks * kHistoryBlock - 1, "z"));
  distinct.push_back(With(distinct.back(), 70, "original"));
  distinct.push_back(With(distinct.back(), 0, std::string(kBlocks * kHistoryBlock, 'x')));

  RecordHistory history;
  history.Reset(start, true);
  for (std::size_t i = 1; i < distinct.size(); ++i) {
    EXPECT_TRUE(history.Record("step " + std::to_string(i), At(2, static_cast<int>(i), 0),
                               StepEffect::kModifies, distinct[i]));
  }
  EXPECT_FALSE(history.Record("nothing", {}, StepEffect::kModifies, distinct.back()));
  EXPECT_EQ(history.StepCount(), distinct.size() - 1);

  for (std::size_t i = distinct.size() - 1; i > 0; --i) {
    const auto applied = history.Undo();
    ASSERT_TRUE(applied);
    EXPECT_EQ(history.image(), distinct[i - 1]) << "undo to " << i - 1;
  }
  EXPECT_FALSE(history.Undo());
  EXPECT_FALSE(history.UndoName());
  for (std::size_t i = 1; i < distinct.size(); ++i) {
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(history.image(), distinct[i]) << "redo to " << i;
  }
  EXPECT_FALSE(history.Redo());
}

TEST(RecordHistory, UndoAndRedoTellTheBlocksChangedAndWhereTheStepWasMade) {
  RecordHistory history;
  history.Reset(Blank(), true);
  ASSERT_TRUE(history.Record("Erase", At(3, 7, 2), StepEffect::kModifies,
                             With(With(Blank(), 5, "x"), 3 * kHistoryBlock + 63, "y")));
  EXPECT_EQ(history.UndoName(), "Erase");
  EXPECT_FALSE(history.RedoName());
  const auto undone = history.Undo();
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone->blocks, (std::vector<std::size_t>{0, 3}));
  EXPECT_EQ(undone->where, At(3, 7, 2));
  EXPECT_EQ(history.RedoName(), "Erase");
  const auto redone = history.Redo();
  ASSERT_TRUE(redone);
  EXPECT_EQ(redone->blocks, (std::vector<std::size_t>{0, 3}));
  EXPECT_EQ(redone->where, At(3, 7, 2));
}

TEST(RecordHistory, AChangeAfterAnUndoDropsTheStepsThatCouldHaveBeenRedone) {
  RecordHistory history;
  history.Reset(Blank(), true);
  history.Record("one", {}, StepEffect::kModifies, With(Blank(), 0, "1"));
  history.Record("two", {}, StepEffect::kModifies, With(Blank(), 0, "12"));
  history.Undo();
  history.Record("three", {}, StepEffect::kModifies, With(Blank(), 0, "13"));
  EXPECT_FALSE(history.RedoName());
  EXPECT_EQ(history.UndoName(), "three");
  history.Undo();
  EXPECT_EQ(history.UndoName(), "one");
  EXPECT_EQ(history.image(), With(Blank(), 0, "1"));
}

TEST(RecordHistory, TheOldestStepGoesPastTheLimit) {
  RecordHistory history;
  history.Reset(Blank(), true);
  const std::size_t steps = RecordHistory::kMostSteps + 5;
  for (std::size_t i = 1; i <= steps; ++i)
    history.Record(std::to_string(i), {}, StepEffect::kModifies,
                   With(Blank(), 0, std::to_string(i) + "."));
  EXPECT_EQ(history.StepCount(), RecordHistory::kMostSteps);
  std::size_t undone = 0;
  while (history.Undo()) ++undone;
  EXPECT_EQ(undone, RecordHistory::kMostSteps);
  // Back at the state after step 5, the last one that fell out.
  EXPECT_EQ(history.image(), With(Blank(), 0, "5."));
  EXPECT_FALSE(history.AtSavedState()) << "the state loaded fell out with the oldest steps";
}

TEST(RecordHistory, TheSavedStateFollowsTheSteps) {
  struct Case {
    const char* name;
    // 'm' records a step that modifies, 'k' one that keeps the state, 'u' undoes, 'r' redoes,
    // 's' saves, 'n' starts unsaved.
    const char* moves;
    bool atSaved;
  };
  const Case cases[] = {
      {"loaded", "", true},
      {"a step", "m", false},
      {"undone", "mu", true},
      {"redone", "mur", false},
      {"saved after the step", "ms", true},
      {"undone past the save", "msu", false},
      {"and redone to it", "msur", true},
      {"a sort alone", "k", true},
      {"a sort after a change", "mk", false},
      {"a change undone behind a sort", "mku", false},
      {"both undone", "mkuu", true},
      {"a save among the steps dropped by a change", "mmsuum", false},
      {"never saved", "n", false},
      {"never saved, a step undone", "nmu", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordHistory history;
    history.Reset(Blank(), true);
    int n = 0;
    for (const char* m = c.moves; *m != '\0'; ++m) {
      switch (*m) {
        case 'm':
        case 'k':
          history.Record("step", {}, *m == 'm' ? StepEffect::kModifies : StepEffect::kKeepsState,
                         With(history.image(), 0, std::to_string(++n) + "."));
          break;
        case 'u':
          history.Undo();
          break;
        case 'r':
          history.Redo();
          break;
        case 's':
          history.MarkSaved();
          break;
        case 'n':
          history.Reset(Blank(), false);
          break;
      }
    }
    EXPECT_EQ(history.AtSavedState(), c.atSaved);
    EXPECT_EQ(history.StateNow(), c.atSaved ? DocState::kUnchanged : DocState::kModified);
  }
}

// An image of `records` blocks, each of bytes of its own, the last `blank` ones zero.
HistoryImage Records(std::size_t records, std::size_t blank) {
  HistoryImage image(records * kHistoryBlock, 0);
  for (std::size_t r = 0; r + blank < records; ++r)
    for (std::size_t i = 0; i < kHistoryBlock; ++i)
      image[r * kHistoryBlock + i] = static_cast<std::uint8_t>(r * 7 + i + 1);
  return image;
}

// Block `from` taken out and put in at `to`, the blocks between closing up: what adding,
// erasing and moving an item do to the records.
HistoryImage Moved(HistoryImage image, std::size_t from, std::size_t to) {
  std::vector<std::uint8_t> block(BlockAt(image, from), BlockAt(image, from + 1));
  image.erase(BlockAt(image, from), BlockAt(image, from + 1));
  image.insert(BlockAt(image, to), block.begin(), block.end());
  return image;
}

TEST(RecordHistory, RecordsMovedAsAWholeKeepLittleAndComeBackWhole) {
  constexpr std::size_t kRecords = 1000;
  const HistoryImage start = Records(kRecords, 10);
  struct Case {
    const char* name;
    HistoryImage after;
  };
  HistoryImage erased = Moved(start, 1, kRecords - 10);
  std::fill_n(BlockAt(erased, kRecords - 10), 20, 0);  // the record erased, blanked in part
  HistoryImage added = Moved(Moved(start, kRecords - 1, 2), kRecords - 1, 2);
  added[2 * kHistoryBlock + 5] = 9;  // the first of them blanked again, but a byte
  HistoryImage counted = Moved(start, 1, kRecords - 10);
  counted[0] ^= 1;  // the details before the records, with the count, changed too
  const Case cases[] = {
      {"an item moved up", Moved(start, 900, 2)},
      {"an item erased, the count with it", counted},
      {"an item moved down", Moved(start, 3, 950)},
      {"an item erased", erased},
      {"two items added", added},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordHistory history;
    history.Reset(start, true);
    ASSERT_TRUE(history.Record("step", {}, StepEffect::kModifies, c.after));
    EXPECT_LT(history.StepBytes(), 256u) << "the records moved are not kept";
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(history.image(), start);
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(history.image(), c.after);
  }
}

TEST(RecordHistory, AChangeNoStepRecordedGoesWithTheStepsBesideIt) {
  const HistoryImage s0 = With(Blank(), 0, "zero");
  const HistoryImage s1 = With(s0, 100, "one");
  const HistoryImage s2 = With(s1, 200, "two");
  RecordHistory history;
  history.Reset(s0, true);
  history.Record("1", {}, StepEffect::kModifies, s1);
  history.Record("2", {}, StepEffect::kModifies, s2);
  history.Undo();
  // Between the two steps, a change over bytes of both (a heading's figures that the schedule
  // computes): undo and redo still reach every state whole.
  const HistoryImage drifted = With(s1, 98, "drift-over-both-steps");
  history.Absorb(drifted, false);
  EXPECT_EQ(history.image(), drifted);
  ASSERT_TRUE(history.Redo());
  EXPECT_EQ(history.image(), s2);
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(history.image(), drifted);
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(history.image(), s0);
  EXPECT_TRUE(history.AtSavedState());

  // The same change to a modified document where the state saved stood: that state is no
  // longer what was saved.
  history.Absorb(With(s0, 10, "typed"), true);
  EXPECT_FALSE(history.AtSavedState());
}

TEST(RecordHistory, AnImageOfAnotherSizeStartsAfresh) {
  RecordHistory history;
  history.Reset(Blank(), true);
  history.Record("one", {}, StepEffect::kModifies, With(Blank(), 0, "1"));
  HistoryImage larger(Blank().size() + kHistoryBlock, 0);
  EXPECT_FALSE(history.Record("two", {}, StepEffect::kModifies, larger));
  EXPECT_EQ(history.StepCount(), 0u);
  EXPECT_FALSE(history.Undo());
}

TEST(RecordHistory, OnItemPutsTheBarOnTheItem) {
  struct Case {
    int topItem, barRow, item;
    int wantTop, wantRow;
  };
  const Case cases[] = {
      {1, 0, 5, 5, 0},   // the row kept
      {3, 4, 12, 8, 4},  // the row kept
      {1, 6, 3, 1, 2},   // too near the top for the row: the first item at the top
      {9, 2, 0, 9, 2},   // no item: as it was
  };
  for (const Case& c : cases) {
    const StepPlace place = OnItem(At(4, c.topItem, c.barRow), c.item);
    EXPECT_EQ(place, At(4, c.wantTop, c.wantRow)) << c.item;
  }
}

}  // namespace
}  // namespace korva
