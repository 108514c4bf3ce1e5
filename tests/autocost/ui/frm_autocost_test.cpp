// The AutoCost window on the headless backend, its boxes answered from a script: keeping
// lists (the file checked byte by byte), runs over an estimate with their statistics, the
// section choice, the refusals, the stop, and QuickCost.
#include "autocost/ui/frm_autocost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>

#include "autocost/list_records.h"
#include "core/numtext.h"
#include "materials/dbase_formats.h"
#include "support/fake_system.h"
#include "support/queued_file_host.h"
#include "support/sample_records.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "tk/tk_harness.h"

namespace korva {
namespace {

using testing::ListEntryRecord;

using testing::MaterialLine;

// Drives the AutoCost window through its menu, button and key handlers, with no real screen or
// user. A test queues answers in ui and file names in host.files, calls a handler, and then reads
// the boxes shown, the panel, the list's lines, the files on disk and the shared workspace.
// Answers are used up in order, so they must be queued before the handler that asks for them.
// AutoCostRunTest builds on this fixture with two databases, a list and an estimate, and costs
// them through the same handlers.
class AutoCostWindowTest : public ::testing::Test {
 protected:
  AutoCostWindowTest() {
    // The window reads and writes the rates file in the current directory, so pointing it at the
    // temporary one keeps each test to its own files.
    system.currentDirectory = dir.path().string();
    system.now = std::chrono::system_clock::now();
    // Costing is refused when too little memory is free, so there has to be plenty unless a test
    // lowers it.
    system.freeMemory = 1 << 30;
    ws.windows = &host;
    SizeEstimateTable(ws.estimate, 1001);
    ResetToEmptyEstimate(ws.estimate);
    SizeDbaseTable(ws.dbase, 501);
  }

  void Open() {
    form.Show();
    app.RunUntilIdle();
  }
  std::string Path(const std::string& name) const { return dir.File(name); }
  void WriteDbase(const std::string& name, std::string_view description,
                  const std::vector<MaterialItem>& items) {
    DbaseDetails details;
    details.description = description;
    dir.Write(name, SerializeDbase(details, items));
  }
  void WriteList(const std::string& name, const std::vector<std::string>& entries) {
    // The count in the header includes the header itself, hence the + 1: a list without entries
    // has a count of 1.
    std::string bytes = EncodeHeader(MakeHeader("Trades", static_cast<int>(entries.size()) + 1));
    for (const auto& e : entries) bytes += e;
    dir.Write(name, bytes);
  }
  void LoadList(const std::string& name) {
    // The name is queued first, because the handler asks the host for a file before it returns.
    host.files.push_back(Path(name));
    form.mnuFile_Click(frmAutoCost::kLoadList);
  }
  // An estimate in memory, opened.
  void Estimate(const std::vector<EstimateItem>& lines) {
    ws.estimate.job.estimateItemCount = static_cast<std::int16_t>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) ws.estimate.items[i + 1] = lines[i];
    ws.estimate.estimateState = DocState::kUnchanged;
    ws.estimate.estimateFileName = Path("JOB.EST");
  }
  std::vector<std::string> ListLines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < form.List1.ListCount(); ++i) lines.push_back(form.List1.List(i));
    return lines;
  }
  std::string Panel(int row) const { return TrimRight(form.Picture1.RowText(row)); }
  const testing::ShownBox& LastBox() const { return ui.shown.back(); }

  // The order of these members is the order they are built in, and the later ones are given the
  // earlier ones: app takes user, ws takes ui, app, files and system, and form takes app and ws.
  // They are destroyed in reverse, so the form goes before what it uses; moving a member up could
  // hand out an object not yet built.
  testing::TempDir dir;
  testing::FakeSystem system;
  FileLayer files;
  testing::ScriptedDialogs ui;
  tk::testing::ScriptedUser user;
  tk::Application app{user};
  Workspace ws{ui, app, files, system};
  testing::QueuedFileHost host{ws};
  frmAutoCost form{app, ws};
};

