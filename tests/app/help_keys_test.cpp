// The help viewer and its dialog, reached and worked by keys alone: every menu entry, the
// buttons by their letters, every key of the text area, and the topic list, the history and
// the text search of the dialog, each with the topic, the place or the print it gives.
#include <gtest/gtest.h>

#include "app/keys_documents.h"
#include "support/help_text.h"

namespace korva {
namespace {

using testing::Has;
using testing::KeyCase;
using testing::Repeat;
using testing::Session;
using Screens = std::vector<std::string>;

// Contents: "KORVA help", the links to Keys and Files, "Line 3" to "Line 40" ("home" on line
// 30 only) and a last line of 80 characters; Keys and Files after it. The viewer is open on
// Contents, from the main window's F1.
void OpenHelp(Session& s) {
  // Row 2 holds both links of Contents, Keys before Files. The cases depend on that order: one
  // {Tab} selects Keys, two select Files, and {S-Tab} with nothing selected takes the last one,
  // Files.
  std::vector<std::string> contents = {"KORVA help", "See ◄Keys► or ◄Files►."};
  for (int i = 3; i <= 40; ++i)
    contents.push_back("Line " + std::to_string(i) + (i == 30 ? " mentions the home" : ""));
  // At 80 characters this row, the 41st, is wider than the text area, which gives {End} something
  // to scroll to. The X marks its last column, so a case can see that the end of the row is in
  // view.
  contents.push_back(std::string(79, '.') + "X");
  // The first row stands before any .TOPIC: mark and so belongs to no topic: printing Contents
  // must leave it out, printing the whole document must begin with it.
  std::string text = testing::HelpText({"Before the topics", ".TOPIC:", "Contents"});
  for (const std::string& line : contents) text += testing::HelpText({line});
  text += testing::HelpText({".TOPIC:", "Keys", "Tab selects a link.", "Back to ◄Contents►.",
                             ".TOPIC:", "Files", "Files live in the home directory."});
  s.home.Write("korva.hlp", text);
  s.Start();
  s.Type("{F1}");
}

// The first row of the text area, from its left edge.
std::string TopRow(const std::string& screen) {
  std::size_t at = 0;
  // Each pass moves `at` just past the next line break, so after five passes it stands at the
  // start of the sixth row. The screen must have at least six rows.
  for (int i = 0; i < 5; ++i) at = screen.find('\n', at) + 1;
  return screen.substr(at, screen.find('\n', at) - at);
}
::testing::AssertionResult TopRowIs(const std::string& screen, std::string_view text) {
  const std::string row = TopRow(screen);
  if (row.starts_with("│" + std::string(text))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the first row reads \"" << row << "\", not \"" << text << "\"";
}

TEST(HelpViewerKeys, Menus) {
  const std::vector<KeyCase> cases = {
      {"File > Contents", "{Tab}{Enter}{A-F}c",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
      {"File > Search", "{A-F}s|{Down}{Enter}",
       [](Session& s, const Screens& screens) {
         // The list follows the order of the help file, Contents, Keys, Files, and opens with the
         // bar on Contents. One {Down} therefore gives Keys, and the Search button's case needs
         // two for Files.
         EXPECT_TRUE(Has(screens[0], "Select topic to display:"));
         EXPECT_TRUE(Has(screens[0], "│  Contents"));
         EXPECT_TRUE(Has(screens[0], "│  Files"));
         EXPECT_EQ(s.Front(), "Help : Keys");
       }},
      {"File > Exit", "{A-F}x", [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "KOrva"); }},
      {"Find > Find Text", "{A-I}f|home{Enter}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Search Text"));
         EXPECT_TRUE(Has(screens[0], "Text to find"));
         // Files mentions home as well, but the search begins in the topic shown and stops at its
         // row 30.
         EXPECT_TRUE(TopRowIs(screens[1], "Line 30 mentions the home"));
       }},
      {"Find > Repeat Last Find", "{A-I}f|line 1{Enter}|{A-I}r",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(TopRowIs(screens[1], "Line 10 "));
         EXPECT_TRUE(TopRowIs(screens[2], "Line 11 "));
       }},
      {"Print > Current Topic", "{A-P}c" + testing::kPrintToOutDoc,
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Printer on LPT1"));
         const std::string out = s.home.Read("OUT.DOC");
         // The row is filled with blanks to 80 columns: 10 characters of text and 70 blanks. The
         // print of the whole document has no such filling, as its first check shows.
         EXPECT_TRUE(out.starts_with("KORVA help" + std::string(70, ' ') + "\r\n")) << out;
         // A link mark becomes one blank instead of vanishing, so two blanks stand on either side
         // of Keys: one from the text, one from the mark.
         EXPECT_NE(out.find("See  Keys  or  Files ."), std::string::npos) << "the marks go";
         EXPECT_EQ(out.find("Before the topics"), std::string::npos);
         EXPECT_EQ(out.find("Tab selects"), std::string::npos);
         EXPECT_EQ(s.Front(), "Help : Contents");
       }},
      {"Print > All of Document", "{A-P}a" + testing::kPrintToOutDoc,
       [](Session& s, const Screens&) {
         const std::string out = s.home.Read("OUT.DOC");
         EXPECT_TRUE(out.starts_with("Before the topics\r\n")) << out;
         EXPECT_NE(out.find("Back to  Contents .\r\n"), std::string::npos);
         EXPECT_NE(out.find("Files live in the home directory.\r\n"), std::string::npos);
         EXPECT_EQ(out.find(".TOPIC"), std::string::npos);
         // The line end in the search text matters: Keys also occurs in the link row of Contents,
         // but other text follows it there.
         EXPECT_EQ(out.find("Keys\r\n"), std::string::npos) << "nor the names after the marks";
       }},
  };
  testing::RunCases(cases, OpenHelp);
}

