// The diff command on fixtures: its text and spreadsheet rows, its totals against the printed
// Quote Total, its exit statuses, printed text on a terminal and a pipe, protected estimates.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <regex>

#include "batch/batch_commands.h"
#include "batch_fixture.h"
#include "estimate/estimate_file.h"
#include "estimate/password.h"
#include "support/scripted_dialogs.h"

namespace korva {
namespace {

using testing::BatchRun;
using testing::EstimateLine;

// Runs the diff command in process on two small estimates and checks its exit status and what
// reached each stream. OldLines gives eleven lines in three sections and NewLines edits a copy of
// them; DiffTest writes the pair as OLD.EST and NEW.EST before each test, and a test that needs
// another NEW.EST writes over it. Flags set on the fixture stay in force for the later runs of the
// same test, so the order of runs matters. ProtectedDiffTest adds copies of the pair saved under
// passwords.
std::vector<EstimateItem> OldLines() {
  return {EstimateLine(" Walls", 0, "", 0, 0, 0, 0),
          EstimateLine("Brick wall \x9c", 10, "m2", 5, 2, 15, 0),
          EstimateLine("Coping, \"stone\"", 4, "m", 2.5f, 1, 15, 0),
          EstimateLine("Damp course", 10, "m", 1.2f, 0.5f, 15, 0),
          EstimateLine("", 0, "", 0, 0, 0, 0),
          EstimateLine(" Roof", 0, "", 0, 0, 0, 0),
          EstimateLine("Tiles", 20, "m2", 3, 4, 15, 0),
          EstimateLine("Gutters", 6, "m", 4, 1, 15, 0),
          EstimateLine("", 0, "", 0, 0, 0, 0),
          EstimateLine(" Drains", 0, "", 0, 0, 0, 0),
          EstimateLine("Pipe", 12, "m", 8, 3, 15, 0)};
}

// One of each: a job field, a line added in the middle, a changed field, a line moved, a
// section removed.
std::vector<EstimateItem> NewLines() {
  // The steps use indexes from 0 and shift what follows, so their order matters: the coping is at
  // 2 before the insertion and at 3 after it, which puts the damp course at 4.
  std::vector<EstimateItem> lines = OldLines();
  lines[2].quantity = 5;
  lines.insert(lines.begin() + 2, EstimateLine("Wall ties", 50, "nr", 0.2f, 0, 0, 0));
  lines.resize(9);  // the drains gone
  // A copy, not a reference, since the erase moves the later items down over this place.
  const EstimateItem damp = lines[4];
  lines.erase(lines.begin() + 4);
  lines.insert(lines.begin() + 7, damp);  // into the roof, after the tiles
  return lines;
}

class DiffTest : public ::testing::Test, protected testing::BatchFixture {
 protected:
  DiffTest() {
    WriteEstimate("OLD.EST", OldLines());
    WriteEstimate("NEW.EST", NewLines());
  }
  // Hides the fixture's function of the same name, and with it that one's 12.5 % profit. Between
  // two calls only the client can differ in the job, so a diff shows no other job field.
  void WriteEstimate(const std::string& name, const std::vector<EstimateItem>& lines,
                     const char* client = "") {
    JobDetails job;
    job.jobTexts[0] = "J-19";
    job.jobTexts[2] = client;
    // A line costs quantity times unit cost plus the product of the fifth and sixth arguments, and
    // the 20 % goes on the sum. Brick wall: 10 x 5 + 2 x 15 = 80; with 25 for the coping and 19.5
    // for the damp course, Walls is 124.5 x 1.2 = 149.40.
    job.profitPercent = 20;
    job.estimateItemCount = static_cast<std::int16_t>(lines.size());
    dir.Write(name, SerializeEstimate(job, lines, ""));
  }
};

TEST_F(DiffTest, TellsEachDifferenceThenTheTotals) {
  WriteEstimate("NEW.EST", NewLines(), "Mrs Hale");
  const BatchRun run = Batch({"diff", Path("OLD.EST"), Path("NEW.EST")});
  EXPECT_EQ(run.status, kDiffDiffer) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "job Client: \"\" -> \"Mrs Hale\"\n"
            "+ 3  Wall ties  (50 nr at 0.20)\n"
            "~ 4  Coping, \"stone\"  Quantity 4 -> 5\n"
            "> 4 -> 8  Damp course\n"
            "- 9\n"
            "- 10   Drains\n"
            "- 11  Pipe\n"
            "\n"
            "quote total: 509.40 -> 355.20 (-154.20)\n"
            "section Walls: 149.40 -> 141.00 (-8.40)\n"
            "section Roof: 190.80 -> 214.20 (+23.40)\n"
            "section Drains: 169.20 -> - (-169.20)\n");
}

// The quote total is the one the reports print, to the cent.
TEST_F(DiffTest, TheQuoteTotalIsThePrintedQuoteTotal) {
  for (const std::string name : {"OLD.EST", "NEW.EST"}) {
    const BatchRun report = Batch({"report", Path(name), "--no-date"});
    std::smatch printed;
    ASSERT_TRUE(std::regex_search(report.out, printed, std::regex(R"((\d+)  Quote Total)")));
    // Compared with itself, an estimate has the same total on both sides, so the left one is
    // enough.
    const BatchRun diff = Batch({"diff", Path(name), Path(name)});
    std::smatch total;
    ASSERT_TRUE(std::regex_search(diff.out, total, std::regex(R"(quote total: (\d+)\.\d\d -> )")));
    // Both patterns capture whole units, 509 of 509.40 for the old estimate; the margin of 1
    // allows for rounding on one side and cutting off on the other.
    EXPECT_NEAR(std::stod(total[1]), std::stod(printed[1]), 1) << name;
  }
}

TEST_F(DiffTest, TheStatusSaysSameDifferentOrTrouble) {
  dir.Write("BAD.EST", std::string(200, 'x') + "\r\n");
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;  // on standard error
  };
  // Trouble covers failed loads and bad command lines alike. Swapping the files or asking for CSV
  // leaves the status at different.
  const Case cases[] = {
      {{Path("OLD.EST"), Path("OLD.EST")}, kDiffSame, ""},
      {{Path("OLD.EST"), Path("NEW.EST")}, kDiffDiffer, ""},
      {{Path("NEW.EST"), Path("OLD.EST"), "--csv"}, kDiffDiffer, ""},
      {{Path("NONE.EST"), Path("OLD.EST")}, kDiffTrouble, "NONE.EST Type - File not found"},
      {{Path("OLD.EST"), Path("NONE.EST")}, kDiffTrouble, "NONE.EST Type - File not found"},
      {{Path("OLD.EST"), Path("BAD.EST")},
       kDiffTrouble,
       "File is damaged or is not an Estimate file"},
      {{Path("OLD.EST")}, kDiffTrouble, "NEW is required"},
      {{Path("OLD.EST"), Path("NEW.EST"), "--password-file", "A", "--password-file", "B",
        "--password-file", "C"},
       kDiffTrouble,
       "--password-file is given once, or twice"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"diff"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const BatchRun run = Batch(args);
    EXPECT_EQ(run.status, c.status) << args[1] << " " << run.err;
    // An empty text stands for a run without complaint. The others must give one line of error and
    // no output, so that a script cannot take part of a comparison for a result.
    if (*c.says == 0) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      EXPECT_EQ(run.out, "");
    }
  }
  // Identical estimates print only their totals.
  EXPECT_EQ(Batch({"diff", Path("OLD.EST"), Path("OLD.EST")}).out.substr(0, 13), "quote total: ");
  // Standard output fails for the runs from here on, so this comes last. The estimates differ, but
  // the lost output outranks that in the status.
  outputFull = true;
  const BatchRun full = Batch({"diff", Path("OLD.EST"), Path("NEW.EST")});
  EXPECT_EQ(full.status, kDiffTrouble);
  EXPECT_EQ(full.err, "korva: unable to write to standard output\n");
}

