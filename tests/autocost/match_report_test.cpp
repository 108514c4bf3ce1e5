// The match report of a run: a line for each outcome, a tie across two databases, units that
// differ and a line without units; its view for the window; trade wording's plurals, its
// stop words and what it changes in a run.
#include "autocost/match_report.h"

#include <gtest/gtest.h>

#include "autocost/autocost_run.h"
#include "autocost/list_records.h"
#include "autocost/trade_wording.h"
#include "materials/dbase_formats.h"
#include "support/fake_system.h"
#include "support/sample_records.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

using testing::EstimateLine;
using testing::MaterialLine;

// Runs the costing over a small estimate and two material databases in a temporary directory, then
// checks the report that comes back, both as rows and as lines of text. The fixture's constructor
// writes the databases and the list naming them and fills the estimate; Run answers the boxes and
// calls RunAutoCost, and MatchReportLines turns the resulting rows into text. The estimate is
// costed in place, so a second run in one test starts from what the first one left there. The
// tests without the fixture take printing, unit comparison and the helpers of trade wording by
// themselves.
class MatchReportTest : public ::testing::Test {
 protected:
  MatchReportTest() {
    WriteDbase("MASONRY.DBE", {MaterialLine("B1", "face brick wall 102mm", "m2", 20, 1.5f, 15),
                               MaterialLine("B2", "Block wall", "m2", 12, 1, 15),
                               MaterialLine("B3", "treated timber batten", "m", 2, 0.1f, 15),
                               MaterialLine("B4", "Coping stone", "m", 30, 0.5f, 15)});
    WriteDbase("ROOFING.DBE", {MaterialLine("R1", "roof tiles concrete", "m2", 9, 0.5f, 16),
                               MaterialLine("R2", "treated timber batten", "m", 2.5f, 0.1f, 16)});
    const std::string home = dir.path().string() + "/";
    // The 3 counts the header record as well as the two entries. The order of the entries matters:
    // MASONRY.DBE is costed before ROOFING.DBE, and the tie on the batten in B3 and R2 depends on
    // which comes first.
    dir.Write("TRADES.LIS", EncodeHeader(MakeHeader("Trades", 3)) +
                                testing::ListEntryRecord(home, "MASONRY.DBE", "Walls") +
                                testing::ListEntryRecord(home, "ROOFING.DBE", "Roof"));
    SizeEstimateTable(estimate, 20);
    // Each line leads to one outcome, so its place and its blank fields matter. The leading space
    // makes " Walls" a heading, the zero quantity keeps "Gutters" from being costed, and the
    // figures already present in the roof tiles and the coping stone show what a run leaves alone.
    const EstimateItem lines[] = {
        EstimateLine(" Walls", 0, "", 0, 0, 0, 0),
        EstimateLine("build face brick wall in bond", 10, "", 0, 0, 0, 0),
        EstimateLine("block wall", 4, "M3 ", 0, 0, 0, 0),
        EstimateLine("", 0, "", 0, 0, 0, 0),
        EstimateLine("Gutters", 0, "m", 0, 0, 0, 0),
        EstimateLine("roof tiles concrete", 50, " m\xFD", 5, 0, 0, 0),
        EstimateLine("coping stone", 3, "m", 3, 1, 10, 0),
        EstimateLine("Pointing to paving joints", 2, "m", 0, 0, 0, 0),
        EstimateLine("sawn treated timber batten", 1, "", 0, 0, 0, 0),
    };
    // Estimate lines are numbered from 1, so lines[0] goes into items[1]. The report's rows count
    // from 0, which makes rows[k] the outcome of items[k + 1].
    for (std::size_t i = 0; i < std::size(lines); ++i) estimate.items[i + 1] = lines[i];
    estimate.job.estimateItemCount = static_cast<std::int16_t>(std::size(lines));
    estimate.estimateState = DocState::kUnchanged;
    SizeDbaseTable(dbase, 20);
  }
  void WriteDbase(const std::string& name, const std::vector<MaterialItem>& items) {
    dir.Write(name, SerializeDbase(DbaseDetails{}, items));
  }
  // Every listed database, rates kept, lines without a quantity left.
  AutoCostResult Run(const StopWords* trade = nullptr, bool replace = false) {
    selected = dir.File("TRADES.LIS");
    // The answers are taken in the order the run asks: whether to replace rates, whether to cost
    // zero quantities, then the closing box. Swapping the first two would change the outcome of
    // "Gutters" and of the lines that already have figures.
    ui.Answer(replace ? vbYes : vbNo).Answer(vbNo).Answer(vbOK);
    // The minimum is 3 words, yet "block wall" and "coping stone" are expected to match on 2,
    // because a description that agrees in full is exact and need not reach the minimum. The run
    // keeps a pointer to the list's name, so that name lives in the fixture.
    AutoCostRun run{kScopeAllListed, {1, estimate.job.estimateItemCount}, 3, &selected, {}};
    run.tradeWording = trade;
    CostProgress progress;
    auto result = RunAutoCost(ui, files, system, estimate, dbase, run, progress);
    EXPECT_TRUE(ui.Done());
    return result;
  }