// A line with a description and quantity but no units, cost, rate or hours, so a figure found in
// it later was put there by the run. A description with a leading space makes a heading.
EstimateItem Line(std::string_view description, float quantity = 1) {
  return testing::EstimateLine(description, quantity, "", 0, 0, 0, 0);
}

TEST_F(AutoCostWindowTest, FirstOpeningWritesTheRatesAndShowsThePanel) {
  Open();
  // The directory starts without a rates file; opening the window writes one with the default
  // rates, and the panel below shows the same 12.50 for Domestic.
  EXPECT_EQ(dir.Read("ATYPES.INI"), "12.5,0,0,0\r\n");
  EXPECT_EQ(Panel(0), " Auto Cost Info");
  EXPECT_EQ(Panel(1), "  Minimum Word Matches  : 3");
  EXPECT_EQ(Panel(8), "  Current Building Type : Domestic");
  EXPECT_EQ(Panel(9), "  Total area for Works  :         0.00");
  EXPECT_EQ(Panel(10), "  Cost per 1 Unit\xFD      :        12.50");
  EXPECT_EQ(Panel(11), "  Approx Project Cost   :         0.00");
  EXPECT_FALSE(form.List1.visible);

  // As a single, 2.675 is slightly less than its decimal text and would round down to 2.67. The
  // expected 2.68 holds if rounding works on the decimal digits.
  ui.Type("2.675");
  form.mnuQuick_Click(frmAutoCost::kTotalArea);
  EXPECT_EQ(Panel(9), "  Total area for Works  :         2.68") << "as typed, not 2.67499995";
}

TEST_F(AutoCostWindowTest, AListIsCreatedAddedToRemovedFromAndReadBackTheSame) {
  Open();
  WriteDbase("MASONRY.DBE", "Brickwork", {MaterialLine("B1", "Brick wall", "m2", 20, 1, 15)});
  WriteDbase("ROOFING.DBE", "Roof coverings", {MaterialLine("R1", "Tiles", "m2", 9, 1, 15)});
  ui.Type(Path("TRADES")).Answer(vbOK);  // the name, "New file has been created"
  form.mnuFile_Click(frmAutoCost::kCreateList);
  // The typed name has no extension; the file gets .LIS. The new list is one header record of 140
  // bytes, with the description in the first 78 and the count in the next 12.
  const std::string created = dir.Read("TRADES.LIS");
  ASSERT_EQ(created.size(), 140u);
  EXPECT_EQ(created.substr(0, 90), PadRight(kNewListDescription, 78) + " 1          ");
  EXPECT_TRUE(form.listLoaded());

  // MASONRY.DBE is added twice on purpose, as adding does not refuse a duplicate; the duplicate
  // check further down needs the pair.
  for (const char* name : {"MASONRY.DBE", "ROOFING.DBE", "MASONRY.DBE"}) {
    host.files.push_back(Path(name));
    form.Command1_Click(frmAutoCost::kAddButton);
  }
  EXPECT_EQ(form.listRecordCount(), 4);
  const std::string added = dir.Read("TRADES.LIS");
  ASSERT_EQ(added.size(), 4u * 140);
  EXPECT_EQ(added.substr(78, 12), " 4          ");
  // The first entry starts at byte 140, right after the header. Record n, with the header as 0,
  // starts at n x 140.
  EXPECT_EQ(added.substr(140, 140),
            ListEntryRecord(dir.path().string() + "/", "MASONRY.DBE", "Brickwork"));

  // Removing the second entry moves the third up; the file keeps its length.
  form.List1.SetListIndex(2);
  form.Command1_Click(frmAutoCost::kRemoveButton);
  const std::string removed = dir.Read("TRADES.LIS");
  // The file still holds four records while the header says 3. The count decides how many are in
  // use, so what stands in the last record must not be taken for an entry.
  ASSERT_EQ(removed.size(), 4u * 140);
  EXPECT_EQ(removed.substr(78, 12), " 3          ");
  EXPECT_EQ(removed.substr(280, 140), added.substr(420, 140));
  const auto before = ListLines();
  ASSERT_EQ(before.size(), 3u);

  // Duplicates: the third entry names the first's file; Yes erases it.
  ui.Answer(vbYes).Answer(vbOK);
  form.mnuEditList_Click(frmAutoCost::kFindDuplicates);
  EXPECT_EQ(form.listRecordCount(), 2);
  // Two boxes came up, the question about the duplicate and the closing message, so the question
  // is the last but one.
  EXPECT_EQ(ui.shown[ui.shown.size() - 2].title, "Find Duplicate");
  EXPECT_EQ(LastBox().text, "Finished Duplicate Entry Check");

  const auto kept = ListLines();
  form.mnuFile_Click(frmAutoCost::kUnloadList);
  EXPECT_FALSE(form.List1.visible);
  LoadList("TRADES.LIS");
  // The lines read back equal those shown before, though the file is longer than its count calls
  // for; the leftover records do not return as entries.
  EXPECT_EQ(ListLines(), kept);

  // The description line cannot go; an empty list has nothing to remove.
  ui.Answer(vbOK);
  form.List1.SetListIndex(0);
  form.Command1_Click(frmAutoCost::kRemoveButton);
  EXPECT_EQ(LastBox().text, "Description can not be erased !");
}

