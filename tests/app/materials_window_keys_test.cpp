// Every entry of the materials window's menus and every key of its item list, reached by keys
// alone, each with what it does to the database, the estimate, the screen or the files.
#include <gtest/gtest.h>

#include "app/grid_keys_cases.h"
#include "materials/dbase_formats.h"

namespace korva {
namespace {

using testing::BarOn;
using testing::EstimateLine;
using testing::Has;
using testing::KeyCase;
using testing::OpenWood;
using testing::OpenWoodItems;
using testing::Session;
using Screens = std::vector<std::string>;

constexpr int kItems = testing::kWoodItems;

// JOB.EST in the estimate window with the bar on line `line`, and WOOD.DBE's item list in front.
void OpenBoth(Session& s, int line) {
  JobDetails job;
  // The heading has no quantity, and the two items have 4 and 2 but neither cost nor hours, so
  // whatever a transfer fills in can be told from what was there.
  std::vector<EstimateItem> lines = {EstimateLine(" WALLS", 0, "", 0, 0, 0, 0),
                                     EstimateLine("Studwork", 4, "", 0, 0, 0, 0),
                                     EstimateLine("Noggins", 2, "", 0, 0, 0, 0)};
  // Opening the window also writes the fixture's long JOB.EST and starts the program. The short
  // estimate must be written after that, or it would be overwritten, and before the keys below
  // load it.
  testing::OpenMaterialsWindow(s);
  s.WriteEstimate("JOB.EST", job, lines);
  std::string keys = "{A-W}e{A-F}lJOB.EST{Enter}{A-E}e";
  for (int i = 1; i < line; ++i) keys += "{Down}";
  // The estimate's bar stays on `line` while the Window menu leads back to the materials window,
  // where the list opens with its own bar on item 1.
  s.Type(keys + "{A-W}d{A-F}lWOOD.DBE{Enter}{A-E}m");
}

// Reads the file back from the home instead of asking the open document, so a save that only
// changed the state in memory is caught. A file that does not parse gives an empty list, which
// fails the size checks of the callers without ending the test run.
std::vector<MaterialItem> SavedItems(Session& s, const std::string& name) {
  const auto data = ParseDbaseFile(s.home.Read(name), 1000);
  return data ? data->items : std::vector<MaterialItem>{};
}

TEST(MaterialsWindowKeys, FileMenuAndPrint) {
  // Three tables, because the cases start from different states: no database with a check of its
  // own for each case, no database with one common check, and WOOD.DBE loaded.
  const std::vector<KeyCase> unloaded = {
      {"File > Load", "{A-F}l|WOOD.DBE{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Load File    : .DBE"));
         EXPECT_TRUE(Has(screens[0], "*.DBE"));
         EXPECT_EQ(s.dbase().details.dbaseItemCount, kItems);
         EXPECT_EQ(s.dbase().dbaseState, DocState::kUnchanged);
         // screens[1] is the screen at the end: loading leads straight to the file details view.
         EXPECT_TRUE(Has(screens[1], " Dbase Description : Timber"));
       }},
      {"File > Save without a database", "{A-F}s|{Enter}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "You must Load or Create a Materials Data Base"));
       }},
      {"Utilities > Find Duplicate Items without a database", "{A-U}u",
       [](Session& s, const Screens& screens) {
         // These keys have no "|", so screens[0] is the screen at the end. Unlike the entries in
         // the next table, this one shows no message without a database.
         EXPECT_FALSE(Has(screens[0], "You must Load or Create"));
         EXPECT_EQ(s.Front(), "Materials Data Base");
       }},
  };
  testing::RunCases(unloaded, testing::OpenMaterialsWindow);

  // Without a database the entries that need one say so and do nothing more.
  const std::vector<KeyCase> refused = {
      {"File > Save", "{A-F}s|{Enter}", {}},
      {"File > Save As", "{A-F}a|{Enter}", {}},
      {"Print", "{A-P}|{Enter}", {}},
      {"Edit > Data Base Details", "{A-E}d|{Enter}", {}},
      {"Edit > Materials", "{A-E}m|{Enter}", {}},
      {"Utilities > Add 1 Item", "{A-U}a|{Enter}", {}},
      {"Utilities > Sort on Code", "{A-U}o|{Enter}", {}},
  };
  // These cases carry no check function, and RunCases() would call the empty std::function and
  // throw. The loop therefore does the same work itself: a fresh session per entry and one set of
  // expectations for the whole table.
  for (const KeyCase& c : refused) {
    SCOPED_TRACE(c.entry);
    Session s;
    testing::OpenMaterialsWindow(s);
    const auto screens = s.Type(c.keys);
    EXPECT_TRUE(Has(screens[0], "You must Load or Create a Materials Data Base"));
    EXPECT_EQ(s.dbase().dbaseState, DocState::kNone);
    EXPECT_FALSE(s.HomeHas("OUT.DOC"));
  }

  const std::vector<KeyCase> loaded = {
      {"File > Save", "{A-E}m{Ins}{A-F}s|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "File was Saved"));
         // {Ins} added one item to the 30 loaded, so 31 must be in the file, and the save must
         // bring the state back to unchanged.
         EXPECT_EQ(SavedItems(s, "WOOD.DBE").size(), static_cast<std::size_t>(kItems + 1));
         EXPECT_EQ(s.dbase().dbaseState, DocState::kUnchanged);
       }},
      {"File > Save As", "{A-F}a|COPY.DBE{Enter}|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Save File As"));
         EXPECT_TRUE(Has(screens[1], "File was Saved"));
         EXPECT_EQ(SavedItems(s, "COPY.DBE").size(), static_cast<std::size_t>(kItems));
         // Saving under another name also moves the open document to it. The bare name typed ends
         // up as a full path in the home.
         EXPECT_EQ(s.dbase().details.dbaseFileName, s.home.File("COPY.DBE"));
       }},
      {"File > Create New", "{A-F}c|$HOME/NEWDB{Enter}|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter new File Name (path is optional)"));
         EXPECT_TRUE(Has(screens[1], "New file has been created"));
         // A new database starts with 10 items, the first of them and the description both reading
         // "Empty Data Base". It counts as modified from the start.
         EXPECT_EQ(s.dbase().details.dbaseItemCount, 10);
         EXPECT_EQ(s.Item(1), "Empty Data Base");
         EXPECT_EQ(TrimRight(s.dbase().details.description.view()), "Empty Data Base");
         EXPECT_EQ(s.dbase().dbaseState, DocState::kModified);
         // The name was typed without an extension; ".DBE" was added to it.
         EXPECT_EQ(s.dbase().details.dbaseFileName, s.home.File("NEWDB.DBE"));
       }},
      {"File > Exit", "{A-F}x",
       [](Session& s, const Screens&) {
         EXPECT_NE(s.Front(), "Materials Data Base");
         // Without changes the window closes unasked and the database is dropped; the next case
         // has an inserted item and is asked first.
         EXPECT_EQ(s.dbase().dbaseState, DocState::kNone);
       }},
      {"File > Exit with changes, Cancel", "{A-E}m{Ins}{A-F}x|{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Modified Materials Dbase has NOT been saved"));
         EXPECT_EQ(s.Front(), "Materials Data Base");
         // Esc at the question keeps both the window and the unsaved item: 30 loaded and one
         // inserted.
         EXPECT_EQ(s.dbase().details.dbaseItemCount, kItems + 1);
       }},
      {"Print", "{A-P}" + testing::kPrintToOutDoc,
       [](Session& s, const Screens& screens) {
         // kPrintToOutDoc begins with the "|", so this is the print dialog before File is chosen
         // in it.
         EXPECT_TRUE(Has(screens[0], "Printer on LPT1"));
         const std::string out = s.home.Read("OUT.DOC");
         EXPECT_NE(out.find("Dbase Description : Timber"), std::string::npos) << out;
         // The spacing is part of the text searched for, so a shifted column fails here. The last
         // item, looked for below, shows that the printout runs to the end of the list.
         EXPECT_NE(out.find("TIM-100      Sawn softwood 100x50           m          2.50"),
                   std::string::npos)
             << out;
         EXPECT_NE(out.find("C030         Item 030"), std::string::npos);
         EXPECT_EQ(s.Front(), "Materials Data Base");
       }},
  };
  testing::RunCases(loaded, OpenWood);
}

