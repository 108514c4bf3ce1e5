// The commands on fixtures: the usage errors, help and version, missing and damaged files, the
// export's totals against the printed Quote Total, check's lines, import and conversion, and
// protected estimates.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <map>
#include <regex>
#include <thread>

#include "autocost/dbase_list.h"
#include "batch/batch_commands.h"
#include "batch/batch_support.h"
#include "batch_fixture.h"
#include "core/dialogs.h"
#include "estimate/csv_import.h"
#include "estimate/estimate_file.h"
#include "estimate/password.h"
#include "materials/dbase_formats.h"
#include "settings/settings_file.h"
#include "support/scripted_dialogs.h"

namespace korva {
namespace {

// Fields on short lines, as the older text format is told by a first line under 50 characters.
constexpr const char* kOlderTextEstimate =
    "a,b,c,d\r\nJob,Desc,Client,Rem,Date\r\n2,10,17.5,2\r\ne,f,g,h\r\n"
    "\" Walls\",0,,0,0,0,0\r\nBrick,2,m2,3,4,5,6\r\n";

class BatchTest : public ::testing::Test, protected testing::BatchFixture {
 protected:
  BatchTest() { WriteSampleEstimate("JOB.EST"); }
};

TEST_F(BatchTest, UsageErrorsAreOneLineAndStatusTwo) {
  const std::string job = Path("JOB.EST");
  const std::vector<std::vector<std::string>> cases = {
      {"bogus"},
      {"bogus", "--help"},
      {"report"},
      {"report", job, "--layout", "landscape"},
      {"report", job, "--no-such-option"},
      {"autocost", job, "--list", "A.LIS"},  // no -o
      {"autocost", job, "-o", Path("OUT.EST")},
      {"autocost", job, "--list", "A.LIS", "--dbase", "B.DBE", "-o", Path("OUT.EST")},
      {"autocost", job, "--list", "A.LIS", "--matching", "-o", Path("OUT.EST")},
      {"autocost", job, "--list", "A.LIS", "--min-words", "10", "-o", Path("OUT.EST")},
      {"autocost", job, "--list", "A.LIS", "--section", "0", "-o", Path("OUT.EST")},
      {"schedule", job, "--chart", "--csv"},
      {"export", job, "--view", "summary"},
      {"import-csv", Path("IN.CSV")},
      {"report", job, "-o", ""},  // an empty name is no standard output
      {"convert", job, "-o", ""},
      {"check"},
      {"/S", "report", job},
  };
  for (const auto& args : cases) {
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    const testing::BatchRun run = Batch(args);
    EXPECT_EQ(run.status, kBatchUsageError) << shown;
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_TRUE(run.err.starts_with("korva: ")) << shown << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << shown << run.err;
  }
  EXPECT_FALSE(Exists("OUT.EST"));
}

TEST_F(BatchTest, HelpAndVersionGoToStandardOutput) {
  struct Case {
    std::vector<std::string> args;
    std::string shows;
  };
  const Case cases[] = {
      {{"--help"}, "Usage: korva [OPTIONS] SUBCOMMAND"},
      {{"--version"}, "korva 98.8 (commit "},
      {{"report", "--help"}, "--layout"},
      {{"autocost", "--help"}, "--skip-zero-quantity"},
      {{"schedule", "--help"}, "--chart"},
      {{"export", "--help"}, "profit-loss"},
      {{"import-csv", "--help"}, "IN"},
      {{"convert", "--help"}, "current one"},
      {{"check", "--help"}, "damage"},
      {{"dbase", "--help"}, "--csv"},
  };
  for (const Case& c : cases) {
    const testing::BatchRun run = Batch(c.args);
    EXPECT_EQ(run.status, 0) << c.args[0];
    EXPECT_NE(run.out.find(c.shows), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
  }
  // Into a full device they fail, as a command's output does.
  outputFull = true;
  for (const Case& c : cases) {
    const testing::BatchRun run = Batch(c.args);
    EXPECT_EQ(run.status, kBatchDataError) << c.args[0];
    EXPECT_EQ(run.err, "korva: unable to write to standard output\n") << c.args[0];
  }
  EXPECT_EQ(Batch({"report", Path("JOB.EST")}).status, kBatchDataError);
}

// Options in any order, "--" before a name, "-o -" and no -o alike to standard output.
// Without KORVA_HOME, the settings come from the home of the rule ($XDG_DATA_HOME/korva here),
// never from the program's own folder, which earlier versions made the home.
TEST_F(BatchTest, TheSettingsComeFromTheHomeOfTheRule) {
  WriteSampleEstimate("JOB.EST");
  const auto settingsOf = [](std::string_view company) {
    AppSettings settings;
    settings.companyName = company;
    settings.printCompanyName = 1;
    return SettingsFileText(settings);
  };
  std::filesystem::create_directories(dir.path() / "xdg" / "korva");
  std::filesystem::create_directories(dir.path() / "bin");
  dir.Write("xdg/korva/KORVA.INI", settingsOf("Home Builders"));
  dir.Write("bin/KORVA.INI", settingsOf("Old Folder Ltd"));
  system.env.erase("KORVA_HOME");
  system.env["XDG_DATA_HOME"] = Path("xdg");
  system.executablePath = Path("bin/korva");
  const testing::BatchRun run = Batch({"report", Path("JOB.EST"), "--no-date"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Home Builders"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Old Folder"), std::string::npos) << run.out;
}

// Trade wording in a home that only commands have used, which the program has not given its
// delivered files: the delivered STOPWORD.TXT is used; the home's own copy when it has one.
TEST_F(BatchTest, TradeWordingTakesTheDeliveredStopWordsWhenTheHomeHasNone) {
  WriteEstimate("JOB.EST",
                {testing::EstimateLine("Pointing to paving joints", 5, "m", 0, 0, 0, 0)});
  DbaseDetails details;
  dir.Write("FIN.DBE",
            SerializeDbase(details, std::vector{testing::MaterialLine(
                                        "F1", "Mastic pointing to frames", "m", 4, 0, 0)}));
  std::filesystem::create_directories(dir.path() / "bin" / "data");
  dir.Write("bin/data/STOPWORD.TXT", "to\r\nof\r\n");
  system.executablePath = Path("bin/korva");
  const auto outcome = [&] {
    const testing::BatchRun run =
        Batch({"autocost", Path("JOB.EST"), "--dbase", Path("FIN.DBE"), "--min-words", "2",
               "--trade-wording", "-o", Path("OUT.EST"), "--report", "-"});
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out.find("no match") != std::string::npos ? "no match" : "priced";
  };
  EXPECT_STREQ(outcome(), "no match") << "\"to\" left out: one word in common";
  dir.Write("STOPWORD.TXT", "of\r\n");
  EXPECT_STREQ(outcome(), "priced") << "the home's own list, without \"to\"";
}

TEST_F(BatchTest, TheUsualConventionsOfACommandLine) {
  const std::string expected =
      Batch({"report", Path("JOB.EST"), "--layout", "summary", "--no-date"}).out;
  ASSERT_NE(expected, "");
  const std::vector<std::vector<std::string>> same = {
      {"report", "--no-date", "--layout", "summary", "-o", "-", Path("JOB.EST")},
      {"report", "--layout=summary", "--no-date", "--", Path("JOB.EST")},
  };
  for (const auto& args : same) EXPECT_EQ(Batch(args).out, expected) << args[1];
  ASSERT_EQ(
      Batch({"report", "-o", Path("R.DOC"), Path("JOB.EST"), "--no-date", "--layout", "summary"})
          .status,
      0);
  EXPECT_EQ(dir.Read("R.DOC"), expected);
}

// A pipe (or a device) named as the output takes the bytes; it is never replaced by a file.
TEST_F(BatchTest, AnOutputThatIsAPipeIsWrittenNotReplaced) {
  const std::string expected =
      Batch({"report", Path("JOB.EST"), "--layout", "summary", "--no-date"}).out;
  ASSERT_LT(expected.size(), 4096u) << "the pipe holds it all without a reader waiting";
  ASSERT_EQ(::mkfifo(Path("PIPE").c_str(), 0600), 0);
  // Both ends open before the command runs: it never waits to open the pipe, and the read
  // below sees the end once the command and `held` have closed, whatever the command did.
  const int readEnd = ::open(Path("PIPE").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(readEnd, 0);
  const int held = ::open(Path("PIPE").c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(held, 0);
  const testing::BatchRun run =
      Batch({"report", Path("JOB.EST"), "--layout", "summary", "--no-date", "-o", Path("PIPE")});
  ::close(held);
  ::fcntl(readEnd, F_SETFL, 0);
  std::string got;
  char buffer[512];
  for (ssize_t n; (n = ::read(readEnd, buffer, sizeof buffer)) > 0;)
    got.append(buffer, static_cast<std::size_t>(n));
  ::close(readEnd);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(std::filesystem::is_fifo(Path("PIPE")));
}

// An output that is one of the command's inputs would destroy it: it is refused before
// anything is written, whichever option names the input and by whatever name of the file.
TEST_F(BatchTest, AnOutputThatIsOneOfTheInputsIsRefused) {
  DbaseDetails details;
  dir.Write("MASONRY.DBE", SerializeDbase(details, std::vector{testing::MaterialLine(
                                                       "B1", "Brick wall", "m2", 20, 1.5f, 15)}));
  DbaseListEntry entry;
  entry.dbasePath = dir.path().string() + "/";
  entry.dbaseFile = "MASONRY.DBE";
  dir.Write("TRADES.LIS", EncodeHeader(MakeHeader("Trades", 2)) + EncodeEntry(entry));
  dir.Write("IN.CSV", "Brick,2,m2,3,4,5,6\r\n");
  dir.Write("PASSWORD", "secret\n");
  ASSERT_EQ(::link(Path("JOB.EST").c_str(), Path("LINKED.EST").c_str()), 0);
  const std::string job = Path("JOB.EST");
  const std::string db = Path("MASONRY.DBE");
  const std::string list = Path("TRADES.LIS");
  const std::string password = Path("PASSWORD");
  const std::string otherName = (dir.path() / "." / "JOB.EST").string();
  const std::vector<std::vector<std::string>> cases = {
      {"report", job, "-o", job},
      {"report", job, "-o", otherName},
      {"export", job, "--output", Path("LINKED.EST")},  // a hard link: the same inode
      {"schedule", job, "--csv", "-o", job},
      {"report", job, "--password-file", password, "-o", password},
      {"convert", job, "--password-file", password, "-o", password},
      {"dbase", db, "--csv", "-o", db},
      {"import-csv", Path("IN.CSV"), "-o", Path("IN.CSV")},
      {"autocost", job, "--dbase", db, "-o", job},
      {"autocost", job, "--dbase", db, "-o", db},
      {"autocost", job, "--list", list, "-o", list},
      {"autocost", job, "--list", list, "-o", db},  // a database the list names
  };
  const auto snapshot = [this] {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      files[e.path().filename().string()] = dir.Read(e.path().filename().string());
    return files;
  };
  const auto before = snapshot();
  for (const auto& args : cases) {
    const std::string out = args.back();
    const testing::BatchRun run = Batch(args);
    EXPECT_EQ(run.status, kBatchUsageError) << args[0] << " -o " << out << ": " << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(out), std::string::npos) << run.err;
    EXPECT_EQ(snapshot(), before) << args[0] << " -o " << out;
  }
  // Rewriting a file in the current format is what a conversion is for.
  const testing::BatchRun convert = Batch({"convert", job, "-o", job});
  EXPECT_EQ(convert.status, 0) << convert.err;
  EXPECT_EQ(dir.Read("JOB.EST"), before.at("JOB.EST"));
}

// A name of a standard stream is written through it, as "-" is: the file that the stream
// may stand for (a log opened for appending) is never replaced.
TEST_F(BatchTest, ANameOfAStandardStreamIsWrittenThroughIt) {
  const std::vector<std::string> report{"report", Path("JOB.EST"), "--layout", "summary",
                                        "--no-date"};
  const std::string expected = Batch(report).out;
  ASSERT_NE(expected, "");
  const auto to = [&](const std::string& out) {
    auto args = report;
    args.insert(args.end(), {"-o", out});
    return Batch(args);
  };
  for (const std::string out : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", "/dev//./stdout"}) {
    const testing::BatchRun run = to(out);
    EXPECT_EQ(run.status, 0) << out << ": " << run.err;
    EXPECT_EQ(run.out, expected) << out;
  }
  for (const std::string out : {"/dev/stderr", "/dev/fd/2", "/proc/self/fd/2"}) {
    const testing::BatchRun run = to(out);
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(run.out, "") << out;
    EXPECT_EQ(run.err, expected) << out;
  }
}

// A symbolic link is followed; one that leads nowhere is refused, as cp refuses it, instead
// of being replaced by a file.
TEST_F(BatchTest, AnOutputThroughALinkToNothingIsRefused) {
  ASSERT_EQ(::symlink(Path("GONE.DOC").c_str(), Path("LINK.DOC").c_str()), 0);
  const testing::BatchRun run = Batch({"report", Path("JOB.EST"), "-o", Path("LINK.DOC")});
  EXPECT_EQ(run.status, kBatchDataError);
  EXPECT_NE(run.err.find("dangling symbolic link " + Path("LINK.DOC")), std::string::npos)
      << run.err;
  EXPECT_TRUE(std::filesystem::is_symlink(Path("LINK.DOC")));
  EXPECT_FALSE(Exists("GONE.DOC"));
}

// A description holding control codes: a terminal shows their glyphs, as --utf8 writes
// them, and is never told to retitle or clear itself; a file keeps the bytes.
TEST_F(BatchTest, ATerminalGetsTheGlyphsOfPrintedTextNeverItsControlCodes) {
  const std::string hostile = "\x1b]2;owned\x07\x1b[2J";
  WriteEstimate("ESC.EST", {testing::EstimateLine(" Walls" + hostile, 0, "", 0, 0, 0, 0),
                            testing::EstimateLine("brick" + hostile, 2, "m2", 5, 1, 15, 0)});
  DbaseDetails details;
  dir.Write("ESC.DBE", SerializeDbase(details, std::vector{testing::MaterialLine(
                                                   "B1", hostile, "m2", 20, 1.5f, 15)}));
  const std::vector<std::vector<std::string>> cases = {
      {"report", Path("ESC.EST"), "--no-date"},
      {"report", Path("ESC.EST"), "--layout", "sections", "--no-date"},
      {"schedule", Path("ESC.EST")},
      {"schedule", Path("ESC.EST"), "--chart"},
      {"schedule", Path("ESC.EST"), "--csv"},
      {"dbase", Path("ESC.DBE")},
  };
  for (const auto& args : cases) {
    outIsTerminal = false;
    const testing::BatchRun bytes = Batch(args);
    ASSERT_EQ(bytes.status, 0) << args[0] << ": " << bytes.err;
    ASSERT_NE(bytes.out.find("\x1b]2;owned"), std::string::npos) << args[0];
    outIsTerminal = true;
    const testing::BatchRun shown = Batch(args);
    EXPECT_EQ(shown.out, ReportTextToUtf8(bytes.out)) << args[0];
    EXPECT_EQ(shown.out.find('\x1b'), std::string::npos) << args[0];
    EXPECT_NE(shown.out.find("\u2190]2;owned\u2022"), std::string::npos) << args[0];
  }
}

// A terminal named as the output (/dev/tty, a pseudo-terminal) is told as one.
TEST_F(BatchTest, ATerminalNamedAsTheOutputGetsTheGlyphs) {
  WriteEstimate("ESC.EST", {testing::EstimateLine(" Walls\x1b[2J", 0, "", 0, 0, 0, 0)});
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string terminal = ::ptsname(master);
  const testing::BatchRun run = Batch({"schedule", Path("ESC.EST"), "-o", terminal});
  EXPECT_EQ(run.status, 0) << run.err;
  ::fcntl(master, F_SETFL, O_NONBLOCK);
  std::string got;
  char buffer[512];
  for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
    got.append(buffer, static_cast<std::size_t>(n));
  ::close(master);
  EXPECT_NE(got.find("Walls\u2190[2J"), std::string::npos) << got;
  EXPECT_EQ(got.find('\x1b'), std::string::npos) << got;
}

// More items than the table holds: a conversion would lose the rest, so it is refused as an
// estimate's is; a listing shows the first ones, and says so.
TEST_F(BatchTest, ADatabaseLongerThanTheTableIsNeverWrittenShort) {
  dbaseItemLimit = 3;  // two items of the four
  DbaseDetails details;
  std::vector<MaterialItem> items;
  // Told apart by descriptions with a space, which the temporary folder's name in the
  // listing's heading never holds.
  for (const char* description : {"Brick one", "Brick two", "Brick three", "Brick four"})
    items.push_back(testing::MaterialLine("B1", description, "m2", 20, 1.5f, 15));
  dir.Write("LONG.DBE", SerializeDbase(details, items));
  const std::string original = dir.Read("LONG.DBE");
  for (const std::string& out : {Path("OUT.DBE"), Path("LONG.DBE")}) {
    const testing::BatchRun run = Batch({"convert", Path("LONG.DBE"), "-o", out});
    EXPECT_EQ(run.status, kBatchDataError) << out;
    EXPECT_EQ(run.err,
              "korva: Warning ! not enough memory to load all of file, saving this file will "
              "result in data being lost.\n");
  }
  EXPECT_FALSE(Exists("OUT.DBE"));
  EXPECT_EQ(dir.Read("LONG.DBE"), original);
  for (const bool csv : {false, true}) {
    std::vector<std::string> args{"dbase", Path("LONG.DBE")};
    if (csv) args.push_back("--csv");
    const testing::BatchRun run = Batch(args);
    EXPECT_EQ(run.status, 0) << csv;
    EXPECT_EQ(run.err, "korva: warning: " + Path("LONG.DBE") +
                           " holds more items than the program can hold: only the first 2 are "
                           "listed\n");
    EXPECT_NE(run.out.find("Brick two"), std::string::npos);
    EXPECT_EQ(run.out.find("Brick three"), std::string::npos);
  }
}

// The window imports as many lines as an estimate holds and says nothing of the rest; the
// command refuses such a file unless --cut asks for the first lines.
TEST_F(BatchTest, ACsvFileLongerThanAnEstimateIsRefusedUnlessCut) {
  estimateItemLimit = 4;  // three lines
  std::string csv;
  for (int i = 1; i <= 5; ++i) csv += "Brick " + std::to_string(i) + ",2,m2,3,4,5,6\r\n";
  dir.Write("LONG.CSV", csv);
  const testing::BatchRun refused = Batch({"import-csv", Path("LONG.CSV"), "-o", Path("A.EST")});
  EXPECT_EQ(refused.status, kBatchDataError);
  EXPECT_EQ(refused.err, "korva: " + Path("LONG.CSV") +
                             " holds 5 lines, more than the 3 an estimate holds: nothing written "
                             "(--cut writes the first 3)\n");
  EXPECT_FALSE(Exists("A.EST"));
  const testing::BatchRun cut =
      Batch({"import-csv", Path("LONG.CSV"), "--cut", "-o", Path("A.EST")});
  EXPECT_EQ(cut.status, 0) << cut.err;
  EXPECT_NE(cut.err.find("warning: " + Path("LONG.CSV") + " holds 5 lines"), std::string::npos)
      << cut.err;
  EXPECT_EQ(Batch({"check", Path("A.EST")}).out,
            Path("A.EST") + ": estimate, current format, 3 lines\n");
  // As many lines as it holds: no word.
  dir.Write("FULL.CSV", csv.substr(0, csv.find("Brick 4")));
  const testing::BatchRun full = Batch({"import-csv", Path("FULL.CSV"), "-o", Path("B.EST")});
  EXPECT_EQ(full.status, 0);
  EXPECT_EQ(full.err, "");
}

// A file beyond the largest the program reads is told as too large for what it should be,
// not as a lack of memory.
TEST_F(BatchTest, AFileTooLargeToReadIsToldForWhatItWouldBe) {
  const std::size_t limit = dir.Read("JOB.EST").size();
  files.SetMaxReadBytes(limit);
  const std::string pad(limit, ' ');
  dir.Write("BIG.EST", dir.Read("JOB.EST") + pad);
  dir.Write("BIG.DBE", pad + pad);
  dir.Write("BIG.LIS", pad + pad);
  dir.Write("BIG.CSV", pad + pad);
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"report", Path("BIG.EST")}, Path("BIG.EST") + " is too large to be an estimate"},
      {{"dbase", Path("BIG.DBE")}, Path("BIG.DBE") + " is too large to be a materials database"},
      {{"autocost", Path("JOB.EST"), "--list", Path("BIG.LIS"), "-o", Path("OUT.EST")},
       Path("BIG.LIS") + " is too large to be a database list"},
      {{"import-csv", Path("BIG.CSV"), "-o", Path("OUT.EST")},
       Path("BIG.CSV") + " is too large to be a file to import"},
  };
  for (const Case& c : cases) {
    const testing::BatchRun run = Batch(c.args);
    EXPECT_EQ(run.status, kBatchDataError) << c.says;
    EXPECT_TRUE(run.err.starts_with("korva: " + c.says)) << run.err;
  }
  const testing::BatchRun check = Batch({"check", Path("BIG.EST"), Path("BIG.LIS")});
  EXPECT_EQ(check.status, kBatchDataError);
  EXPECT_NE(check.out.find(Path("BIG.EST") + ": too large to be an estimate"), std::string::npos)
      << check.out;
  EXPECT_NE(check.out.find(Path("BIG.LIS") + ": too large to be a database list"),
            std::string::npos);
  EXPECT_FALSE(Exists("OUT.EST"));
}

// Where the window shows an error box and goes on to print what it has, the command fails
// with the box's text and writes nothing: a stub with status 0 would pass for a report.
TEST_F(BatchTest, WhereTheWindowShowsAnErrorBoxTheCommandWritesNothing) {
  WriteEstimate("FLAT.EST", {testing::EstimateLine("Brick", 2, "m2", 3, 4, 5, 6)});
  WriteEstimate("HUGE.EST", {testing::EstimateLine(" Walls", 0, "", 0, 0, 0, 0),
                             testing::EstimateLine("Brick", 3e38f, "m2", 3e38f, 0, 0, 0),
                             testing::EstimateLine("Sand", 3e38f, "t", 3e38f, 0, 0, 0)});
  dir.Write("OLD.OUT", "kept");
  const std::string noHeadings =
      "No Section Headings found in Estimate, this option requires at least one Heading, add a "
      "Heading to the Estimate";
  struct Case {
    std::vector<std::string> args;
    std::string box;
  };
  const Case cases[] = {
      {{"report", Path("FLAT.EST"), "--layout", "sections"}, noHeadings},
      {{"schedule", Path("FLAT.EST")}, noHeadings},
      {{"report", Path("HUGE.EST"), "--layout", "summary"}, "Error calculating Summary !"},
  };
  for (const Case& c : cases) {
    auto args = c.args;
    args.insert(args.end(), {"-o", Path("OLD.OUT")});
    const testing::BatchRun run = Batch(args);
    EXPECT_EQ(run.status, kBatchDataError) << c.box;
    EXPECT_EQ(run.err, "korva: " + c.box + "\n");
    EXPECT_EQ(dir.Read("OLD.OUT"), "kept") << c.box;
  }
}

TEST_F(BatchTest, AMissingOrDamagedFileIsStatusOneAndWritesNothing) {
  dir.Write("BAD.EST", std::string(200, 'x') + "\r\n");
  dir.Write("OLD.OUT", "kept");
  for (const std::string name : {"NONE.EST", "BAD.EST"}) {
    const std::string file = Path(name);
    const std::vector<std::vector<std::string>> cases = {
        {"report", file, "-o", Path("OLD.OUT")},
        {"schedule", file, "--csv", "-o", Path("OLD.OUT")},
        {"export", file, "-o", Path("OLD.OUT")},
        {"convert", file, "-o", Path("OLD.OUT")},
        {"autocost", file, "--dbase", Path("NONE.DBE"), "-o", Path("OLD.OUT")},
        {"import-csv", Path("NONE.CSV"), "-o", Path("OLD.OUT")},
    };
    for (const auto& args : cases) {
      const testing::BatchRun run = Batch(args);
      EXPECT_EQ(run.status, kBatchDataError) << args[0] << " " << name;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      EXPECT_EQ(dir.Read("OLD.OUT"), "kept") << args[0];
    }
  }
  EXPECT_NE(Batch({"report", Path("NONE.EST")}).err.find("File not found"), std::string::npos);
  EXPECT_NE(Batch({"report", Path("BAD.EST")}).err.find("File is damaged"), std::string::npos);
}

// An estimate longer than the tables the free memory allows would lose its last lines: the
// window warns before it loads the rest, a command refuses it whole.
TEST_F(BatchTest, AnEstimateCutForMemoryIsRefusedNotWrittenShort) {
  estimateItemLimit = 6;  // five lines of the eight
  const testing::BatchRun run = Batch({"convert", Path("JOB.EST"), "-o", Path("OUT.EST")});
  EXPECT_EQ(run.status, kBatchDataError);
  EXPECT_NE(run.err.find("not enough memory to load all of file"), std::string::npos) << run.err;
  EXPECT_FALSE(Exists("OUT.EST"));
  const testing::BatchRun check = Batch({"check", Path("JOB.EST")});
  EXPECT_EQ(check.status, kBatchDataError);
  EXPECT_NE(check.out.find("more lines than the program can hold"), std::string::npos);
}

// Every file step of a command failed in turn: the command either ends well with the whole
// result, or with status 1, one line, the old output as it was and nothing left beside it.
TEST_F(BatchTest, AFailedFileStepLeavesTheOldOutputWhole) {
  ASSERT_EQ(Batch({"convert", Path("JOB.EST"), "-o", Path("GOOD.EST")}).status, 0);
  const std::string good = dir.Read("GOOD.EST");
  const auto entries = [this] {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  for (int op = 0; op < kFileOpCount; ++op) {
    const auto kind = static_cast<FileOp>(op);
    if (kind == FileOp::ShortWrite || kind == FileOp::Interrupt) continue;  // no errors
    dir.Write("OUT.EST", "kept");
    files.ResetCounts();
    ASSERT_EQ(Batch({"convert", Path("JOB.EST"), "-o", Path("OUT.EST")}).status, 0);
    const int steps = files.Calls(kind);
    const auto before = entries();
    for (int nth = 1; nth <= steps; ++nth) {
      dir.Write("OUT.EST", "kept");
      files.FailNth(kind, nth, EIO);
      const testing::BatchRun run = Batch({"convert", Path("JOB.EST"), "-o", Path("OUT.EST")});
      files.ClearFaults();
      const std::string out = dir.Read("OUT.EST");
      if (run.status == 0) {
        EXPECT_EQ(out, good) << op << " " << nth;
      } else {
        EXPECT_EQ(run.status, kBatchDataError) << op << " " << nth;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(out, "kept") << op << " " << nth;
      }
      EXPECT_EQ(entries(), before) << op << " " << nth;
    }
  }
}

// The last row's quote is the reports' Quote Total to the cent, whichever view is exported;
// the estimate holds fractions and a negative quantity, where the rows' own quotes (as the
// view shows them) do not add up to it.
TEST_F(BatchTest, TheExportedQuoteTotalIsThePrintedQuoteTotal) {
  const testing::BatchRun report =
      Batch({"report", Path("JOB.EST"), "--layout", "profit-loss", "--no-date"});
  ASSERT_EQ(report.status, 0) << report.err;
  std::smatch printed;
  ASSERT_TRUE(std::regex_search(report.out, printed, std::regex(R"(\s(-?\d+)  Quote Total)")));
  for (const std::string& view : ExportViewNames()) {
    if (view == "tender") continue;
    const testing::BatchRun run = Batch({"export", Path("JOB.EST"), "--view", view});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string last = run.out.substr(run.out.rfind("\r\n", run.out.size() - 3) + 2);
    ASSERT_TRUE(last.starts_with("Total,")) << last;
    const double quote = std::stod(last.substr(6));
    EXPECT_EQ(std::llround(quote), std::stoll(printed[1])) << view;
  }
  // Profit and loss: the actual cost and the profit of the report's closing lines too.
  const testing::BatchRun pl = Batch({"export", Path("JOB.EST"), "--view", "profit-loss"});
  EXPECT_TRUE(pl.out.ends_with("Total,126.39,,,,170.00,-43.61\r\n")) << pl.out;
  EXPECT_NE(report.out.find("      126  Quote Total"), std::string::npos) << report.out;
  EXPECT_NE(report.out.find("      170  Actual Cost"), std::string::npos);
  EXPECT_NE(report.out.find("      -44  Profit"), std::string::npos);
}

TEST_F(BatchTest, TheExportIsQuotedAsSpreadsheetsReadIt) {
  const testing::BatchRun run = Batch({"export", Path("JOB.EST")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find("Walls,")),
            "Section,Quote,Item Description,Quantity,Units,Cost 1 Unit,Total Hours,Cost Hour\r\n");
  EXPECT_NE(run.out.find("Walls,28.08,\"Coping, \"\"stone\"\"\",4,m,2.49,1,15\r\n"),
            std::string::npos)
      << run.out;
  // As the view shows it: no quote for a negative quantity, which the total still counts.
  EXPECT_NE(run.out.find("Walls,0.00,Credit for old bricks,-3,nr,1.15,0,0\r\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Roofing,0.00,Gutters,0,m,0,0,0\r\nTotal,126.39,,,,,,\r\n"),
            std::string::npos);
}

TEST_F(BatchTest, CheckTellsEachFileAndFailsOnAnyDamage) {
  dir.Write("BAD.DBE", std::string(100, 'y'));
  dir.Write("X.TXT", "notes");
  dir.Write("atypes.ini", "12.5,40,0,0\r\n");
  dir.Write("KORVA.INI", " 96.8 \r\n");
  dir.Write("OLD.EST", kOlderTextEstimate);
  testing::BatchRun run = Batch({"check", Path("JOB.EST"), Path("OLD.EST")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Path("JOB.EST") + ": estimate, current format, 8 lines\n" + Path("OLD.EST") +
                         ": estimate, older text format, 2 lines\n");
  run = Batch({"check", Path("JOB.EST"), Path("BAD.DBE"), Path("NONE.LIS"), Path("X.TXT")});
  EXPECT_EQ(run.status, kBatchDataError);
  EXPECT_NE(run.out.find("BAD.DBE: damaged"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("NONE.LIS: unable to read: File not found"), std::string::npos);
  EXPECT_NE(run.out.find("X.TXT: unknown kind"), std::string::npos) << run.out;
  run = Batch({"check", Path("atypes.ini")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            Path("atypes.ini") +
                ": building-type rates, Domestic 12.5 Commercial 40 Industrial 0 Other 0\n");
  run = Batch({"check", Path("KORVA.INI")});
  EXPECT_EQ(run.status, kBatchDataError);
  EXPECT_NE(run.out.find("KORVA.INI: settings, out of date"), std::string::npos) << run.out;
}

// The files the window's import and its save would write, byte for byte; a line that is no
// number writes nothing.
TEST_F(BatchTest, ImportCsvWritesWhatTheWindowsImportSaves) {
  dir.Write("IN.CSV", "\" Walls\",0,,0,0,0,0\r\nBrick wall,10,m2,5.5,2,15,70\r\n");
  ASSERT_EQ(Batch({"import-csv", Path("IN.CSV"), "-o", Path("NEW.EST")}).status, 0);
  EstimateDoc doc;
  SizeEstimateTable(doc, 1001);
  ResetToEmptyEstimate(doc);
  testing::ScriptedDialogs ui;
  ImportCsvFile(ui, files, Path("IN.CSV"), doc);
  ui.Answer(vbYes).Answer(vbOK);  // overwrite the file of the import's name, then saved
  doc.estimateFileName = Path("WINDOW.EST");
  ASSERT_TRUE(SaveEstimate(ui, files, doc));
  EXPECT_EQ(dir.Read("NEW.EST"), dir.Read("WINDOW.EST"));

  dir.Write("BAD.CSV", "Brick wall,ten,m2,5.5,2,15,70\r\n");
  const testing::BatchRun bad = Batch({"import-csv", Path("BAD.CSV"), "-o", Path("B.EST")});
  EXPECT_EQ(bad.status, kBatchDataError);
  EXPECT_NE(bad.err.find("CSV Import Error"), std::string::npos);
  EXPECT_FALSE(Exists("B.EST"));
}

TEST_F(BatchTest, ConvertWritesAnOlderEstimateAsTheWindowSavesIt) {
  dir.Write("OLD.EST", kOlderTextEstimate);
  ASSERT_EQ(Batch({"convert", Path("OLD.EST"), "-o", Path("NEW.EST")}).status, 0);
  EstimateDoc doc;
  SizeEstimateTable(doc, 1001);
  testing::ScriptedDialogs ui;
  ASSERT_TRUE(LoadEstimate(ui, files, doc, Path("OLD.EST")));
  doc.estimateFileName = Path("WINDOW.EST");
  ui.Answer(vbOK);
  ASSERT_TRUE(SaveEstimate(ui, files, doc));
  EXPECT_EQ(dir.Read("NEW.EST"), dir.Read("WINDOW.EST"));
  EXPECT_TRUE(dir.Read("NEW.EST").starts_with("96.9"));
}

class ProtectedTest : public BatchTest {
 protected:
  ProtectedTest() {
    EstimateDoc doc;
    SizeEstimateTable(doc, 1001);
    testing::ScriptedDialogs ui;
    EXPECT_TRUE(LoadEstimate(ui, files, doc, Path("JOB.EST")));
    doc.job.password = "Secret";
    doc.estimateFileName = Path("LOCKED.EST");
    ui.Answer(vbOK);
    EXPECT_TRUE(SaveEstimate(ui, files, doc, [](std::string_view password) {
      return MakeVerifier(password, {8 * 1024, 1});
    }));
    dir.Write("RIGHT", "SECRET\n");
    dir.Write("WRONG", "secrets\n");
    dir.Write("OLD.OUT", "kept");
  }
};

TEST_F(ProtectedTest, TheRightPasswordOpensItFromAFileOrTheTerminal) {
  const testing::BatchRun plain = Batch({"export", Path("JOB.EST")});
  const testing::BatchRun fromFile =
      Batch({"export", Path("LOCKED.EST"), "--password-file", Path("RIGHT")});
  EXPECT_EQ(fromFile.status, 0) << fromFile.err;
  EXPECT_EQ(fromFile.out, plain.out);
  const testing::BatchRun typed = Batch({"export", Path("LOCKED.EST")}, " secret ");
  EXPECT_EQ(typed.status, 0) << typed.err;
  EXPECT_EQ(typed.out, plain.out);
  // A conversion keeps the protection: the new file opens with the same password only.
  ASSERT_EQ(Batch({"convert", Path("LOCKED.EST"), "-o", Path("NEW.EST"), "--password-file",
                   Path("RIGHT")})
                .status,
            0);
  EXPECT_EQ(Batch({"export", Path("NEW.EST"), "--password-file", Path("RIGHT")}).out, plain.out);
  EXPECT_EQ(Batch({"export", Path("NEW.EST"), "--password-file", Path("WRONG")}).status,
            kBatchDataError);
}

// A script need not write the password to disk: a pipe (a piped standard input, a process
// substitution, a FIFO) gives it too; a device is still refused.
TEST_F(ProtectedTest, ThePasswordComesFromAPipeButNeverFromADevice) {
  const std::string plain = Batch({"export", Path("JOB.EST")}).out;
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string piped = "secret\nand what follows\n";
  ASSERT_EQ(::write(ends[1], piped.data(), piped.size()), static_cast<ssize_t>(piped.size()));
  ::close(ends[1]);
  const testing::BatchRun fromPipe = Batch(
      {"export", Path("LOCKED.EST"), "--password-file", "/dev/fd/" + std::to_string(ends[0])});
  ::close(ends[0]);
  EXPECT_EQ(fromPipe.status, 0) << fromPipe.err;
  EXPECT_EQ(fromPipe.out, plain);

  ASSERT_EQ(::mkfifo(Path("FIFO").c_str(), 0600), 0);
  // The writer comes while the command waits for it, and gives up once the command is done.
  std::atomic<bool> done = false;
  std::thread writer([&] {
    while (!done) {
      const int fd = ::open(Path("FIFO").c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        (void)!::write(fd, "Secret\r\n", 8);
        ::close(fd);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  const testing::BatchRun fromFifo =
      Batch({"export", Path("LOCKED.EST"), "--password-file", Path("FIFO")});
  done = true;
  writer.join();
  EXPECT_EQ(fromFifo.status, 0) << fromFifo.err;
  EXPECT_EQ(fromFifo.out, plain);

  const testing::BatchRun device =
      Batch({"export", Path("LOCKED.EST"), "--password-file", "/dev/null"});
  EXPECT_EQ(device.status, kBatchDataError);
  EXPECT_NE(device.err.find("Bad file name"), std::string::npos) << device.err;
}

TEST_F(ProtectedTest, AWrongOrMissingPasswordIsAnErrorAndNoOutput) {
  struct Case {
    const char* what;
    std::vector<std::string> extra;
    std::optional<std::string> terminal;
    const char* says;
  };
  const Case cases[] = {
      {"wrong file", {"--password-file", Path("WRONG")}, std::nullopt, "Invalid Password !"},
      {"wrong typed", {}, "secrets", "Invalid Password !"},
      {"empty typed", {}, "", "Invalid Password !"},
      {"no terminal", {}, std::nullopt, "--password-file"},
      {"missing file", {"--password-file", Path("NONE")}, std::nullopt, "File not found"},
  };
  for (const Case& c : cases) {
    for (const std::string command : {"report", "export", "schedule", "convert"}) {
      std::vector<std::string> args{command, Path("LOCKED.EST"), "-o", Path("OLD.OUT")};
      args.insert(args.end(), c.extra.begin(), c.extra.end());
      const testing::BatchRun run = Batch(args, c.terminal);
      EXPECT_EQ(run.status, kBatchDataError) << c.what << " " << command;
      EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
      EXPECT_EQ(dir.Read("OLD.OUT"), "kept") << c.what << " " << command;
    }
  }
}

}  // namespace
}  // namespace korva