TEST_F(AutoCostWindowTest, EveryWayOfAddingStopsAtTheLimit) {
  Open();
  // With the header, 99 entries make 100 lines, which is MaxListLines. The entries can all be
  // alike because loading does not check for duplicates or for missing files.
  std::vector<std::string> entries(99, ListEntryRecord("", "A.DBE", "A"));
  WriteList("FULL.LIS", entries);
  LoadList("FULL.LIS");
  ASSERT_EQ(form.List1.ListCount(), MaxListLines);
  const auto limitShown = [&] {
    return LastBox().text == "Unable to add Material Dbase as will exceed Limit" &&
           LastBox().title == "Error";
  };
  // The button, the menu entry and the Insert key each have to check the limit. No file is queued
  // for the three attempts, so the refusal does not depend on which file would be chosen.
  ui.Answer(vbOK);
  form.Command1_Click(frmAutoCost::kAddButton);
  EXPECT_TRUE(limitShown());
  ui.Answer(vbOK);
  form.mnuEditList_Click(frmAutoCost::kAddDbase);
  EXPECT_TRUE(limitShown());
  ui.Answer(vbOK);
  int insert = tk::key::kInsert;
  form.List1_KeyDown(insert, 0);
  EXPECT_TRUE(limitShown());
  EXPECT_TRUE(host.files.empty());

  // One removed, one may be added again.
  WriteDbase("B.DBE", "Bee", {MaterialLine("1", "x", "m", 1, 1, 1)});
  // Index 0 is the description line, so 5 is an entry and may be removed.
  form.List1.SetListIndex(5);
  form.Command1_Click(frmAutoCost::kRemoveButton);
  host.files.push_back(Path("B.DBE"));
  form.Command1_Click(frmAutoCost::kAddButton);
  EXPECT_EQ(form.List1.ListCount(), MaxListLines);
  EXPECT_EQ(form.listRecordCount(), 100);
}

TEST_F(AutoCostWindowTest, ANameThatDoesNotFitItsFieldIsRefused) {
  Open();
  WriteList("L.LIS", {});
  WriteDbase("LONGERNAME.DBE", "Long", {MaterialLine("1", "x", "m", 1, 1, 1)});
  LoadList("L.LIS");
  // "LONGERNAME.DBE" has 14 characters and the file name's field takes 12. The refusal comes
  // before anything is written: the count stays 1 and the file keeps its single record of 140
  // bytes.
  host.files.push_back(Path("LONGERNAME.DBE"));
  ui.Answer(vbOK);
  form.Command1_Click(frmAutoCost::kAddButton);
  EXPECT_EQ(LastBox().title, "File Error");
  EXPECT_NE(LastBox().text.find("longer than 12 characters"), std::string::npos);
  EXPECT_EQ(form.listRecordCount(), 1);
  EXPECT_EQ(dir.Read("L.LIS").size(), 140u);
}

