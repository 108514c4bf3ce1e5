// The item tables' commands over both kinds of record, under the estimate's rules and the
// database's, on small tables of lettered items.
#include "records/table_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "estimate/estimate_item.h"
#include "materials/material_item.h"
#include "support/lettered_items.h"
#include "support/scripted_dialogs.h"

namespace korva {
namespace {

using testing::ScriptedDialogs;

// Runs scripts of Add, Erase, Copy and Move steps on a small in-memory table and compares the
// letters left at the end with the expected ones, for both record kinds and both rule sets. Table
// owns the records, the count and the pending marks; At lends the table to a command, and the
// results are read back from Table. Run turns one Step into one call, so a finished Copy or Move
// takes two entries in a script. A second test looks inside a new item to see what Add and Erase
// leave there.
constexpr RecordRules kLikeTheEstimate{
    .addClearsFirstNew = true, .eraseKeepsFiller = true, .moveOntoItselfKeepsMark = false};
constexpr RecordRules kLikeTheDatabase{
    .addClearsFirstNew = false, .eraseKeepsFiller = false, .moveOntoItselfKeepsMark = true};

// A table of `n` lettered items that holds at most nine.
template <class Item>
struct Table {
  explicit Table(int n) : records(kLimit), count(static_cast<std::int16_t>(n)) {
    const std::vector<Item> items = testing::LetteredItems<Item>(n);
    // Items are numbered from 1 and record 0 stays unused, so ten records hold nine items. An `n`
    // above nine would copy past the end of the vector.
    std::copy(items.begin(), items.end(), records.begin() + 1);
  }
  // Sets the current item anew for each command, so a script does not depend on where the command
  // before it left the current item.
  ItemTable<Item> At(int item) {
    current = static_cast<std::int16_t>(item);
    return {records, count, current, kLimit, state};
  }
  std::string Letters() const { return testing::Letters(records, count); }
  bool BlankOutsideTheItems() const { return testing::BlankOutsideTheItems(records, count); }

