// The help viewer through the toolkit on the headless backend: opening on Contents, the
// button bar and its enabling, the keys of the text area, links by Tab and by mouse, Back
// and the history and topic lists, the text search and its highlight, the failed loads.
#include "help/ui/frm_help_main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cp437.h"
#include "core/numtext.h"
#include "support/fake_system.h"
#include "support/help_text.h"
#include "support/temp_dir.h"
#include "tk/boxes.h"
#include "tk/keys.h"
#include "tk/tk_harness.h"

namespace korva {
namespace {

using tk::key::kDown;
using tk::key::kEnd;
using tk::key::kEscape;
using tk::key::kReturn;
using tk::key::kTab;

class NotingHost : public WindowHost {
 public:
  void OpenWindow(WindowNumber n) override { opened.push_back(n); }
  void ShowFileDialog() override {}
  std::vector<WindowNumber> opened;
};

// Contents: 3 lines of text, links on line 3 ("Keys" from column 6, "Files" from 16) and
// line 4, then numbered lines down to line 30, "Files" again on line 24 near its end.
std::string HelpFileText() {
  std::vector<std::string> lines = {
      "Printed before the topics", ".TOPIC:",        "Contents", "KORVA help", "",
      "See ◄Keys► or ◄Files►.",    "Also ◄Nowhere►."};
  for (int i = 5; i <= 30; ++i) {
    std::string line = "Line " + std::to_string(i);
    if (i == 24) line = std::string(60, '.') + "◄Files►";
    lines.push_back(line);
  }
  for (const char* line :
       {".TOPIC:", "Keys", "Tab selects a link; files open with F.", "Back to ◄Contents►.",
        ".TOPIC:", "Files", "\tFiles live in the home directory."})
    lines.push_back(line);
  std::string text;
  for (const std::string& line : lines) text += Utf8ToCp437(line) + "\r\n";
  return text;
}

class HelpWindowTest : public ::testing::Test {
 protected:
  HelpWindowTest() {
    ws.windows = &host;
    system.currentDirectory = dir.path().string();
    dir.Write("korva.hlp", HelpFileText());
  }

  void Open() {
    ws.selectedFileName = "korva.hlp";
    form.Show();
    app.RunUntilIdle();
  }
  void PressAndRun(int keyCode, int shift = 0) {
    user.QueueKey(keyCode, shift);
    app.RunUntilIdle();
  }
  void Type(const std::string& text) {
    user.QueueText(text);
    app.RunUntilIdle();
  }
  // The next box or dialog is read off the screen into `seen` and answered with `keys`.
  void Answer(std::string& seen, std::string keys) {
    user.WhenIdle([this, &seen, keys](tk::testing::ScriptedUser& u) {
      seen = Screen();
      u.QueueText(keys);
    });
  }
  std::string Screen() { return tk::ScreenText(app.screen(), tk::Rect{0, 0, 25, 80}); }
  // The text area's rows as the screen shows them, trailing spaces removed.
  std::vector<std::string> AreaRows(int count) {
    const tk::Rect client = form.ClientRect();
    std::vector<std::string> rows;
    for (int r = 0; r < count; ++r) {
      rows.push_back(TrimRight(tk::ScreenText(
          app.screen(), tk::Rect{client.row + 3 + r, client.col, 1, form.Area().cols})));
    }
    return rows;
  }
  // The attribute of the text area's cell.
  std::uint8_t AreaAttr(int row, int col) {
    const tk::Rect client = form.ClientRect();
    return app.screen().at(client.row + 3 + row, client.col + col).attr;
  }
  std::uint8_t HighlightAttr() const { return app.scheme().Attr(kHighlightText, kHighlightBack); }
  std::uint8_t TextAttr() const { return app.scheme().Attr(kFieldText, kFieldBack); }
  bool Enabled(frmHelpMain::Button b) const {
    return form.cmdButtonBar[static_cast<std::size_t>(b)]->enabled;
  }

