// Every entry of the estimate window's menus and every key of its grid and section list,
// reached by keys alone, each with what it does to the estimate, the screen or the files.
#include <gtest/gtest.h>

#include "app/grid_keys_cases.h"
#include "estimate/estimate_formats.h"

namespace korva {
namespace {

using testing::BarOn;
using testing::Has;
using testing::KeyCase;
using testing::OpenJob;
using testing::OpenSchedule;
using testing::Repeat;
using testing::ScreenRow;
using testing::Session;
using Screens = std::vector<std::string>;

// The number of items JOB.EST loads with. Checks on the item count are written against it, so one
// {Ins} must give kLines + 1, and any other difference means a key changed the estimate.
constexpr int kLines = testing::kJobLines;

// Screen row of the first line inside the grid; the column headings are read from row 3. A change
// of the window's layout has to move this constant and those 3s together.
constexpr int kFirstGridRow = 5;

// The estimate as File > Save wrote it.
std::vector<EstimateItem> SavedItems(Session& s, const std::string& name) {
  // A file that fails to parse gives an empty list, so the size checks in FileMenu fail with a
  // plain count instead of reading through an empty result.
  const auto data = ParseEstimateFile(s.home.Read(name), 1000);
  return data ? data->items : std::vector<EstimateItem>{};
}

// Three groups of cases, split by what is loaded when the keys begin. In the key strings a bar
// ends a step, and screens[n] is the screen after step n, counted from 0: "{A-F}l|JOB.EST{Enter}"
// gives the load dialog in screens[0] and the loaded job in screens[1].
TEST(EstimateWindowKeys, FileMenu) {
  const std::vector<KeyCase> unloaded = {
      {"File > Load", "{A-F}l|JOB.EST{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Load File    : .EST"));
         EXPECT_TRUE(Has(screens[0], "*.EST"));
         EXPECT_EQ(s.estimate().job.estimateItemCount, kLines);
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
         EXPECT_TRUE(Has(screens[1], " Job Ref    : J-42"));
       }},
  };
  testing::RunCases(unloaded, testing::OpenEstimateWindow);

  // Without an estimate the entries that need one say so and do nothing more.
  const std::vector<KeyCase> refused = {
      {"File > Save", "{A-F}s|{Enter}", {}},
      {"File > Save As", "{A-F}a|{Enter}", {}},
      {"Print > Estimate", "{A-P}e|{Enter}", {}},
      {"Edit > Estimate schedule", "{A-E}e|{Enter}", {}},
      {"View > Summary", "{A-V}s|{Enter}", {}},
      {"Utilities > Add 1 Item", "{A-U}a|{Enter}", {}},
      {"File > Export to Spreadsheet", "{A-F}h|{Enter}", {}},
  };
  // These cases carry no check of their own, so the loop makes the common one instead of RunCases.
  // Each entry gets a new Session, so an entry that wrongly created an estimate could not affect
  // the next one.
  for (const KeyCase& c : refused) {
    SCOPED_TRACE(c.entry);
    Session s;
    testing::OpenEstimateWindow(s);
    // The message is read from the first step; the {Enter} of the second closes it, which is why
    // the Estimate window must be in front again by the time Front() is asked.
    const auto screens = s.Type(c.keys);
    EXPECT_TRUE(Has(screens[0], "You must Load or Create an Estimate"));
    EXPECT_EQ(s.estimate().estimateState, DocState::kNone);
    EXPECT_EQ(s.Front(), "Estimate");
  }

  const std::vector<KeyCase> loaded = {
      {"File > Save", "{Ins}{A-F}s|{Enter}",
       [](Session& s, const Screens& screens) {
         // The {Ins} before the menu makes the estimate differ from the file on disk. Reading back
         // kLines + 1 items therefore proves that the present lines were written, and the state
         // must drop from modified to unchanged.
         EXPECT_TRUE(Has(screens[0], "File was Saved"));
         EXPECT_EQ(SavedItems(s, "JOB.EST").size(), static_cast<std::size_t>(kLines + 1));
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
       }},
      {"File > Save As", "{A-F}a|COPY.EST{Enter}|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Save File As"));
         EXPECT_TRUE(Has(screens[1], "File was Saved"));
         EXPECT_EQ(SavedItems(s, "COPY.EST").size(), static_cast<std::size_t>(kLines));
         // Saving under another name also moves the open estimate to that name, so a later File >
         // Save would go to COPY.EST and not to JOB.EST.
         EXPECT_EQ(s.estimate().estimateFileName, s.home.File("COPY.EST"));
       }},
      {"File > Create New", "{A-F}c|$HOME/NEWJOB{Enter}|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter new File Name (path is optional)"));
         EXPECT_TRUE(Has(screens[1], "New file has been created"));
         EXPECT_EQ(s.estimate().job.estimateItemCount, 20);
         EXPECT_EQ(s.Line(1), " New Estimate");
         EXPECT_EQ(s.Line(2), "");
         // Creating the estimate leaves it modified, so leaving at once would bring up the
         // question about unsaved changes that the last case of this group checks.
         EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
         // The name was typed as NEWJOB with no extension, and .EST is added to it.
         EXPECT_EQ(s.estimate().estimateFileName, s.home.File("NEWJOB.EST"));
         EXPECT_TRUE(Has(screens[2], " Job Details"));
       }},
      {"File > Import CSV File", "{A-F}i|IN.CSV{Enter}|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Load File"));
         EXPECT_TRUE(Has(screens[1], "CSV file import successful !"));
         EXPECT_TRUE(Has(screens[1], "Total items imported :  2"));
         // The import replaces the lines of the loaded job: the count is the 2 rows of IN.CSV, not
         // kLines + 2. The second row is quoted there to carry its leading space, which must
         // survive because it makes Roof a section heading.
         EXPECT_EQ(s.estimate().job.estimateItemCount, 2);
         EXPECT_EQ(s.Line(1), "Bricks");
         EXPECT_EQ(s.Line(2), " Roof");
         // The first job text is the job reference, J-42 before the import, so the old job's
         // details must not stay with the imported lines.
         EXPECT_EQ(TrimRight(s.estimate().job.jobTexts[0].view()), "CSV Import");
         EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
       }},
      // "P&assowrd" shares its letter with "Save &As", which the letter reaches first.
      {"File > Password", "{A-F}" + Repeat("{Down}", 5) + "{Enter}|  SeCret {Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(
             Has(screens[0], "Enter password used to protect and encrypt the estimate file."));
         // The typed "  SeCret " is stored without its outer spaces and in lower case. Setting a
         // password alone does not count as a change to the estimate.
         EXPECT_EQ(s.estimate().job.password, "secret");
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
       }},
      {"File > Export to Spreadsheet", "{A-F}h|JOB.XLSX{Enter}|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Save File As"));
         EXPECT_TRUE(Has(screens[0], "*.XLSX"));
         EXPECT_TRUE(Has(screens[1], "File was Saved"));
         // An XLSX file is a ZIP archive, and those begin with the letters PK. This shows that a
         // workbook was written, not what its cells hold.
         EXPECT_EQ(s.home.Read("JOB.XLSX").substr(0, 2), "PK");
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
       }},
      {"File > Exit", "{A-F}x",
       [](Session& s, const Screens&) {
         // With nothing changed the window closes without a question and the estimate is dropped,
         // hence kNone.
         EXPECT_NE(s.Front(), "Estimate");
         EXPECT_EQ(s.estimate().estimateState, DocState::kNone);
       }},
      {"File > Exit with changes, Cancel", "{Ins}{A-F}x|{Esc}",
       [](Session& s, const Screens& screens) {
         // Esc at the question cancels the exit: the window stays and the inserted line is still
         // there, neither saved nor lost.
         EXPECT_TRUE(Has(screens[0], "Modified Estimate has NOT been saved"));
         EXPECT_EQ(s.Front(), "Estimate");
         EXPECT_EQ(s.estimate().job.estimateItemCount, kLines + 1);
       }},
  };
  // Every case of this group starts in the schedule with IN.CSV already in the home directory,
  // although the import alone reads it.
  testing::RunCases(loaded, [](Session& s) {
    OpenSchedule(s);
    s.home.Write("IN.CSV", "Bricks,10,m2,5,2,15,0\r\n\" Roof\",0,,0,0,0,0\r\n");
  });
}