TEST_F(AutoCostWindowTest, SortsCheckAndTheListedDatabaseIsHandedOver) {
  Open();
  WriteDbase("A.DBE", "Alpha", {MaterialLine("1", "x", "m", 1, 1, 1)});
  WriteList("S.LIS", {ListEntryRecord("", "C.DBE", "beta"), ListEntryRecord("", "B.DBE", "Beta"),
                      ListEntryRecord(dir.path().string() + "/", "A.DBE", "alpha")});
  LoadList("S.LIS");
  // The sort goes by character code, so "Beta" comes before "alpha" and "alpha" before "beta",
  // which gives B.DBE, A.DBE, C.DBE. The description line stays at the top.
  form.mnuEditList_Click(frmAutoCost::kSortOnDescription);
  auto lines = ListLines();
  EXPECT_EQ(lines[0].substr(0, 6), "Trades");
  EXPECT_EQ(lines[1].substr(0, 5), "B.DBE");  // upper case first
  EXPECT_EQ(lines[3].substr(0, 5), "C.DBE");
  // The file follows the lines.
  const auto data = ParseDbaseList(dir.Read("S.LIS"));
  ASSERT_TRUE(data);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(ListEntryText(data->entries[k]), lines[k + 1]);

  // C.DBE and B.DBE are missing: keep the first, remove the second.
  ui.Answer(vbNo).Answer(vbYes).Answer(vbOK);
  form.mnuEditList_Click(frmAutoCost::kCheckDbases);
  // Three boxes came up: one question for each missing file and the closing message. The check
  // follows the sorted order, so B.DBE is asked about first and stays, and C.DBE goes.
  EXPECT_EQ(ui.shown[ui.shown.size() - 3].title, "File not Found");
  EXPECT_EQ(LastBox().text, "Finished List File Validation");
  lines = ListLines();
  ASSERT_EQ(lines.size(), 3u);

  // Return on A.DBE hands it to the materials window.
  ws.dbase.dbaseState = DocState::kUnchanged;
  form.List1.SetListIndex(2);
  int ret = tk::key::kReturn;
  form.List1_KeyDown(ret, 0);
  EXPECT_EQ(host.opened, std::vector<WindowNumber>{kMaterialsWindow});
  // The phase is noted by the host while the window is being opened. It has to be kHandingOver by
  // then and back to kIdle once the handler returns.
  EXPECT_EQ(host.stateSeen, std::vector<AutoCostPhase>{AutoCostPhase::kHandingOver});
  EXPECT_EQ(ws.selectedFileName, Path("A.DBE"));
  EXPECT_EQ(ws.AutoCostState, AutoCostPhase::kIdle);
  // A listed file that has gone: the message, and no window.
  form.List1.SetListIndex(1);
  ui.Answer(vbOK);
  ret = tk::key::kReturn;
  form.List1_KeyDown(ret, 0);
  EXPECT_EQ(LastBox().title, "View Dbase File");
  // The count is still the 1 of the A.DBE view, so the missing file opened no window.
  EXPECT_EQ(host.opened.size(), 1u);
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kNone);
}

// --- runs ---

class AutoCostRunTest : public AutoCostWindowTest {
 protected:
  AutoCostRunTest() {
    WriteDbase("MASONRY.DBE", "Brickwork",
               {MaterialLine("B1", "face brick wall 102mm", "m2", 20, 1.5f, 15),
                MaterialLine("B2", "Block wall", "m2", 12, 1, 15)});
    WriteDbase("ROOFING.DBE", "Roof",
               {MaterialLine("R1", "roof tiles concrete", "m2", 9, 0.5f, 16)});
    WriteList("TRADES.LIS", {ListEntryRecord(dir.path().string() + "/", "MASONRY.DBE", "Brickwork"),
                             ListEntryRecord(dir.path().string() + "/", "ROOFING.DBE", "Roof")});
    Estimate({Line(" Brickwork"), Line("build face brick wall in bond", 10), Line("block wall", 4),
              Line(" Roofing"), Line("concrete roof tiles", 50), Line("Gutters", 8)});
    form.onEstimateCosted = [this] { ++redrawn; };
  }
  // The list, then Yes to replacing rates and Yes to costing zero quantities.
  void RunAll() {
    // The first OK closes the box that asks for a list and the last one the box that ends the run.
    // A run that shows one box more or less would put the answers out of step.
    ui.Answer(vbOK).Answer(vbYes).Answer(vbYes).Answer(vbOK);
    host.files.push_back(Path("TRADES.LIS"));
    form.mnuCost_Click(frmAutoCost::kAllOfEstimate);
  }
  int redrawn = 0;
};

