/*
 * Runs ExitProgram and ExitMenu with answers queued beforehand and checks the questions asked, the
 * calls made to the screen and whether KORVA.INI was written. The end of the program arrives as a
 * thrown ProgramEnd, which EndCode turns into an exit code so that the test can look at what was
 * left behind. A declined exit simply returns to the caller. Answers have to be queued before the
 * call, because the questions are asked inside it.
 */
#include "app/exit_program.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_fixture.h"
#include "core/errors.h"
#include "settings/settings_file.h"

namespace korva {
namespace {

using ExitProgramTest = testing::AppTest;

// Runs `exit` and returns the exit code it ended with; fails the test when it returned.
template <typename F>
int EndCode(F exit) {
  try {
    exit();
  } catch (const ProgramEnd& end) {
    return end.exitCode;
  }
  // ADD_FAILURE records the failure and carries on, which a function returning int needs, as the
  // fatal assertions work only in void functions. The -1 cannot match the 0 that callers expect.
  ADD_FAILURE() << "the program went on";
  return -1;
}

TEST_F(ExitProgramTest, NoCarriesOn) {
  for (const bool orderly : {false, true}) {
    SCOPED_TRACE(orderly);
    ui.Answer(vbNo);
    ExitProgram(ws, orderly);
    EXPECT_EQ(ui.shown.back().text, "Confirm exit to operating system");
    EXPECT_EQ(ui.shown.back().style, vbYesNo);
    EXPECT_EQ(ui.shown.back().title, "Quit");
    // Nothing on the screen may be touched until the user has agreed, whichever kind of exit it
    // is.
    EXPECT_TRUE(screen.calls.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "KORVA.INI"));
}

TEST_F(ExitProgramTest, AnAbruptExitClearsTheScreenAndSavesNothing) {
  ui.Answer(vbYes);
  EXPECT_EQ(EndCode([&] { ExitProgram(ws, false); }), 0);
  // The whole list is compared, so a closing screen or a wait for a key would fail here.
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"HideScreen", "TextClear"}));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "KORVA.INI"));
}

TEST_F(ExitProgramTest, AnOrderlyExitSavesTheSettingsAndReturnsTo25Rows) {
  ws.settings.screenLines = 43;
  ws.settings.companyName = "Builders, Ltd";
  // The screen starts with 43 rows like the setting, so the 25 found afterwards is a real change.
  screen.SetTextRows(43);
  screen.calls.clear();
  ui.Answer(vbYes);
  EXPECT_EQ(EndCode([&] { ExitProgram(ws, true); }), 0);
  EXPECT_EQ(dir.Read("KORVA.INI"), SettingsFileText(ws.settings));
  EXPECT_NE(dir.Read("KORVA.INI").find("\r\n 176  43  1  1 \r\n"), std::string::npos)
      << "the rows are saved as chosen";
  // Only the screen goes back to 25 rows; the setting keeps 43 for the next start.
  EXPECT_EQ(ws.settings.screenLines, 43);
  EXPECT_EQ(screen.TextRows(), 25);
  EXPECT_TRUE(screen.hidden) << "the closing screen is the text screen";
}

TEST_F(ExitProgramTest, TheClosingScreen) {
  ui.Answer(vbYes);
  EndCode([&] { ExitProgram(ws, true); });
  for (int row = 0; row < testing::FakeScreen::kRows; ++row) {
    SCOPED_TRACE(row);
    // Rows 1 to 8 form a band with background 7 and text colour 0, across the full width.
    const bool band = row >= 1 && row <= 8;
    for (int col = 0; col < testing::FakeScreen::kCols; ++col) {
      EXPECT_EQ(screen.At(row, col).bg, band ? 7 : 0) << "column " << col;
      if (band) {
        EXPECT_EQ(screen.At(row, col).fg, 0) << "column " << col;
      }
    }
  }
  const std::vector<std::string> rows{screen.Row(2), screen.Row(4), screen.Row(5), screen.Row(7)};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[i], std::string(4, ' ') + kClosingLines[i]);
  // Rows 0 and 9 border the band, while 1, 3, 6 and 8 are its empty rows.
  for (int row : {0, 1, 3, 6, 8, 9}) EXPECT_EQ(screen.Row(row), "") << row;
  // The order matters: the colours are reset and the cursor is put below the band before the wait
  // begins.
  const std::vector<std::string> last(screen.calls.end() - 3, screen.calls.end());
  EXPECT_EQ(last,
            (std::vector<std::string>{"TextColor(7,0)", "TextLocate(11,0)", "WaitForKey(20000)"}));
}

TEST_F(ExitProgramTest, TheExitMenuAsksAboutEachModifiedDocument) {
  struct Case {
    const char* name;
    DocState estimateState;
    DocState dbaseState;
    std::vector<int> answers;
    std::vector<std::string> titles;
  };
  using enum DocState;
  // The estimate is asked about first, then the database, then the exit itself. Cancel stops the
  // chain at once, while No goes on to the next question.
  const Case cases[] = {
      {"estimate cancelled", kModified, kModified, {vbCancel}, {"Data not Saved"}},
      {"database cancelled",
       kModified,
       kModified,
       {vbNo, vbCancel},
       {"Data not Saved", "Data not Saved"}},
      {"database only", kUnchanged, kModified, {vbCancel}, {"Data not Saved"}},
      {"nothing modified", kUnchanged, kNone, {vbNo}, {"Quit"}},
      {"both kept, exit declined",
       kModified,
       kModified,
       {vbNo, vbNo, vbNo},
       {"Data not Saved", "Data not Saved", "Quit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ws.estimate.estimateState = c.estimateState;
    ws.dbase.dbaseState = c.dbaseState;
    // All cases share one fixture, so the titles of the case before must be cleared.
    ui.shown.clear();
    for (int a : c.answers) ui.Answer(a);
    ExitMenu(ws);
    EXPECT_EQ(ui.Titles(), c.titles);
    EXPECT_TRUE(ui.Done());
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "KORVA.INI"));
}

TEST_F(ExitProgramTest, TheExitMenuEndsTheProgram) {
  ws.estimate.estimateState = DocState::kModified;
  ui.Answer(vbNo).Answer(vbYes);
  EXPECT_EQ(EndCode([&] { ExitMenu(ws); }), 0);
  // The file exists although the estimate was not saved, so the menu takes the orderly exit; the
  // abrupt one writes no settings.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "KORVA.INI"));
}

}  // namespace
}  // namespace korva