// Each report goes to a file chosen in the print destination dialog by keys: File, its name.
TEST(EstimateWindowKeys, PrintMenu) {
  // The letter picks the entry in the Print menu. The texts in holds must be in the printed file,
  // and those in lacks must not, which tells apart reports that share many of their lines.
  struct Report {
    char letter;
    const char* name;
    std::vector<std::string> holds;
    std::vector<std::string> lacks;
  };
  // The figures for Brickwork agree across the reports. 10.00 at 5.00 gives the 50.00 of material,
  // and 2.00 times 15.00 the 30.00 of labour. The quote of 96.00 for 10.00 m2 is 9.60 for one
  // unit, and against an actual cost of 99.00 it leaves a profit of -3.00.
  const std::vector<Report> reports = {
      {'j', "Job Details", {"    Job Ref     : J-42"}, {"Contractors Breakdown"}},
      {'s', "Summary", {"  Contractors Breakdown", "Estimate Breakdown"}, {"Brickwork"}},
      {'e',
       "Estimate",
       {"   Quote  Item Description                  Quan   Units    Cost    Total  Cost\r\n",
        "    96.00 Brickwork to walls                10.00 m2        5.00     2.00 15.00\r\n"},
       {"Material  Labour"}},
      {'n', "Enhanced estimate", {"Material  Labour", "    50.00    30.00"}, {}},
      {'o',
       "Cost per 1 unit",
       {"  Cost per", "    96.00 Brickwork to walls                 1     m2        9.60"},
       {}},
      {'c',
       "Clients copy",
       {"  Estimate Breakdown", "\f",
        "    96.00 Brickwork to walls                      m2   \r\n"},
       {"Contractors Breakdown"}},
      {'t', "Tender schedule", {"          Brickwork to walls                10.00 m2"}, {"96.00"}},
      {'p',
       "Profit & Loss",
       {"Actual    Profit",
        "    96.00 Brickwork to walls                10.00 m2       99.00      -3.00"},
       {}},
      {'h',
       "Section Headings",
       {"  Section Headings                    Hours   Labour     Material      Quote",
        "  WALLS                                  3         45         56        121",
        "  ROOF                                  36        375         96        565"},
       {}},
  };
  for (const Report& r : reports) {
    SCOPED_TRACE(r.name);
    Session s;
    OpenSchedule(s);
    const auto screens = s.Type(std::string("{A-P}") + r.letter + testing::kPrintToOutDoc);
    // The destination dialog opens with the printer on show, so the keys that follow must choose
    // the file themselves before OUT.DOC can be written.
    EXPECT_TRUE(Has(screens[0], "Printer on LPT1"));
    const std::string out = s.home.Read("OUT.DOC");
    // The text is streamed into the failure message, since SCOPED_TRACE names the report but not
    // which of its texts was wrong.
    for (const std::string& text : r.holds) EXPECT_NE(out.find(text), std::string::npos) << text;
    for (const std::string& text : r.lacks) EXPECT_EQ(out.find(text), std::string::npos) << text;
    EXPECT_EQ(s.Front(), "Estimate");
    EXPECT_TRUE(BarOn(screens[1], "WALLS")) << "the view shown before comes back";
  }
}