// The Contents and Back cases first follow the link to Keys, because the viewer opens on Contents
// and a dead button would otherwise pass. The History case then returns to Contents, which puts
// Keys in the history.
TEST(HelpViewerKeys, ButtonsByTheirLetters) {
  const std::vector<KeyCase> cases = {
      {"Contents", "{Tab}{Enter}{A-C}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
      {"Search", "{A-S}|{Down}{Down}{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Select topic to display:"));
         EXPECT_EQ(s.Front(), "Help : Files");
       }},
      {"Back", "{Tab}{Enter}{A-B}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
      {"History", "{Tab}{Enter}{A-C}{A-T}|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "History"));
         EXPECT_EQ(s.Front(), "Help : Keys") << "the topic shown before is offered";
       }},
      {"Exit", "{A-X}", [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "KOrva"); }},
  };
  testing::RunCases(cases, OpenHelp);
}

TEST(HelpViewerKeys, TextAreaKeys) {
  const std::vector<KeyCase> cases = {
      {"Tab and Return", "{Tab}{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_EQ(s.Front(), "Help : Keys");
         // The name after the .TOPIC: mark goes to the window's title; the text area begins with
         // the row below it.
         EXPECT_TRUE(TopRowIs(screens[0], "Tab selects a link."));
       }},
      {"Tab, Tab and Return", "{Tab}{Tab}{Enter}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Files"); }},
      {"Shift+Tab and Return", "{S-Tab}{Enter}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Files"); }},
      {"Return without a link", "{Enter}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
      {"Escape", "{Esc}", [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "KOrva"); }},
      {"C", "{Tab}{Enter}c",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
      {"S", "s|{Down}{Enter}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Keys"); }},
      {"C with Shift", "{Tab}{Enter}C",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
      {"B", "{Tab}{Enter}b",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
      {"T", "{Tab}{Enter}ct|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "History"));
         EXPECT_EQ(s.Front(), "Help : Keys");
       }},
      {"B and T without the history for them", "bt",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
      {"F", "f|home{Enter}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Text to find"));
         EXPECT_TRUE(TopRowIs(screens[1], "Line 30 mentions the home"));
       }},
      {"R and F3", "f|line 1{Enter}r|{F3}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(TopRowIs(screens[1], "Line 11 "));
         EXPECT_TRUE(TopRowIs(screens[2], "Line 12 "));
       }},
      {"Down, then Up", "{Down}{Down}|{Up}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(TopRowIs(screens[0], "Line 3 "));
         EXPECT_TRUE(TopRowIs(screens[1], "See ◄Keys►"));
       }},
      {"PgDn, then PgUp", "{PgDn}|{PgUp}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(TopRowIs(screens[0], "Line 18 ")) << "a page of the area's 17 rows";
         EXPECT_TRUE(TopRowIs(screens[1], "KORVA help"));
       }},
      {"Right, then Left", "{Right}|{Left}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(TopRowIs(screens[0], "ORVA help"));
         EXPECT_TRUE(TopRowIs(screens[1], "KORVA help"));
       }},
      {"End, then Home", "{End}|{Home}",
       [](Session&, const Screens& screens) {
         // The longest row has 80 characters and {End} scrolls 3 columns to bring its end into
         // view, so "KORVA help" loses three letters.
         EXPECT_TRUE(TopRowIs(screens[0], "VA help"));
         EXPECT_TRUE(TopRowIs(screens[1], "KORVA help"));
       }},
      {"Ctrl+End, then Ctrl+Home", "{C-End}|{C-Home}",
       [](Session&, const Screens& screens) {
         // The last row stands at the top of the area, shifted 3 columns as after {End}: 76 of its
         // 79 dots remain before the X.
         EXPECT_TRUE(TopRowIs(screens[0], std::string(76, '.') + "X"));
         EXPECT_TRUE(TopRowIs(screens[1], "KORVA help"));
       }},
  };
  testing::RunCases(cases, OpenHelp);
}

// The search dialog opens with the focus on its text. One {Tab} reaches the box for all topics, a
// second the box for case, and {Space} ticks the box in focus.
TEST(HelpDialogKeys, TopicListHistoryAndTextSearch) {
  const std::vector<KeyCase> cases = {
      {"the topic list, Esc", "s|{Down}{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Search"));
         EXPECT_EQ(s.Front(), "Help : Contents");
       }},
      {"the history, Esc", "{Tab}{Enter}ct|{Esc}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
      {"the history, the oldest topic", "{Tab}{Enter}ct|{Down}{Enter}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
      {"in all topics", "f|directory{Tab}{Space}{Enter}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Files"); }},
      {"in this topic only", "f|directory{Enter}|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "Unable to find text string - "));
         EXPECT_TRUE(Has(screens[1], "directory"));
         EXPECT_EQ(s.Front(), "Help : Contents");
       }},
      {"case sensitive", "{PgDn}f|korva{Tab}{Tab}{Space}{Enter}|{Enter}f|KORVA{Enter}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "Unable to find text string - "));
         EXPECT_TRUE(Has(screens[2], "[X] Case Sensitive")) << "kept for the next search";
         // {PgDn} had put row 18 at the top, so finding row 1 shows that a new search also covers
         // the rows above the place shown.
         EXPECT_TRUE(TopRowIs(screens[3], "KORVA help"));
       }},
      {"the last text is offered, Cancel forgets it", "f|line 1{Enter}f|{Esc}r",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "line 1 "));
         EXPECT_TRUE(TopRowIs(screens[2], "Line 10 ")) << "nothing searched after Cancel";
       }},
  };
  testing::RunCases(cases, OpenHelp);
}

}  // namespace
}  // namespace korva
