// The commands against the windows on the headless backend, for the same files and settings:
// every report as the estimate window prints it to a file, AutoCost as the AutoCost window
// runs it, and the schedule's chart and CSV as its window prints and exports them.
#include <gtest/gtest.h>

#include <deque>

#include "autocost/dbase_list.h"
#include "autocost/list_records.h"
#include "autocost/ui/frm_autocost.h"
#include "batch/batch_commands.h"
#include "batch_fixture.h"
#include "estimate/estimate_file.h"
#include "estimate/ui/frm_estimate.h"
#include "materials/dbase_file.h"
#include "materials/dbase_formats.h"
#include "print/dbase_report.h"
#include "schedule/schedule_csv.h"
#include "schedule/schedule_print.h"
#include "settings/settings_file.h"
#include "support/queued_file_host.h"
#include "support/scripted_dialogs.h"
#include "tk/tk_harness.h"

namespace korva {
namespace {

using testing::MaterialLine;

// The entry of `file` in the folder `dir`.
std::string Entry(const std::string& dir, std::string_view file, std::string_view description) {
  // The slash is added here because callers pass the folder without one. An empty folder would
  // turn into "/", so the test of names that have no folder calls ListEntryRecord itself.
  return testing::ListEntryRecord(dir + "/", file, description);
}

// Both sides of a comparison share one temporary folder. The window side works on the workspace
// `ws`, with its dialogs answered by scripts queued beforehand; the command side goes through
// Batch() and meets the same estimate, lists and databases as files. A test then compares the
// bytes that each side produced.
class WindowBatchTest : public ::testing::Test, protected testing::BatchFixture {
 protected:
  WindowBatchTest() {
    system.currentDirectory = dir.path().string();
    system.freeMemory = 1 << 30;
    // The host is built from `ws`, so the workspace can be given its address only here, once both
    // members exist.
    ws.windows = &host;
    SizeEstimateTable(ws.estimate, 1001);
    ResetToEmptyEstimate(ws.estimate);
    SizeDbaseTable(ws.dbase, 501);
    // Settings that shape the reports, in the home's KORVA.INI and in the window's workspace.
    AppSettings settings;
    // 205 is the double bar ═ in code page 437. Being above 127, it has to be converted for
    // --utf8, where the report test expects the three bytes E2 95 90 for each bar.
    settings.separatorChar = 205;
    settings.companyName = "Hollins & Sons";
    settings.printCompanyName = 1;
    settings.taxDescription = "VAT";
    settings.linesPerPage = 20;  // a report file never pauses for paper
    dir.Write("KORVA.INI", SettingsFileText(settings));
    // The window's settings are read back from the file just written rather than copied from
    // `settings`, so anything the file format does to a value affects the window's workspace too.
    // The write must come first.
    ws.settings = LoadedSettings(dir.Read("KORVA.INI"));
    WriteSampleEstimate("JOB.EST");

    // The last three numbers of a material are the cost of one unit, the labour hours for one unit
    // and the hourly rate. Gutters below have 4, 0.2 and 16: a line with quantity 3 is priced at
    // cost 4, 3 x 0.2 = 0.6 hours and rate 16, as the match report test checks.
    WriteDbase("MASONRY.DBE", "Walls",
               {MaterialLine("B1", "face brick wall 102mm", "m2", 20, 1.5f, 15),
                MaterialLine("B2", "coping stone", "m", 12, 1, 15)});
    WriteDbase("ROOFING.DBE", "Roof",
               {MaterialLine("R1", "roof tiles concrete", "m2", 9, 0.5f, 16),
                MaterialLine("R2", "Gutters", "m", 4, 0.2f, 16)});
    const std::string home = dir.path().string();
    // The number in a list header is one more than its entries: 3 for these two databases, 5 for a
    // list of four and 1 for an empty list. Change it together with the entries.
    dir.Write("TRADES.LIS", EncodeHeader(MakeHeader("Trades", 3)) +
                                Entry(home, "MASONRY.DBE", "Walls") +
                                Entry(home, "ROOFING.DBE", "Roof"));
  }
  void WriteDbase(const std::string& name, std::string_view description,
                  const std::vector<MaterialItem>& items) {
    DbaseDetails details;
    details.description = description;
    dir.Write(name, SerializeDbase(details, items));
  }
  // Reading the file again also discards the prices that an earlier run left in the workspace. A
  // failed ASSERT ends only this helper, not the test that called it.
  void LoadInWorkspace() { ASSERT_TRUE(LoadEstimate(ui, files, ws.estimate, Path("JOB.EST"))); }
  // The print destination dialog: "File" with `path`, then OK.
  void PrintToFile(const std::string& path) {
    // The print dialog runs inside the menu click, so the answers have to be scheduled before the
    // click. `path` is captured by value because the script runs after this function has returned.
    user.WhenIdle([path](tk::testing::ScriptedUser& u) {
      EXPECT_TRUE(u.ClickText("( ) File"));
      u.QueueKey(tk::key::kTab);
      u.QueueText(path);
      u.QueueKey('O', tk::kAltMask);
    });
  }
  // The workspace's estimate in its file form, taken without saving, so that it can be compared
  // byte for byte with the file the command writes.
  std::string WindowFileBytes() {
    const auto content = EstimateFileContent(ui, ws.estimate);
    EXPECT_TRUE(content);
    return content.value_or("");
  }