  testing::TempDir dir;
  testing::FakeSystem system;
  FileLayer files;
  tk::testing::ScriptedUser user;
  tk::Application app{user};
  tk::Boxes boxes{app};
  Workspace ws{boxes, app, files, system};
  NotingHost host;
  frmHelpMain form{app, ws};
};

TEST_F(HelpWindowTest, OpensOnContentsAtTheTopLeftWithItsButtonBar) {
  Open();
  EXPECT_EQ(form.Bounds(), (tk::Rect{0, 0, 24, 80}));
  EXPECT_EQ(form.caption, "Help : Contents");
  EXPECT_EQ(tk::ScreenText(app.screen(), tk::Rect{0, 0, 7, 80}),
            "┌────────────────────────────── Help : Contents ───────────────────────────────┐\n"
            "│ File  Find  Print                                                            │\n"
            "│                                                                              │\n"
            "│< Contents >   < Back >    < History >  < Search >    < Find >     < Exit >   │\n"
            "│                                                                              │\n"
            "│KORVA help                                                                   ▲│\n"
            "│                                                                             ■│");
  EXPECT_TRUE(Enabled(frmHelpMain::kContents));
  EXPECT_TRUE(Enabled(frmHelpMain::kSearch));
  EXPECT_FALSE(Enabled(frmHelpMain::kBack));
  EXPECT_FALSE(Enabled(frmHelpMain::kHistory));
  EXPECT_EQ(form.Area().rows, 17);
  // The 77 columns of the area leave the last 3 of a line to the horizontal scroll bar.
  EXPECT_EQ(form.hscHelp.max(), 4);
  EXPECT_EQ(form.vscHelp.max(), 30);
  EXPECT_EQ(form.vscHelp.largeChange, 17);
  EXPECT_EQ(form.ActiveControl(), &form.pctBackground);
}

TEST_F(HelpWindowTest, KeysScrollTheTextAndTheScrollBarsFollow) {
  Open();
  PressAndRun(kDown);
  EXPECT_EQ(AreaRows(1)[0], "");
  PressAndRun(tk::key::kPageDown);
  EXPECT_EQ(form.view().topLine, 19);
  EXPECT_EQ(AreaRows(1)[0], "Line 19");
  PressAndRun(kEnd);
  EXPECT_EQ(form.view().leftColumn, 4);
  EXPECT_EQ(AreaRows(1)[0], "e 19");
  PressAndRun(kEnd, tk::kCtrlMask);
  EXPECT_EQ(form.view().topLine, 30);
  EXPECT_EQ(AreaRows(2), (std::vector<std::string>{"e 30", ""}));
  EXPECT_EQ(form.vscHelp.value(), 30);
  EXPECT_EQ(form.hscHelp.value(), 4);
  PressAndRun(tk::key::kHome, tk::kCtrlMask);
  EXPECT_EQ(AreaRows(1)[0], "KORVA help");
  // The scroll bar moves the text too.
  form.vscHelp.SetValue(5);
  EXPECT_EQ(AreaRows(1)[0], "Line 5");
}

// A wheel step over the text scrolls it three lines, as three clicks on the scroll bar's
// arrow, and the keys stay with the text.
TEST_F(HelpWindowTest, TheWheelScrollsTheTextThreeLines) {
  Open();
  const tk::Rect client = form.ClientRect();
  using Kind = tk::MouseEvent::Kind;
  user.QueueMouse(Kind::WheelDown, client.row + 3 + 5, client.col + 10);
  user.QueueMouse(Kind::WheelDown, client.row + 3 + 5, client.col + 10);
  app.RunUntilIdle();
  EXPECT_EQ(form.view().topLine, 7);
  EXPECT_EQ(AreaRows(1)[0], "Line 7");
  EXPECT_EQ(form.vscHelp.value(), 7);
  user.QueueMouse(Kind::WheelUp, client.row + 3 + 5, client.col + 10);
  app.RunUntilIdle();
  EXPECT_EQ(form.view().topLine, 4);
  EXPECT_EQ(form.ActiveControl(), &form.pctBackground);
  form.vscHelp.SetValue(29);
  user.QueueMouse(Kind::WheelDown, client.row + 3 + 5, client.col + 10);
  app.RunUntilIdle();
  EXPECT_EQ(form.view().topLine, 30) << "no further than the scroll bar goes";
}

TEST_F(HelpWindowTest, TabSelectsTheLinksInTheHighlightColourAndReturnFollowsOne) {
  Open();
  PressAndRun(kTab);
  EXPECT_EQ(form.view().link, (HelpLink{3, 6, "Keys"}));
  EXPECT_EQ(AreaAttr(2, 5), HighlightAttr());
  EXPECT_EQ(AreaAttr(2, 8), HighlightAttr());
  EXPECT_EQ(AreaAttr(2, 4), TextAttr());  // the ◄ keeps the text's colour
  EXPECT_EQ(AreaAttr(2, 9), TextAttr());
  PressAndRun(kTab);
  EXPECT_EQ(form.view().link.text, "Files");
  EXPECT_EQ(AreaAttr(2, 5), TextAttr());

  // Shift+Tab from the first link wraps to the last, which lies below the screen.
  PressAndRun(kTab, tk::kShiftMask);
  PressAndRun(kTab, tk::kShiftMask);
  EXPECT_EQ(form.view().link, (HelpLink{24, 62, "Files"}));
  EXPECT_EQ(form.view().topLine, 8);
  EXPECT_EQ(form.view().leftColumn, 1);
  EXPECT_EQ(AreaAttr(16, 61), HighlightAttr());

  PressAndRun(kReturn);
  EXPECT_EQ(form.caption, "Help : Files");
  EXPECT_EQ(form.view().topLine, 1);
  EXPECT_EQ(AreaRows(1)[0], "        Files live in the home directory.");
  EXPECT_TRUE(Enabled(frmHelpMain::kBack));
}

TEST_F(HelpWindowTest, ALinkToNoTopicSaysSoAndTheTopicStays) {
  Open();
  PressAndRun(kTab);
  PressAndRun(kTab);
  PressAndRun(kTab);
  ASSERT_EQ(form.view().link.text, "Nowhere");
  std::string seen;
  Answer(seen, "\r");
  PressAndRun(kReturn);
  EXPECT_NE(seen.find("Help topic 'Nowhere' not found."), std::string::npos) << seen;
  EXPECT_EQ(form.caption, "Help : Contents");
  EXPECT_EQ(form.history().Count(), 1);
}

TEST_F(HelpWindowTest, AClickOnALinkFollowsItAndAClickBesideOneDoesNot) {
  Open();
  const tk::Rect client = form.ClientRect();
  const int row = client.row + 3 + 2;     // line 3
  user.QueueClick(row, client.col + 11);  // between the links
  app.RunUntilIdle();
  EXPECT_EQ(form.caption, "Help : Contents");
  user.QueueClick(row, client.col + 17);  // on "Files"
  app.RunUntilIdle();
  EXPECT_EQ(form.caption, "Help : Files");

  // A click beside any link leaves nothing for Return to follow.
  form.cmdButtonBar_Click(frmHelpMain::kContents);
  PressAndRun(kTab);
  user.QueueClick(row, client.col + 1);
  app.RunUntilIdle();
  EXPECT_EQ(form.view().link.text, "");
  PressAndRun(kReturn);
  EXPECT_EQ(form.caption, "Help : Contents");
}

TEST_F(HelpWindowTest, BackAndTheHistoryFollowTheTopicsShown) {
  Open();
  Type("T");  // History is disabled with one topic: nothing opens
  Type("B");
  EXPECT_EQ(form.caption, "Help : Contents");

  form.ShowTopic("Keys");
  EXPECT_TRUE(Enabled(frmHelpMain::kBack));
  EXPECT_FALSE(Enabled(frmHelpMain::kHistory));
  // Back from the second topic shown disables Back again.
  Type("b");
  EXPECT_EQ(form.caption, "Help : Contents");
  EXPECT_FALSE(Enabled(frmHelpMain::kBack));

  form.ShowTopic("Keys");
  form.ShowTopic("files");
  EXPECT_TRUE(Enabled(frmHelpMain::kHistory));
  // The history opens on the topic before the current one: OK at once goes back one.
  std::string seen;
  std::string selected;
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    seen = Screen();
    selected = form.helpUtils().lstHistory.Text();
    u.QueueText("\r");
  });
  Type("t");
  EXPECT_NE(seen.find(" History "), std::string::npos) << seen;
  EXPECT_NE(seen.find("Select topic to display:"), std::string::npos) << seen;
  EXPECT_EQ(selected, "Keys");
  EXPECT_EQ(form.helpUtils().lstHistory.List(0), "files");
  EXPECT_EQ(form.caption, "Help : Keys");
  EXPECT_FALSE(form.helpUtils().loaded());
  EXPECT_EQ(form.history().names(),
            (std::vector<std::string>{"Contents", "Keys", "files", "Keys"}));
}