TEST_F(AutoCostRunTest, AllOfTheEstimateWithTheStatisticsBox) {
  Open();
  // Cleared first, so that finding it set afterwards shows that the run did it.
  ws.summaryStale = false;
  RunAll();
  EXPECT_EQ(ws.estimate.items[2].unitCost, 20);
  // The line's quantity of 10 times the item's 1.5 hours.
  EXPECT_EQ(ws.estimate.items[2].totalHours, 15);
  EXPECT_EQ(ws.estimate.items[3].unitCost, 12);
  EXPECT_EQ(ws.estimate.items[5].unitCost, 9);
  EXPECT_EQ(ws.estimate.items[6].unitCost, 0);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kModified);
  EXPECT_TRUE(ws.summaryStale);
  EXPECT_EQ(redrawn, 1);
  EXPECT_EQ(LastBox().title, "Statistics");
  // The fake clock stands still, so the start and the finish show the same time.
  const std::string clock = ClockText(system.now);
  EXPECT_EQ(LastBox().text,
            "Valid Data Bases Used : 2\rData Base Items Used  : 3\rEstimate Items Costed : 4\r\r"
            "Exact Matches         : 1\rTotal Matches         : 3\r\r"
            "Hit Rate              : 75%\rAccuracy              : Average\r\r"
            "Time Started          : " +
                clock + "\rTime Finished         : " + clock);
  EXPECT_EQ(ws.AutoCostState, AutoCostPhase::kIdle);
  // This holds after a run that reached its end by itself too, so the flag alone does not tell
  // that a key was pressed.
  EXPECT_TRUE(form.stopRequested());
  // The last database used stays loaded.
  EXPECT_EQ(ws.dbase.details.dbaseFileName, Path("ROOFING.DBE"));
}

TEST_F(AutoCostRunTest, ASectionIsChosenFromTheHeadings) {
  Open();
  ui.Answer(vbOK).Answer(vbOK);  // choose a list, the hint of the section list
  host.files.push_back(Path("TRADES.LIS"));
  form.mnuCost_Click(frmAutoCost::kSectionMatching);
  EXPECT_EQ(ws.AutoCostState, AutoCostPhase::kChoosingSection);
  ASSERT_TRUE(form.List1.visible);
  EXPECT_EQ(ListLines(), (std::vector<std::string>{" 1  " + PadRight(" Brickwork", 30),
                                                   " 4  " + PadRight(" Roofing", 30)}));
  // The roofing section matches the list entry described "Roof".
  form.List1.SetListIndex(1);
  ui.Answer(vbYes).Answer(vbYes).Answer(vbOK);
  int ret = tk::key::kReturn;
  form.List1_KeyDown(ret, 0);
  EXPECT_EQ(ws.AutoCostState, AutoCostPhase::kIdle);
  EXPECT_FALSE(form.List1.visible);
  EXPECT_EQ(ws.estimate.items[5].unitCost, 9);
  EXPECT_EQ(ws.estimate.items[2].unitCost, 0);
  EXPECT_NE(LastBox().text.find("Estimate Items Costed : 2\r"), std::string::npos);

  // Escape in the choice costs nothing.
  ui.Answer(vbOK).Answer(vbOK);
  host.files.push_back(Path("TRADES.LIS"));
  form.mnuCost_Click(frmAutoCost::kSectionAll);
  // Counted after the two boxes before the choice, so a question or a statistics box brought up by
  // Escape would be noticed.
  const auto boxes = ui.shown.size();
  int esc = tk::key::kEscape;
  form.List1_KeyDown(esc, 0);
  EXPECT_EQ(ui.shown.size(), boxes);
  EXPECT_EQ(ws.AutoCostState, AutoCostPhase::kIdle);
}

