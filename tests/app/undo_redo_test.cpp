// Undo and redo of every kind of step, through the whole program by keys: each step undone
// gives back the bytes a save wrote before it, redone the bytes after it; the state follows
// the state saved, the Undo and Redo entries name the step and are greyed without one, and the
// window comes back to where the step was made.
#include <gtest/gtest.h>

#include "app/keys_documents.h"
#include "estimate/estimate_file.h"
#include "materials/dbase_formats.h"
#include "records/record_file.h"
#include "support/scripted_dialogs.h"

namespace korva {
namespace {

using testing::BarOn;
using testing::Has;
using testing::Session;

enum class Doc { kEstimate, kDbase };

// The bytes a save of the document would write now.
std::string Saved(Session& s, Doc doc) {
  if (doc == Doc::kDbase) {
    const DbaseDoc& db = s.dbase();
    return SerializeDbase(db.details, TableItems(db.items, db.details.dbaseItemCount));
  }
  testing::ScriptedDialogs ui;  // an estimate without a password asks nothing
  return EstimateFileContent(ui, s.estimate()).value_or("");
}

DocState StateOf(Session& s, Doc doc) {
  return doc == Doc::kEstimate ? s.estimate().estimateState : s.dbase().dbaseState;
}

// The Utilities menu's Undo and Redo entries of the document's window.
tk::MenuItem& UndoEntry(Session& s, Doc doc) {
  return doc == Doc::kEstimate ? *s.program->estimateForm().mnuUtils[frmEstimate::kUndoEntry]
                               : *s.program->materialsForm().mnuUtils[frmMaterials::kUndo];
}
tk::MenuItem& RedoEntry(Session& s, Doc doc) {
  return doc == Doc::kEstimate ? *s.program->estimateForm().mnuUtils[frmEstimate::kRedoEntry]
                               : *s.program->materialsForm().mnuUtils[frmMaterials::kRedo];
}

// What the entries show: their captions, and whether they can be chosen.
::testing::AssertionResult EntriesShow(Session& s, Doc doc, const std::string& undo,
                                       const std::string& redo) {
  const auto shows = [](const tk::MenuItem& entry, const std::string& base,
                        const std::string& step) {
    return entry.caption == (step.empty() ? base : base + " " + step) &&
           entry.enabled == !step.empty();
  };
  const bool estimate = doc == Doc::kEstimate;
  if (shows(UndoEntry(s, doc), estimate ? "&Undo" : "Undo", undo) &&
      shows(RedoEntry(s, doc), estimate ? "Re&do" : "Redo", redo))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "Undo \"" << UndoEntry(s, doc).caption << "\" "
                                       << (UndoEntry(s, doc).enabled ? "enabled" : "greyed")
                                       << ", Redo \"" << RedoEntry(s, doc).caption << "\" "
                                       << (RedoEntry(s, doc).enabled ? "enabled" : "greyed");
}

// PRICE.EST, whose lines WOOD.DBE prices, in the estimate schedule; WOOD.DBE loaded; the
// AutoCost window in front.
void OpenForAutoCost(Session& s) {
  testing::StartWithDocuments(s);
  s.WriteEstimate("PRICE.EST", JobDetails{},
                  {testing::EstimateLine(" TIMBER WORK", 0, "", 0, 0, 0, 0),
                   testing::EstimateLine("Sawn softwood 100x50", 10, "", 0, 0, 0, 0),
                   testing::EstimateLine("Nails", 0, "", 0, 0, 0, 0)});
  s.Type("{A-E}{A-F}lPRICE.EST{Enter}{A-E}e{A-W}d{A-F}lWOOD.DBE{Enter}{A-W}a");
}

// JOB.EST in the estimate schedule with the bar on line 2, WOOD.DBE's item list in front.
void OpenForTransfer(Session& s) {
  testing::OpenSchedule(s);
  s.Type("{Down}{A-W}d{A-F}lWOOD.DBE{Enter}{A-E}m");
}

TEST(UndoRedo, EveryKindOfStepTakenBackAndAgainByteForByte) {
  struct Kind {
    const char* what;
    std::string step;  // as the entries name it
    Doc doc;
    void (*open)(Session&);
    std::string keys;
    std::string back = "";  // the document's window brought to the front again
    bool modifies = true;
  };
  const Doc e = Doc::kEstimate, d = Doc::kDbase;
  const auto schedule = testing::OpenSchedule;
  const auto items = testing::OpenWoodItems;
  const std::vector<Kind> kinds = {
      {"an item stored by Ok", "Edit Item", e, schedule, "{Down}{Enter}|{Down}3{A-O}"},
      {"an item stored by PgDn", "Edit Item", e, schedule, "{Down}{Enter}|{Down}7{PgDn}|{Esc}"},
      {"a line added", "Add 1 Item", e, schedule, "{Down}{Ins}"},
      {"lines added", "Add Several", e, schedule, "{Down}a|3{Enter}"},
      {"a line erased", "Erase", e, schedule, "{Down}{Del}"},
      {"a line copied", "Copy", e, schedule, "c|{Down}{Down}c"},
      {"a line moved", "Move", e, schedule, "m|{Down}{Down}m"},
      {"a line replicated", "Replicate", e, schedule, "{Down}r|2{Down}{Space}{A-F}o"},
      {"the job details", "Job Details", e, schedule, "{A-E}j|J-99{Down}Client{A-O}"},
      {"a transfer", "Transfer to Estimate", e, OpenForTransfer, "t|y", "{A-W}e"},  // m2 to m
      {"an AutoCost run", "AutoCost", e, OpenForAutoCost, "{A-A}u|y|y|[[Statistics]]{Enter}",
       "{A-W}e"},
      {"a section's days in the time schedule", "Time Schedule", e, schedule,
       "{A-V}i{A-E}{Enter}|9{Enter}|{Enter}", "{A-W}e"},
      {"an item stored by Ok", "Edit Item", d, items, "{Enter}|{Down}Lath{A-O}"},
      {"an item added", "Add 1 Item", d, items, "{Ins}"},
      {"items added", "Add Several", d, items, "a|2{Enter}"},
      {"an item erased", "Erase", d, items, "{Del}"},
      {"an item copied", "Copy", d, items, "c|{Down}{Down}c"},
      {"an item moved", "Move", d, items, "m|{Down}{Down}m"},
      {"an item replicated", "Replicate", d, items, "r|{Enter}{Tab}{Space}{A-O}"},
      {"the database details", "Data Base Details", d, items, "{A-E}d|Oak{A-O}"},
      {"a duplicate erased", "Find Duplicate Items", d, items, "{A-U}u|y"},
      {"a sort on the description", "Sort on Description", d, items, "s", "", false},
      {"a sort on the code", "Sort on Code", d, items, "{A-U}o", "", false},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.what);
    Session s;
    k.open(s);
    const std::string before = Saved(s, k.doc);
    ASSERT_EQ(StateOf(s, k.doc), DocState::kUnchanged);
    s.Type(k.keys + k.back);
    const std::string after = Saved(s, k.doc);
    EXPECT_NE(after, before) << "the step changed nothing";
    const DocState changed = k.modifies ? DocState::kModified : DocState::kUnchanged;
    EXPECT_EQ(StateOf(s, k.doc), changed);
    EXPECT_TRUE(EntriesShow(s, k.doc, k.step, ""));

    s.Type("{C-z}");
    EXPECT_EQ(Saved(s, k.doc), before);
    EXPECT_EQ(StateOf(s, k.doc), DocState::kUnchanged) << "back at the state loaded";
    EXPECT_TRUE(EntriesShow(s, k.doc, "", k.step));

    s.Type("{C-y}");
    EXPECT_EQ(Saved(s, k.doc), after);
    EXPECT_EQ(StateOf(s, k.doc), changed);
    EXPECT_TRUE(EntriesShow(s, k.doc, k.step, ""));
  }
}

TEST(UndoRedo, EachItemStoredIsAStepOfItsOwnAndOkUnchangedIsNone) {
  Session s;
  testing::OpenSchedule(s);
  // Lines 2, 3 and 4 get the quantities 7, 8 and 9, stored by PgDn, PgDn and Ok.
  s.Type("{Down}{Enter}|{Down}7{PgDn}{Bksp}8{PgDn}{Bksp}9{A-O}");
  const auto quantities = [&s] {
    return std::vector<float>{s.estimate().items[2].quantity, s.estimate().items[3].quantity,
                              s.estimate().items[4].quantity};
  };
  ASSERT_EQ(quantities(), (std::vector<float>{7, 8, 9}));
  EXPECT_TRUE(BarOn(s.Type("{C-z}").back(), "Render"));
  EXPECT_EQ(quantities(), (std::vector<float>{7, 8, 2}));
  EXPECT_TRUE(BarOn(s.Type("{C-z}").back(), "Blockwork"));
  EXPECT_EQ(quantities(), (std::vector<float>{7, 4, 2}));
  s.Type("{C-z}");
  EXPECT_EQ(quantities(), (std::vector<float>{10, 4, 2}));
  EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
  EXPECT_TRUE(EntriesShow(s, Doc::kEstimate, "", "Edit Item"));

  // Ok with nothing changed marks the estimate, as it always has, but makes no step: the redo
  // waiting is kept.
  s.Type("{Enter}|{A-O}");
  EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
  EXPECT_TRUE(EntriesShow(s, Doc::kEstimate, "", "Edit Item"));
}

TEST(UndoRedo, TheStateFollowsTheStateSaved) {
  Session s;
  testing::OpenSchedule(s);
  const std::string loaded = Saved(s, Doc::kEstimate);
  s.Type("{Down}{Del}{A-F}s|{Enter}");  // erased, saved
  const std::string erased = Saved(s, Doc::kEstimate);
  ASSERT_EQ(s.home.Read("JOB.EST"), erased);
  s.Type("{Del}");
  EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
  s.Type("{C-z}");
  EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged) << "back at the save";
  s.Type("{C-z}");
  EXPECT_EQ(s.estimate().estimateState, DocState::kModified) << "before the save";
  EXPECT_EQ(Saved(s, Doc::kEstimate), loaded);
  s.Type("{C-y}");
  EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);

  // Back at the state saved, closing the window asks nothing.
  const auto screens = s.Type("{Del}{C-z}{A-F}x");
  EXPECT_FALSE(Has(screens.back(), "has NOT been saved"));
  EXPECT_NE(s.Front(), "Estimate");
}

