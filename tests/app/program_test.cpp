// The program through the real toolkit on the headless backend: start-up, the main menu,
// the banner, the setup dialog, the error handler and the ways out.
#include "app/korva_program.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/numtext.h"
#include "settings/settings_file.h"
#include "support/fake_system.h"
#include "support/temp_dir.h"
#include "tk/tk_harness.h"

namespace korva {
namespace {

using tk::key::kDown;
using tk::key::kEscape;
using tk::key::kF1;
using tk::key::kReturn;

// Runs a whole KorvaProgram against a scripted user, which is also the backend the application is
// built on. Keys are queued first and take effect when RunUntilIdle works through them; WhenIdle
// callbacks take their turn when the queue has run dry, in the order they were added, which is how
// a test gets to act inside an open dialog. A test therefore lists its answers before the step
// that brings up the boxes.
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    // The home, the current directory and the program's folder are one temporary directory, so
    // what the program writes can be read back through `home`.
    system.env["KORVA_HOME"] = home.path().string();
    system.currentDirectory = home.path().string();
    system.executablePath = home.File("korva");
    // Fixes the time zone for the whole test process, so that local times such as the banner's
    // 14:05:09 do not depend on the machine. tzset makes the C library take up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
  }

  // Boxes may come up while the program starts, so their answers must be queued before this call.
  // The new program is built before the assignment lets go of an old one; a test that starts twice
  // resets `program` first.
  void Start(std::vector<std::string> commandLine = {}) {
    program = std::make_unique<KorvaProgram>(app, files, system, std::move(commandLine));
    program->Start();
    app.RunUntilIdle();
  }
  Workspace& ws() { return program->workspace(); }
  // `row` counts from 0 at the top and must lie on the screen. Trailing blanks are cut so that
  // expected texts need no padding to the full width.
  std::string Row(int row) {
    return TrimRight(tk::ScreenRows(app.screen())[static_cast<std::size_t>(row)]);
  }
  // Looks at one row at a time, so a text that wraps onto a second row is not found.
  bool ScreenShows(const std::string& text) {
    for (const auto& row : tk::ScreenRows(app.screen()))
      if (row.find(text) != std::string::npos) return true;
    return false;
  }
  // Each box the user meets is read off the screen and answered with `keys`.
  void AnswerBox(std::vector<std::string>& seen, std::string keys) {
    // `seen` is captured by reference and must outlive the run, while `keys` is copied because the
    // callback runs after AnswerBox has returned. The screen is read before the keys are queued,
    // so the entry shows the box still unanswered.
    user.WhenIdle([this, &seen, keys](tk::testing::ScriptedUser& u) {
      seen.push_back(tk::ScreenText(app.screen(), tk::Rect{0, 0, app.TextRows(), 80}));
      u.QueueText(keys);
    });
  }
  void Alt(char letter) { user.QueueKey(letter, tk::kAltMask); }

  testing::TempDir home;
  testing::FakeSystem system;
  FileLayer files;
  tk::testing::ScriptedUser user;
  tk::Application app{user};
  // Declared last and so destroyed first, while the application, the files and the system it was
  // built with still exist.
  std::unique_ptr<KorvaProgram> program;
};

TEST_F(ProgramTest, StartsWithTheLoadingLineAndTheOneRowMenuStrip) {
  Start();
  EXPECT_EQ(TrimRight(app.textScreen().RowText(1)), "Loading " + home.File("korva") + "...");
  EXPECT_EQ(Row(0), "  Estimate    Materials    AutoCost   Help    Utilities    Options    Exit");
  EXPECT_EQ(program->mainForm().height(), 1);
  EXPECT_EQ(program->mainForm().top(), 0);
  EXPECT_EQ(app.SchemeEntry(16), 4);
  EXPECT_EQ(app.SchemeEntry(17), 15);
  // The limit depends on free memory: here it is 1001, while the start with 15000 bytes further
  // down ends up with 156.
  EXPECT_EQ(ws().estimate.estimateItemLimit, 1001);
  EXPECT_EQ(ws().estimate.estimateState, DocState::kNone);
  EXPECT_TRUE(ws().selectedFileName.empty());
  EXPECT_EQ(system.currentDirectory, home.path().string());
}