TEST_F(HelpWindowTest, TheTopicListOffersEveryTopicWithTheFirstSelected) {
  Open();
  std::string selected;
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    selected = form.helpUtils().lstSearch.Text();
    u.QueueKey(kDown);
    u.QueueKey(kReturn);
  });
  Type("s");
  EXPECT_EQ(selected, "Contents");
  EXPECT_EQ(form.helpUtils().lstSearch.ListCount(), 3);
  EXPECT_EQ(form.caption, "Help : Keys");

  // Cancel shows nothing.
  user.WhenIdle([](tk::testing::ScriptedUser& u) { u.QueueKey(kEscape); });
  form.mnuFile_Click(frmHelpMain::kFileSearch);
  app.RunUntilIdle();
  EXPECT_EQ(form.caption, "Help : Keys");
  EXPECT_EQ(form.ActiveControl(), &form.pctBackground);
}

TEST_F(HelpWindowTest, FindMovesTheHitLineToTheTopInABrightColour) {
  Open();
  std::string seen;
  Answer(seen, "LINE 2\r");
  Type("f");
  EXPECT_NE(seen.find(" Search Text "), std::string::npos) << seen;
  EXPECT_NE(seen.find("[ ] Search all help topics"), std::string::npos) << seen;
  EXPECT_NE(seen.find("[ ] Case Sensitive"), std::string::npos) << seen;
  EXPECT_EQ(form.view().topLine, 20);
  EXPECT_EQ(AreaRows(1)[0], "Line 20");
  EXPECT_EQ(form.search().searchText, "line 2");  // remembered lower-cased
  const std::uint8_t bright = tk::MakeAttr(15, app.scheme().Get(kHighlightBack));
  for (int col = 0; col < 6; ++col) EXPECT_EQ(AreaAttr(0, col), bright) << col;
  EXPECT_EQ(AreaAttr(0, 6), TextAttr());

  PressAndRun(tk::key::kF1 + 2);  // F3
  EXPECT_EQ(form.view().topLine, 21);
  Type("r");
  EXPECT_EQ(form.view().topLine, 22);

  // Asked again, the dialog offers the remembered text; Cancel leaves nothing to search.
  std::string offered;
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    offered = form.helpUtils().Text1.text();
    u.QueueKey(kEscape);
  });
  Type("f");
  EXPECT_EQ(offered, "line 2");
  EXPECT_EQ(form.search().searchText, "");
  Type("r");
  EXPECT_EQ(form.view().topLine, 22);
}

