/*
 * Checks the memory tests, screen line modes, information boxes, tax prompt and DOS shell against
 * scripted boxes, a recording screen and a fake system. Answers are queued on ui before the call
 * that shows the box, and the boxes and screen calls recorded are compared afterwards.
 * Table-driven cases share one fixture, so each loop resets the state that an earlier case could
 * leave behind.
 */
#include "shell/system_utils.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "support/shell_fixture.h"

namespace korva {
namespace {

using SystemUtilsTest = testing::ShellTest;
using Calls = std::vector<std::string>;

TEST_F(SystemUtilsTest, EnsureFreeMemory) {
  struct Case {
    std::int32_t freeMem;
    std::int32_t bytes;
    std::int16_t result;
  };
  // The limit is inclusive: 10000 free for 10000 bytes gives 0 and no box, while 9999 gives 1 and
  // the box.
  for (const Case c : {Case{10000, 10000, 0}, Case{9999, 10000, 1}, Case{79999, 80000, 1}}) {
    SCOPED_TRACE(std::to_string(c.freeMem) + " free for " + std::to_string(c.bytes));
    ui.shown.clear();
    if (c.result) ui.Answer(vbOK);
    system.freeMemory = c.freeMem;
    EXPECT_EQ(EnsureFreeMemory(ui, system, c.bytes), c.result);
    // An ASSERT, because the checks below index shown[0] and must not run on an empty list.
    ASSERT_EQ(ui.shown.size(), c.result ? 1u : 0u);
    if (c.result) {
      EXPECT_EQ(ui.shown[0].text,
                "Not enough free memory to use this option\rTry closing down any windows");
      EXPECT_EQ(ui.shown[0].title, "Out of Memory");
    }
  }
}

TEST_F(SystemUtilsTest, CheckFeatureMemoryAllowsFor4096More) {
  // Asking for the largest 32-bit value plus 4096 does not fit in 32 bits. The last case expects a
  // refusal, so the sum must not wrap to a negative figure that would pass as available.
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t freeMem;
    std::int32_t bytes;
    std::int16_t result;
  };
  // 60000 + 4096 = 64096 is the least that passes; 64095 is one byte short.
  for (const Case c :
       {Case{64000, 60000, 1}, Case{64096, 60000, 0}, Case{64095, 60000, 1}, Case{most, most, 1}}) {
    SCOPED_TRACE(std::to_string(c.freeMem) + " free for " + std::to_string(c.bytes));
    ui.shown.clear();
    if (c.result) ui.Answer(vbOK);
    system.freeMemory = c.freeMem;
    EXPECT_EQ(CheckFeatureMemory(ui, system, c.bytes), c.result);
    ASSERT_EQ(ui.shown.size(), c.result ? 1u : 0u);
    if (c.result) {
      EXPECT_EQ(ui.shown[0].text, "Not Enough Memory to use this feature !");
      EXPECT_EQ(ui.shown[0].title, "Error");
    }
  }
}

TEST_F(SystemUtilsTest, SetScreenLines) {
  struct Case {
    const char* name;
    std::int16_t lines;
    bool displayTakesIt;
    // What the caller's variable holds afterwards, as SetScreenLines takes it by reference: 30
    // comes back as 25.
    std::int16_t setting;
    // Kept apart from setting because a refused mode leaves them different: setting stays 43 while
    // the screen falls back to 25 rows.
    int rows;
    Calls calls;
  };
  // Shared by the accepted and the refused 43, since the fake screen records the request before it
  // answers. The screen must be shown again either way.
  const Calls change43{"HideScreen", "SetTextRows(43)", "ShowScreen"};
  const Case cases[] = {
      {"30 is no mode", 30, true, 25, 25, {}},
      {"0 is no mode", 0, true, 25, 25, {}},
      {"43", 43, true, 43, 43, change43},
      {"50", 50, true, 50, 50, {"HideScreen", "SetTextRows(50)", "ShowScreen"}},
      {"25", 25, true, 25, 25, {"HideScreen", "SetTextRows(25)", "ShowScreen"}},
      {"43 the display cannot take", 43, false, 43, 25, change43},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen.calls.clear();
    screen.acceptRows = c.displayTakesIt;
    // The case before may have left 43 or 50 rows, which would hide a call that changes nothing.
    screen.textRows = 25;
    std::int16_t lines = c.lines;
    SetScreenLines(ui, screen, system, lines);
    EXPECT_EQ(lines, c.setting);
    EXPECT_EQ(screen.TextRows(), c.rows);
    EXPECT_EQ(screen.calls, c.calls);
  }
  // Nothing clears shown inside the loop, so one check here covers every case.
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(SystemUtilsTest, SetScreenLinesWarnsUnderWindows) {
  // A windir variable in the environment brings up the warning. It does not stop the change: the
  // screen ends at 50 rows.
  system.env["windir"] = "C:\\WINDOWS";
  ui.Answer(vbOK);
  std::int16_t lines = 50;
  SetScreenLines(ui, screen, system, lines);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text,
            "About to change the screen to 50 line mode.\rKOrva MUST be running in a full screen "
            "window\rto use this option otherwise it may crash");
  EXPECT_EQ(ui.shown[0].style, vbOKOnly);
  EXPECT_EQ(ui.shown[0].title, "Windows v3.xx/95 Detected");
  EXPECT_EQ(screen.TextRows(), 50);
}

TEST_F(SystemUtilsTest, MemoryInfo) {
  system.freeMemory = 600000;
  system.freeStack = 12000;
  ui.Answer(vbOK).Answer(vbOK);
  // With no last argument the Window line repeats the free memory, 600000; an explicit 0 is
  // printed as 0, not taken as missing.
  ShowMemoryInfo(ui, system);
  ShowMemoryInfo(ui, system, 0);
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].text,
            "Free Memory (Bytes)\r DOS <640k : 600000\r Stack     : 12000\r Window    : 600000");
  EXPECT_EQ(ui.shown[0].title, "Memory Info");
  EXPECT_EQ(ui.shown[1].text,
            "Free Memory (Bytes)\r DOS <640k : 600000\r Stack     : 12000\r Window    : 0");
}