// Without KORVA_HOME, a program whose own folder holds the files of an earlier version's
// home names that folder once, at the start that makes the new home, and moves nothing.
TEST_F(ProgramTest, AFormerHomeInTheProgramsFolderIsNamedOnce) {
  // A second directory serves as the user's home, so that the new home lies apart from the
  // program's folder. KORVA_HOME, set by the fixture, has to go, or it would name the home
  // instead.
  testing::TempDir userHome;
  system.env.erase("KORVA_HOME");
  system.env["HOME"] = userHome.path().string();
  // The program's path lies in `home`, so this estimate makes that folder look like a former home.
  home.Write("HOUSEEXT.EST", "an estimate of an earlier version");
  const std::string newHome = (userHome.path() / ".local" / "share" / "korva").string();
  std::vector<std::string> seen;
  AnswerBox(seen, "\r");
  Start();
  ASSERT_EQ(seen.size(), 1u);
  for (const std::string& text : {std::string("Files Have Moved"), newHome, home.path().string(),
                                  std::string("Nothing has been moved.")})
    EXPECT_NE(seen[0].find(text), std::string::npos) << text << "\n" << seen[0];
  EXPECT_EQ(system.currentDirectory, newHome);
  EXPECT_EQ(home.Read("HOUSEEXT.EST"), "an estimate of an earlier version");

  seen.clear();
  // The second start finds the new home made by the first, and that is what keeps the box away;
  // the old estimate is still in the program's folder.
  program.reset();
  Start();
  EXPECT_TRUE(seen.empty()) << "the box shows once";
  EXPECT_FALSE(ScreenShows("Files Have Moved"));
}

