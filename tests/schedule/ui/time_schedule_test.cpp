// The time schedule window through the toolkit on the headless backend: the bar chart it
// opens with and the table of the Edit menu, the bar and the grid under the keys, the mouse
// and the scroll bars, the Enter edit with its two boxes, the recomputation on focus, the
// printout, the export and the ways out.
#include "schedule/ui/time_schedule.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "support/sample_records.h"
#include "support/window_test.h"
#include "tk/keys.h"
#include "tk/tk_harness.h"

namespace korva {
namespace {

using namespace tk::key;  // the key codes

// The leading space callers put in the name is what makes the line a section heading:
// TheFocusRecomputesTheSchedule takes it away and the schedule finds no sections. All the figures
// are zero.
EstimateItem Heading(std::string_view name) {
  return testing::EstimateLine(name, 0, "", 0, 0, 0, 0);
}
// Each work line carries quantity 2 at a material price of 3, so it adds 6 to its section's
// material cost; only the hours and the rate differ between tests.
EstimateItem Work(std::string_view name, float hours, float rate = 10) {
  return testing::EstimateLine(name, 2, "m2", 3, hours, rate, 0);
}
// A description of spaces only, which separates one section from the next. The last section may go
// without it, as the roof does in AWrappedBarTakesFurtherLines.
EstimateItem Blank() {
  return Heading("  ");
}

// A section's line in the table: its name, then five whole numbers of 10 columns each.
std::string TableRow(std::string_view name, int estimated, int users, int fromPrevious, int start,
                     int end) {
  // Five fields of 10 columns need 50 characters and the terminator. Even five ints of 11
  // characters each would fit, so nothing is cut off here.
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "%10d%10d%10d%10d%10d", estimated, users, fromPrevious,
                start, end);
  // The name fills 25 columns and the first number is right-aligned in the 10 after it, so a
  // complete row is 75 characters long.
  return PadRight(name, 25) + numbers;
}

std::string Repeat(std::string_view piece, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += piece;
  return text;
}

// Each week takes five columns, one for each working day, and the number of the week ends in the
// last of them.
const std::string kWeeks =
    "Section      Week    1    2    3    4    5    6    7    8    9   10   11   12";
// 18 columns for the section name, 12 weeks of five columns and the closing mark make 79 columns.
// The separator lines of the printout have the same width.
const std::string kRuler = "                  " + Repeat("|    ", 12) + "|";

class TimeScheduleTest : public testing::WindowTest {
 protected:
  TimeScheduleTest() {
    SizeEstimateTable(ws.estimate, 1001);
    ResetToEmptyEstimate(ws.estimate);
    ws.estimate.job.numberOfMen = 2;
    ws.estimate.job.profitPercent = 10;
    ws.estimate.estimateFileName = dir.File("JOB.EST");
  }
  void Lines(const std::vector<EstimateItem>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) ws.estimate.items[i + 1] = items[i];
    ws.estimate.job.estimateItemCount = static_cast<std::int16_t>(items.size());
    ws.estimate.estimateState = DocState::kUnchanged;
  }
  // Walls of 70 hours (5 days with 2 men) and a roof of 28 (2 days).
  void WallsAndRoof() {
    Lines({Heading(" Walls"), Work("Bricks", 40), Work("Blocks", 30), Blank(), Heading(" Roof"),
           Work("Tiles", 28), Blank()});
  }
  // `n` sections "Stage 001".. of one day each.
  void Stages(int n) {
    std::vector<EstimateItem> items;
    for (int k = 1; k <= n; ++k) {
      char name[24];
      std::snprintf(name, sizeof name, " Stage %03d", k);
      items.push_back(Heading(name));
      items.push_back(Blank());
    }
    Lines(items);
  }
  void Open() {
    form.Show();
    app.RunUntilIdle();
  }
  void PressAndRun(int keyCode, int shift = 0) {
    user.QueueKey(keyCode, shift);
    app.RunUntilIdle();
  }
  // A line of the window as a grid row shows it from column `from`.
  std::string AsRow(const std::string& line, int from = 1) const {
    return VisiblePart(line, from, form.GridCols());
  }
  // The stage on grid row `row`, or on the highlight bar; 0 for none.
  static int StageOf(const std::string& text) {
    const std::size_t at = text.find("Stage ");
    return at == std::string::npos ? 0 : std::stoi(text.substr(at + 6, 3));
  }
  int StageOnRow(int row) const { return StageOf(form.Picture1.RowText(row)); }
  int BarStage() const { return StageOf(form.ScrollBar.caption); }
  int BarRow() const { return form.ScrollBar.top - form.Picture1.top; }
  // The screen row of grid row `row`.
  int ScreenRow(int row) const { return form.ClientRect().row + form.Picture1.top + row; }