  testing::TempDir dir;
  testing::ScriptedDialogs ui;
  testing::FakeSystem system;
  FileLayer files;
  EstimateDoc estimate;
  DbaseDoc dbase;
  std::string selected;
};

TEST_F(MatchReportTest, ALineForEachOutcomeWithTheItemThatStands) {
  const AutoCostResult result = Run();
  ASSERT_TRUE(result.reported);
  const auto& rows = result.report.rows;
  ASSERT_EQ(rows.size(), 9u);
  struct Expected {
    const char* outcome;
    const char* database;
    const char* code;
    int words;
    bool exact;
    bool unitsDiffer;
    int matches;
  };
  // With rates kept, a line without units or figures of its own is "priced" when an item fills it.
  // "block wall" already has units and the roof tiles have units and a cost, so these are partly
  // filled and the outcome names what was added; the coping stone has nothing left to fill and is
  // "kept".
  const Expected expected[] = {
      {"heading", "", "", 0, false, false, 0},
      {"priced", "MASONRY.DBE", "B1", 3, false, false, 1},  // no units of its own: no warning
      {"partly filled (cost, rate, hours)", "MASONRY.DBE", "B2", 2, true, true, 1},
      {"blank", "", "", 0, false, false, 0},
      {"zero quantity", "", "", 0, false, false, 0},
      {"partly filled (rate, hours)", "ROOFING.DBE", "R1", 3, true, false, 1},  // m2 is m²
      {"kept", "MASONRY.DBE", "B4", 2, true, false, 1},
      {"no match", "", "", 0, false, false, 0},
      // The same words in both books: the second fills nothing, so the first one's figures
      // stand; both are counted.
      {"priced", "MASONRY.DBE", "B3", 3, false, false, 2},
  };
  for (std::size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(k + 1);
    const MatchRow& row = rows[k];
    const Expected& e = expected[k];
    EXPECT_EQ(row.line, static_cast<int>(k + 1));
    EXPECT_EQ(OutcomeText(row), e.outcome);
    EXPECT_EQ(row.matched, *e.code != '\0');
    EXPECT_EQ(row.database, e.database);
    EXPECT_EQ(row.code, e.code);
    EXPECT_EQ(row.words, e.words);
    EXPECT_EQ(row.exact, e.exact);
    EXPECT_EQ(row.unitsDiffer, e.unitsDiffer);
    EXPECT_EQ(row.matches, e.matches);
  }
  // Before and after, as the run left them.
  EXPECT_EQ(rows[2].lineUnits, "M3");
  EXPECT_EQ(rows[2].itemUnits, "m2");
  EXPECT_EQ(rows[5].oldCost, 5);
  EXPECT_EQ(rows[5].newCost, 5);
  EXPECT_EQ(rows[5].oldRate, 0);
  EXPECT_EQ(rows[5].newRate, 16);
  EXPECT_EQ(rows[8].itemDescription, "treated timber batten");
  EXPECT_EQ(rows[8].newCost, 2);
  // Hours are the item's hours times the line's quantity, here 0.1 x 1.
  EXPECT_EQ(rows[8].newHours, 0.1f);
  EXPECT_FALSE(result.report.tradeWording);
}