TEST_F(ProgramTest, MenuCaptionsAreExact) {
  Start();
  const frmMain& f = program->mainForm();
  // Whole lists are compared, so a missing, extra or moved item fails as well as a changed word.
  // The blanks in the top captions make up the spacing of the menu strip, and the letter after &
  // is the one the tests press: "E&xit" answers to Alt+X.
  auto captions = [](const std::vector<tk::MenuItem*>& items) {
    std::vector<std::string> out;
    for (const auto* item : items) out.push_back(item->caption);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(captions(f.mnuTop), (V{" &Estimate  ", "&Materials  ", "&AutoCost ", "&Help  ",
                                   "&Utilities  ", "&Options  ", "E&xit   "}));
  EXPECT_EQ(captions(f.mnuHelp), (V{"&Contents", "&About"}));
  EXPECT_EQ(captions(f.mnuUtils), (V{"&File Manager", "Shell to &DOS", "S&ystem", "&Calculator"}));
  EXPECT_EQ(captions(f.mnuSystem), (V{"&Memory Info"}));
  EXPECT_EQ(captions(f.mnuSetup), (V{"&Setup", "&Display", "&Tax Description"}));
  EXPECT_EQ(f.caption, "KOrva");
}

TEST_F(ProgramTest, StartUpBoxesByMemoryAndSwitch) {
  struct Case {
    const char* name;
    std::int32_t freeMem;
    std::vector<std::string> commandLine;
    std::vector<std::string> boxes;  // a text each box shows, in order
  };
  // The boxes count a k as 1000 bytes: 150000 shows as 150k, where 1024 would give 146k. The
  // switch is taken in either case and at any place on the command line, and turns the stop for
  // too little memory into a notice.
  const Case cases[] = {
      {"plenty", 600000, {}, {}},
      {"low", 150000, {}, {"there is 150k of"}},
      {"too low, switch", 15000, {"/s"}, {"there is 15k of", "/S command line has skipped"}},
      {"too low, switch among others", 15000, {"x", "/S"}, {"15k", "skipped the System check"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    system.freeMemory = c.freeMem;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < c.boxes.size(); ++i) AnswerBox(seen, "\r");
    Start(c.commandLine);
    // Checked before the loop below, which indexes both lists by the same i.
    ASSERT_EQ(seen.size(), c.boxes.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
      EXPECT_NE(seen[i].find(c.boxes[i]), std::string::npos) << seen[i];
    EXPECT_TRUE(program->mainForm().visible());
    // Ends this program before the next case starts one on the same application.
    program.reset();
  }
}

TEST_F(ProgramTest, NotEnoughMemoryOffersToLeaveAndNoCarriesOn) {
  // The same 15000 bytes as in the switch cases, but without /S, so the warning is followed by a
  // second box and the question whether to leave.
  system.freeMemory = 15000;
  std::vector<std::string> seen;
  AnswerBox(seen, "\r");  // the low-memory warning
  AnswerBox(seen, "\r");  // "Not enough memory !"
  AnswerBox(seen, "n");   // Confirm exit: No
  Start();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NE(seen[1].find("Not enough memory !"), std::string::npos);
  EXPECT_NE(seen[2].find("Confirm exit to operating system"), std::string::npos);
  // Carrying on is allowed, but with a much smaller estimate.
  EXPECT_EQ(ws().estimate.estimateItemLimit, 156);
  EXPECT_EQ(Row(0).substr(0, 12), "  Estimate  ");
}

TEST_F(ProgramTest, NotEnoughMemoryAndYesEndsAtOnceWithoutSettings) {
  system.freeMemory = 15000;
  std::vector<std::string> seen;
  AnswerBox(seen, "\r");
  AnswerBox(seen, "\r");
  AnswerBox(seen, "y");
  // Built by hand instead of through the fixture's Start, so that the exception is expected from
  // the program's own Start and nothing else.
  program = std::make_unique<KorvaProgram>(app, files, system, std::vector<std::string>{});
  EXPECT_THROW(program->Start(), ProgramEnd);
  // Leaving at this point passes by the settings file that an orderly exit writes.
  EXPECT_FALSE(std::filesystem::exists(home.path() / "KORVA.INI"));
}

TEST_F(ProgramTest, WindowsNoticeAppearsOnceAndStartUpGoesOn) {
  // The presence of this variable brings up the notice; a single Return is enough to go on.
  system.env["windir"] = "C:\\WINDOWS";
  std::vector<std::string> seen;
  AnswerBox(seen, "\r");
  Start();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("Run in a full screen DOS window for optimum performance"),
            std::string::npos);
  EXPECT_NE(seen[0].find("MicroSoft Windows Detected"), std::string::npos);
  EXPECT_FALSE(app.screenHidden());
  EXPECT_EQ(Row(0).substr(0, 12), "  Estimate  ");
}

TEST_F(ProgramTest, AboutTogglesTheBannerPanel) {
  Start();
  // Alt+H opens the Help menu and "a" picks About by its letter.
  Alt('H');
  user.QueueText("a");
  app.RunUntilIdle();
  EXPECT_EQ(program->mainForm().height(), 12);
  EXPECT_EQ(Row(1), "       KOrva v98.8");
  EXPECT_EQ(Row(8), "                 Started at 14:05:09 on Wednesday 23 December 2026");
  // The open panel takes the focus, so keys reach it before the window; the F1 test below depends
  // on that.
  EXPECT_EQ(app.ActiveForm()->ActiveControl(), &program->mainForm().Picture1);

  // The same item by the arrows: the menu opens on Contents, and one Down moves to About. Choosing
  // it a second time shrinks the window from 12 rows back to 1.
  Alt('H');
  user.QueueKey(kDown);
  user.QueueKey(kReturn);
  app.RunUntilIdle();
  EXPECT_EQ(program->mainForm().height(), 1);
  EXPECT_FALSE(ScreenShows("Started at"));
}

TEST_F(ProgramTest, DoubleClickOnTheBannerShowsTheProductNotice) {
  Start();
  program->mainForm().ToggleBanner();
  std::vector<std::string> seen;
  AnswerBox(seen, "\r");
  // Row 5 lies within the 12 rows of the open panel.
  user.QueueDoubleClick(5, 40);
  app.RunUntilIdle();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("Cost estimating for building works"), std::string::npos) << seen[0];
}

TEST_F(ProgramTest, F1OnTheMainWindowOpensTheHelpViewer) {
  // A topic is a .TOPIC: line, then its title, then its text. The viewer opens on Contents here
  // without being asked for a topic.
  home.Write("korva.hlp", ".TOPIC:\r\nContents\r\nWelcome to KORVA.\r\n");
  Start();
  user.QueueKey(kF1);
  app.RunUntilIdle();
  EXPECT_EQ(ws().selectedFileName, "korva.hlp");
  EXPECT_TRUE(program->helpForm().visible());
  EXPECT_TRUE(Row(0).starts_with("┌─") && Row(0).find(" Help : Contents ") != std::string::npos);
  EXPECT_TRUE(ScreenShows("│Welcome to KORVA."));
  user.QueueKey(kEscape);
  app.RunUntilIdle();
  // Esc unloads the viewer and does not merely hide it.
  EXPECT_FALSE(program->helpForm().loaded());

  // With the banner panel open the key reaches the panel, and help is asked for once.
  ws().selectedFileName.clear();
  program->mainForm().ToggleBanner();
  system.freeMemory = 50000;  // enough for a window, too little for help: one box each time
  std::vector<std::string> seen;
  AnswerBox(seen, "\r");
  user.QueueKey(kF1);
  app.RunUntilIdle();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("Not enough free memory to use this option"), std::string::npos);
  // The name was cleared above, so this shows that a refused request does not set the help file
  // either.
  EXPECT_TRUE(ws().selectedFileName.empty());
  EXPECT_FALSE(program->helpForm().visible());
}