  TimeSchedule form{app, ws};
};

TEST_F(TimeScheduleTest, OpensWithTheBarChartAndTheEditMenuShowsTheTable) {
  WallsAndRoof();
  Open();
  EXPECT_EQ(form.caption, "Time Schedule");
  EXPECT_EQ(form.barView(), ScheduleView::kScheduleBarView);
  EXPECT_EQ(form.Label1.caption, AsRow(kWeeks));
  EXPECT_EQ(form.Label2.caption, AsRow(kRuler));
  EXPECT_EQ(form.Picture1.RowText(0), AsRow("Walls             |----+" + Repeat("    |", 11)));
  EXPECT_EQ(form.Picture1.RowText(1), AsRow("Roof              |    |--  |" + Repeat("    |", 10)));
  EXPECT_EQ(form.Picture1.RowText(2), AsRow(""));
  EXPECT_EQ(form.ScrollBar.caption, form.Picture1.RowText(0));
  EXPECT_EQ(BarRow(), 0);
  EXPECT_EQ(form.VScroll1.max(), 2);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged)
      << "the recomputation does not mark the estimate";
  EXPECT_EQ(ws.estimate.items[5].hourlyRate, 7) << "the figures are in the headings";

  PressAndRun('E', tk::kAltMask);
  EXPECT_EQ(form.barView(), ScheduleView::kScheduleTableView);
  EXPECT_EQ(form.Label1.caption, AsRow("Section" + std::string(22, ' ') +
                                       " Estimated Days     Days from    Start     End"));
  EXPECT_EQ(form.Label2.caption, AsRow("       " + std::string(22, ' ') +
                                       "Korva      Users   Previous End   Day      Day"));
  EXPECT_EQ(form.Picture1.RowText(0), AsRow(TableRow(" Walls", 5, 0, 0, 1, 5)));
  EXPECT_EQ(form.Picture1.RowText(1), AsRow(TableRow(" Roof", 2, 0, 0, 6, 7)));

  PressAndRun('V', tk::kAltMask);
  EXPECT_EQ(form.barView(), ScheduleView::kScheduleBarView);
  EXPECT_EQ(form.Label1.caption, AsRow(kWeeks));
  EXPECT_EQ(form.Picture1.RowText(1), AsRow("Roof              |    |--  |" + Repeat("    |", 10)));
}

// A bar that wraps takes its week header and continuation lines in the window too.
TEST_F(TimeScheduleTest, AWrappedBarTakesFurtherLines) {
  Lines({Heading(" Long"), Work("Dig", 980), Blank(), Heading(" Roof"), Work("Tiles", 28)});
  Open();
  const std::vector<std::string> lines = {
      "Long              |" + Repeat("----+", 11) + "---->",
      "             Week   13   14   15   16   17   18   19   20   21   22   23   24",
      "Long              |<---+----+" + Repeat("    |", 10),
      "Roof              |    |    |--  |" + Repeat("    |", 9),
  };
  for (std::size_t k = 0; k < lines.size(); ++k)
    EXPECT_EQ(form.Picture1.RowText(static_cast<int>(k)), AsRow(lines[k])) << k;
  EXPECT_EQ(form.VScroll1.max(), 4);
  EXPECT_EQ(ws.estimate.items[1].quantity, 70);
  // The table has a line per section; the scroll bar learns it at the next key.
  PressAndRun('E', tk::kAltMask);
  PressAndRun(kDown);
  EXPECT_EQ(form.VScroll1.max(), 2);
  EXPECT_EQ(BarRow(), 1);
}