TEST(EstimateWindowKeys, EditMenu) {
  // These cases start from the job details, so a grid on the screen can only come from the entry
  // chosen. The enhanced estimate needs 20 presses of Right because its Material and Labour
  // columns lie beyond the right edge of the window.
  const std::vector<KeyCase> cases = {
      {"Edit > Job Details", "{A-E}j|{Esc}",
       [](Session& s, const Screens& screens) {
         // This entry opens an editor over the view, while the others in the menu switch the view
         // itself. Esc leaves the editor and the job reference stays J-42.
         EXPECT_TRUE(Has(screens[0], "Edit Job Details"));
         EXPECT_TRUE(Has(screens[0], "Job Reference :"));
         EXPECT_TRUE(Has(screens[1], " Job Ref    : J-42"));
         EXPECT_EQ(s.Front(), "Estimate");
       }},
      {"Edit > Estimate schedule", "{A-E}e",
       [](Session&, const Screens& screens) {
         // The heading is cut off at "Co" by the window's edge; the printed estimate has the whole
         // word "Cost" in the same place.
         EXPECT_TRUE(Has(screens[0], "Cost    Total  Co"));
         EXPECT_TRUE(
             Has(screens[0], "    96.00 Brickwork to walls                10.00 m2        5.00"));
         EXPECT_TRUE(BarOn(screens[0], "WALLS"));
       }},
      {"Edit > Enhanced estimate", "{A-E}n" + Repeat("{Right}", 20),
       [](Session&, const Screens& screens) { EXPECT_TRUE(Has(screens[0], "Material  Labour")); }},
      {"Edit > Cost per 1 unit", "{A-E}o",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Units  Cost per"));
         EXPECT_TRUE(Has(screens[0], "Brickwork to walls                 1     m2        9.60"));
       }},
      {"Edit > Clients copy", "{A-E}c",
       [](Session&, const Screens& screens) {
         // The client sees the quote and the unit but not the quantity, so blanks stand where the
         // schedule has 10.00.
         EXPECT_TRUE(
             Has(screens[0], "    96.00 Brickwork to walls                      m2       "));
       }},
      {"Edit > Tender schedule", "{A-E}t",
       [](Session&, const Screens& screens) {
         // The frame character at the start pins the line to the left edge, which proves that the
         // quote column is blank and not merely scrolled away.
         EXPECT_TRUE(Has(screens[0], "│          Brickwork to walls                10.00 m2     "));
       }},
      {"Edit > Profit & Loss", "{A-E}p",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Actual    Profit"));
         EXPECT_TRUE(Has(screens[0], "99.00      -3.00"));
       }},
  };
  testing::RunCases(cases, OpenJob);
}