// Every file step of both loads failed in turn: the whole comparison, or trouble in one line
// and nothing on standard output.
TEST_F(DiffTest, AFailedFileStepIsTroubleNeverAShortComparison) {
  const std::vector<std::string> args{"diff", Path("OLD.EST"), Path("NEW.EST")};
  const std::string whole = Batch(args).out;
  for (int op = 0; op < kFileOpCount; ++op) {
    const auto kind = static_cast<FileOp>(op);
    if (kind == FileOp::ShortWrite || kind == FileOp::Interrupt) continue;  // no errors
    // Counting from zero makes Calls give the steps of one sound run; then one run for each of
    // those steps fails just that step. A kind that does not occur gives 0 and no runs.
    files.ResetCounts();
    ASSERT_EQ(Batch(args).status, kDiffDiffer);
    const int steps = files.Calls(kind);
    for (int nth = 1; nth <= steps; ++nth) {
      files.FailNth(kind, nth, EIO);
      const BatchRun run = Batch(args);
      // Cleared at once, so that a fault that was not reached cannot strike in a later run.
      files.ClearFaults();
      // The command may get over a failed step, but then its text must be complete. A status of
      // same would fail in the other branch.
      if (run.status == kDiffDiffer) {
        EXPECT_EQ(run.out, whole) << op << " " << nth;
      } else {
        EXPECT_EQ(run.status, kDiffTrouble) << op << " " << nth;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "") << op << " " << nth;
      }
    }
  }
}

