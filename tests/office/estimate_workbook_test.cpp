// The workbook read back with openpyxl and recalculated by tests/office/xlsx_eval.py, as a
// spreadsheet program recalculates it on opening: its figures must be the program's to the
// penny, also after a quantity or the profit is changed in the workbook.
#include "office/estimate_workbook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "core/errors.h"
#include "core/numtext.h"
#include "estimate/estimate_formats.h"
#include "estimate/line_layout.h"
#include "estimate/section_list.h"
#include "estimate/summary.h"
#include "support/sample_records.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

// Each test builds an EstimateDoc, turns it into workbook bytes with Workbook, and lets
// Recalculate run them through the script, whose tab-separated output becomes a WorkbookRead.
// ExpectProgramFigures then works out the same amounts from the EstimateDoc with the program's own
// functions and compares them cell by cell, while ExpectCachedResultsRecalculated holds the
// results stored in the file against the recalculated ones. Cell addresses are written out, so the
// tests depend on the order and number of lines in Fixture. The fixed creation time lets two
// workbooks of one estimate be compared byte for byte.
const auto kCreated = std::chrono::system_clock::from_time_t(915148800);  // 1 January 1999

// One cell as the script reports it. For a formula, content is its text starting with "="; value
// and cached stay text, since a formula may give words as well as numbers.
struct CellRead {
  std::string content;
  std::string format;
  bool bold = false;
  std::string value;   // recalculated
  std::string cached;  // the result stored with the formula
};

struct WorkbookRead {
  std::map<std::string, CellRead> cells;  // by "Sheet!A1"
  std::map<std::string, std::string> names;
  std::vector<std::string> charts;
  // A missing cell is reported as a failure and gives NaN, so the test runs on and can report
  // further cells. The cell must hold a number, as std::stod throws on other text.
  double Number(const std::string& cell) const {
    const auto it = cells.find(cell);
    if (it == cells.end()) ADD_FAILURE() << cell << " is empty";
    return it == cells.end() ? NAN : std::stod(it->second.value);
  }
};

// Splits at tabs and keeps empty fields. std::getline yields nothing after a closing tab, so an
// empty last field is added by hand: "a\tb\t" gives "a", "b" and "". Without it a cell with no
// cached result would have six fields instead of seven and be passed over.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

// Recalculates `bytes` with the cells of `changes` ("Estimate!B3=7") typed in first.
WorkbookRead Recalculate(const std::string& bytes, const std::vector<std::string>& changes = {}) {
  testing::TempDir dir;
  dir.Write("book.xlsx", bytes);
  std::string command = "/usr/bin/python3 " KORVA_XLSX_EVAL " " + dir.File("book.xlsx");
  // The changes reach the shell unquoted, so each must be a single word without characters the
  // shell treats specially.
  for (const std::string& change : changes) command += " " + change;
  // Error output goes into the same file, so that a failing script's message appears in the
  // expectation below.
  command += " > " + dir.File("out.txt") + " 2>&1";
  const int status = std::system(command.c_str());
  const std::string out = dir.Read("out.txt");
  EXPECT_EQ(status, 0) << out;
  WorkbookRead read;
  std::stringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const auto f = Fields(line);
    if (f[0] == "cell" && f.size() == 7)
      read.cells[f[1]] = {f[2], f[3], f[4] == "1", f[5], f[6]};
    else if (f[0] == "name")
      read.names[f[1]] = f[2];
    else if (f[0] == "chart")
      read.charts.push_back(f[1] + " " + f[2] + " " + f[3] + " " + f[4]);
  }
  return read;
}

EstimateItem Line(std::string description, float q, std::string units, float c, float h = 0,
                  float r = 0, float actual = 0) {
  return testing::EstimateLine(description, q, units, c, h, r, actual);
}

// Items are numbered from 1: element 0 is an empty placeholder that estimateItemCount leaves out.
// With 18 lines the vector holds 19 elements and the count is 18.
EstimateDoc DocOf(const JobDetails& job, const std::vector<EstimateItem>& items) {
  EstimateDoc doc;
  doc.job = job;
  doc.items.assign(1, EstimateItem{});
  doc.items.insert(doc.items.end(), items.begin(), items.end());
  doc.job.estimateItemCount = static_cast<std::int16_t>(items.size());
  doc.estimateState = DocState::kUnchanged;
  return doc;
}