TEST_F(TimeScheduleTest, TheKeysMoveTheBarAndScrollTheGrid) {
  Stages(60);
  Open();
  PressAndRun('E', tk::kAltMask);
  const int rows = form.GridRows();
  ASSERT_GT(rows, 5);
  struct Case {
    const char* what;
    std::vector<int> keys;  // after Home
    int firstLine;
    int barLine;
  } cases[] = {
      {"Down three times", {kDown, kDown, kDown}, 1, 4},
      {"Up on the first line", {kUp}, 1, 1},
      {"Down past the last row scrolls by one", std::vector<int>(rows, kDown), 2, rows + 1},
      {"PgDn", {kPageDown}, 1 + rows, 1 + rows},
      {"PgDn and PgUp", {kPageDown, kPageUp}, 1, 1},
      {"PgUp on the first page", {kPageUp}, 1, 1},
      {"End", {kEnd}, 60 - rows + 1, 60},
      {"Down on the last line", {kEnd, kDown}, 60 - rows + 1, 60},
      {"End and Home", {kEnd, kHome}, 1, 1},
      {"a key that does nothing", {'T', kDown}, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PressAndRun(kHome);
    for (const int key : c.keys) PressAndRun(key);
    EXPECT_EQ(StageOnRow(0), c.firstLine);
    EXPECT_EQ(BarStage(), c.barLine);
    EXPECT_EQ(form.VScroll1.value(), c.firstLine) << "the scroll bar follows the first line";
    EXPECT_EQ(form.VScroll1.max(), 60);
  }
  EXPECT_TRUE(host.opened.empty());
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged);
}

TEST_F(TimeScheduleTest, TheWindowShowsAtMost199Lines) {
  Stages(250);
  Open();
  PressAndRun('E', tk::kAltMask);
  PressAndRun(kEnd);
  EXPECT_EQ(BarStage(), 199);
  EXPECT_EQ(form.VScroll1.max(), 199);
  EXPECT_EQ(ws.estimate.items[2 * 200 - 1].hourlyRate, 200) << "the 200th is still scheduled";
  EXPECT_EQ(ws.estimate.items[2 * 201 - 1].hourlyRate, 0) << "the 201st is not";
}

TEST_F(TimeScheduleTest, RightAndLeftMoveTheColumnsShown) {
  WallsAndRoof();
  Open();
  struct Case {
    const char* what;
    std::vector<int> keys;
    int column;
  } cases[] = {
      {"Left at the first column", {kLeft}, 1},
      {"Right twice", {kRight, kRight}, 3},
      {"and back", {kLeft}, 2},
      {"Right up to the scroll bar's maximum", std::vector<int>(120, kRight), 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const int key : c.keys) PressAndRun(key);
    EXPECT_EQ(form.HScroll1.value(), c.column);
    EXPECT_EQ(form.Label1.caption, AsRow(kWeeks, c.column));
    EXPECT_EQ(form.Picture1.RowText(0),
              AsRow("Walls             |----+" + Repeat("    |", 11), c.column));
  }
}

TEST_F(TimeScheduleTest, TheMouseMovesTheBarAndTheScrollBarTheGrid) {
  Stages(60);
  Open();
  PressAndRun('E', tk::kAltMask);
  user.QueueClick(ScreenRow(3), 30);
  app.RunUntilIdle();
  EXPECT_EQ(BarRow(), 3);
  EXPECT_EQ(BarStage(), 4);
  form.VScroll1.SetValue(10);
  EXPECT_EQ(StageOnRow(0), 10);
  EXPECT_EQ(BarStage(), 13);
  // A click below the last line leaves the bar on an empty row.
  form.VScroll1.SetValue(60);
  user.QueueClick(ScreenRow(5), 30);
  app.RunUntilIdle();
  EXPECT_EQ(StageOnRow(0), 60 - 5) << "the first line comes back to keep the bar on a line";
  EXPECT_EQ(BarStage(), 60);
}