TEST_F(AutoCostRunTest, RefusalsLeaveTheEstimateAsItWas) {
  Open();
  // Seven items are copied, index 0 and the six lines of the estimate, to compare after each
  // refusal.
  const auto lines =
      std::vector<EstimateItem>(ws.estimate.items.begin(), ws.estimate.items.begin() + 7);
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int entry;
    std::vector<int> answers;
    std::string title;
  };
  WriteList("EMPTY.LIS", {});
  WriteList("NOMATCH.LIS", {ListEntryRecord("", "X.DBE", "Plumbing")});
  const Case cases[] = {
      {"no estimate",
       [&] { ws.estimate.estimateState = DocState::kNone; },
       frmAutoCost::kAllOfEstimate,
       {vbOK},
       "No File Loaded !"},
      {"no database loaded",
       [&] { ws.dbase.dbaseState = DocState::kNone; },
       frmAutoCost::kUseLoaded,
       {vbOK},
       "No File Loaded !"},
      {"a list without databases",
       [&] { host.files.push_back(Path("EMPTY.LIS")); },
       frmAutoCost::kAllOfEstimate,
       {vbOK, vbYes, vbYes, vbOK},
       "Error"},
      {"cancel at the first question",
       [&] { host.files.push_back(Path("TRADES.LIS")); },
       frmAutoCost::kAllOfEstimate,
       {vbOK, vbCancel},
       "Replace Rates"},
      {"too little memory",
       [&] { system.freeMemory = 4096; },
       frmAutoCost::kAllOfEstimate,
       {vbOK},
       "Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The estimate's state and the free memory are put back before each case is arranged, so that
    // what one case breaks does not cause the refusal of the next.
    ws.estimate.estimateState = DocState::kUnchanged;
    system.freeMemory = 1 << 30;
    c.arrange();
    for (const int a : c.answers) ui.Answer(a);
    form.mnuCost_Click(c.entry);
    EXPECT_EQ(LastBox().title, c.title);
    EXPECT_TRUE(ui.Done());
    EXPECT_TRUE(std::equal(lines.begin(), lines.end(), ws.estimate.items.begin()));
    EXPECT_EQ(ws.AutoCostState, AutoCostPhase::kIdle);
  }
  // A section no list entry names.
  ws.estimate.estimateState = DocState::kUnchanged;
  system.freeMemory = 1 << 30;
  // The two questions are still asked after the section is chosen; the missing match shows
  // afterwards, in the last box. The section is " Brickwork" and the list's one entry is described
  // "Plumbing".
  ui.Answer(vbOK).Answer(vbOK).Answer(vbYes).Answer(vbYes).Answer(vbOK);
  host.files.push_back(Path("NOMATCH.LIS"));
  form.mnuCost_Click(frmAutoCost::kSectionMatching);
  form.List1.SetListIndex(0);
  form.List1_DblClick();
  EXPECT_EQ(LastBox().title, "No Section Match");
  EXPECT_TRUE(std::equal(lines.begin(), lines.end(), ws.estimate.items.begin()));
}

TEST_F(AutoCostRunTest, MinimumWordMatchesTakesTwoToNine) {
  Open();
  // The cases run in order on one setting. "5" is taken first, so the 5 after "1", "10" and the
  // empty answer is the earlier value left standing; "9.4" is cut to 9 and accepted.
  const struct {
    const char* answer;
    int value;
  } cases[] = {{"5", 5}, {"1", 5}, {"10", 5}, {"", 5}, {"9.4", 9}, {"2", 2}};
  for (const auto& c : cases) {
    ui.Type(c.answer);
    form.mnuCost_Click(frmAutoCost::kMinWords);
    EXPECT_EQ(ws.settings.minWordMatches, c.value) << c.answer;
  }
  EXPECT_EQ(Panel(1), "  Minimum Word Matches  : 2");
}