TEST_F(SystemUtilsTest, DisplayNotice) {
  ui.Answer(vbOK);
  ShowDisplayNotice(ui);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Use the stand-alone VIDEOSET.EXE utility to\rchange the display");
  EXPECT_EQ(ui.shown[0].style, vbOKOnly);
  EXPECT_EQ(ui.shown[0].title, "");
}

TEST_F(SystemUtilsTest, TaxDescription) {
  struct Case {
    const char* name;
    std::string answer;
    std::string stored;
    bool changed;
  };
  // The 25-character answer is cut after 20, which keeps the space before "(NYC)", so the stored
  // text is not trimmed. An empty answer leaves the old text, which is why blanking takes a space.
  const Case cases[] = {
      {"25 characters", "Sales tax at 8.875% (NYC)", "Sales tax at 8.875% ", true},
      {"a single space blanks it", " ", " ", true},
      {"empty or Cancel keeps it", "", " + VAT @ 17.5%", false},
      {"the same answer changes nothing", " + VAT @ 17.5%", " + VAT @ 17.5%", false},
      {"short answer", "GST", "GST", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set afresh for each case, because the prompt offers the current text as its default and the
    // last check relies on it.
    std::string taxDescription = " + VAT @ 17.5%";
    ui.shown.clear();
    ui.Type(c.answer);
    EXPECT_EQ(PromptTaxDescription(ui, taxDescription), c.changed);
    EXPECT_EQ(taxDescription, c.stored);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              "Enter Tax Description shown in the Estimate Summary (20 characters maximum) or "
              "enter a space to blank it\r\rFor the UK this will be ; \r + VAT @ 17.5%");
    EXPECT_EQ(ui.shown[0].title, "Tax");
    EXPECT_EQ(ui.shown[0].defaultText, " + VAT @ 17.5%");
  }
}

TEST_F(SystemUtilsTest, ShellIsRefusedBelow80000Bytes) {
  system.freeMemory = 79999;
  ui.Answer(vbOK);
  ShellToDos(ui, screen, system);
  EXPECT_EQ(ui.Titles(), Calls{"Out of Memory"});
  // The refusal must come before any command runs or the screen is suspended.
  EXPECT_TRUE(system.shellCommands.empty());
  EXPECT_TRUE(screen.calls.empty());
}

// A shell that wanders off to another directory, and may fail on the interactive run.
struct WanderingShell : testing::FakeSystem {
  int RunShell(const std::string& command) override {
    FakeSystem::RunShell(command);
    currentDirectory = "/elsewhere";
    // Only the interactive run, the empty command, throws; the two before it report failure by
    // returning -1.
    if (command.empty() && fail) throw std::runtime_error("shell lost");
    return fail ? -1 : 0;
  }
  bool fail = false;
};

TEST_F(SystemUtilsTest, ShellRunsThreeCommandsAndAlwaysComesBack) {
  for (const bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "failing shell" : "shell");
    WanderingShell shell;
    shell.fail = fail;
    // Exactly the limit, one byte more than the refused case above.
    shell.freeMemory = 80000;
    shell.currentDirectory = "/home/estimator/jobs";
    screen.calls.clear();
    if (fail) {
      // The exception must reach the caller, but only after the screen and directory are restored,
      // as checked below.
      EXPECT_THROW(ShellToDos(ui, screen, shell), std::runtime_error);
    } else {
      ShellToDos(ui, screen, shell);
    }
    // Both runs expect all three commands, so a -1 from the first two must not cut the sequence
    // short.
    EXPECT_EQ(shell.shellCommands,
              (Calls{"clear", "echo  === Type EXIT to return to KOrva ===", ""}));
    EXPECT_EQ(screen.calls, (Calls{"SuspendScreen", "ResumeScreen", "Redraw"}));
    EXPECT_EQ(shell.currentDirectory, "/home/estimator/jobs");
  }
  EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace korva