TEST(EstimateWindowKeys, ViewMenu) {
  // These start from the schedule, the reverse of EditMenu, so job details or a summary on the
  // screen must again come from the entry.
  const std::vector<KeyCase> cases = {
      {"View > Job Details", "{A-V}j",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], " Job Ref    : J-42"));
         EXPECT_TRUE(Has(screens[0], " Profit %    VAT/Tax Rate"));
       }},
      {"View > Summary", "{A-V}s",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "│  Summary"));
         EXPECT_TRUE(Has(screens[0], "  Contractors Breakdown"));
       }},
      {"View > Section Headings by Value", "{A-V}v",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(
             Has(screens[0], "  Section Headings                    Hours   Labour     Material"));
         EXPECT_TRUE(Has(screens[0], " WALLS                                  3         45"));
       }},
      {"View > Section Totals Graphically", "{A-V}t",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "  Section Headings        Quote"));
         // The spaces on both sides fix the bar at exactly 13 dashes. WALLS has a quote of 121
         // against 565 for ROOF, but labour of 45 against 375. That is a smaller share, so its
         // labour bar below has only 7.
         EXPECT_TRUE(Has(screens[0], " WALLS                  " + std::string(13, '-') + " "));
       }},
      {"View > Section Materials Graphically", "{A-V}m",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "  Section Headings        Material Cost"));
       }},
      {"View > Section Labour Graphically", "{A-V}l",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "  Section Headings        Labour Cost"));
         EXPECT_TRUE(Has(screens[0], " WALLS                  " + std::string(7, '-') + " "));
       }},
      {"View > Time Schedule", "{A-V}i",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Time Schedule"); }},
  };
  testing::RunCases(cases, OpenSchedule);
}

// The lines of JOB.EST as the shared grid cases see them.
testing::GridDocument JobGrid() {
  testing::GridDocument d;
  d.loaded = kLines;
  // Count, name and state are functions of the session, so the shared cases read them after the
  // keys have run and not when the table is built.
  d.count = [](Session& s) { return static_cast<int>(s.estimate().job.estimateItemCount); };
  d.name = [](Session& s, int i) { return s.Line(i); };
  d.state = [](Session& s) { return s.estimate().estimateState; };
  d.loadedName = [](int i) {
    const char* first[] = {" WALLS", "Brickwork to walls", "Blockwork", "Render", "", " ROOF",
                           "Tiles"};
    return i <= 7 ? std::string(first[i - 1]) : testing::NumberedItem(i);
  };
  // The key is in lower case and the line is "Tiles", so the search has to ignore case to find it.
  d.findKey = "tiles";
  d.found = "Tiles";
  d.replicateShows = "Quantity";
  return d;
}

TEST(EstimateWindowKeys, GridCommandsAndKeys) {
  testing::RunCases(testing::GridCommandCases(JobGrid()), OpenSchedule);
}