TEST(UndoRedo, TheWindowComesBackToWhereTheStepWasMade) {
  // The estimate: Render erased in the cost per unit view, then the top of the estimate
  // schedule, then the job details; Undo shows the cost per unit view with the bar on Render.
  {
    Session s;
    testing::OpenJob(s);
    const auto screens = s.Type("{A-E}o{Down}{Down}{Down}{Del}{A-E}e{Home}{A-V}j{A-U}u");
    EXPECT_TRUE(Has(screens.back(), "Units  Cost per"));
    EXPECT_TRUE(BarOn(screens.back(), "Render"));
    EXPECT_EQ(s.estimate().currentItem, 4);
    // Redo from elsewhere too: the bar on the line that was erased, Blank's now.
    const auto redone = s.Type("{PgDn}{A-U}d");
    EXPECT_TRUE(Has(redone.back(), "Units  Cost per"));
    EXPECT_EQ(s.estimate().currentItem, 4);
    EXPECT_EQ(s.Line(4), "");
  }
  // The job details, undone from an item view, come back in the job details view.
  {
    Session s;
    testing::OpenSchedule(s);
    const auto screens = s.Type("{A-E}j|J-77{A-O}{A-E}e{C-z}");
    EXPECT_TRUE(Has(screens.back(), " Job Ref    : J-42"));
  }
  // The database: item 4 erased, then the file details shown; Undo shows the item list with
  // the bar on it.
  {
    Session s;
    testing::OpenWoodItems(s);
    const auto screens = s.Type("{Down}{Down}{Down}{Del}{A-V}d{C-z}");
    EXPECT_TRUE(Has(screens.back(), "Item Description"));
    EXPECT_TRUE(BarOn(screens.back(), "Red Brick"));
    EXPECT_EQ(s.dbase().currentDbaseItem, 4);
  }
}