TEST_F(MatchReportTest, TheViewCountsThePricedLinesAndPutsTheUnpricedFirst) {
  const auto lines = MatchReportLines(Run().report);
  ASSERT_GE(lines.size(), 5u);
  // Of the nine lines the heading and the blank one are left out, which gives 7. The 4 are the two
  // priced and the two partly filled lines; the kept coping stone is not among them.
  EXPECT_EQ(lines[0], "Lines priced 4 of 7, units differ on 1");
  EXPECT_EQ(lines[1], "Words matched: standard");
  EXPECT_EQ(lines[3], "    5 Gutters                        m     zero quantity");
  EXPECT_EQ(lines[4], "    8 Pointing to paving joints      m     no match");
  EXPECT_EQ(lines[5], "    2 build face brick wall in bond        priced");
  EXPECT_EQ(lines[6], "      MASONRY.DBE  B1  face brick wall 102mm  m2");
  EXPECT_EQ(lines[7], "      3 words, matches 1");
  EXPECT_EQ(lines[8], "      cost 0 -> 20  hours 0 -> 15  rate 0 -> 15");
  EXPECT_EQ(lines[11], "      exact, 2 words, matches 1, UNITS DIFFER");
  EXPECT_TRUE(lines.back().starts_with("    4 ")) << lines.back();
  EXPECT_TRUE(lines.back().ends_with(" blank")) << lines.back();
}

TEST_F(MatchReportTest, ReplacedRatesArePricedAndAMissingListLeavesNoReport) {
  const AutoCostResult result = Run(nullptr, true);
  EXPECT_EQ(OutcomeText(result.report.rows[6]), "priced");
  // The coping stone's own cost of 3 gives way to the 30 of B4, where the run that keeps rates
  // left it alone.
  EXPECT_EQ(result.report.rows[6].newCost, 30);
  // A tie across two books: the later book's item replaces the first one's.
  const MatchRow& tie = result.report.rows[8];
  EXPECT_EQ(tie.database, "ROOFING.DBE");
  EXPECT_EQ(tie.code, "R2");
  EXPECT_EQ(tie.oldCost, 0);
  EXPECT_EQ(tie.newCost, 2.5f);
  EXPECT_EQ(tie.matches, 2);
  // A run that ends before costing reports nothing.
  selected = dir.File("NONE.LIS");
  // The two questions are answered although the list does not exist; the last answer is for the
  // box that ends the run. A caller has to look at reported before it uses the rows.
  ui.Answer(vbYes).Answer(vbYes).Answer(vbOK);
  AutoCostRun run{kScopeAllListed, {1, 9}, 3, &selected, {}};
  CostProgress progress;
  EXPECT_FALSE(RunAutoCost(ui, files, system, estimate, dbase, run, progress).reported);
}

// Printed as the reports are: the heading line, the lines, the closing bar and a form feed;
// on a printer a full sheet pauses, and Cancel there ends the job.
TEST(PrintMatchReportTest, TheLinesBetweenTheHeadingAndTheBar) {
  testing::TempDir dir;
  testing::ScriptedDialogs ui;
  FileLayer files;
  PrintChannel channel;
  AppSettings settings;
  settings.printDate = 0;
  settings.separatorChar = '-';
  settings.linesPerPage = 0;
  dir.Write("OUT.DOC", "");
  ASSERT_EQ(channel.OpenFile(files, dir.File("OUT.DOC")), 0);
  PrintMatchReport({"Lines priced 1 of 2, units differ on 0", "    1 Brick"}, settings,
                   {channel, ui, std::chrono::system_clock::now()});
  EXPECT_FALSE(channel.isOpen());
  // With printDate 0 the heading line is 79 blanks, as wide as the closing bar. With linesPerPage
  // 0 no pause comes, so the scripted dialogs need no answer.
  EXPECT_EQ(dir.Read("OUT.DOC"), std::string(79, ' ') +
                                     "\r\nLines priced 1 of 2, units differ on 0\r\n    1 "
                                     "Brick\r\n" +
                                     std::string(79, '-') + "\r\n\f");

  settings.linesPerPage = 2;
  // Emptied first, so that the searches below cannot find text of the first job.
  dir.Write("OUT.DOC", "");
  // Opened as a port, the channel counts as a printer and pauses at a full sheet, while the bytes
  // still land in a file that can be read back.
  ASSERT_EQ(channel.OpenPort(dir.File("OUT.DOC")), 0);
  ui.Answer(vbCancel);
  PrintMatchReport({"a", "b", "c", "d"}, settings, {channel, ui, std::chrono::system_clock::now()});
  EXPECT_TRUE(ui.Done());
  EXPECT_FALSE(channel.isOpen());
  const std::string printed = dir.Read("OUT.DOC");
  EXPECT_NE(printed.find("c\r\n\f"), std::string::npos) << "the sheet ends after its lines";
  EXPECT_EQ(printed.find("d\r\n"), std::string::npos);
}

