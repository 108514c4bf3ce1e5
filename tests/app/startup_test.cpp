/*
 * Runs the start-up steps one at a time against a scripted fixture: free memory, environment and
 * the answers to message boxes are set first, then the boxes shown, the screen and the workspace
 * are read back. Answers have to be queued before the call that asks for them, and the loops that
 * watch message boxes share one fixture, so every round clears the boxes of the round before. The
 * program's end arrives as a ProgramEnd exception, which tells it apart from a step that simply
 * returns. The banner tests need no fixture, as the lines are made from a time alone.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

#include "app/app_fixture.h"
#include "core/errors.h"
#include "settings/settings_file.h"

namespace korva {
namespace {

using testing::AppTest;

// The figure counts thousands of bytes, not units of 1024: 40000 reads 40k here, and 150000 reads
// 150k further down, where 1024 would give 146k.
const char* const kWarning40k =
    "Warning ! after loading the program there is 40k of\r"
    "free conventional memory. 200k of memory is required,\r"
    "some options may be unavailable.";
const char* const kSkipNotice =
    "/S command line has skipped the System check, \rsome options may be unavailable.";

using StartupTest = AppTest;

TEST_F(StartupTest, FreeMemoryFixesTheItemLimits) {
  struct Case {
    std::int32_t freeMem;
    std::int16_t estimateLimit;
    std::int16_t dbaseLimit;
  };
  // The limits fit freeMem / 96 and freeMem / 288 rounded down, then capped at 1001 and 501:
  // 100000 gives 1041, cut to 1001, and 347. The largest int32 gives 7456540 for the second, so
  // the cap has to come before the value is narrowed to 16 bits.
  const Case cases[] = {
      {150000, 1001, 501},  // 1562 and 520 before the caps
      {40000, 416, 138},   {100000, 1001, 347},
      {0, 0, 0},           {std::numeric_limits<std::int32_t>::max(), 1001, 501},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.freeMem);
    EXPECT_EQ(ItemLimitsFor(c.freeMem).estimateItemLimit, c.estimateLimit);
    EXPECT_EQ(ItemLimitsFor(c.freeMem).dbaseItemLimit, c.dbaseLimit);
  }
}

TEST_F(StartupTest, InitialiseWorkspaceSizesTheTablesAndWarnsOfLowMemory) {
  system.freeMemory = 40000;
  ui.Answer(vbOK);
  InitialiseWorkspace(ws);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, kWarning40k);
  EXPECT_EQ(ui.shown[0].title, "Initialisation");
  EXPECT_EQ(ws.freeMem, 40000);
  EXPECT_EQ(ws.estimate.estimateItemLimit, 416);
  // One slot more than the limit, so that the limit itself, 416, is still a valid index.
  EXPECT_EQ(ws.estimate.items.size(), 417u);
  EXPECT_EQ(ws.dbase.dbaseItemLimit, 138);
  EXPECT_EQ(ws.dbase.items.size(), 139u);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kNone);
}

TEST_F(StartupTest, InitialiseWorkspaceLoadsTheSettingsAndSetsTheRows) {
  AppSettings s;
  s.screenLines = 50;
  s.companyName = "Builders";
  dir.Write("KORVA.INI", SettingsFileText(s));
  InitialiseWorkspace(ws);
  // Comparing the first 8 characters leaves out whatever may follow the name in the field.
  EXPECT_EQ(ws.settings.companyName.str().substr(0, 8), "Builders");
  EXPECT_EQ(screen.TextRows(), 50);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(StartupTest, SystemCheck) {
  struct Case {
    const char* name;
    std::int32_t freeMem;
    std::vector<std::string> commandLine;
    std::vector<int> answers;
    std::vector<std::string> texts;
  };
  const std::string warning15k =
      "Warning ! after loading the program there is 15k of\rfree conventional memory. 200k "
      "of memory is required,\rsome options may be unavailable.";
  // 200000 is just enough for no warning. The switch is found in either case and inside a longer
  // argument, but a bare "s" is not the switch, so the last case reaches the stop and goes on only
  // because the exit is declined.
  const Case cases[] = {
      {"plenty", 600000, {}, {}, {}},
      {"just 200k", 200000, {}, {}, {}},
      {"low",
       150000,
       {},
       {vbOK},
       {"Warning ! after loading the program there is 150k of\r"
        "free conventional memory. 200k of memory is required,\r"
        "some options may be unavailable."}},
      {"/S with plenty", 600000, {"/S"}, {vbOK}, {kSkipNotice}},
      {"/s skips the stop", 15000, {"/s"}, {vbOK, vbOK}, {warning15k, kSkipNotice}},
      {"/S inside an argument", 15000, {"-x", "a/Sb"}, {vbOK, vbOK}, {warning15k, kSkipNotice}},
      {"stop declined",
       15000,
       {"s"},
       {vbOK, vbOK, vbNo},
       {warning15k, "Not enough memory !", "Confirm exit to operating system"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.shown.clear();
    for (int a : c.answers) ui.Answer(a);
    system.freeMemory = c.freeMem;
    ws.commandLine = c.commandLine;
    RunSystemCheck(ws);
    std::vector<std::string> texts;
    for (const auto& box : ui.shown) texts.push_back(box.text);
    EXPECT_EQ(texts, c.texts);
    // An answer left over would be taken by the next case, so a box that failed to appear is
    // caught here.
    EXPECT_TRUE(ui.Done());
    EXPECT_FALSE(screen.hidden) << "start-up goes on";
  }
}

TEST_F(StartupTest, NotEnoughMemoryAndYesEndsTheProgram) {
  system.freeMemory = 19999;
  // Ok to the low memory warning, Ok to the stop, then Yes to the exit. The same path with No at
  // the end returns to the caller.
  ui.Answer(vbOK).Answer(vbOK).Answer(vbYes);
  try {
    RunSystemCheck(ws);
    FAIL() << "the program went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
  EXPECT_EQ(ui.Titles(), (std::vector<std::string>{"Initialisation", "Initialisation", "Quit"}));
  EXPECT_TRUE(screen.hidden);
}

TEST_F(StartupTest, AnErrorWhileSettingUpShowsSetupErrorAndEnds) {
  // The error is raised by the first reading of free memory, so it comes from inside the set-up
  // and not from the test.
  struct FailingSystem : testing::FakeSystem {
    std::int32_t FreeMemory() const override { throw KorvaError(err::kOutOfMemory); }
  } failing;
  // Only the system is replaced; the boxes still go to the fixture's ui, where they are checked
  // below.
  Workspace failingWs{ui, screen, files, failing};
  ui.Answer(vbOK);
  try {
    SetUpWorkspace(failingWs);
    FAIL() << "the program went on";
  } catch (const ProgramEnd& end) {
    // An end after an error must differ from the user's own exit, which gives 0.
    EXPECT_NE(end.exitCode, 0);
  }
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Setup error 7 occurred !");
  EXPECT_EQ(ui.shown[0].title, "Error");
}

TEST_F(StartupTest, WindowsNoticeOnlyWhenWindirIsSet) {
  struct Case {
    const char* windir;  // nullptr: not set
    bool shown;
  };
  // A variable that is set but empty counts as not set.
  for (const Case c : {Case{"C:\\WINDOWS", true}, Case{"", false}, Case{nullptr, false}}) {
    SCOPED_TRACE(c.windir ? c.windir : "(unset)");
    system.env.clear();
    if (c.windir) system.env["windir"] = c.windir;
    ui.shown.clear();
    screen.calls.clear();
    if (c.shown) ui.Answer(vbOK);
    EXPECT_EQ(ShowWindowsDetected(ws), c.shown);
    if (c.shown) {
      ASSERT_EQ(ui.shown.size(), 1u);
      EXPECT_EQ(ui.shown[0].text, "Run in a full screen DOS window for optimum performance");
      EXPECT_EQ(ui.shown[0].title, "MicroSoft Windows Detected");
      EXPECT_EQ(screen.calls, (std::vector<std::string>{"HideScreen", "TextClear"}));
    } else {
      EXPECT_TRUE(ui.shown.empty());
      EXPECT_TRUE(screen.calls.empty());
    }
  }
}

TEST_F(StartupTest, LocateProgramDirectoryPrintsThePathAndMakesHomeCurrent) {
  system.env["KORVA_HOME"] = dir.path().string();
  system.currentDirectory = "/";
  EXPECT_EQ(LocateProgramDirectory(ws), dir.path().string());
  EXPECT_EQ(screen.Row(0), "");
  // The path printed is the program's own, not the home directory that is returned and made
  // current.
  EXPECT_EQ(screen.Row(1), "Loading /opt/korva/korva...");
  EXPECT_EQ(system.currentDirectory, dir.path().string());
}

// The weekday is taken as given and not worked out from the date, so the caller must pass a
// matching one: 2 is Tuesday. Years count from 1900 and months from 0 in std::tm.
std::tm LocalTime(int year, int month, int day, int wday, int h, int m, int s) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_wday = wday;
  t.tm_hour = h;
  t.tm_min = m;
  t.tm_sec = s;
  return t;
}

TEST(BannerTest, LinesOfTheBannerPanel) {
  const auto lines = BannerLines(LocalTime(2027, 1, 5, 2, 9, 3, 0));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "   KOrva v98.8 ");
  EXPECT_EQ(lines[7], std::string(13, ' ') + "Started at 09:03:00 on Tuesday 05 January 2027");
  const std::string glyphs = " \xB0\xDB\xDC\xDF";
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(lines[i].size(), 76u);
    EXPECT_EQ(lines[i].find_first_not_of(glyphs), std::string::npos);
  }
  // The loop above would also pass with blank rows; this one asks that every glyph but the space
  // turns up somewhere in the panel.
  for (const char glyph : glyphs.substr(1)) {
    bool used = false;
    for (int i = 1; i <= 6; ++i) used = used || lines[i].find(glyph) != std::string::npos;
    EXPECT_TRUE(used) << "glyph " << int(static_cast<unsigned char>(glyph));
  }
}

TEST(BannerTest, TheStartTimeIsShownInLocalTime) {
  const char* saved = std::getenv("TZ");
  // Copied at once, because setenv may change the text that getenv pointed to.
  const std::string previous = saved ? saved : "";
  setenv("TZ", "UTC", 1);
  tzset();
  const auto lines = BannerLines(testing::FakeSystem{}.now);
  // An unset TZ is not the same as an empty one, so the pointer decides which is restored. This
  // comes before the check, so a failure cannot leave UTC behind for later tests.
  if (saved)
    setenv("TZ", previous.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
  EXPECT_EQ(lines[7], std::string(13, ' ') + "Started at 14:05:09 on Wednesday 23 December 2026");
}

}  // namespace
}  // namespace korva