// The hit is bright white, or yellow on bright white text; on a bright white background,
// where bright white could not be seen, it takes the highlight's background.
TEST_F(HelpWindowTest, TheHitStandsOutWhateverTheTextColours) {
  struct Case {
    int text, back, hitFore, hitBack;
  };
  constexpr int kBlue = 1, kWhite = 7, kYellow = 14, kBrightWhite = 15, kBlack = 0;
  const int highlightBack = app.scheme().Get(kHighlightBack);
  for (const Case& c :
       {Case{kWhite, kBlue, kBrightWhite, kBlue}, Case{kBrightWhite, kBlue, kYellow, kBlue},
        Case{kBlack, kBrightWhite, kBrightWhite, highlightBack},
        Case{kBrightWhite, kBlack, kYellow, kBlack}}) {
    app.SetSchemeEntry(kFieldText, c.text);
    app.SetSchemeEntry(kFieldBack, c.back);
    if (!form.loaded()) Open();
    form.DrawTopic(1, 1);
    std::string seen;
    Answer(seen, "line 7\r");
    Type("f");
    ASSERT_EQ(form.view().topLine, 7);
    EXPECT_EQ(AreaAttr(0, 0), tk::MakeAttr(c.hitFore, c.hitBack)) << c.text << " on " << c.back;
    EXPECT_EQ(AreaAttr(0, 6), tk::MakeAttr(c.text, c.back)) << "after the hit";
  }
}

TEST_F(HelpWindowTest, AHitLeftOfTheVisibleColumnsIsScrolledToButNotHighlighted) {
  Open();
  PressAndRun(kEnd);  // columns 4 on
  std::string seen;
  Answer(seen, "line 9\r");
  Type("f");
  EXPECT_EQ(form.view().topLine, 9);
  EXPECT_EQ(form.view().leftColumn, 4);
  EXPECT_EQ(AreaAttr(0, 0), TextAttr());
}

TEST_F(HelpWindowTest, SearchingAllTopicsShowsTheTopicOfTheHitAndAMissSaysSo) {
  Open();
  // Tab reaches the first box, Space ticks it.
  std::string seen;
  Answer(seen, "home\t \r");
  Type("f");
  EXPECT_TRUE(form.search().searchAllTopics);
  EXPECT_FALSE(form.search().caseSensitive);
  EXPECT_EQ(form.caption, "Help : Files");
  EXPECT_EQ(form.view().topLine, 1);

  std::string missed;
  user.WhenIdle([](tk::testing::ScriptedUser& u) { u.QueueText("roof\r"); });
  Answer(missed, "\r");
  Type("f");
  EXPECT_NE(missed.find("Search Failed"), std::string::npos) << missed;
  EXPECT_NE(missed.find("Unable to find text string -"), std::string::npos) << missed;
  EXPECT_NE(missed.find("roof"), std::string::npos) << missed;
  EXPECT_EQ(form.caption, "Help : Files");
}