// A wheel step over the grid or its bar scrolls three lines, as three clicks on the scroll
// bar's arrow: the bar keeps its row.
TEST_F(TimeScheduleTest, TheWheelScrollsTheGridThreeLines) {
  Stages(60);
  Open();
  PressAndRun('E', tk::kAltMask);
  PressAndRun(kDown);
  using Kind = tk::MouseEvent::Kind;
  user.QueueMouse(Kind::WheelDown, ScreenRow(4), 30);  // over the grid
  user.QueueMouse(Kind::WheelDown, ScreenRow(1), 30);  // over the bar
  app.RunUntilIdle();
  EXPECT_EQ(StageOnRow(0), 7);
  EXPECT_EQ(BarRow(), 1);
  EXPECT_EQ(BarStage(), 8);
  EXPECT_EQ(form.VScroll1.value(), 7);
  user.QueueMouse(Kind::WheelUp, ScreenRow(4), 30);
  user.QueueMouse(Kind::WheelUp, ScreenRow(4), 30);
  user.QueueMouse(Kind::WheelUp, ScreenRow(4), 30);
  app.RunUntilIdle();
  EXPECT_EQ(StageOnRow(0), 1);
  EXPECT_EQ(BarStage(), 2);
}

// The users' days and the days from the previous end of the section under the bar, by Enter,
// a click on the bar or a double click on the grid.
TEST_F(TimeScheduleTest, EnterEditsTheSectionInTheTable) {
  const std::string walls = TableRow(" Walls", 5, 0, 0, 1, 5);
  struct Case {
    const char* what;
    std::vector<std::string> answers;  // typed into the boxes in turn; "" is Esc
    std::string roof;                  // the roof's line afterwards
    DocState state;
  } cases[] = {
      {"12 days, 3 before the walls end",
       {"12", "-3"},
       TableRow(" Roof", 2, 12, -3, 3, 14),
       DocState::kModified},
      {"the estimate again, the day after",
       {"0", "0"},
       TableRow(" Roof", 2, 0, 0, 6, 7),
       DocState::kModified},
      {"365 and 61 are ignored",
       {"365", "61"},
       TableRow(" Roof", 2, 0, 0, 6, 7),
       DocState::kModified},
      {"the second box cancelled keeps its figure",
       {"4", ""},
       TableRow(" Roof", 2, 4, 0, 6, 9),
       DocState::kModified},
      {"the first box cancelled ends the edit",
       {""},
       TableRow(" Roof", 2, 0, 0, 6, 7),
       DocState::kUnchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WallsAndRoof();
    form.Show();
    PressAndRun('E', tk::kAltMask);
    PressAndRun(kDown);
    std::vector<std::string> boxes;
    for (const std::string& answer : c.answers) {
      Then([this, &boxes, answer] {
        boxes.push_back(Screen());
        if (answer.empty()) {
          user.QueueKey(kEscape);
        } else {
          user.QueueText(answer + "\r");
        }
      });
    }
    PressAndRun(kReturn);
    EXPECT_EQ(user.pending(), 0u);
    ASSERT_EQ(boxes.size(), c.answers.size());
    EXPECT_NE(boxes[0].find("Days Taken"), std::string::npos);
    EXPECT_NE(boxes[0].find("Enter days needed to complete this section, enter 0 to use"),
              std::string::npos)
        << boxes[0];
    if (boxes.size() > 1) {
      EXPECT_NE(boxes[1].find("Start Day"), std::string::npos);
      for (const char* line : {"Enter number of days to start after/before previous section "
                               "ends.",
                               "Negative value starts before the last section ends.",
                               "Use 0 to start the day after the previous section ends."})
        EXPECT_NE(boxes[1].find(line), std::string::npos) << boxes[1];
    }
    EXPECT_EQ(form.Picture1.RowText(0), AsRow(walls));
    EXPECT_EQ(form.Picture1.RowText(1), AsRow(c.roof));
    EXPECT_EQ(BarRow(), 1);
    EXPECT_EQ(ws.estimate.estimateState, c.state);
    form.Unload();
  }
}

TEST_F(TimeScheduleTest, AClickOnTheBarAndADoubleClickOnTheGridEditToo) {
  WallsAndRoof();
  Open();
  PressAndRun('E', tk::kAltMask);
  const auto answer = [this](std::string days) {
    Then([this, days] {
      EXPECT_TRUE(Shows("Days Taken")) << Screen();
      user.QueueText(days + "\r");
    });
    Then([this] { user.QueueText("\r"); });  // the days from the previous end as they were
  };
  answer("9");
  user.QueueClick(ScreenRow(0), 10);  // the bar is on the walls
  app.RunUntilIdle();
  EXPECT_EQ(TrimRight(form.Picture1.RowText(0)), TableRow(" Walls", 5, 9, 0, 1, 9));
  answer("3");
  user.QueueDoubleClick(ScreenRow(1), 10);
  app.RunUntilIdle();
  EXPECT_EQ(TrimRight(form.Picture1.RowText(1)), TableRow(" Roof", 2, 3, 0, 10, 12));
  EXPECT_EQ(user.pending(), 0u);
}

TEST_F(TimeScheduleTest, EnterInTheBarChartOnlyRedraws) {
  WallsAndRoof();
  Open();
  PressAndRun(kDown);
  PressAndRun(kReturn);  // a box would wait for an answer and fail the test
  EXPECT_EQ(BarRow(), 1);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged);
  EXPECT_EQ(TrimRight(ws.estimate.items[5].units.str()), "");
}