TEST(MaterialsWindowKeys, EditAndViewMenus) {
  const std::vector<KeyCase> cases = {
      {"Edit > Data Base Details", "{A-E}d|{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Edit Data Base Details"));
         // The search minds letter case, and that tells the two screens apart: the dialog says
         // "DBase", the view behind it, seen again after {Esc}, says "Dbase".
         EXPECT_TRUE(Has(screens[0], "DBase Description : Timber"));
         EXPECT_TRUE(Has(screens[1], " Dbase Description : Timber"));
         EXPECT_EQ(s.dbase().dbaseState, DocState::kUnchanged);
       }},
      {"Edit > Materials", "{A-E}m",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(
             Has(screens[0], " Code        Materials                     Units    Cost of"));
         EXPECT_TRUE(BarOn(screens[0], "Sawn softwood 100x50"));
         // Bounds are row, column, rows and columns: the item list fills the screen below the main
         // window's strip.
         EXPECT_EQ(s.FrontBounds(), (std::vector<int>{1, 0, 24, 80}));
       }},
      {"View > Data Base Details", "{A-E}m{A-V}d",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], " File Details"));
         EXPECT_TRUE(Has(screens[0], " Total Items       : 30 "));
         // The file details view is smaller but ends on the same bottom row as the list: 10 + 15
         // and 1 + 24 both give 25.
         EXPECT_EQ(s.FrontBounds(), (std::vector<int>{10, 0, 15, 61}));
       }},
  };
  testing::RunCases(cases, OpenWood);
}