// Credits (a negative unit cost, a negative quantity), halves of a cent of both signs, a PC
// sums section and a provisional one.
EstimateDoc Fixture() {
  JobDetails job;
  job.jobTexts[0] = "FX/1";
  job.profitPercent = 12.5f;
  job.taxRate = 17.5f;
  job.numberOfMen = 2;
  // A description with one leading space opens a section and a blank one closes it. The half cents
  // come from 0.5 x 4.69 = 2.345 and 1.5 x -3.05 = -4.575. Adding, removing or moving a line
  // shifts the rows and item indexes that the tests below name.
  return DocOf(job, {
                        Line(" Preliminaries", 0, "", 0),
                        Line("Set up site", 1, "item", 45, 6, 7.5f, 52),
                        Line("Credit, bricks reused", 250, "nr", -0.35f),
                        Line("Returned skip", -2, "nr", 10, 1, 9),
                        Line("Half a cent up", 0.5f, "m", 4.69f, 1.5f, 8.33f, 2.5f),
                        Line("Credit, half a cent", 1.5f, "m", -3.05f),
                        Line("  ", 0, "", 0),
                        Line(" Groundworks", 0, "", 0),
                        Line("Excavate trench", 12.3f, "m3", 17.89f, 14.25f, 11.35f, 400),
                        Line("Concrete C20", 3.33f, "m3", 87.65f, 3.5f, 11.35f),
                        Line("  ", 0, "", 0),
                        Line(" PC Sums (client)", 0, "", 0),
                        Line("Kitchen units", 1, "item", 1200),
                        Line("Sanitaryware", 1, "item", 455.55f, 2, 12.25f),
                        Line("  ", 0, "", 0),
                        Line(" Provisional sums", 0, "", 0),
                        Line("Contingencies", 1, "item", 300),
                        Line("Credit, allowance", 1, "item", -45.67f, 0.5f, 9.99f),
                    });
}

