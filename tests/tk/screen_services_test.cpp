/*
 * Checks what the application offers around its windows: a plain text screen, hiding and
 * suspending the display, the number of rows, waiting for a key, and colour changes. A headless
 * backend stands in for the terminal; it feeds queued input and records the last picture, how
 * often one was presented and how many cells changed. The last test covers the backend's own input
 * queue.
 */
#include <gtest/gtest.h>

#include <string>

#include "tk/application.h"
#include "tk/headless_backend.h"

namespace korva::tk {
namespace {

class ScreenServicesTest : public ::testing::Test {
 protected:
  HeadlessBackend backend;
  Application app{backend};
};

TEST_F(ScreenServicesTest, TextScreenPrintsAtTheCursorInItsColour) {
  app.TextClear();
  app.TextLocate(2, 5);
  app.TextColor(0, 7);
  app.TextPrint("Loading\nnext");
  app.TextColor(7, 0);
  app.TextPrint("!");
  const Screen& text = app.textScreen();
  // The newline goes back to column 0, so "next" fills columns 0 to 3 of row 3 and the "!" in the
  // new colours lands in column 4.
  EXPECT_EQ(ScreenText(text, Rect{0, 0, 4, 80}), "\n\n     Loading\nnext!");
  EXPECT_EQ(text.at(2, 5).attr, MakeAttr(0, 7));
  EXPECT_EQ(text.at(3, 3).attr, MakeAttr(0, 7));
  EXPECT_EQ(text.at(3, 4).attr, MakeAttr(7, 0));
  // Past the last row the screen scrolls.
  app.TextLocate(24, 0);
  // The first word starts on row 24, the last of 25, and the newline pushes it up to row 23.
  app.TextPrint("bottom\nlast");
  EXPECT_EQ(ScreenText(text, Rect{23, 0, 2, 80}), "bottom\nlast");
}

TEST_F(ScreenServicesTest, HiddenScreenShowsTheTextScreenUntilAWindowOrShowScreen) {
  app.TextPrint("plain");
  app.HideScreen();
  EXPECT_EQ(backend.presented(), app.textScreen());
  // No Present is needed here: while the windows are hidden, printing reaches the terminal at
  // once.
  app.TextPrint(" text");
  EXPECT_EQ(ScreenText(backend.presented(), Rect{0, 0, 1, 80}), "plain text");
  app.ShowScreen();
  EXPECT_EQ(ScreenText(backend.presented(), Rect{0, 0, 1, 3}), "░░░");
  app.HideScreen();
  Form form(app, "frm");
  form.Show();
  EXPECT_FALSE(app.screenHidden());
}

TEST_F(ScreenServicesTest, TextRowsFollowTheTerminal) {
  EXPECT_FALSE(app.SetTextRows(43));  // a 25-row terminal
  EXPECT_EQ(app.TextRows(), 25);
  backend.SetTerminalSize(50, 100);
  EXPECT_TRUE(app.SetTextRows(50));
  EXPECT_EQ(app.screen().rows(), 50);
  EXPECT_EQ(app.textScreen().rows(), 50);
  Form form(app, "frm");
  form.SetWindowState(WindowState::Maximised);
  // The rows follow the setting, but the width stays 80 on a terminal of 100 columns.
  EXPECT_EQ(form.Bounds(), (Rect{0, 0, 50, 80}));
  EXPECT_TRUE(app.SetTextRows(25));
  EXPECT_EQ(backend.presented().rows(), 25);
}

TEST_F(ScreenServicesTest, WaitForKeyTakesOneKeyAndNeverWaitsHeadless) {
  EXPECT_FALSE(app.WaitForKey(20000));
  backend.QueueClick(1, 1);
  backend.QueueKey('A', 0, 'a');
  backend.QueueKey('B', 0, 'b');
  EXPECT_TRUE(app.WaitForKey(20000));
  // The click ahead of the keys is dropped and A is taken, which leaves B.
  EXPECT_EQ(backend.pending(), 1u);
}

TEST_F(ScreenServicesTest, SchemeChangesShowAtTheNextDraw) {
  app.SetSchemeEntry(kDesktopFill, '#');
  app.SetSchemeEntry(kDesktopBack, 4);
  EXPECT_EQ(app.SchemeEntry(kDesktopFill), '#');
  app.Redraw();
  EXPECT_EQ(backend.presented().at(24, 79), (Cell{'#', MakeAttr(7, 4)}));
}

TEST_F(ScreenServicesTest, SuspendHandsTheTerminalOverAndResumeRedraws) {
  app.SuspendScreen();
  EXPECT_TRUE(backend.suspended());
  // Counted after the suspension, so the one extra picture below comes from the resume.
  const int before = backend.presentCount();
  app.ResumeScreen();
  EXPECT_FALSE(backend.suspended());
  EXPECT_EQ(backend.suspendCount(), 1);
  EXPECT_EQ(backend.resumeCount(), 1);
  EXPECT_EQ(backend.presentCount(), before + 1);
}

TEST_F(ScreenServicesTest, PresentSendsOnlyWhatChanged) {
  Form form(app, "frm");
  form.Move(0, 0, 10, 3);
  form.Show();
  app.Present();
  // All 2000 cells count as changed, so Show had not sent a picture by itself.
  EXPECT_EQ(backend.lastChangedCells(), 25 * 80);  // the first picture
  app.Present();
  EXPECT_EQ(backend.lastChangedCells(), 0);
  form.caption = "ab";
  app.Present();
  EXPECT_EQ(backend.lastChangedCells(), 4);  // " ab " over the frame line
}

TEST(HeadlessBackendTest, QueuedTextBecomesKeyEvents) {
  HeadlessBackend backend;
  backend.QueueText("aB1.\r");
  // A letter's key code is its capital in either case, and only the capital carries Shift. The
  // full stop's key code, 190, differs from its character, 46.
  const KeyEvent expected[] = {
      {'A', 0, 'a'}, {'B', kShiftMask, 'B'}, {'1', 0, '1'}, {190, 0, '.'}, {13, 0, 13}};
  for (const KeyEvent& k : expected) {
    const auto event = backend.Poll(-1);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(std::get<KeyEvent>(*event), k) << k.keyCode;
  }
  EXPECT_FALSE(backend.Poll(-1).has_value());
  backend.QueueResize(43, 100);
  EXPECT_EQ(backend.Rows(), 25);
  // A queued resize takes effect when it is polled, so Rows still gave 25 above.
  backend.Poll(0);
  EXPECT_EQ(backend.Rows(), 43);
}

}  // namespace
}  // namespace korva::tk