// Whether the display is let through at every item or less often than any database takes.
TEST_F(AutoCostRunTest, AKeyStopsTheRunAndItsStatisticsShowWhatWasDone) {
  // With 0 the display is refreshed at every item, with an hour between refreshes practically not
  // at all. The queued key must end the run before the second database both times, so noticing a
  // key cannot hang on the interval alone.
  for (const auto interval : {std::chrono::milliseconds(0), std::chrono::milliseconds(3600000)}) {
    SCOPED_TRACE(interval.count());
    Open();
    form.progressInterval = interval;
    // The key comes in while the first database is being costed.
    user.QueueKey(tk::key::kReturn);
    RunAll();
    EXPECT_EQ(LastBox().title, "Statistics");
    EXPECT_EQ(LastBox().text.substr(0, 25), "Valid Data Bases Used : 1");
    EXPECT_EQ(ws.estimate.items[5].unitCost, 0);  // the roofing database was never reached
    EXPECT_TRUE(form.stopRequested());
  }
}

// Match Report shows the last run's report until the window is closed, and Escape closes
// it; Trade Wording is checked while on and matches with the home's STOPWORD.TXT.
TEST_F(AutoCostRunTest, TheMatchReportAndTradeWordingEntries) {
  Open();
  EXPECT_EQ(form.mnuCost[frmAutoCost::kMatchReport]->caption, "Match &Report");
  EXPECT_EQ(form.mnuCost[frmAutoCost::kTradeWording]->caption, "&Trade Wording");
  // Before a run there is no report, so the menu entry answers with a box.
  ui.Answer(vbOK);
  form.mnuCost_Click(frmAutoCost::kMatchReport);
  EXPECT_EQ(LastBox().title, "Match Report");

  RunAll();
  ASSERT_TRUE(form.lastReport());
  EXPECT_FALSE(form.lastReport()->tradeWording);
  std::vector<std::string> rows;
  // This has to be set up before the click, which does not return until the report is closed. Once
  // the application is idle, the callback copies the screen and queues Escape.
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    rows = tk::ScreenRows(u.presented());
    u.QueueKey(tk::key::kEscape);
  });
  const auto boxes = ui.shown.size();
  form.mnuCost_Click(frmAutoCost::kMatchReport);
  EXPECT_EQ(ui.shown.size(), boxes);
  const auto shows = [&](const std::string& text) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const std::string& row) { return row.find(text) != row.npos; });
  };
  EXPECT_TRUE(shows("Match Report"));
  EXPECT_TRUE(shows("Lines priced 3 of 4, units differ on 0"));
  EXPECT_TRUE(shows("    6 Gutters"));
  // Escape closed the report and left the AutoCost window open.
  EXPECT_TRUE(form.visible());

  EXPECT_FALSE(form.mnuCost[frmAutoCost::kTradeWording]->checked);
  form.mnuCost_Click(frmAutoCost::kTradeWording);
  EXPECT_TRUE(form.mnuCost[frmAutoCost::kTradeWording]->checked);
  // "tile" meets "tiles": the roof line finds three words, where standard wording finds two.
  dir.Write("STOPWORD.TXT", "in\r\nbond\r\n");
  Estimate({Line("face brick wall in bond", 10), Line("concrete roof tile", 50)});
  // At 3 words the roof line needs all of "concrete", "roof" and "tile". Without plural folding it
  // would share two with R1 and stay unpriced.
  ws.settings.minWordMatches = 3;
  RunAll();
  ASSERT_TRUE(form.lastReport());
  EXPECT_TRUE(form.lastReport()->tradeWording);
  EXPECT_EQ(form.lastReport()->rows[1].code, "R1");
  EXPECT_EQ(ws.estimate.items[2].unitCost, 9);
  EXPECT_FALSE(std::filesystem::exists(dir.File("KORVA.INI")))
      << "the session's choice is not saved";
  form.mnuCost_Click(frmAutoCost::kTradeWording);
  EXPECT_FALSE(form.tradeWording());
  EXPECT_FALSE(form.mnuCost[frmAutoCost::kTradeWording]->checked);
}