// The viewer exists once: asked for again while open, it comes to the front with the topic it
// was showing.
TEST_F(ProgramTest, HelpFromTheEstimateWindowAndAgainKeepsTheTopicShown) {
  // Two topics are needed: with Contents alone, a viewer that started over could not be told from
  // one that kept its place.
  home.Write("korva.hlp", ".TOPIC:\r\nContents\r\nWelcome\r\n.TOPIC:\r\nKeys\r\nTab\r\n");
  Start();
  Alt('E');
  app.RunUntilIdle();
  ASSERT_TRUE(program->estimateForm().visible());
  Alt('W');
  user.QueueText("h");
  app.RunUntilIdle();
  frmHelpMain& help = program->helpForm();
  ASSERT_TRUE(help.visible());
  EXPECT_EQ(help.caption, "Help : Contents");
  help.ShowTopic("Keys");

  // Puts the estimate in front, so that the next request has to raise a viewer that is already
  // open.
  program->OpenWindow(kEstimateWindow);
  app.RunUntilIdle();
  EXPECT_NE(app.ActiveForm(), &help);
  program->OpenWindow(kHelpWindow);
  app.RunUntilIdle();
  EXPECT_EQ(app.ActiveForm(), &help);
  EXPECT_EQ(help.caption, "Help : Keys");
  // Contents and Keys make two entries; raising the viewer must neither add a third nor start the
  // history afresh.
  EXPECT_EQ(help.history().Count(), 2);
}

TEST_F(ProgramTest, FileManagerOpensTheFileDialogWithItsWords) {
  Start();
  std::string shown, filters, selected;
  // Stays empty if the callback never runs, so the comparison below then fails instead of passing
  // on a default.
  std::optional<FileDialogMode> mode;
  // Runs while the dialog is open. The workspace fields have to be copied here, because closing
  // the dialog changes them: the mode turns into kCancelled and the name is emptied.
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    shown = tk::ScreenText(app.screen(), tk::Rect{0, 0, app.TextRows(), 80});
    mode = ws().fileDialogMode;
    selected = ws().selectedFileName;
    filters = ws().fileFilterList;
    u.QueueKey(kEscape);
  });
  Alt('U');
  user.QueueText("f");
  app.RunUntilIdle();
  EXPECT_EQ(mode, FileDialogMode::kFileManager);
  EXPECT_EQ(selected, "*.*");
  EXPECT_EQ(filters, "*.* *.EST *.DBE *.LIS ");
  EXPECT_NE(shown.find("File Manager"), std::string::npos) << shown;
  EXPECT_NE(shown.find("File Name    : *.*"), std::string::npos) << shown;
  // Esc is Cancel: nothing chosen.
  EXPECT_EQ(ws().fileDialogMode, FileDialogMode::kCancelled);
  EXPECT_EQ(ws().selectedFileName, "");
  EXPECT_FALSE(program->fileForm().visible());
}

TEST_F(ProgramTest, MemoryInfoAndTaxDescriptionFromTheMenus) {
  system.freeMemory = 500000;
  Start();
  std::vector<std::string> seen;
  AnswerBox(seen, "\r");
  Alt('U');
  // "y" opens the System submenu and "m" picks Memory Info in it.
  user.QueueText("ym");
  app.RunUntilIdle();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find(" DOS <640k : 500000"), std::string::npos) << seen[0];

  Alt('O');
  user.QueueText("t+ VAT @ 17.5% on all works\r");
  app.RunUntilIdle();
  // The 26 characters typed come back as the first 20; " works" is cut off.
  EXPECT_EQ(ws().settings.taxDescription, "+ VAT @ 17.5% on all");
}