EstimateDoc Sample() {
  std::ifstream in(KORVA_DATA_DIR "/HOUSEEXT.EST", std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  const auto data = ParseEstimateFile(bytes, 1000);
  EXPECT_TRUE(data.has_value());
  return DocOf(data->job, data->items);
}

std::string Workbook(const EstimateDoc& doc, std::string_view tax = "VAT") {
  FileLayer files;
  std::string bytes;
  EXPECT_EQ(EstimateWorkbook(files, doc, tax, kCreated, bytes), 0);
  // An xlsx file is a zip archive, and those start with "PK".
  EXPECT_EQ(bytes.substr(0, 2), "PK");
  return bytes;
}

// Skips the placeholder at element 0. The span only views doc.items, so the document must outlive
// it.
std::span<const EstimateItem> ItemsOf(const EstimateDoc& doc) {
  return std::span<const EstimateItem>(doc.items).subspan(1, doc.job.estimateItemCount);
}

// The rows of the Estimate sheet that hold costed lines (those totalled as a kind), in order.
std::vector<int> LineRows(const WorkbookRead& book) {
  std::vector<int> rows;
  const std::string column = "Estimate!L";
  for (const auto& [where, cell] : book.cells)
    if (where.starts_with(column) && where != column + "1")
      rows.push_back(std::stoi(where.substr(column.size())));
  // The map is ordered as text, which puts L11 before L3; sorting the numbers restores the sheet's
  // order, on which the pairing with the estimate's lines rests.
  std::sort(rows.begin(), rows.end());
  return rows;
}

// A figure as the summary shows it.
std::string Money2(double value) {
  return FormatField(value, "###,###,##0.00", 19);
}

// Every figure that must agree: each line's material, labour and quote, every amount of the
// summary as its lines show it, and the section list's figures.
void ExpectProgramFigures(const WorkbookRead& book, const EstimateDoc& doc) {
  const auto items = ItemsOf(doc);
  const Money pf = ComputeProfitFactor(doc.job.profitPercent);
  std::vector<const EstimateItem*> costed;
  for (const EstimateItem& item : items)
    if (KindOf(item) == LineKind::CostedItem) costed.push_back(&item);
  const auto rows = LineRows(book);
  // The rows and the costed lines are paired by position from here on, so their counts must agree
  // before either is indexed.
  ASSERT_EQ(rows.size(), costed.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const EstimateItem& item = *costed[i];
    const std::string r = std::to_string(rows[i]);
    SCOPED_TRACE("line " + std::string(item.description.view()));
    // Columns E and H are compared with totals rounded here to the penny. ItemQuote is taken as it
    // stands, to match the rounding already in column J's formula.
    EXPECT_EQ(Money::FromDouble(book.Number("Estimate!E" + r)), RoundMoney(MaterialTotal(item)));
    EXPECT_EQ(Money::FromDouble(book.Number("Estimate!H" + r)), RoundMoney(LabourTotal(item)));
    EXPECT_EQ(Money::FromDouble(book.Number("Estimate!J" + r)), ItemQuote(item, pf));
  }

  // The summary's lines, amount by amount: line, column of the amount, cell.
  const Summary summary = BuildSummary(doc.job, items, '-', "");
  ASSERT_TRUE(summary.complete);
  // The comparison is strict and in float, so a rate of exactly 0.1f counts as not shown, and the
  // tax column and the last summary line are then left out of the text comparison.
  const bool taxShown = doc.job.taxRate > 0.1f;
  // A place in the summary's text, with line and column counted from 0, and the Summary cell that
  // must show the same amount. Amounts are 19 characters wide, so the three columns start at 17,
  // 36 and 55.
  struct Shown {
    int line;
    std::size_t at;
    const char* cell;
  };
  std::vector<Shown> shown{{12, 17, "B15"}, {12, 36, "C15"}, {13, 17, "B16"}, {13, 36, "C16"},
                           {14, 17, "B17"}, {14, 36, "C17"}, {15, 17, "B18"}, {15, 36, "C18"},
                           {18, 17, "B20"}, {19, 17, "B21"}, {19, 55, "B23"}, {20, 17, "B22"},
                           {23, 17, "B24"}, {28, 36, "B28"}, {30, 36, "B29"}, {32, 36, "B30"},
                           {35, 36, "B31"}};
  if (taxShown)
    for (const Shown s : {Shown{12, 55, "D15"}, Shown{13, 55, "D16"}, Shown{14, 55, "D17"},
                          Shown{15, 55, "D18"}, Shown{38, 36, "B32"}})
      shown.push_back(s);
  for (const Shown& s : shown) {
    SCOPED_TRACE(std::string("Summary!") + s.cell);
    // Compared as text, so that padding, thousands commas and sign must match as well as the
    // amount.
    EXPECT_EQ(Money2(book.Number(std::string("Summary!") + s.cell)),
              summary.lines[static_cast<std::size_t>(s.line)].substr(s.at, 19));
  }
  if (summary.hours > 1 && doc.job.numberOfMen > 0) {
    EXPECT_EQ(Money2(book.Number("Summary!B25")), summary.lines[23].substr(55, 19));
  }
  // Checked at every rate, also where the summary's text shows no tax, and as Money rather than as
  // the two decimals of the text.
  EXPECT_EQ(Money::FromDouble(book.Number("Summary!B32")), summary.withTax);

  const SectionList list =
      BuildSectionList(SectionListKind::kSectionsByValue, items, pf, '-', std::int64_t{1} << 30);
  for (std::size_t i = 0; i < list.lines.size(); ++i) {
    const std::string r = std::to_string(i + 2);
    std::string figures;
    for (const char* column : {"B", "C", "D", "E"})
      figures += FormatField(book.Number("Sections!" + std::string(column) + r), "### ### ##0", 11);
    // The four figures, each formatted to a width of 11, are joined and compared with all that
    // follows the first 30 characters of the list's line.
    EXPECT_EQ(figures, list.lines[i].substr(30)) << list.lines[i];
  }
}

void ExpectCachedResultsRecalculated(const WorkbookRead& book) {
  for (const auto& [where, cell] : book.cells) {
    if (cell.content.empty() || cell.content[0] != '=') continue;
    SCOPED_TRACE(where + " " + cell.content);
    // A result that does not end in a digit is taken as text, or as empty, and must match exactly.
    // Numbers get a small tolerance below, as the two calculations may differ in their last binary
    // digits.
    if (cell.value.empty() || !std::isdigit(static_cast<unsigned char>(cell.value.back()))) {
      EXPECT_EQ(cell.cached, cell.value);
      continue;
    }
    EXPECT_NEAR(std::stod(cell.cached), std::stod(cell.value), 1e-6);
  }
}

TEST(EstimateWorkbookTest, RecalculatesToTheProgramsFiguresForTheSampleAndACreditFixture) {
  for (const EstimateDoc& doc : {Fixture(), Sample()}) {
    SCOPED_TRACE(std::string(doc.job.jobTexts[0].view()));
    const WorkbookRead book = Recalculate(Workbook(doc));
    ExpectProgramFigures(book, doc);
    ExpectCachedResultsRecalculated(book);
  }
}

// The halves of a cent round up, as the program rounds them, not away from zero.
TEST(EstimateWorkbookTest, ANegativeHalfCentRoundsUp) {
  const WorkbookRead book = Recalculate(Workbook(Fixture()));
  // Makes sure that row 7 is still the line meant, before its figures are checked.
  EXPECT_EQ(book.cells.at("Estimate!A7").content, "Credit, half a cent");
  EXPECT_EQ(book.Number("Estimate!M7"), -4.575);
  // FromCount takes ten-thousandths, so -45700 is -4.57; rounding away from zero would give -4.58.
  // The next line is the positive case, where 2.345 goes up to 2.35.
  EXPECT_EQ(Money::FromDouble(book.Number("Estimate!E7")), Money::FromCount(-45700));
  EXPECT_EQ(Money::FromDouble(book.Number("Estimate!E6")), Money::FromCount(23500));  // 2.345
}

// At the rates where the summary starts to show and to add the tax, the workbook decides as
// the program does, on the rate as the program holds it.
TEST(EstimateWorkbookTest, TaxRatesAtTheSummarysThresholds) {
  // 0.1f is the very limit that ExpectProgramFigures tests with "greater than", so a workbook
  // comparing with a differently rounded 0.1 could decide otherwise.
  for (const float rate : {0.1f, 0.01f}) {
    SCOPED_TRACE(rate);
    EstimateDoc doc = Fixture();
    doc.job.taxRate = rate;
    const WorkbookRead book = Recalculate(Workbook(doc));
    ExpectProgramFigures(book, doc);
    ExpectCachedResultsRecalculated(book);
  }
}

TEST(EstimateWorkbookTest, AChangedQuantityOrProfitRecomputesEverything) {
  EstimateDoc doc = Fixture();
  const WorkbookRead before = Recalculate(Workbook(doc));
  ASSERT_EQ(before.cells.at("Estimate!A11").content, "Excavate trench");
  // The estimate is changed here just as the cells are below. Item 9 stands in row 11 and item 14
  // in row 17, because the gap between index and row grows by one with each section. The new
  // values are exact in binary, so float and spreadsheet hold the same number.
  doc.items[9].quantity = 7.25f;
  doc.items[14].hourlyRate = 30;  // a PC sum's line
  doc.job.profitPercent = 30;
  doc.job.taxRate = 5;
  ASSERT_EQ(before.cells.at("Estimate!A17").content, "Sanitaryware");
  // The workbook is built from the unchanged estimate, so only its formulas can bring it to the
  // new figures. Its cached results still belong to the old ones and are not compared.
  const WorkbookRead after =
      Recalculate(Workbook(Fixture()),
                  {"Estimate!B11=7.25", "Estimate!G17=30", "Summary!B8=30", "Summary!B9=5"});
  ExpectProgramFigures(after, doc);
  // Guards against changes that never reached the workbook.
  EXPECT_NE(after.Number("Summary!B32"), before.Number("Summary!B32"));
}

TEST(EstimateWorkbookTest, SheetsNamedCellsFormatsAndChart) {
  const EstimateDoc doc = Fixture();
  const WorkbookRead book = Recalculate(Workbook(doc));
  const std::map<std::string, std::string> names{{"NumberOfMen", "Summary!$B$10"},
                                                 {"ProfitFactor", "Summary!$B$11"},
                                                 {"ProfitPercent", "Summary!$B$8"},
                                                 {"TaxFactor", "Summary!$B$12"},
                                                 {"TaxRate", "Summary!$B$9"}};
  // The whole map is compared, so an additional name fails the test too.
  EXPECT_EQ(book.names, names);
  struct Expected {
    const char* cell;
    const char* content;
    const char* format;
    bool bold;
  };
  // In the quote formula INT rounds down, so adding 0.5 sends halves up: -457.5 becomes -457, and
  // 234.5 becomes 235. The ROUND to 2 places inside it clears the binary error of multiplying by
  // 100, which could leave a half just short. SUBTOTAL is used for the sections because an outer
  // SUBTOTAL skips such cells and counts no line twice.
  const Expected cases[] = {
      {"Estimate!A1", "Description", "General", true},
      {"Estimate!A2", "Preliminaries", "General", true},  // a heading
      {"Estimate!B3", "1.0", "0.00", false},
      {"Estimate!E3", "=IF(B3>0,O3,0)", "0.00", false},
      {"Estimate!J3",
       "=INT(ROUND((ROUND((IF(B3>0,M3,0)+IF(F3>0,N3,0))*ProfitFactor,4))*100,2)+0.5)/100", "0.00;;",
       false},  // blank unless above 0, as on screen
      {"Estimate!M3", "=ROUND(B3*D3,4)", "0.0000", false},
      {"Estimate!A8", "Subtotal Preliminaries", "General", true},
      {"Estimate!J8", "=SUBTOTAL(9,J3:J7)", "0.00", false},
      {"Summary!B8", "12.5", "0.00", false},
      {"Summary!B15", "=SUMIF(Estimate!$L$2:$L$23,\"Main\",Estimate!$O$2:$O$23)", "#,##0.00",
       false},
      {"Summary!D14", "VAT", "General", true},
      {"Sections!E2", "=IF(ProfitFactor>0,ROUND((C2+D2)*ProfitFactor,4),C2+D2)", "#,##0", false},
  };
  for (const Expected& e : cases) {
    SCOPED_TRACE(e.cell);
    const CellRead& cell = book.cells.at(e.cell);
    EXPECT_EQ(cell.content, e.content);
    EXPECT_EQ(cell.format, e.format);
    EXPECT_EQ(cell.bold, e.bold);
  }
  // The last row sums the lines without the subtotals.
  EXPECT_EQ(book.cells.at("Estimate!A24").content, "Total");
  // Rows 8, 13, 18 and 23 are the subtotals of the four sections. Both sides go through Money, so
  // that binary error in the sum does not matter.
  EXPECT_EQ(Money::FromDouble(book.Number("Estimate!J24")),
            Money::FromDouble(book.Number("Estimate!J8") + book.Number("Estimate!J13") +
                              book.Number("Estimate!J18") + book.Number("Estimate!J23")));
  ASSERT_EQ(book.charts.size(), 1u);
  // The ranges cover rows 2 to 5, one for each section of the fixture.
  EXPECT_EQ(book.charts[0], "Sections barChart:bar Sections!$E$2:$E$5 Sections!$A$2:$A$5");
}

TEST(EstimateWorkbookTest, TheSameEstimateAtTheSameTimeGivesTheSameBytes) {
  // Both calls pass the same kCreated, so a difference would have to come from elsewhere, such as
  // the clock.
  EXPECT_EQ(Workbook(Fixture()), Workbook(Fixture()));
}

TEST(EstimateWorkbookTest, FailuresLeaveNoBytesAndNoFile) {
  FileLayer files;
  // Starts filled, to show that a failure empties the caller's string.
  std::string bytes = "old";
  files.FailNth(FileOp::Open, 1, EMFILE);
  EXPECT_EQ(EstimateWorkbook(files, Fixture(), "", kCreated, bytes), err::kTooManyFiles);
  EXPECT_EQ(bytes, "");

  EstimateDoc huge = Fixture();
  // Each value still fits a float, whose limit is about 3.4e38, but their product of 9e76 is far
  // beyond Money.
  huge.items[2].quantity = 3e38f;
  huge.items[2].unitCost = 3e38f;
  EXPECT_EQ(EstimateWorkbook(files, huge, "", kCreated, bytes), err::kOverflow);

  testing::TempDir dir;
  testing::ScriptedDialogs ui;
  // The answer must be queued before the export, which fails because the folder "missing" does not
  // exist.
  ui.Answer(vbCancel);
  const std::string path = dir.File("missing/JOB.XLSX");
  EXPECT_FALSE(ExportWorkbook(ui, files, Fixture(), "", kCreated, path));
  // Neither the workbook, a temporary file nor the missing folder may have been created.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace korva