  // The order of these members matters, since C++ builds them as declared: `app` takes `user`,
  // `ws` takes `ui` and `app`, and `host` takes `ws`.
  testing::ScriptedDialogs ui;
  tk::testing::ScriptedUser user;
  tk::Application app{user};
  Workspace ws{ui, app, files, system};
  testing::QueuedFileHost host{ws};
};

TEST_F(WindowBatchTest, EveryReportIsWhatTheWindowPrintsToAFile) {
  frmEstimate form{app, ws};
  form.Show();
  // The queued path is the answer to the window's request for a file, so it has to be there before
  // Load is clicked.
  host.files.push_back(Path("JOB.EST"));
  form.mnuFile_Click(frmEstimate::kLoad);
  ASSERT_EQ(ws.estimate.estimateState, DocState::kUnchanged);
  const auto& layouts = ReportLayoutNames();
  // One index picks both the entry of the Print menu and the layout name given to the command, so
  // the names must stay in the order of the menu.
  for (int index = 0; index < static_cast<int>(layouts.size()); ++index) {
    const std::string window = "W" + std::to_string(index) + ".DOC";
    PrintToFile(Path(window));
    form.mnuPrint_Click(index);
    const std::string batch = "B" + std::to_string(index) + ".DOC";
    const testing::BatchRun run =
        Batch({"report", Path("JOB.EST"), "--layout", layouts[static_cast<std::size_t>(index)],
               "-o", Path(batch)});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.Read(batch), dir.Read(window)) << layouts[static_cast<std::size_t>(index)];
    // Without -o the same report goes to standard output, and it must have the same bytes as the
    // file.
    EXPECT_EQ(
        Batch({"report", Path("JOB.EST"), "--layout", layouts[static_cast<std::size_t>(index)]})
            .out,
        dir.Read(window));
  }
  // A print that did not show its dialog would leave its scripted keys waiting, so an empty queue
  // confirms that the answers were used.
  EXPECT_EQ(user.pending(), 0u);
  // The overrides, and UTF-8 with the line ends and form feed kept.
  const std::string utf8 =
      Batch({"report", Path("JOB.EST"), "--no-date", "--company", "Día Ltd", "--utf8"}).out;
  // The name has 7 characters, which with 72 spaces make a line of 79. In UTF-8 it takes 8 bytes,
  // so the padding has to be counted in characters, before the conversion.
  EXPECT_TRUE(utf8.starts_with("Día Ltd" + std::string(72, ' ') + "\r\n")) << utf8;
  EXPECT_NE(utf8.find("\xE2\x95\x90\xE2\x95\x90\r\n"), std::string::npos);  // the ═ bars
  EXPECT_TRUE(utf8.ends_with("\r\n\f"));
}

// One costing run told twice: the first fields drive the window, and `args` ask the command for
// the same thing. The two halves must agree: `replace` and `zero` both false go with --keep-rates
// and --skip-zero-quantity, while true needs no option.
struct AutoCostCase {
  const char* what;
  int entry;                      // the AutoCost menu entry
  int section;                    // the heading line chosen, 0 none
  bool replace;                   // "Replace Rates"
  bool zero;                      // "Cost Zero Quantity"
  // Set in the window's settings only; KORVA.INI is not rewritten. A case with 2 therefore passes
  // --min-words 2, and the cases with 3 expect the command to use 3 when the option is absent.
  std::int16_t minWords;          // the setting
  std::vector<std::string> args;  // after FILE
};

TEST_F(WindowBatchTest, AutoCostWritesWhatTheWindowsRunGives) {
  const std::string list = Path("TRADES.LIS");
  const std::vector<AutoCostCase> cases = {
      {"all of it", frmAutoCost::kAllOfEstimate, 0, true, true, 3, {"--list", list}},
      {"keep rates, skip zero",
       frmAutoCost::kAllOfEstimate,
       0,
       false,
       false,
       3,
       {"--list", list, "--keep-rates", "--skip-zero-quantity"}},
      {"two words",
       frmAutoCost::kAllOfEstimate,
       0,
       true,
       true,
       2,
       {"--list", list, "--min-words", "2"}},
      {"section matching",
       frmAutoCost::kSectionMatching,
       6,
       true,
       true,
       3,
       {"--list", list, "--section", "6", "--matching"}},
      {"section, every database",
       frmAutoCost::kSectionAll,
       1,
       true,
       false,
       3,
       {"--list", list, "--section", "1", "--skip-zero-quantity"}},
      {"the loaded database",
       frmAutoCost::kUseLoaded,
       0,
       true,
       true,
       3,
       {"--dbase", Path("MASONRY.DBE")}},
      {"trade wording",
       frmAutoCost::kAllOfEstimate,
       0,
       true,
       true,
       2,
       {"--list", list, "--min-words", "2", "--trade-wording"}},
  };
  dir.Write("STOPWORD.TXT", "to\r\nof\r\n");
  const std::string input = dir.Read("JOB.EST");
  for (const AutoCostCase& c : cases) {
    SCOPED_TRACE(c.what);
    ws.settings.minWordMatches = c.minWords;
    // The previous case priced the estimate in memory, so each case starts again from JOB.EST, and
    // from an empty materials database.
    LoadInWorkspace();
    ResetToEmptyDbase(ws.dbase);
    if (c.entry == frmAutoCost::kUseLoaded) {
      // The database is the argument right after --dbase, so that option has to stay first in the
      // case's `args`.
      ASSERT_TRUE(LoadDbase(ui, files, ws.dbase, c.args[1]));
    }
    frmAutoCost form{app, ws};
    form.Show();
    app.RunUntilIdle();
    const bool trade = std::find(c.args.begin(), c.args.end(), "--trade-wording") != c.args.end();
    // Trade wording is a switch of the window, so it is set before the entry that starts the
    // costing.
    if (trade) form.mnuCost_Click(frmAutoCost::kTradeWording);
    const int yesNo[] = {c.replace ? vbYes : vbNo, c.zero ? vbYes : vbNo};
    // Costing with the loaded database shows no hint and asks for no list. Answers queued for it
    // would be left over and fail the ui.Done() check below.
    if (c.entry != frmAutoCost::kUseLoaded) {
      ui.Answer(vbOK);  // the hint before the list is chosen
      host.files.push_back(list);
    }
    if (c.section == 0) {
      // The whole run happens inside the click, so its three answers are queued first, in the
      // order of the questions: replace rates, cost zero quantities, then OK to the statistics.
      ui.Answer(yesNo[0]).Answer(yesNo[1]).Answer(vbOK);
      form.mnuCost_Click(c.entry);
    } else {
      // For a section, the menu click only fills the list of headings. The costing and its
      // questions start with Return on the chosen row.
      ui.Answer(vbOK);  // the hint of the section list
      form.mnuCost_Click(c.entry);
      // Each row begins with the line number of its heading, and std::stoi stops at the first
      // character after the digits. For section 6 the row whose text starts with 6 is selected; a
      // row without a leading number would throw.
      for (int i = 0; i < form.List1.ListCount(); ++i)
        if (std::stoi(form.List1.List(i)) == c.section) form.List1.SetListIndex(i);
      ui.Answer(yesNo[0]).Answer(yesNo[1]).Answer(vbOK);
      int ret = tk::key::kReturn;
      form.List1_KeyDown(ret, 0);
    }
    ASSERT_TRUE(ui.Done());
    ASSERT_EQ(ui.shown.back().title, "Statistics");
    std::string statistics = ui.shown.back().text;
    // The message box separates its lines with carriage returns where the command prints line
    // feeds. The command also ends the last line, hence the "\n" added in the comparison below.
    std::replace(statistics.begin(), statistics.end(), '\r', '\n');

    std::vector<std::string> args{"autocost", Path("JOB.EST")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-o", Path("PRICED.EST"), "--report", Path("REPORT.CSV")});
    const testing::BatchRun run = Batch(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.Read("PRICED.EST"), WindowFileBytes());
    // Two runs that priced nothing would also be equal, so the result must differ from the input
    // as well.
    EXPECT_NE(dir.Read("PRICED.EST"), input);
    EXPECT_EQ(run.out, statistics + "\n");
    EXPECT_EQ(dir.Read("JOB.EST"), input);
    // The same run gives the same report.
    ASSERT_TRUE(form.lastReport());
    EXPECT_EQ(form.lastReport()->tradeWording, trade);
    EXPECT_EQ(dir.Read("REPORT.CSV"), MatchReportCsv(*form.lastReport()));
  }
}

// A listed database that is missing or damaged: the window tells it and (after Cancel, or
// OK) costs with the others; the command passes over it as well, with a warning.
TEST_F(WindowBatchTest, AListedDatabaseThatCannotBeReadIsPassedOverAsTheWindowDoes) {
  const std::string home = dir.path().string();
  dir.Write("DAMAGED.DBE", std::string(100, 'y'));
  // The two unreadable databases stand between the good ones, so ROOFING.DBE is reached only if
  // the run goes on after both failures.
  dir.Write("GAPS.LIS", EncodeHeader(MakeHeader("Gaps", 5)) + Entry(home, "MASONRY.DBE", "Walls") +
                            Entry(home, "MISSING.DBE", "Gone") + Entry(home, "DAMAGED.DBE", "Bad") +
                            Entry(home, "ROOFING.DBE", "Roof"));
  LoadInWorkspace();
  frmAutoCost form{app, ws};
  form.Show();
  app.RunUntilIdle();
  host.files.push_back(Path("GAPS.LIS"));
  // In order: OK to the hint, Yes to replacing rates, Yes to zero quantities, Cancel for the
  // missing database, OK for the damaged one and OK to the statistics.
  ui.Answer(vbOK).Answer(vbYes).Answer(vbYes).Answer(vbCancel).Answer(vbOK).Answer(vbOK);
  form.mnuCost_Click(frmAutoCost::kAllOfEstimate);
  ASSERT_TRUE(ui.Done());
  ASSERT_EQ(ui.shown.back().title, "Statistics");
  std::string statistics = ui.shown.back().text;
  std::replace(statistics.begin(), statistics.end(), '\r', '\n');

  const testing::BatchRun run =
      Batch({"autocost", Path("JOB.EST"), "--list", Path("GAPS.LIS"), "-o", Path("PRICED.EST")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.Read("PRICED.EST"), WindowFileBytes());
  EXPECT_EQ(run.out, statistics + "\n");
  EXPECT_NE(run.err.find("korva: warning: Error ! unable to load Dbase file File - " +
                         Path("MISSING.DBE")),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("korva: warning: File is damaged or is not a Materials Dbase file " +
                         Path("DAMAGED.DBE")),
            std::string::npos)
      << run.err;
}

// A list whose names have no folder, run from another folder: a name that the current folder
// does not have is taken from beside the list, so that a list travels with its databases. A
// run that can read none of them prices nothing and fails.
TEST_F(WindowBatchTest, AListFindsItsDatabasesBesideItAndFailsWhenNoneCanBeRead) {
  const auto bare = [](std::string_view file, std::string_view description) {
    return testing::ListEntryRecord("", file, description);
  };
  std::filesystem::create_directory(dir.path() / "books");
  for (const char* book : {"MASONRY.DBE", "ROOFING.DBE"})
    dir.Write(std::string("books/") + book, dir.Read(book));
  dir.Write("books/TRADES.LIS", EncodeHeader(MakeHeader("Trades", 3)) +
                                    bare("MASONRY.DBE", "Walls") + bare("ROOFING.DBE", "Roof"));
  // A relative name is looked up in the folder the test process runs in. A database of that name
  // there would be used first, and the search beside the list would go untested.
  ASSERT_FALSE(std::filesystem::exists("MASONRY.DBE")) << "the test's own folder has none";
  const testing::BatchRun named =
      Batch({"autocost", Path("JOB.EST"), "--list", Path("TRADES.LIS"), "-o", Path("WANT.EST")});
  ASSERT_EQ(named.status, 0) << named.err;
  const testing::BatchRun beside = Batch(
      {"autocost", Path("JOB.EST"), "--list", Path("books/TRADES.LIS"), "-o", Path("GOT.EST")});
  EXPECT_EQ(beside.status, 0) << beside.err;
  // Finding a database beside its list is normal, so it gives no warning.
  EXPECT_EQ(beside.err, "");
  EXPECT_EQ(dir.Read("GOT.EST"), dir.Read("WANT.EST"));

  dir.Write("NONE.LIS", EncodeHeader(MakeHeader("None", 3)) + bare("LOST.DBE", "Walls") +
                            bare("GONE.DBE", "Gone"));
  // The whole estimate and a single matching section are both tried, since each must fail when no
  // database can be read.
  for (const std::vector<std::string>& scope :
       {std::vector<std::string>{}, std::vector<std::string>{"--section", "1", "--matching"}}) {
    std::vector<std::string> args{"autocost", Path("JOB.EST"), "--list", Path("NONE.LIS"),
                                  "-o",       Path("NONE.EST")};
    args.insert(args.end(), scope.begin(), scope.end());
    const testing::BatchRun none = Batch(args);
    EXPECT_EQ(none.status, kBatchDataError);
    // Only the end of the text is compared, which leaves room for warnings about the individual
    // databases before it.
    EXPECT_TRUE(none.err.ends_with("korva: none of the databases listed in " + Path("NONE.LIS") +
                                   " could be read: nothing written\n"))
        << none.err;
    EXPECT_FALSE(Exists("NONE.EST"));
  }
}

// A progress line, rewritten in place and cleared at the end, only for a terminal; the
// statistics go to standard error when the estimate goes to standard output.
// The report on standard output sends the statistics to standard error, and takes standard
// output alone; a line whose units are not its item's is warned of.
TEST_F(WindowBatchTest, TheMatchReportOnStandardOutputAndTheUnitsWarnings) {
  std::vector<EstimateItem> lines = SampleLines();
  lines[7].quantity = 3;
  lines[7].units = "nr";  // the book's gutters are in m
  WriteEstimate("UNITS.EST", lines);
  testing::BatchRun run = Batch({"autocost", Path("UNITS.EST"), "--list", Path("TRADES.LIS"), "-o",
                                 Path("PRICED.EST"), "--report", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(
      run.out.starts_with("line,description,line units,outcome,database,code,item "
                          "description,item units,words,exact,old cost,new cost,old "
                          "hours,new hours,old rate,new rate,units differ,matches,mode\r\n"))
      << run.out;
  EXPECT_NE(run.out.find("\r\n8,Gutters,nr,priced,ROOFING.DBE,R2,Gutters,m,1,yes,0,4,0,0.6,0,16,"
                         "yes,1,standard\r\n"),
            std::string::npos)
      << run.out;
  // A blank line of the estimate still gets its row, with the outcome "blank" and no matches, so
  // the rows keep step with the estimate's lines.
  EXPECT_NE(run.out.find("\r\n5,,,blank,,,,,,,,,,,,,,0,standard\r\n"), std::string::npos);
  // Position 0 means that the warning is the first thing on standard error, ahead of the
  // statistics.
  EXPECT_EQ(run.err.find("korva: warning: line 8 \"Gutters\": units differ: line nr, item m (R2 "
                         "of ROOFING.DBE)\n"),
            0u)
      << run.err;
  EXPECT_NE(run.err.find("\nValid Data Bases Used : 2\n"), std::string::npos) << run.err;

  // Kept to show that the two refused runs below leave the earlier output as it was.
  const std::string before = dir.Read("PRICED.EST");
  run = Batch(
      {"autocost", Path("UNITS.EST"), "--list", Path("TRADES.LIS"), "-o", "-", "--report", "-"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("--report - and -o -"), std::string::npos) << run.err;
  // A report over one of the inputs is refused as any output is.
  run = Batch({"autocost", Path("UNITS.EST"), "--list", Path("TRADES.LIS"), "-o",
               Path("PRICED.EST"), "--report", Path("ROOFING.DBE")});
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_EQ(dir.Read("PRICED.EST"), before);
}

TEST_F(WindowBatchTest, AutoCostProgressShowsOnlyOnATerminal) {
  const std::vector<std::string> args{"autocost", Path("JOB.EST"),   "--list", Path("TRADES.LIS"),
                                      "-o",       Path("PRICED.EST")};
  testing::BatchRun run = Batch(args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  errIsTerminal = true;
  run = Batch(args);
  ASSERT_EQ(run.status, 0) << run.err;
  // The carriage return goes back to the start of the line so that the next text overwrites it,
  // and ESC [K erases what a longer text left behind. The same pair with no text after it clears
  // the line at the end.
  EXPECT_TRUE(run.err.starts_with("\r" + Path("MASONRY.DBE") + ": item 1 of 2, line ")) << run.err;
  EXPECT_NE(run.err.find("%\x1b[K"), std::string::npos);
  EXPECT_TRUE(run.err.ends_with("\r\x1b[K")) << run.err;
  EXPECT_TRUE(run.out.starts_with("Valid Data Bases Used : 2\n"));

  errIsTerminal = false;
  run = Batch({"autocost", Path("JOB.EST"), "--list", Path("TRADES.LIS"), "-o", "-"});
  // PRICED.EST is still the result of the run before, so equality shows that nothing but the
  // estimate reached standard output.
  EXPECT_EQ(run.out, dir.Read("PRICED.EST"));
  EXPECT_TRUE(run.err.starts_with("Valid Data Bases Used : 2\n")) << run.err;
  // Statistics that standard output did not take are a failure, as any output is.
  outputFull = true;
  // The estimate goes to a file here, so the statistics are the only thing that standard output
  // has to take.
  run = Batch(args);
  EXPECT_EQ(run.status, kBatchDataError);
  EXPECT_EQ(run.err, "korva: unable to write to standard output\n");
}

TEST_F(WindowBatchTest, AutoCostRefusesWhatTheWindowRefuses) {
  dir.Write("EMPTY.LIS", EncodeHeader(MakeHeader("None", 1)));
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--list", Path("EMPTY.LIS")}, "No Material Data Bases are in the .LIS file"},
      {{"--list", Path("TRADES.LIS"), "--section", "2"}, "no section heading"},
      {{"--list", Path("TRADES.LIS"), "--section", "1", "--matching"}, ""},
      {{"--list", Path("NONE.LIS")}, "File not found"},
  };
  // The first heading, " Walls", is described by MASONRY's entry: it matches; break it.
  dir.Write("TRADES.LIS", EncodeHeader(MakeHeader("Trades", 2)) +
                              Entry(dir.path().string(), "ROOFING.DBE", "Roof"));
  // The cases hold paths, not contents, so each run reads TRADES.LIS as just rewritten, with the
  // Roof entry alone.
  for (const auto& c : cases) {
    std::vector<std::string> args{"autocost", Path("JOB.EST")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-o", Path("PRICED.EST")});
    const testing::BatchRun run = Batch(args);
    EXPECT_EQ(run.status, kBatchDataError) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_FALSE(Exists("PRICED.EST"));
  }
}

// The materials window's listing and save, for a database of the older text format.
TEST_F(WindowBatchTest, ADatabaseIsListedAndConvertedAsTheMaterialsWindowDoes) {
  // The third line is the number of items. The second description contains a comma, so it is
  // quoted here and must be quoted again in the CSV below.
  dir.Write("OLD.DBE",
            "a,1 May 1998,c,d\r\nBricks\r\n2\r\nB1,Common brick,m2,26,1.4,24\r\n"
            "B2,\"Brick, engineering\",m2,90,3.2,24\r\n");
  ASSERT_TRUE(LoadDbase(ui, files, ws.dbase, Path("OLD.DBE")));
  ASSERT_EQ(ws.printChannel.OpenFile(files, Path("LISTING.DOC")), 0);
  PrintDbaseListing(ws.dbase, ws.settings, {ws.printChannel, ui, system.now});
  const testing::BatchRun listing = Batch({"dbase", Path("OLD.DBE")});
  ASSERT_EQ(listing.status, 0) << listing.err;
  EXPECT_EQ(listing.out, dir.Read("LISTING.DOC"));

  // The save goes to the name held in the details. Without the new name it would write over
  // OLD.DBE, which the convert command still has to read in its old form.
  ws.dbase.details.dbaseFileName = Path("WINDOW.DBE");
  ui.Answer(vbOK);
  ASSERT_TRUE(SaveDbase(ui, files, ws.dbase));
  ASSERT_EQ(Batch({"convert", Path("OLD.DBE"), "-o", Path("NEW.DBE")}).status, 0);
  EXPECT_EQ(dir.Read("NEW.DBE"), dir.Read("WINDOW.DBE"));

  // Listing the converted file as CSV shows that the items kept their values and their order
  // through the conversion.
  EXPECT_EQ(Batch({"dbase", Path("NEW.DBE"), "--csv"}).out,
            "Item Code,Item Description,Units Measurement,Cost 1 Unit,Labour Hours to fix 1 "
            "Unit,Labour Rate Hour\r\nB1,Common brick,m2,26,1.4,24\r\n"
            "B2,\"Brick, engineering\",m2,90,3.2,24\r\n");
}

TEST_F(WindowBatchTest, TheScheduleChartAndCsvAreWhatItsWindowPrintsAndExports) {
  LoadInWorkspace();
  // The job's lines start at index 1 and the table is larger than the job, so the span skips entry
  // 0 and stops after the last line in use.
  auto items = std::span(ws.estimate.items).subspan(1, ws.estimate.job.estimateItemCount);
  const ScheduleSections sections = ComputeSchedule(items, ws.estimate.job.numberOfMen);
  ui.Answer(vbOK);
  // The export chooses its own file name, radorer.csv, within the folder it is given, and shows
  // one box, answered above.
  ASSERT_TRUE(korva::ExportScheduleCsv(ui, files, dir.path().string(), items, sections,
                                       ws.estimate.job.profitPercent));
  EXPECT_EQ(Batch({"schedule", Path("JOB.EST"), "--csv"}).out, dir.Read("radorer.csv"));

  ASSERT_EQ(ws.printChannel.OpenFile(files, Path("CHART.DOC")), 0);
  PrintScheduleChart(ws.printChannel, ui, ws.settings, items, sections, {});
  const testing::BatchRun chart =
      Batch({"schedule", Path("JOB.EST"), "--chart", "-o", Path("B.DOC")});
  ASSERT_EQ(chart.status, 0) << chart.err;
  EXPECT_EQ(dir.Read("B.DOC"), dir.Read("CHART.DOC"));

  const std::string table = Batch({"schedule", Path("JOB.EST")}).out;
  // With neither --csv nor --chart the command prints a table for reading. The row starts with a
  // space because the heading itself is " Walls".
  EXPECT_NE(
      table.find("\n Walls                            1         0         0         1         1\n"),
      std::string::npos)
      << table;
}

}  // namespace
}  // namespace korva