TEST(EstimateWindowKeys, UtilitiesAndKeysOfTheEstimateOnly) {
  // Each search is reached by menu, plain letter, Shift and Alt, with the same result. The bar
  // starts on WALLS. Blockwork is the next line without a cost and Render the next without hours,
  // so the two searches stop on different lines and cannot be mistaken for each other.
  const std::vector<KeyCase> cases = {
      {"Utilities > Next item with Zero Cost", "{A-U}z",
       [](Session&, const Screens& screens) { EXPECT_TRUE(BarOn(screens[0], "Blockwork")); }},
      {"Utilities > Next item with Zero Hours", "{A-U}h",
       [](Session&, const Screens& screens) { EXPECT_TRUE(BarOn(screens[0], "Render")); }},
      {"Z", "z",
       [](Session&, const Screens& screens) { EXPECT_TRUE(BarOn(screens[0], "Blockwork")); }},
      {"H", "h",
       [](Session&, const Screens& screens) { EXPECT_TRUE(BarOn(screens[0], "Render")); }},
      {"H with Shift", "H",
       [](Session&, const Screens& screens) { EXPECT_TRUE(BarOn(screens[0], "Render")); }},
      {"ZeroCost by its letter", "{A-Z}",
       [](Session&, const Screens& screens) { EXPECT_TRUE(BarOn(screens[0], "Blockwork")); }},
      {"ZeroHour by its letter", "{A-H}",
       [](Session&, const Screens& screens) { EXPECT_TRUE(BarOn(screens[0], "Render")); }},
      {"Z with Shift", "Z",
       [](Session&, const Screens& screens) { EXPECT_TRUE(BarOn(screens[0], "Blockwork")); }},
      {"F1", "{F1}", [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
      {"T", "t", [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Materials Data Base"); }},
      {"F finds from the line after the bar, round to the top", "{Down}f|brick{Enter}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(BarOn(screens[1], "Brickwork to walls"));
         EXPECT_TRUE(Has(ScreenRow(screens[1], kFirstGridRow), "Brickwork to walls"));
       }},
      {"Up on the first row scrolls", "{PgDn}{Up}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(BarOn(screens[0], "Item 016"));
         EXPECT_TRUE(Has(ScreenRow(screens[0], kFirstGridRow), "Item 016"));
       }},
      {"Right, then Left", "{Right}|{Left}{Left}",
       [](Session&, const Screens& screens) {
         // One press of Right moves the text by one column: three spaces before "Quote" become
         // two. The second Left finds the grid at its left edge and must change nothing.
         EXPECT_TRUE(Has(ScreenRow(screens[0], 3), "│  Quote  Item Description"));
         EXPECT_TRUE(Has(ScreenRow(screens[1], 3), "│   Quote  Item Description"));
       }},
  };
  testing::RunCases(cases, OpenSchedule);
}

// Undo and Redo: the entries after the Utilities commands, greyed without a step and named for
// it; Ctrl+Z and Alt+Backspace, which undo where Z alone searches, and Ctrl+Y.
TEST(EstimateWindowKeys, UndoAndRedo) {
  // Line 2, "Brickwork to walls", erased: Blockwork takes its place.
  const auto undone = [](Session& s, const Screens& screens) {
    EXPECT_EQ(s.Line(2), "Brickwork to walls");
    EXPECT_EQ(s.estimate().job.estimateItemCount, kLines);
    EXPECT_TRUE(BarOn(screens.back(), "Brickwork to walls"));
    // Undoing the only step must also bring back the unchanged state, or the user would be asked
    // to save an estimate equal to its file.
    EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
  };
  const auto redone = [](Session& s, const Screens&) {
    EXPECT_EQ(s.Line(2), "Blockwork");
    EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
  };
  const std::vector<KeyCase> cases = {
      {"Utilities without a step", "{A-U}|{Esc}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Next item with Zero Hours"));
         EXPECT_TRUE(Has(screens[0], "│ Undo "));
         EXPECT_TRUE(Has(screens[0], "│ Redo "));
       }},
      {"Utilities > Undo greyed", "{A-U}u|{Esc}",
       [](Session& s, const Screens& screens) {
         // The letter of a greyed entry is taken but runs nothing, so the {Esc} in the keys is
         // needed to close the menu.
         EXPECT_TRUE(Has(screens[0], "│ Undo ")) << "the menu stays open";
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
       }},
      {"Utilities after a step", "{Down}{Del}{A-U}|{Esc}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "│ Undo Erase "));
         EXPECT_TRUE(Has(screens[0], "│ Redo "));
       }},
      {"Utilities > Undo", "{Down}{Del}{A-U}u", undone},
      {"Utilities > Redo", "{Down}{Del}{A-U}u{A-U}|{Esc}{A-U}d",
       [redone](Session& s, const Screens& screens) {
         // The menu is opened once just to be read, closed with {Esc}, and opened again for the
         // redo. After the undo the name "Erase" has moved from the Undo entry to the Redo entry.
         EXPECT_TRUE(Has(screens[0], "│ Undo "));
         EXPECT_TRUE(Has(screens[0], "│ Redo Erase "));
         redone(s, screens);
       }},
      {"Ctrl+Z undoes where Z searches", "{Down}{Del}{C-z}", undone},
      {"Alt+Backspace", "{Down}{Del}{A-Bksp}", undone},
      {"Ctrl+Y", "{Down}{Del}{C-z}{C-y}", redone},
      {"Ctrl+Z in the job details view", "{A-E}j|J-77{A-O}{C-z}",
       [](Session& s, const Screens& screens) {
         // A change to the job details is a step like any other: J-77 is typed and accepted, then
         // undone. Both the stored text and the view have to go back to J-42.
         EXPECT_EQ(TrimRight(s.estimate().job.jobTexts[0].view()), "J-42");
         EXPECT_TRUE(Has(screens.back(), " Job Ref    : J-42"));
       }},
      {"Ctrl+Z with a button focused", "{Down}{Del}{Tab}{C-z}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Line(2), "Brickwork to walls"); }},
  };
  testing::RunCases(cases, OpenSchedule);
}