// The summary's tax label changes with the description, on the summary already shown.
TEST_F(ProgramTest, ANewTaxDescriptionShowsOnTheSummaryAtOnce) {
  Start();
  program->OpenWindow(kEstimateWindow);
  app.RunUntilIdle();
  // Filled by hand in place of loading a file. The first item stands at index 1 and the count is
  // 1, so the two must be changed together.
  EstimateDoc& doc = ws().estimate;  // as a load leaves it
  doc.items[1].description = "Brickwork";
  doc.items[1].quantity = 10;
  doc.items[1].unitCost = 5;
  doc.job.estimateItemCount = 1;
  doc.job.taxRate = 17.5f;
  doc.estimateState = DocState::kUnchanged;
  program->estimateForm().mnuView_Click(frmEstimate::kViewSummary);
  app.RunUntilIdle();
  // Establishes that the summary is on the screen without the label, so its later appearance must
  // come from the new description.
  ASSERT_TRUE(ScreenShows("Net             +Profit"));
  EXPECT_FALSE(ScreenShows("Sales tax 8%"));

  // The Options menu belongs to the main window, which therefore has to be in front to receive
  // Alt+O.
  program->OpenWindow(kMainWindow);
  Alt('O');
  user.QueueText("tSales tax 8%\r");
  app.RunUntilIdle();
  EXPECT_TRUE(program->estimateForm().visible());
  EXPECT_TRUE(ScreenShows("Net             +Profit        Sales tax 8%"));
  // The summary has been drawn again, not just marked for drawing later.
  EXPECT_FALSE(ws().summaryStale);
}

// The calculator is modeless: the main window comes back over it, and opening it again while
// it is open keeps its sums.
TEST_F(ProgramTest, CalculatorOpensFromTheUtilitiesMenuAndStaysBesideTheMainWindow) {
  Start();
  frmCalc& calc = program->calcForm();
  Alt('U');
  // "c" picks Calculator, and the keys after it already go to the new window, where Return works
  // like the equals sign.
  user.QueueText("c7+8\r");
  app.RunUntilIdle();
  EXPECT_EQ(app.ActiveForm(), &calc);
  EXPECT_EQ(calc.lblReadout.caption, "15");
  EXPECT_EQ(tk::ScreenText(app.screen(), tk::Rect{calc.top() + 2, 50, 1, 30}),
            "│                         15 │");

  Alt('F');
  user.QueueText("m");
  app.RunUntilIdle();
  EXPECT_EQ(app.ActiveForm(), &program->mainForm());
  EXPECT_TRUE(calc.visible());

  Alt('U');
  // Goes on from the 15 still in the readout: 15 * 2 = 30. A calculator opened afresh would have
  // lost that first operand.
  user.QueueText("c*2=");
  app.RunUntilIdle();
  EXPECT_EQ(app.ActiveForm(), &calc);
  EXPECT_EQ(calc.lblReadout.caption, "30");
}

// An overflow's error box, cancelled, leaves the calculator in front with its keys: the main
// window does not come over it.
TEST_F(ProgramTest, AfterAnOverflowTheCalculatorStillTakesTheKeys) {
  Start();
  frmCalc& calc = program->calcForm();
  Alt('U');
  user.QueueText("c");
  app.RunUntilIdle();
  ASSERT_EQ(app.ActiveForm(), &calc);
  std::vector<std::string> seen;
  AnswerBox(seen, "\x1B");  // Cancel in "Program Error"
  AnswerBox(seen, "n");     // do not close down
  std::string keys;
  // Sixteen factors of about 1e20 come to 1e320, beyond the 1.8e308 or so that a double can hold;
  // fifteen, at 1e300, would still fit.
  for (int i = 0; i < 16; ++i) keys += "99999999999999999999*";
  user.QueueText(keys);
  app.RunUntilIdle();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0].find("Description : Overflow"), std::string::npos) << seen[0];
  EXPECT_EQ(app.ActiveForm(), &calc);
  // Two literals, because a hex escape takes all the hex digits that follow: in "\x1B7" the 7
  // would become part of the escape. Esc comes first so that nothing left from the overflow enters
  // the new sum.
  user.QueueText(
      "\x1B"
      "7+8=");
  app.RunUntilIdle();
  EXPECT_EQ(calc.lblReadout.caption, "15");
}

// The materials window opens from the main menu and from the estimate's Window menu, and
// switches to the estimate from its own.
TEST_F(ProgramTest, TheMaterialsWindowOpensFromTheMenusOfTheOtherWindows) {
  Start();
  frmMaterials& materials = program->materialsForm();
  Alt('M');
  app.RunUntilIdle();
  EXPECT_EQ(app.ActiveForm(), &materials);
  EXPECT_TRUE(ScreenShows("Materials Data Base"));
  EXPECT_TRUE(ScreenShows("File Details"));
  // This Window menu is the materials window's own; the Alt+W after it goes to the estimate's,
  // since the menu that answers is that of the window in front.
  Alt('W');
  user.QueueText("e");
  app.RunUntilIdle();
  EXPECT_EQ(app.ActiveForm(), &program->estimateForm());
  Alt('W');
  user.QueueText("d");
  app.RunUntilIdle();
  EXPECT_EQ(app.ActiveForm(), &materials);
}