TEST_F(TimeScheduleTest, TheFocusRecomputesTheSchedule) {
  WallsAndRoof();
  Open();
  PressAndRun('E', tk::kAltMask);
  ws.estimate.items[6].totalHours = 56;  // the roof takes 4 days now
  ws.estimate.job.numberOfMen = 1;       // and the walls 10
  tk::Form other(app, "Other");
  other.Show();
  form.Show();
  EXPECT_EQ(TrimRight(form.Picture1.RowText(0)), TableRow(" Walls", 10, 0, 0, 1, 10));
  EXPECT_EQ(TrimRight(form.Picture1.RowText(1)), TableRow(" Roof", 8, 0, 0, 11, 18));
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged);

  // The headings gone: the box, and nothing left of the schedule that was shown.
  ws.estimate.items[1].description = "Walls";
  ws.estimate.items[5].description = "Roof";
  Then([this] {
    EXPECT_TRUE(Shows("No Section Headings")) << Screen();
    user.QueueText("\r");
  });
  other.Show();
  form.Show();
  for (int row = 0; row < 3; ++row) EXPECT_EQ(TrimRight(form.Picture1.RowText(row)), "") << row;
  EXPECT_EQ(TrimRight(form.ScrollBar.caption), "");
  PressAndRun(kReturn);  // nothing to edit: a box would wait and fail the test
  EXPECT_EQ(user.pending(), 0u);
}

TEST_F(TimeScheduleTest, NoSectionHeadingsIsToldOnFocusAndTheGridStaysEmpty) {
  // Two work lines and no heading: there are hours to schedule but no section to put them in.
  Lines({Work("Bricks", 40), Work("Blocks", 30)});
  std::vector<std::string> boxes;
  Then([this, &boxes] {
    boxes.push_back(Screen());
    user.QueueText("\r");
  });
  Open();
  ASSERT_EQ(boxes.size(), 1u) << "once, not again as the focus comes back";
  EXPECT_NE(boxes[0].find("No Section Headings found in Estimate, this"), std::string::npos)
      << boxes[0];
  EXPECT_NE(boxes[0].find("Heading to the Estimate"), std::string::npos);
  for (int row = 0; row < form.GridRows(); ++row)
    EXPECT_EQ(TrimRight(form.Picture1.RowText(row)), "") << row;
  EXPECT_EQ(user.pending(), 0u);
}