// The items of WOOD.DBE as the shared grid cases see them.
testing::GridDocument WoodGrid() {
  // The shared cases reach the database only through these functions and values. `count`, `name`
  // and `state` read the open document when called, while `loadedName` gives the order as loaded,
  // whatever a case has done since.
  testing::GridDocument d;
  d.loaded = kItems;
  d.count = [](Session& s) { return static_cast<int>(s.dbase().details.dbaseItemCount); };
  d.name = [](Session& s, int i) { return s.Item(i); };
  d.state = [](Session& s) { return s.dbase().dbaseState; };
  d.loadedName = [](int i) {
    // Must follow the order and spelling of WriteWood(). Items count from 1, so i = 4 gives
    // first[3], "Red Brick", and i = 7 is the first numbered one, "Item 007".
    const char* first[] = {"Sawn softwood 100x50",
                           "Sawn softwood 75x50",
                           "Nails",
                           "Red Brick",
                           "red brick",
                           "Aggregate"};
    return i <= 6 ? std::string(first[i - 1]) : testing::NumberedItem(i);
  };
  // "BRICK" stands in neither brick's description in these capitals. "Red Brick" is item 4, ahead
  // of "red brick" at item 5, so it is the first match when letter case is ignored.
  d.findKey = "BRICK";
  d.found = "Red Brick";
  d.replicateShows = "Item Code";
  return d;
}

TEST(MaterialsWindowKeys, GridCommandsAndKeys) {
  testing::RunCases(testing::GridCommandCases(WoodGrid()), OpenWoodItems);
}

TEST(MaterialsWindowKeys, UtilitiesOfTheMaterialsOnly) {
  const std::vector<KeyCase> cases = {
      {"Utilities > Sort on Description", "{A-U}d",
       [](Session& s, const Screens&) {
         // The sort puts capitals before small letters: Aggregate, the 24 numbered items, Nails,
         // Red Brick, the two timbers, and "red brick" last at 30. Sorting leaves the state
         // unchanged, so there is nothing to save.
         EXPECT_EQ(s.Item(1), "Aggregate");
         EXPECT_EQ(s.Item(2), "Item 007");
         EXPECT_EQ(s.Item(kItems), "red brick");
         EXPECT_EQ(s.dbase().dbaseState, DocState::kUnchanged);
       }},
      {"Utilities > Sort on Code", "{A-U}o",
       [](Session& s, const Screens&) {
         // By code the order is AGG, BRK-01, C007 and so on, with "brk-01" last. Item 2 is what
         // tells this sort from the one on description, which has "Item 007" there.
         EXPECT_EQ(s.Item(1), "Aggregate");
         EXPECT_EQ(s.Item(2), "Red Brick");
         EXPECT_EQ(s.Item(kItems), "red brick");
         EXPECT_EQ(s.dbase().dbaseState, DocState::kUnchanged);
       }},
      {"Utilities > Transfer to Estimate without an estimate", "{A-U}t|{Enter}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "You must Load or Create an Estimate"));
       }},
      {"Utilities > Find Duplicate Items", "{A-U}u|y",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Found duplicate item -"));
         EXPECT_TRUE(Has(screens[0], " Red Brick                      nr         0.50"));
         EXPECT_TRUE(Has(screens[0], "Erase second duplicate item ?"));
         // The two bricks differ in letter case and in cost, 0.50 against 0.60, and still count as
         // duplicates. Answering y erases the second, item 5, so Aggregate moves up from 6 to 5.
         EXPECT_EQ(s.dbase().details.dbaseItemCount, kItems - 1);
         EXPECT_EQ(s.Item(5), "Aggregate");
       }},
  };
  testing::RunCases(cases, OpenWoodItems);
}