TEST_F(ProgramTest, ExitAnsweredNoKeepsTheProgramRunning) {
  Start();
  // Exit has no submenu, so Alt+X leads straight to the question that "n" answers.
  Alt('X');
  user.QueueText("n");
  app.RunUntilIdle();
  EXPECT_TRUE(program->mainForm().visible());
  EXPECT_FALSE(std::filesystem::exists(home.path() / "KORVA.INI"));
}

TEST_F(ProgramTest, ExitWithAModifiedEstimateAndCancelAsksNothingMore) {
  Start();
  // Both documents are modified, so a second warning and the exit question could follow. Cancel in
  // the first box has to end the whole exit, which the single entry in `seen` shows.
  ws().estimate.estimateState = DocState::kModified;
  ws().dbase.dbaseState = DocState::kModified;
  std::vector<std::string> seen;
  AnswerBox(seen, "\x1B");  // Cancel in "Data not Saved"
  Alt('X');
  app.RunUntilIdle();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("Modified Estimate has NOT been saved"), std::string::npos);
  EXPECT_TRUE(program->mainForm().visible());
}

TEST_F(ProgramTest, OrderlyExitWritesTheSettingsAndShowsTheClosingScreen) {
  Start();
  ws().settings.companyName = "Acme, Builders";
  ws().settings.taxDescription = " + VAT @ 17.5%";
  Alt('X');
  user.QueueText("y");
  // The exit travels as an exception out of the event loop, so whatever runs that loop has to let
  // ProgramEnd through.
  EXPECT_THROW(app.RunUntilIdle(), ProgramEnd);
  // The expected text comes from the same settings in memory, so this checks that they were saved,
  // not how the file is laid out.
  EXPECT_EQ(home.Read("KORVA.INI"), SettingsFileText(ws().settings));
  EXPECT_TRUE(app.screenHidden());
  EXPECT_EQ(TrimRight(app.textScreen().RowText(2)), "    Thank you for using KOrva v98.8");
}

// The file-access box brings the windows back; the closing screen must still be what shows.
TEST_F(ProgramTest, TheClosingScreenShowsAfterASaveErrorWasCancelled) {
  Start();
  // Set after Start, so that the first write to fail is the one for the settings file at exit.
  files.FailNth(FileOp::Write, 1, ENOSPC);
  std::vector<std::string> seen;
  AnswerBox(seen, "y");     // Confirm exit
  AnswerBox(seen, "\x1B");  // Cancel in "File Access Error"
  Alt('X');
  EXPECT_THROW(app.RunUntilIdle(), ProgramEnd);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[1].find("Error ! unable to save INI file"), std::string::npos) << seen[1];
  EXPECT_TRUE(app.screenHidden());
  EXPECT_EQ(TrimRight(app.textScreen().RowText(2)), "    Thank you for using KOrva v98.8");
}

// Rows chosen in Setup that the terminal cannot take leave the screen at 25 rows and the
// setting as it was; a window maximised then fills the screen there is, frame and all.
TEST_F(ProgramTest, AMaximisedWindowFillsTheRowsTheScreenHas) {
  AppSettings settings;
  settings.screenLines = 50;
  settings.windowsResized = 0;  // the job details view keeps the window as it is placed
  // Written before Start, which reads it; later changes to `settings` would have no effect.
  home.Write("KORVA.INI", SettingsFileText(settings));
  Start();  // a 25-row terminal
  ASSERT_EQ(app.TextRows(), 25);
  ASSERT_EQ(ws().settings.screenLines, 50);
  Alt('E');
  app.RunUntilIdle();
  Alt('W');
  user.QueueText("i");
  app.RunUntilIdle();
  const frmEstimate& estimate = program->estimateForm();
  EXPECT_EQ(estimate.top() + estimate.height(), 25);
  // The frame's lower left corner, which takes three bytes in UTF-8, hence substr(0, 3). Row 24 is
  // the last of the 25, counted from 0.
  EXPECT_EQ(Row(24).substr(0, 3), "\u2514");
}