TEST(UnitsDifferTest, BlankNeverDiffersAndTheSquaredSignIsTheDigit) {
  // Units are compared without outer spaces and without regard to case, but as text: "nr" and "No"
  // differ although both may count pieces.
  const struct {
    const char* line;
    const char* item;
    bool differ;
  } cases[] = {{"m2", "m\xFD", false}, {" M2 ", "m2", false}, {"m2", "m3", true}, {"", "m3", false},
               {"m2", "  ", false},    {"nr", "No", true},    {"m", "m2", true}};
  for (const auto& c : cases) EXPECT_EQ(UnitsDiffer(c.line, c.item), c.differ) << c.line;
}

TEST(TradeWordingTest, PluralsFoldAlike) {
  // Singular and plural have to give the same text, so a singular must come through unchanged.
  // "es" goes after x, ss and sh ("boxes" to "box"), otherwise just the s ("tiles" to "tile"),
  // while "glass" and "bus" keep theirs.
  const struct {
    const char* word;
    const char* folded;
  } cases[] = {{"cable", "cable"},
               {"cables", "cable"},
               {"pipe", "pipe"},
               {"pipes", "pipe"},
               {"box", "box"},
               {"boxes", "box"},
               {"glass", "glass"},
               {"glasses", "glass"},
               {"brush", "brush"},
               {"brushes", "brush"},
               {"foundation", "foundation"},
               {"foundations", "foundation"},
               {"bus", "bus"},
               {"tiles", "tile"},
               {"joints", "joint"}};
  for (const auto& c : cases) EXPECT_EQ(FoldPlural(c.word), c.folded) << c.word;
}

TEST(TradeWordingTest, StopWordsOneALineInLowerCase) {
  // Spaces and tabs around a word go, an empty line adds no word, a bare line feed ends a line as
  // well, and the last word needs no line end.
  EXPECT_EQ(ParseStopWords("To\r\n  of \r\n\r\n\tON\nthe"), (StopWords{"to", "of", "on", "the"}));
  EXPECT_TRUE(ParseStopWords("").empty());
}

TEST_F(MatchReportTest, TradeWordingLeavesLittleWordsOutAndMeetsPlurals) {
  // At two words "to" makes "Pointing to paving joints" meet "Mastic pointing to frames";
  // trade wording leaves it out, and "joints" meets "joint".
  WriteDbase("MASONRY.DBE", {MaterialLine("M1", "Mastic pointing to frames", "m", 4, 0.2f, 15)});
  WriteDbase("ROOFING.DBE", {MaterialLine("R1", "paving joint", "m", 3, 0.2f, 15)});
  estimate.items[1] = EstimateLine("Pointing to paving joints", 2, "m", 0, 0, 0, 0);
  estimate.job.estimateItemCount = 1;
  const auto standard = [&] {
    selected = dir.File("TRADES.LIS");
    ui.Answer(vbYes).Answer(vbYes).Answer(vbOK);
    AutoCostRun run{kScopeAllListed, {1, 1}, 2, &selected, {}};
    CostProgress progress;
    return RunAutoCost(ui, files, system, estimate, dbase, run, progress);
  };
  AutoCostResult result = standard();
  // Standard wording: "pointing" and "to" price it; "joint" is not "joints".
  EXPECT_EQ(result.report.rows[0].matches, 1);
  EXPECT_EQ(result.report.rows[0].code, "M1");

  const StopWords stop{"to"};
  // The first run has priced this line, so it is set back to zero figures before the second one.
  estimate.items[1] = EstimateLine("Pointing to paving joints", 2, "m", 0, 0, 0, 0);
  selected = dir.File("TRADES.LIS");
  ui.Answer(vbYes).Answer(vbYes).Answer(vbOK);
  AutoCostRun run{kScopeAllListed, {1, 1}, 2, &selected, {}};
  run.tradeWording = &stop;
  CostProgress progress;
  result = RunAutoCost(ui, files, system, estimate, dbase, run, progress);
  EXPECT_TRUE(result.report.tradeWording);
  // With "to" left out, M1 shares just "pointing", one word short of the minimum of 2. R1 now
  // shares "paving" and "joint", so the same line moves from one database to the other.
  EXPECT_EQ(result.report.rows[0].code, "R1");
  EXPECT_EQ(result.report.rows[0].words, 2);
  EXPECT_EQ(result.report.rows[0].matches, 1);
  EXPECT_EQ(estimate.items[1].unitCost, 3);
}

}  // namespace
}  // namespace korva