// --- QuickCost ---

TEST_F(AutoCostWindowTest, QuickCostAreaRatesAndTypes) {
  dir.Write("atypes.ini", "10,20\r\n");
  Open();
  EXPECT_EQ(form.rates(), (BuildingTypeRate{10, 20, 0, 0}));
  // Bounds: 0.1 and 9999 are refused, 0.11 and 9998.99 taken; Cancel at Industrial keeps what
  // was typed before and the current type.
  form.mnuTypes_Click(frmAutoCost::kCommercial);
  // 0.1 is refused and leaves Domestic at 10, 9998.99 is taken for Commercial, and the empty
  // answer ends the editing before Industrial and Other are asked.
  ui.Type("0.1").Type("9998.99").Type("");
  form.mnuQuick_Click(frmAutoCost::kEditRates);
  EXPECT_EQ(form.rates(), (BuildingTypeRate{10, 9998.99f, 0, 0}));
  EXPECT_EQ(form.currentBuildingType(), 2);
  ui.Type("9999").Type("0.11").Type("7").Type("8");
  form.mnuQuick_Click(frmAutoCost::kEditRates);
  EXPECT_EQ(form.rates(), (BuildingTypeRate{10, 0.11f, 7, 8}));
  // Four questions were asked, so this is the first one, for Domestic. It offers the current rate,
  // with a blank before the number.
  EXPECT_EQ(ui.shown[ui.shown.size() - 4].defaultText, " 10");

  ui.Type("1000000");
  form.mnuQuick_Click(frmAutoCost::kTotalArea);
  EXPECT_EQ(form.totalArea(), 0);
  ui.Type("999999.99");
  form.mnuQuick_Click(frmAutoCost::kTotalArea);
  EXPECT_EQ(form.totalArea(), 999999.9f);  // its first 8 characters
  ui.Type("9998").Type("");
  form.mnuTypes_Click(frmAutoCost::kDomestic);
  form.mnuQuick_Click(frmAutoCost::kEditRates);
  // 9998 x 999999.99 does not fit 12 characters: its first 12 show.
  EXPECT_EQ(Panel(11).size(), 26u + 12);
  // The label takes 26 columns, which leaves four characters of the amount here. The product is
  // just under ten thousand million and needs 13 characters before its decimals, so the panel
  // shows its leading digits and not the true cost.
  EXPECT_EQ(Panel(11).substr(0, 30), "  Approx Project Cost   : 9,99");

  // Choosing a building type closes an open list.
  WriteList("L.LIS", {});
  LoadList("L.LIS");
  ASSERT_TRUE(form.listLoaded());
  form.mnuTypes_Click(frmAutoCost::kOther);
  EXPECT_FALSE(form.listLoaded());
  EXPECT_EQ(Panel(8), "  Current Building Type : Other");

  // Unsaved rates are lost when the window is loaded again; saved ones are kept, in the
  // file's own spelling.
  ui.Answer(vbOK);
  form.mnuFile_Click(frmAutoCost::kSaveRates);
  EXPECT_EQ(LastBox().text, "File was Saved");
  EXPECT_EQ(dir.Read("atypes.ini"), "9998,.11,7,8\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "ATYPES.INI"));
  // Loading again reads the rates from the file and sets the building type back to 1, though Other
  // was chosen last. The total area is not reset and outlives the unload.
  form.Unload();
  Open();
  EXPECT_EQ(form.rates(), (BuildingTypeRate{9998, 0.11f, 7, 8}));
  EXPECT_EQ(form.currentBuildingType(), 1);
  EXPECT_EQ(form.totalArea(), 999999.9f);  // its first 8 characters
}

}  // namespace
}  // namespace korva