TEST_F(ProgramTest, SetupDialogStoresOnOkAndKeepsNothingOnCancel) {
  Start();
  frmSetup& setup = program->setupForm();
  // Cancel: the wallpaper shown while choosing goes back.
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    setup.Combo3.SetListIndex(65);
    // The wallpaper is tried out on the live colour scheme at once, so Cancel has to put back the
    // earlier code, 176, and not just drop the choice.
    EXPECT_EQ(app.SchemeEntry(7), 65);
    u.QueueKey(kEscape);
  });
  Alt('O');
  user.QueueText("s");
  app.RunUntilIdle();
  EXPECT_FALSE(setup.visible());
  EXPECT_EQ(app.SchemeEntry(7), 176);
  AppSettings unchanged;
  ApplyKeyboardRate(unchanged);  // applied again whatever the answer
  EXPECT_EQ(ws().settings, unchanged);

  // Ok: every control into its setting.
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    // List entries are not the stored values: entry 2 becomes separator 196, and wallpaper entry 0
    // becomes 176, while entry 66 of the page length is 66 itself.
    setup.Combo1.SetListIndex(2);
    setup.Combo2.SetListIndex(66);
    setup.Combo3.SetListIndex(0);
    setup.Check1[0]->SetValue(1);
    setup.Check1[4]->SetValue(0);
    setup.Check1[7]->SetValue(0);
    setup.Option1[1]->SetValue(true);
    EXPECT_TRUE(u.ClickText("< Ok >"));
  });
  Alt('O');
  user.QueueText("s");
  // Queued before the run begins, so the name is typed first; the callback above gets its turn
  // once these keys are used up, and its click on Ok closes the dialog.
  user.QueueText("Acme, Builders");  // the company name has the focus
  app.RunUntilIdle();
  const AppSettings& s = ws().settings;
  // The setting's text may carry trailing blanks, which are cut before comparing.
  EXPECT_EQ(TrimRight(s.companyName.view()), "Acme, Builders");
  EXPECT_EQ(s.separatorChar, 196);
  EXPECT_EQ(s.linesPerPage, 66);
  EXPECT_EQ(s.wallpaperChar, 176);
  EXPECT_EQ(s.letterQuality, 1);
  EXPECT_EQ(s.printDate, 0);
  EXPECT_EQ(s.keyboardAccelerator, 0);
  EXPECT_EQ(s.keyboardRateCode, 12);  // the rate is applied again after the dialog
  // 43 rows asked of a 25-row terminal: the screen stays, the setting keeps 43.
  EXPECT_EQ(s.screenLines, 43);
  EXPECT_EQ(app.TextRows(), 25);
}

TEST_F(ProgramTest, SetupDialogShowsTheSettingsItWasOpenedWith) {
  Start();
  ws().settings.separatorChar = 205;
  ws().settings.linesPerPage = 12;
  ws().settings.wallpaperChar = 300;  // outside the codes: entry 0
  ws().settings.screenLines = 50;
  frmSetup& setup = program->setupForm();
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    EXPECT_EQ(setup.Combo1.listIndex(), 3);
    EXPECT_EQ(setup.Combo2.listIndex(), 12);
    // Entries 0 to 199, which is why LinesPerPageFromEntry goes no higher than 199.
    EXPECT_EQ(setup.Combo2.ListCount(), 200);
    EXPECT_EQ(setup.Combo3.listIndex(), 0);
    EXPECT_EQ(setup.Combo3.ListCount(), 256);
    EXPECT_EQ(setup.Combo3.List(65), "Character 65 A");
    EXPECT_TRUE(setup.Option1[2]->value());
    u.QueueText("\x1B");
  });
  Alt('O');
  user.QueueText("s");
  app.RunUntilIdle();
}

TEST_F(ProgramTest, SetupDialogTabsDownTheDialog) {
  Start();
  frmSetup& setup = program->setupForm();
  // Combo3 comes between the sixth and the seventh check box, and the three option buttons count
  // as one stop, at the first of them here.
  std::vector<const tk::Control*> expected = {&setup.Text1, &setup.Combo1, &setup.Combo2};
  for (int i = 0; i < 6; ++i) expected.push_back(setup.Check1[static_cast<std::size_t>(i)]);
  expected.insert(expected.end(), {&setup.Combo3, setup.Check1[6], setup.Check1[7],
                                   setup.Option1[0], setup.Command1[0], setup.Command1[1]});
  std::vector<const tk::Control*> visited;
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
      visited.push_back(setup.ActiveControl());
      // Handed to the application directly, because a queued key would wait until this callback
      // returns and the focus would not have moved by the next turn of the loop.
      app.HandleEvent(tk::KeyEvent{tk::key::kTab, 0, 0});
    }
    u.QueueKey(kEscape);
  });
  Alt('O');
  user.QueueText("s");
  app.RunUntilIdle();
  EXPECT_EQ(visited, expected);
}