TEST(MaterialsWindowKeys, TransferIntoTheEstimate) {
  const std::vector<KeyCase> onLineTwo = {
      {"Utilities > Transfer to Estimate", "{A-U}t",
       [](Session& s, const Screens&) {
         const EstimateItem& line = s.estimate().items[2];
         EXPECT_EQ(s.Line(2), "Sawn softwood 100x50");
         EXPECT_EQ(TrimRight(line.units.view()), "m");
         EXPECT_FLOAT_EQ(line.unitCost, 2.5f);
         EXPECT_FLOAT_EQ(line.totalHours, 0.4f);
         EXPECT_FLOAT_EQ(line.hourlyRate, 14);
         EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
       }},
      {"T, twice: line after line", "t{Down}t",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.Line(2), "Sawn softwood 100x50");
         EXPECT_EQ(s.Line(3), "Sawn softwood 75x50");
         EXPECT_FLOAT_EQ(s.estimate().items[3].totalHours, 0.2f);
       }},
  };
  testing::RunCases(onLineTwo, [](Session& s) { OpenBoth(s, 2); });

  const std::vector<KeyCase> onTheHeading = {
      {"T on a line without a quantity", "t|6{Enter}",
       [](Session& s, const Screens& screens) {
         // The heading's quantity is 0, so the transfer has to ask for one first; the 6 typed
         // gives 6 x 0.1 = 0.6 hours.
         EXPECT_TRUE(Has(screens[0], "Enter total Quantity for Estimate Item"));
         EXPECT_FLOAT_EQ(s.estimate().items[1].quantity, 6);
         EXPECT_FLOAT_EQ(s.estimate().items[1].totalHours, 0.6f);
       }},
  };
  testing::RunCases(onTheHeading, [](Session& s) { OpenBoth(s, 1); });
}

// Undo and Redo: the entries after the Utilities commands, without access letters, greyed
// without a step and named for it; Ctrl+Z, Alt+Backspace and Ctrl+Y. A transfer is a step of
// the estimate's, undone there.
TEST(MaterialsWindowKeys, UndoAndRedo) {
  // Item 1, "Sawn softwood 100x50", erased.
  const auto undone = [](Session& s, const Screens&) {
    EXPECT_EQ(s.Item(1), "Sawn softwood 100x50");
    EXPECT_EQ(s.dbase().details.dbaseItemCount, kItems);
    // Undoing the only step must also take the state back to unchanged, not just bring the item
    // back.
    EXPECT_EQ(s.dbase().dbaseState, DocState::kUnchanged);
  };
  const auto redone = [](Session& s, const Screens&) {
    EXPECT_EQ(s.Item(1), "Sawn softwood 75x50");
    EXPECT_EQ(s.dbase().dbaseState, DocState::kModified);
  };
  // {Up} from the top of the menu wraps round to the last entry, Redo, and a second one reaches
  // Undo. A greyed Redo still takes a step, so the count is the same with or without something to
  // redo. An entry added below these two would break both strings.
  const std::string undo = "{A-U}" + testing::Repeat("{Up}", 2) + "{Enter}";
  const std::string redo = "{A-U}{Up}{Enter}";
  const std::vector<KeyCase> cases = {
      {"Utilities without a step", "{A-U}|{Esc}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "│ Find Duplicate Items "));
         EXPECT_TRUE(Has(screens[0], "│ Undo "));
         EXPECT_TRUE(Has(screens[0], "│ Redo "));
       }},
      {"Utilities after a step", "{Del}{A-U}|{Esc}",
       [](Session&, const Screens& screens) {
         // The entry takes the name of the step it would undo.
         EXPECT_TRUE(Has(screens[0], "│ Undo Erase "));
         EXPECT_TRUE(Has(screens[0], "│ Redo "));
       }},
      {"Utilities > Undo", "{Del}" + undo, undone},
      {"Utilities > Redo", "{Del}{C-z}{A-U}|{Esc}" + redo,
       [redone](Session& s, const Screens& screens) {
         // This screen was noted after the undo and before the redo, so the step's name has passed
         // from Undo to Redo.
         EXPECT_TRUE(Has(screens[0], "│ Redo Erase "));
         redone(s, screens);
       }},
      {"Ctrl+Z", "{Del}{C-z}", undone},
      {"Alt+Backspace", "{Del}{A-Bksp}", undone},
      {"Ctrl+Y", "{Del}{C-z}{C-y}", redone},
      {"Ctrl+Z in the file details view", "{A-E}d|Oak{A-O}{C-z}",
       [](Session& s, const Screens& screens) {
         // "Oak" is typed in the details dialog, and Ctrl+Z comes after the dialog is closed, so
         // it acts on the document and not on the text box.
         EXPECT_EQ(TrimRight(s.dbase().details.description.view()), "Timber");
         EXPECT_TRUE(Has(screens.back(), " Dbase Description : Timber"));
       }},
      {"S, then Ctrl+Z: the sort undone, nothing to save", "s{C-z}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.Item(1), "Sawn softwood 100x50");
         EXPECT_EQ(s.dbase().dbaseState, DocState::kUnchanged);
       }},
  };
  testing::RunCases(cases, OpenWoodItems);

  const std::vector<KeyCase> transfer = {
      {"T, then Ctrl+Z here and in the estimate window", "t{C-z}|{A-W}e{C-z}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.Line(2), "Studwork");
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
         EXPECT_EQ(s.Item(1), "Sawn softwood 100x50");
       }},
      {"T, then Ctrl+Z here leaves the estimate's line filled", "t{C-z}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Line(2), "Sawn softwood 100x50"); }},
  };
  testing::RunCases(transfer, [](Session& s) { OpenBoth(s, 2); });
}