// Hours beyond the 16-bit range in the walls: Retry skips the failing line, each building
// tells it once; Cancel ends the building with what was made, and says nothing of headings.
TEST_F(TimeScheduleTest, AnErrorWhileTheLinesAreBuilt) {
  struct Case {
    const char* what;
    std::vector<std::string> answers;  // to each box in turn
    int boxes;
    std::string firstRow;
  } cases[] = {
      {"Retry at each building, on loading and on focus",
       {"r", "r"},
       2,
       TableRow(" Walls", 1429, 0, 0, 1, 1429)},
      {"Cancel, and No to closing the program", {"\x1b", "n", "\x1b", "n"}, 4, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lines({Heading(" Walls"), Work("Dig", 20000), Work("Fill", 20000), Blank(), Heading(" Roof"),
           Work("Tiles", 28)});
    std::vector<std::string> boxes;
    for (const std::string& answer : c.answers) {
      Then([this, &boxes, answer] {
        boxes.push_back(Screen());
        user.QueueText(answer);
      });
    }
    Open();
    ASSERT_EQ(static_cast<int>(boxes.size()), c.boxes);
    for (const std::string& box : boxes) EXPECT_NE(box.find("Program Error"), std::string::npos);
    EXPECT_EQ(user.pending(), 0u);
    if (!c.firstRow.empty()) {
      Then([this] { user.QueueText("r"); });  // the table is built afresh
      PressAndRun('E', tk::kAltMask);
      EXPECT_EQ(TrimRight(form.Picture1.RowText(0)), c.firstRow);
      EXPECT_EQ(TrimRight(form.Picture1.RowText(1)), TableRow(" Roof", 2, 0, 0, 1430, 1431));
    } else {
      EXPECT_EQ(TrimRight(form.Picture1.RowText(0)), "");
    }
    form.Unload();
  }
}

TEST_F(TimeScheduleTest, PrintsTheChartToAFileAndCancelPrintsNothing) {
  WallsAndRoof();
  // A separator other than the default shows that the printout draws both its rules and the bars
  // with this character, while the window keeps its dashes.
  ws.settings.separatorChar = '=';
  Open();
  // The menu call below waits in the print dialog, so the whole dialog is scripted first: choose
  // File, move on with Tab, type the name and press Alt+O.
  Then([this] {
    EXPECT_TRUE(user.ClickText("( ) File")) << Screen();
    user.QueueKey(tk::key::kTab);
    user.QueueText(dir.File("PLAN.DOC"));
    user.QueueKey('O', tk::kAltMask);
  });
  form.mnuFile_Click(TimeSchedule::kPrint);
  const std::string bar(79, '=');
  // The file gets the full 79 columns whatever the window shows, with CR LF line ends and a form
  // feed after the last rule.
  EXPECT_EQ(dir.Read("PLAN.DOC"), "Time Schedule\r\n" + bar + "\r\n" + kWeeks + "\r\n" + kRuler +
                                      "\r\n" + bar +
                                      "\r\n"
                                      "Walls             |====+" +
                                      Repeat("    |", 11) +
                                      "\r\n"
                                      "Roof              |    |==  |" +
                                      Repeat("    |", 10) + "\r\n" + bar + "\r\n\f");
  EXPECT_FALSE(ws.printChannel.isOpen());
  EXPECT_TRUE(form.IsActive()) << "the window is shown again";

  Then([this] { user.QueueKey(kEscape); });
  form.mnuFile_Click(TimeSchedule::kPrint);
  EXPECT_FALSE(ws.printChannel.isOpen());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "OUT.DOC"));
  EXPECT_EQ(user.pending(), 0u);
}