TEST_F(ProgramTest, SetupListEntriesStandForTheirCodes) {
  struct Case {
    int entry;
    std::int16_t separator;
    std::int16_t wallpaper;
    std::int16_t lines;
  };
  // Entry -1, nothing chosen, gives the same as entry 0: 45, 176 and 0 lines. Separators past
  // entry 3 fall back to 45, and the page length stops at 199, so entry 255 gives 199 lines.
  const Case cases[] = {{-1, 45, 176, 0}, {0, 45, 176, 0},     {1, 95, 1, 1},      {2, 196, 2, 2},
                        {3, 205, 3, 3},   {199, 45, 199, 199}, {255, 45, 255, 199}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(SeparatorFromEntry(c.entry), c.separator);
    EXPECT_EQ(WallpaperFromEntry(c.entry), c.wallpaper);
    EXPECT_EQ(LinesPerPageFromEntry(c.entry), c.lines);
  }
  EXPECT_EQ(WallpaperEntry(176), 176);
  // A code outside the list is shown as entry 0, and entry 0 is stored as 176, so -3 does not
  // survive the way there and back. Separator 33 turns into 45 in the same way.
  EXPECT_EQ(WallpaperEntry(-3), 0);
  EXPECT_EQ(SeparatorEntry(196), 2);
  EXPECT_EQ(SeparatorEntry(33), 0);
}

TEST_F(ProgramTest, AnUnhandledErrorOffersRetryAndCancel) {
  Start();
  int calls = 0;
  // Takes the place of the Display item's own action, so the error leaves an event handler with
  // nothing there to catch it. It throws on the first call and returns normally on the second.
  program->mainForm().mnuSetup[frmMain::kDisplay]->onClick = [&] {
    if (++calls == 1) throw KorvaError(err::kDiskFull);
  };
  std::vector<std::string> seen;
  AnswerBox(seen, "r");  // Retry repeats the event, which now succeeds
  Alt('O');
  user.QueueText("d");
  app.RunUntilIdle();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("Program Error"), std::string::npos);
  EXPECT_NE(seen[0].find("Description : Disk full"), std::string::npos);
  // Two calls for one menu choice: Retry ran the same event again.
  EXPECT_EQ(calls, 2);

  // An exception that is not a KorvaError has to reach the same error box.
  program->mainForm().mnuSetup[frmMain::kDisplay]->onClick = [] {
    throw std::runtime_error("boom");
  };
  AnswerBox(seen, "\x1B");  // Cancel
  AnswerBox(seen, "n");     // do not close down
  Alt('O');
  user.QueueText("d");
  app.RunUntilIdle();
  // One box from the retry and two from the cancel, as `seen` was not cleared in between.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NE(seen[2].find("Close down the program ? any unsaved"), std::string::npos);
  EXPECT_TRUE(program->mainForm().visible());
  EXPECT_EQ(app.ActiveForm(), &program->mainForm());
}

// Cancel in an open modal dialog: the dialog still waits for its answer and keeps the keys.
TEST_F(ProgramTest, AfterAnErrorInTheSetupDialogTheDialogKeepsTheKeys) {
  Start();
  frmSetup& setup = program->setupForm();
  std::vector<std::string> seen;
  // The idle turns follow the order of events: this one in the open dialog, the next two in the
  // error boxes, the last in the dialog again. Changing their order would send the answers to the
  // wrong box.
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    setup.Check1[0]->onClick = [] { throw std::runtime_error("boom"); };
    setup.FocusControl(setup.Check1[0]);
    // The space ticks the focused box and so fires the handler that throws.
    u.QueueText(" ");
  });
  AnswerBox(seen, "\x1B");  // Cancel in "Program Error"
  AnswerBox(seen, "n");     // do not close down
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    // Checked before Esc is queued, while the dialog is still waiting; had the main window come to
    // the front, the key would go there.
    EXPECT_EQ(app.ActiveForm(), &setup);
    u.QueueKey(kEscape);  // the dialog's Cancel
  });
  Alt('O');
  user.QueueText("s");
  app.RunUntilIdle();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0].find("Description : boom"), std::string::npos) << seen[0];
  EXPECT_FALSE(setup.visible());
  EXPECT_EQ(app.ActiveForm(), &program->mainForm());
}

}  // namespace
}  // namespace korva