TEST(EstimateWindowKeys, WindowMenu) {
  std::vector<KeyCase> cases = testing::WindowMenuCases("{A-E}");
  cases.push_back({"Window > Minimise Window", "{A-W}n", [](Session& s, const Screens&) {
                     EXPECT_EQ(s.FrontBounds(), (std::vector<int>{1, 0, 18, 60}));
                   }});
  // Minimising first changes the bounds to 18 and 60. Without it the check could pass on a window
  // that had its full size from the start.
  cases.push_back({"Window > Maximise Window", "{A-W}n{A-W}i", [](Session& s, const Screens&) {
                     EXPECT_EQ(s.FrontBounds(), (std::vector<int>{1, 0, 24, 80}));
                   }});
  testing::RunCases(cases, OpenSchedule);
}

TEST(EstimateWindowKeys, KeysInTheOtherViews) {
  // In the schedule {F1} opens the help, T the materials data base, and {Ins} and {Del} change the
  // lines. Here none of them may act, so the window, count and state all stay as they were.
  const std::vector<KeyCase> jobDetails = {
      {"keys in the job details", "{Ins}{Del}atc{F1}",
       [](Session& s, const Screens& screens) {
         EXPECT_EQ(s.estimate().job.estimateItemCount, kLines);
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
         EXPECT_EQ(s.Front(), "Estimate");
         EXPECT_TRUE(Has(screens[0], " Job Ref    : J-42"));
       }},
  };
  testing::RunCases(jobDetails, OpenJob);

  // The summary's lines scroll under the keys; the grid shows 16 of its 41.
  const std::vector<KeyCase> summary = {
      {"Down in the summary", "{A-V}s{Down}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(ScreenRow(screens[0], kFirstGridRow), "│  -----------"));
       }},
      {"Up in the summary", "{A-V}s{Down}{Down}{Up}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(ScreenRow(screens[0], kFirstGridRow), "│  -----------"));
       }},
      {"End in the summary", "{A-V}s{End}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(ScreenRow(screens[0], kFirstGridRow), "│  Estimate Breakdown"));
       }},
      {"PgDn in the summary", "{A-V}s{PgDn}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(ScreenRow(screens[0], kFirstGridRow), "│    After Works Completed"));
       }},
      {"PgUp and Home in the summary", "{A-V}s{End}{PgUp}|{Home}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(ScreenRow(screens[0], kFirstGridRow), "│  Contractors Breakdown"));
         EXPECT_TRUE(Has(ScreenRow(screens[1], kFirstGridRow), "│  Job Details"));
       }},
      {"editing keys in the summary", "{A-V}s{Ins}{Del}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.estimate().job.estimateItemCount, kLines); }},
  };
  testing::RunCases(summary, OpenSchedule);

  const std::vector<KeyCase> sectionList = {
      {"Enter in the section list", "{A-V}v{Down}{Down}{Enter}",
       [](Session&, const Screens& screens) {
         // Enter goes back to the schedule at the chosen section, with its heading both under the
         // bar and in the first row, so that the section's items follow below.
         EXPECT_TRUE(BarOn(screens[0], "ROOF"));
         EXPECT_TRUE(Has(ScreenRow(screens[0], kFirstGridRow), "ROOF"));
         EXPECT_TRUE(Has(screens[0], "Cost    Total  Co"));
       }},
      {"Esc in the section list", "{PgDn}{A-V}t{Down}{Esc}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(BarOn(screens[0], "WALLS"));
         EXPECT_TRUE(Has(screens[0], "Cost    Total  Co"));
       }},
  };
  testing::RunCases(sectionList, OpenSchedule);
}

}  // namespace
}  // namespace korva