TEST_F(HelpWindowTest, EscapeClosesAndReopeningStartsANewHistoryWithTheSearchKept) {
  Open();
  form.ShowTopic("Keys");
  std::string seen;
  Answer(seen, "tab\r");
  Type("f");
  PressAndRun(kEscape);
  EXPECT_FALSE(form.loaded());
  EXPECT_FALSE(form.helpFile().has_value());
  Open();
  EXPECT_EQ(form.caption, "Help : Contents");
  EXPECT_EQ(form.history().Count(), 1);
  EXPECT_EQ(form.search().searchText, "tab");

  // Exit on the button bar and in the File menu close it as well.
  form.cmdButtonBar_Click(frmHelpMain::kExit);
  EXPECT_FALSE(form.loaded());
  Open();
  user.QueueKey('F', tk::kAltMask);
  Type("x");
  EXPECT_FALSE(form.loaded());
}

TEST_F(HelpWindowTest, AFailedLoadShowsItsBoxesAndTheViewerStaysClosed) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"no file", "", {"Unable to find Help File in current directory"}},
      {"no topic",
       "Just some text\r\n",
       {"is not a valid Help file.", "Unable to Load help File !"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir.path() / "korva.hlp");
    if (!c.file.empty()) dir.Write("korva.hlp", c.file);
    std::vector<std::string> seen(c.boxes.size());
    for (std::string& box : seen) Answer(box, "\r");
    Open();
    for (std::size_t i = 0; i < c.boxes.size(); ++i)
      EXPECT_NE(seen[i].find(c.boxes[i]), std::string::npos) << seen[i];
    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(form.visible());
  }
}

// Through the print destination dialog to a report file, the topic shown and then the whole
// file appended to it; Cancel in the dialog prints nothing. The viewer is in front after each.
TEST_F(HelpWindowTest, PrintingTakesTheTopicShownOrTheWholeFileThroughTheDialog) {
  Open();
  form.ShowTopic("Keys");
  const auto toFile = [this](bool append) {
    user.WhenIdle([this, append](tk::testing::ScriptedUser& u) {
      EXPECT_TRUE(u.ClickText("( ) File"));
      u.QueueKey(kTab);
      u.QueueText(dir.File("HELP.TXT"));
      u.QueueKey('O', tk::kAltMask);
      if (append) u.QueueText("ny");  // not replaced but appended to
    });
  };
  toFile(false);
  form.mnuPrint_Click(frmHelpMain::kCurrentTopic);
  const std::string end = "\f";  // no heading line and no closing bar
  const std::string topic = PadRight("Tab selects a link; files open with F.", 80) + "\r\n" +
                            PadRight("Back to  Contents .", 80) + "\r\n";
  EXPECT_EQ(dir.Read("HELP.TXT"), topic + end);
  EXPECT_FALSE(ws.printChannel.isOpen());
  EXPECT_EQ(app.ActiveForm(), &form);

  toFile(true);
  form.mnuPrint_Click(frmHelpMain::kAllOfDocument);
  const std::string all = dir.Read("HELP.TXT").substr(topic.size() + end.size());
  const std::string start =
      "Printed before the topics\r\nKORVA help\r\n\r\nSee  Keys  or  Files .\r\n";
  ASSERT_EQ(all.substr(0, start.size()), start) << "the names go with their markers";
  EXPECT_NE(all.find("Back to  Contents .\r\n\tFiles live"), std::string::npos) << all;
  EXPECT_EQ(all.substr(all.size() - end.size()), end);
  EXPECT_EQ(form.view().currentTopic, 2) << "the topic shown stays";

  const std::string before = dir.Read("HELP.TXT");
  user.WhenIdle([](tk::testing::ScriptedUser& u) { u.QueueKey(kEscape); });
  form.mnuPrint_Click(frmHelpMain::kCurrentTopic);
  EXPECT_EQ(dir.Read("HELP.TXT"), before);
  EXPECT_EQ(app.ActiveForm(), &form);
  EXPECT_EQ(user.pending(), 0u);
}

}  // namespace
}  // namespace korva