  static constexpr std::int16_t kLimit = 10;
  std::vector<Item> records;
  std::int16_t count;
  std::int16_t current = 1;
  DocState state = DocState::kUnchanged;
  // The marks live here and not in Run because the first step of a Copy or Move only notes its
  // source, and the second step, a later call of Run, has to find it.
  int copySource = 0;
  int moveSource = 0;
};

template <class Item>
class TableCommandsTest : public ::testing::Test {};
using RecordKinds = ::testing::Types<EstimateItem, MaterialItem>;
TYPED_TEST_SUITE(TableCommandsTest, RecordKinds);

enum class Command { kAdd, kErase, kCopyStep, kMoveStep };
struct Step {
  Command command;
  int at;     // the current item
  int n = 1;  // for Add
};

template <class Item>
void Run(Table<Item>& table, const Step& step, const RecordRules& rules, Dialogs& ui) {
  const ItemTable<Item> items = table.At(step.at);
  const StepMarks marks{table.copySource, table.moveSource};
  switch (step.command) {
    case Command::kAdd:
      InsertBlankItems(items, ui, step.n, rules);
      break;
    case Command::kErase:
      EraseCurrentItem(items, ui, rules);
      break;
    case Command::kCopyStep:
      CopyItemStep(items, marks, ui, StepHint::kNone);
      break;
    case Command::kMoveStep:
      MoveItemStep(items, marks, ui, StepHint::kNone, rules);
      break;
  }
}

TYPED_TEST(TableCommandsTest, ScriptsOfCommandsUnderBothRules) {
  using Command::kAdd, Command::kErase, Command::kCopyStep, Command::kMoveStep;
  struct Case {
    const char* name;
    int items;
    std::vector<Step> steps;
    // The items' letters in order after the last step, with a dot for a blank item. Moving 1 to 4
    // turns ABCDE into BCDAE; copying item 4 over item 2 then gives BADAE.
    const char* underTheEstimatesRules;
    // Differs from the estimate's only where an item is moved onto itself: the kept mark on 3
    // makes the step on 1 a finished move, CABDE, where the estimate's rules merely mark item 1.
    const char* underTheDatabasesRules;
  } cases[] = {
      {"two added before the third", 5, {{kAdd, 3, 2}}, "AB..CDE", "AB..CDE"},
      {"the last erased, then the first", 5, {{kErase, 5}, {kErase, 1}}, "BCD", "BCD"},
      {"erase refused on the only item", 1, {{kErase, 1}}, "A", "A"},
      {"add refused past the limit", 5, {{kAdd, 2, 5}}, "ABCDE", "ABCDE"},
      {"up to the limit", 5, {{kAdd, 5, 4}}, "ABCD....E", "ABCD....E"},
      {"moved down, then copied up",
       5,
       {{kMoveStep, 1}, {kMoveStep, 4}, {kCopyStep, 4}, {kCopyStep, 2}},
       "BADAE",
       "BADAE"},
      {"copied onto itself", 5, {{kCopyStep, 2}, {kCopyStep, 2}}, "ABCDE", "ABCDE"},
      {"a Copy step drops a pending Move",
       5,
       {{kMoveStep, 2}, {kCopyStep, 4}, {kCopyStep, 5}},
       "ABCDD",
       "ABCDD"},
      {"moved onto itself, then a step on the first item",
       5,
       {{kMoveStep, 3}, {kMoveStep, 3}, {kMoveStep, 1}},
       "ABCDE",
       "CABDE"},
      {"added among moved items",
       5,
       {{kMoveStep, 5}, {kMoveStep, 2}, {kAdd, 2, 1}, {kErase, 4}},
       "A.ECD",
       "A.ECD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool estimate : {true, false}) {
      SCOPED_TRACE(estimate ? "the estimate's rules" : "the database's rules");
      Table<TypeParam> table(c.items);
      ScriptedDialogs ui;
      for (int i = 0; i < 2; ++i) ui.Answer(vbOK);  // the refusals' messages
      for (const Step& step : c.steps) {
        Run(table, step, estimate ? kLikeTheEstimate : kLikeTheDatabase, ui);
        // Checked after each step, since a later step could cover up a record that an earlier one
        // left behind.
        EXPECT_TRUE(table.BlankOutsideTheItems());
      }
      EXPECT_EQ(table.Letters(), estimate ? c.underTheEstimatesRules : c.underTheDatabasesRules);
    }
  }
}

// What the two rules of Add and Erase leave in a new item: an erased record waits past the last
// item, and the next Add brings it up.
TYPED_TEST(TableCommandsTest, AnErasedRecordComesBackAsTheNextNewItem) {
  struct Case {
    const char* name;
    RecordRules rules;
    bool leftoverPastTheEnd;  // a record after the last item that is not blank
    bool descriptionBlank;
    std::uint8_t filler;  // the new item's first filler byte
  } cases[] = {
      {"the estimate's: the erased filler comes back", kLikeTheEstimate, false, true, 2},
      {"the database's: reset whole", kLikeTheDatabase, false, true, 0},
      {"the estimate's: a leftover blanked", kLikeTheEstimate, true, true, 9},
      {"the database's: a leftover taken as it is", kLikeTheDatabase, true, false, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table<TypeParam> table(5);
    ScriptedDialogs ui;
    if (c.leftoverPastTheEnd) {
      // With five items, record 6 is the first one past the end, the one the next Add brings up.
      table.records[6] = testing::LetteredItem<TypeParam>(9);
    } else {
      EraseCurrentItem(table.At(2), ui, c.rules);
    }
    // Read after the erase, so it is 4 when an item was erased and 5 with a leftover.
    const int last = table.count;
    ASSERT_EQ(InsertBlankItems(table.At(last), ui, 1, c.rules), AddOutcome::kAdded);
    // Add inserts before the current item, so the new item takes the number `last` and the old
    // last item moves up by one.
    const TypeParam& added = table.records[static_cast<std::size_t>(last)];
    EXPECT_EQ(added.description.view() == std::string(30, ' '), c.descriptionBlank);
    EXPECT_EQ(added.filler[0], c.filler);
    EXPECT_EQ(table.state, DocState::kModified);
  }
}

}  // namespace
}  // namespace korva