TEST_F(DiffTest, CsvRowsAreQuotedAsSpreadsheetsReadThem) {
  WriteEstimate("NEW.EST", NewLines(), "Hale, \"Mrs\"");
  const BatchRun run = Batch({"diff", Path("OLD.EST"), Path("NEW.EST"), "--csv"});
  EXPECT_EQ(run.status, kDiffDiffer) << run.err;
  // Each row has seven columns, empty where its kind has no value, and no totals follow. A comma
  // or a quote puts a field in quotes, with inner quotes doubled; the leading space of the Drains
  // heading needs none.
  EXPECT_EQ(run.out,
            "kind,old line,new line,description,field,old,new\r\n"
            "job,,,,Client,,\"Hale, \"\"Mrs\"\"\"\r\n"
            "added,,3,Wall ties,,,50 nr at 0.20\r\n"
            "changed,3,4,\"Coping, \"\"stone\"\"\",Quantity,4,5\r\n"
            "moved,4,8,Damp course,,,\r\n"
            "removed,9,,,,,\r\n"
            "removed,10,, Drains,,,\r\n"
            "removed,11,,Pipe,,,\r\n");
}

// Printed text as the other commands print it: code page 437 to a file or a pipe, UTF-8 to a
// terminal or with --utf8; the spreadsheet rows are UTF-8 everywhere.
TEST_F(DiffTest, ATerminalGetsGlyphsAPipeGetsTheBytes) {
  std::vector<EstimateItem> lines = OldLines();
  // The only difference, so its line opens the output and starts_with can check it.
  lines[1].unitCost = 6;
  WriteEstimate("NEW.EST", lines);
  // Byte 9C is the pound sign in code page 437; UTF-8 writes it as C2 A3.
  const std::string cp437 = "~ 2  Brick wall \x9c  Cost 1 Unit 5.00 -> 6.00\n";
  const std::string utf8 = "~ 2  Brick wall \xc2\xa3  Cost 1 Unit 5.00 -> 6.00\n";
  const std::vector<std::string> args{"diff", Path("OLD.EST"), Path("NEW.EST")};
  EXPECT_TRUE(Batch(args).out.starts_with(cp437));
  auto withUtf8 = args;
  withUtf8.push_back("--utf8");
  EXPECT_TRUE(Batch(withUtf8).out.starts_with(utf8));
  auto csv = args;
  csv.push_back("--csv");
  EXPECT_NE(Batch(csv).out.find("Brick wall \xc2\xa3"), std::string::npos);
  // The arguments of the first run again, without --utf8: the terminal alone changes the encoding.
  // The flag stays set, so the pipe runs come before it.
  outIsTerminal = true;
  EXPECT_TRUE(Batch(args).out.starts_with(utf8));
}