TEST(MaterialsWindowKeys, WindowMenu) {
  std::vector<KeyCase> cases = testing::WindowMenuCases("{A-M}");
  cases.push_back({"Window > Minimise Window", "{A-W}n", [](Session& s, const Screens&) {
                     // The list shrinks to the bounds that the file details view has.
                     EXPECT_EQ(s.FrontBounds(), (std::vector<int>{10, 0, 15, 61}));
                   }});
  // The list opens at full size, so the case has to minimise it first for the second command to
  // have an effect that can be seen.
  cases.push_back({"Window > Maximise Window", "{A-W}n{A-W}i", [](Session& s, const Screens&) {
                     EXPECT_EQ(s.FrontBounds(), (std::vector<int>{1, 0, 24, 80}));
                   }});
  testing::RunCases(cases, OpenWoodItems);
}

TEST(MaterialsWindowKeys, KeysOfTheMaterialsOnly) {
  const std::vector<KeyCase> cases = {
      {"F1", "{F1}", [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
      {"S", "s",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.Item(1), "Aggregate");
         // Item 2 shows that the key sorts on description; a sort on code would put "Red Brick"
         // there.
         EXPECT_EQ(s.Item(2), "Item 007");
       }},
      {"S with Shift", "S", [](Session& s, const Screens&) { EXPECT_EQ(s.Item(1), "Aggregate"); }},
      {"Sort by its letter", "{A-S}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Item(1), "Aggregate"); }},
      {"Transfer by its letter, without an estimate", "{A-T}|{Enter}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "You must Load or Create an Estimate"));
       }},
      {"T without an estimate", "t|{Enter}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "You must Load or Create an Estimate"));
       }},
      {"End shows the last item on the bottom row", "{End}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "│C015         Item 015"));
       }},
      {"PgUp after the end of the list", "{PgDn}{PgDn}{PgUp}",
       [](Session&, const Screens& screens) { EXPECT_TRUE(BarOn(screens[0], "Item 014")); }},
      {"Return opens the item", "{Down}{Enter}|{Esc}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Item Code         : TIM-075"));
       }},
      {"Right, then Left", "{Right}|{Left}{Left}",
       [](Session&, const Screens& screens) {
         // The heading begins with a space, which goes out of view when {Right} scrolls by one
         // column. The first {Left} brings it back, and the second must stop at the edge.
         EXPECT_TRUE(Has(screens[0], "│Code        Materials"));
         EXPECT_TRUE(Has(screens[1], "│ Code        Materials"));
       }},
  };
  testing::RunCases(cases, OpenWoodItems);

  const std::vector<KeyCase> fileDetails = {
      {"keys in the file details", "{Ins}{Del}as{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_EQ(s.dbase().details.dbaseItemCount, kItems);
         // In this view the letter s must not sort, or item 1 would be "Aggregate", and {Enter}
         // must not open an item.
         EXPECT_EQ(s.Item(1), "Sawn softwood 100x50");
         EXPECT_EQ(s.Front(), "Materials Data Base");
         EXPECT_TRUE(Has(screens[0], " File Details"));
       }},
  };
  testing::RunCases(fileDetails, OpenWood);
}

}  // namespace
}  // namespace korva