TEST_F(TimeScheduleTest, ExportsEachSectionToRadorerCsv) {
  // The comma in the name makes the export put it in quotes; the roof's name has none and stays
  // bare. The second rate of 12.5 shows that labour is priced line by line: 28 x 12.5 = 350, and
  // (6 + 350) x 1.1 = 391.6.
  Lines({Heading(" Walls, outer"), Work("Bricks", 40), Work("Blocks", 30), Blank(),
         Heading(" Roof"), Work("Tiles", 28, 12.5f), Blank()});
  Open();
  // The export ends with a box, so the Enter for it is queued before the menu call. The text of
  // the box is kept in order to check it after the call has returned.
  const auto exported = [this] {
    std::string seen;
    Then([this, &seen] {
      seen = Screen();
      user.QueueText("\r");
    });
    form.mnuFile_Click(TimeSchedule::kExportCsv);
    EXPECT_NE(seen.find("CSV Export"), std::string::npos);
    EXPECT_NE(seen.find("Time Schedule exported to CSV file"), std::string::npos) << seen;
    return dir.Read("radorer.csv");
  };
  // Material 2 x 3 a line; labour hours x rate; quote (material + labour) x 1.1.
  EXPECT_EQ(exported(),
            "\"Walls, outer\", 5 , 0 , 70 , 12 , 700 , 783.2 , 0 \r\n"
            "Roof, 2 , 0 , 28 , 6 , 350 , 391.6 , 0 \r\n");

  // No sections: an empty file, and success all the same.
  Lines({Work("Bricks", 40)});
  Then([this] { user.QueueText("\r"); });  // no section headings
  tk::Form other(app, "Other");
  other.Show();
  form.Show();
  // The roof's heading is still in items[5], but the item count is 1 now and it must not be
  // exported. The rows of the first export must be gone from the file as well.
  EXPECT_EQ(exported(), "");
  EXPECT_EQ(user.pending(), 0u);
}

// A file that cannot be written: the export's own box, OK only, and the old file whole.
TEST_F(TimeScheduleTest, AnExportThatCannotBeWrittenIsToldInItsOwnBox) {
  WallsAndRoof();
  Open();
  dir.Write("radorer.csv", "old lines\r\n");
  files.FailNth(FileOp::Write, 1, ENOSPC);
  std::string seen;
  Then([this, &seen] {
    seen = Screen();
    user.QueueText("\r");
  });
  form.mnuFile_Click(TimeSchedule::kExportCsv);
  EXPECT_NE(seen.find("CSV Export"), std::string::npos) << seen;
  EXPECT_NE(seen.find("Error ! unable to export CSV file"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("Retry"), std::string::npos) << seen;
  EXPECT_EQ(dir.Read("radorer.csv"), "old lines\r\n");
  EXPECT_EQ(user.pending(), 0u);
  EXPECT_TRUE(form.IsActive());
}

TEST_F(TimeScheduleTest, ExitTheWindowMenuAndF1) {
  WallsAndRoof();
  Open();
  PressAndRun(tk::key::kF1);
  EXPECT_EQ(host.opened, std::vector<WindowNumber>{kHelpWindow});
  host.opened.clear();
  for (int entry = kMainWindow; entry <= kHelpWindow; ++entry) form.mnuWindow_Click(entry);
  EXPECT_EQ(host.opened, (std::vector<WindowNumber>{kMainWindow, kEstimateWindow, kMaterialsWindow,
                                                    kAutoCostWindow, kHelpWindow}));
  EXPECT_TRUE(form.loaded());
  host.opened.clear();
  PressAndRun('F', tk::kAltMask);
  PressAndRun('X');
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(host.opened, std::vector<WindowNumber>{kEstimateWindow});
}

}  // namespace
}  // namespace korva