class ProtectedDiffTest : public DiffTest {
 protected:
  // The base class has already written the plain pair that Protect reads. The password files
  // differ in case from the passwords they open, so the tests also show that case does not count.
  ProtectedDiffTest() {
    Protect("OLD.EST", "Secret", "LOCKED.EST");
    Protect("NEW.EST", "Other", "LOCKED2.EST");
    Protect("OLD.EST", "Secret", "LOCKED3.EST");
    dir.Write("RIGHT", "SECRET\n");
    dir.Write("OTHER", "other\n");
  }
  // Loads an estimate and saves it under another name with a password, which leaves the source
  // unprotected for comparison.
  void Protect(const std::string& from, const std::string& password, const std::string& to) {
    EstimateDoc doc;
    SizeEstimateTable(doc, 1001);
    testing::ScriptedDialogs ui;
    EXPECT_TRUE(LoadEstimate(ui, files, doc, Path(from)));
    doc.job.password = password;
    doc.estimateFileName = Path(to);
    // Queued before the save, which runs with scripted answers instead of a user.
    ui.Answer(vbOK);
    EXPECT_TRUE(SaveEstimate(ui, files, doc, [](std::string_view text) {
      return MakeVerifier(text, {8 * 1024, 1});
    }));
  }
};

TEST_F(ProtectedDiffTest, EachProtectedEstimateAsksForItsPassword) {
  const std::string plain = Batch({"diff", Path("OLD.EST"), Path("NEW.EST")}).out;
  // Only the protection differs; the password itself is never shown.
  const BatchRun one =
      Batch({"diff", Path("LOCKED.EST"), Path("OLD.EST"), "--password-file", Path("RIGHT")});
  EXPECT_EQ(one.status, kDiffDiffer) << one.err;
  EXPECT_TRUE(one.out.starts_with("job Password: \"protected\" -> \"not protected\"\n\n"))
      << one.out;

  // One password file serves both, read once: a pipe gives its line only once.
  int ends[2];
  // The line waits in the pipe, and closing the write end lets the reader see the end of input
  // after it. A second read would find no password.
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_EQ(::write(ends[1], "secret\n", 7), 7);
  ::close(ends[1]);
  const BatchRun piped = Batch({"diff", Path("LOCKED.EST"), Path("LOCKED3.EST"), "--password-file",
                                "/dev/fd/" + std::to_string(ends[0])});
  ::close(ends[0]);
  EXPECT_EQ(piped.status, kDiffSame) << piped.err;

  const BatchRun two = Batch({"diff", Path("LOCKED.EST"), Path("LOCKED2.EST"), "--password-file",
                              Path("RIGHT"), "--password-file", Path("OTHER")});
  EXPECT_EQ(two.status, kDiffDiffer) << two.err;
  // The password files serve the estimates in order. The passwords differ, yet no password line
  // appears, since both sides are protected.
  EXPECT_EQ(two.out, plain);

  std::vector<std::string> prompts;
  std::ostringstream out;
  std::ostringstream err;
  // Answers by turn, the old estimate's password first. Batch gives one answer to each prompt, so
  // this run needs its own BatchIo.
  const auto ask = [&](std::string_view prompt) -> std::optional<std::string> {
    prompts.emplace_back(prompt);
    return prompts.size() == 1 ? "secret" : "OTHER";
  };
  BatchIo io{files, system, out, err, false, ask, estimateItemLimit, dbaseItemLimit, false};
  EXPECT_EQ(RunBatch({"diff", Path("LOCKED.EST"), Path("LOCKED2.EST")}, io), kDiffDiffer)
      << err.str();
  EXPECT_EQ(out.str(), plain);
  EXPECT_EQ(prompts, (std::vector<std::string>{"Password of " + Path("LOCKED.EST") + ": ",
                                               "Password of " + Path("LOCKED2.EST") + ": "}));

  struct Case {
    const char* what;
    std::vector<std::string> extra;
    std::optional<std::string> terminal;
    const char* says;
  };
  // "secrets" is one letter too long, so a match on the beginning is not enough. With no terminal
  // to ask at, the message must name the option to use.
  const Case wrong[] = {
      {"wrong file", {"--password-file", Path("OTHER")}, std::nullopt, "Invalid Password !"},
      {"wrong typed", {}, "secrets", "Invalid Password !"},
      {"no terminal", {}, std::nullopt, "--password-file"},
      {"missing file", {"--password-file", Path("NONE")}, std::nullopt, "File not found"},
  };
  for (const Case& c : wrong) {
    // The plain estimate comes first, so the trouble lies with the second; still nothing may be
    // printed.
    std::vector<std::string> args{"diff", Path("OLD.EST"), Path("LOCKED.EST")};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const BatchRun run = Batch(args, c.terminal);
    EXPECT_EQ(run.status, kDiffTrouble) << c.what;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.what;
  }
}

}  // namespace
}  // namespace korva