TEST(UndoRedo, AChangeAfterAnUndoDropsTheRedo) {
  Session s;
  testing::OpenSchedule(s);
  s.Type("{Down}{Del}{C-z}");
  EXPECT_TRUE(EntriesShow(s, Doc::kEstimate, "", "Erase"));
  s.Type("{Ins}");
  EXPECT_TRUE(EntriesShow(s, Doc::kEstimate, "Add 1 Item", ""));
  s.Type("{C-y}");
  EXPECT_EQ(s.estimate().job.estimateItemCount, testing::kJobLines + 1) << "nothing redone";
}

TEST(UndoRedo, LoadingCreatingAndClosingEmptyTheHistory) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"load", "{A-F}lJOB.EST{Enter}"},
      {"create", "{A-F}c|$HOME/NEWJOB{Enter}|{Enter}"},
      {"import", "{A-F}i|IN.CSV{Enter}|{Enter}"},
      {"close and open again", "{A-F}x{A-E}"},
  };
  for (const auto& [what, keys] : cases) {
    SCOPED_TRACE(what);
    Session s;
    testing::OpenSchedule(s);
    s.home.Write("IN.CSV", "Bricks,10,m2,5,2,15,0\r\n");
    s.Type("{Down}{Del}{Del}{C-z}");
    ASSERT_TRUE(EntriesShow(s, Doc::kEstimate, "Erase", "Erase"));
    s.Type("{A-F}s|{Enter}" + keys);
    EXPECT_TRUE(EntriesShow(s, Doc::kEstimate, "", ""));
  }
  // The materials window closed and opened again.
  Session s;
  testing::OpenWoodItems(s);
  s.Type("{Del}{A-F}s|{Enter}{A-F}x{A-M}");
  EXPECT_TRUE(EntriesShow(s, Doc::kDbase, "", ""));
}

// While an AutoCost run goes on, undo and redo in the other windows only stop it, as every
// key stops it in its own.
TEST(UndoRedo, DuringAnAutoCostRunTheyOnlyStopIt) {
  struct Window {
    Doc doc;
    void (*open)(Session&);
    const char* redo;  // the Redo entry by keys
  };
  const Window windows[] = {{Doc::kEstimate, testing::OpenSchedule, "{A-U}d"},
                            {Doc::kDbase, testing::OpenWoodItems, "{A-U}{Up}{Enter}"}};
  for (const Window& w : windows) {
    for (const std::string key : {"{C-z}", "{C-y}", "{A-Bksp}", w.redo}) {
      SCOPED_TRACE(key);
      Session s;
      w.open(s);
      s.Type("{Down}{Del}{Del}{C-z}");  // a step to undo and one to redo
      bool stopped = false;
      s.ws().stopAutoCostRun = [&stopped] { stopped = true; };
      const std::string before = Saved(s, w.doc);
      s.Type(key);
      EXPECT_TRUE(stopped);
      EXPECT_EQ(Saved(s, w.doc), before);
      s.ws().stopAutoCostRun = nullptr;
    }
  }
}

}  // namespace
}  // namespace korva
