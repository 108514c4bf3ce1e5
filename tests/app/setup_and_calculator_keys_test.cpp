// The setup dialog and the calculator by keys alone: the setup's controls by Tab, the arrows
// and Space, its menu and buttons, each with the settings it leaves; every key and menu entry
// of the calculator with the figure it shows.
#include <gtest/gtest.h>

#include "app/keys_documents.h"

namespace korva {
namespace {

using testing::Has;
using testing::KeyCase;
using testing::Repeat;
using testing::Session;
using Screens = std::vector<std::string>;

// The company name has the focus; Tab goes on to the separator, the page length, the six
// printer boxes, the wallpaper, the two boxes below it and the screen lines.
const std::string kToLetterQuality = "{Tab}{Tab}{Tab}";
// Nine Tabs from the company name: one to the separator, two to the page length, three to eight
// through the six printer boxes, nine to the wallpaper.
const std::string kToWallpaper = Repeat("{Tab}", 9);
// Three Tabs past the wallpaper, since two boxes lie between. A control added earlier in the tab
// order shifts all these counts.
const std::string kToScreenLines = Repeat("{Tab}", 12);
// Changes four controls in turn and ends on the first printer box. It holds no bar, so a case can
// add its own without its screen numbers moving.
const std::string kSomeChoices = "Acme{Tab}{Down}{Tab}{Down}{Down}{Tab}{Space}";

void StartProgram(Session& s) {
  s.Start();
}

// None of kSomeChoices was kept.
void ExpectNoneKept(const AppSettings& settings) {
  // Default-constructed settings are the yardstick, so this holds only where the session began
  // with the defaults. The four fields are exactly those that kSomeChoices changes.
  const AppSettings before;
  EXPECT_EQ(settings.companyName, before.companyName);
  EXPECT_EQ(settings.separatorChar, before.separatorChar);
  EXPECT_EQ(settings.linesPerPage, before.linesPerPage);
  EXPECT_EQ(settings.letterQuality, before.letterQuality);
}

TEST(SetupDialogKeys, ControlsMenuAndButtons) {
  // Each bar in the keys takes a screen, and the end of the keys takes one more: with two bars,
  // screens[0] is the dialog just opened, screens[1] the choices made and screens[2] what follows
  // the last key.
  const std::vector<KeyCase> cases = {
      {"Ok by its letter stores the choices", "{A-O}s|" + kSomeChoices + "|{A-O}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Company Name"));
         EXPECT_TRUE(Has(screens[1], "Underscore    ___"));
         const AppSettings& settings = s.ws().settings;
         EXPECT_EQ(TrimRight(settings.companyName.view()), "Acme");
         // 95 is the ASCII code of the underscore, the entry that one Down reaches.
         EXPECT_EQ(settings.separatorChar, 95);
         EXPECT_EQ(settings.linesPerPage, 2);
         EXPECT_EQ(settings.letterQuality, 1);
         EXPECT_EQ(s.Front(), "KOrva");
       }},
      {"Return stores them too", "{A-O}s|" + kSomeChoices + "{Enter}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.ws().settings.letterQuality, 1); }},
      {"Setup > Save", "{A-O}s|" + kSomeChoices + "{A-S}s",
       [](Session& s, const Screens&) {
         EXPECT_EQ(TrimRight(s.ws().settings.companyName.view()), "Acme");
         EXPECT_EQ(s.ws().settings.separatorChar, 95);
       }},
      {"Setup > Exit No Save", "{A-O}s|" + kSomeChoices + "{A-S}x",
       [](Session& s, const Screens&) {
         ExpectNoneKept(s.ws().settings);
         EXPECT_EQ(s.Front(), "KOrva");
       }},
      {"Cancel by its letter", "{A-O}s|" + kSomeChoices + "{A-C}",
       [](Session& s, const Screens&) { ExpectNoneKept(s.ws().settings); }},
      {"Esc", "{A-O}s|" + kSomeChoices + "{Esc}",
       [](Session& s, const Screens&) { ExpectNoneKept(s.ws().settings); }},
      {"the wallpaper shows at once, and goes again on Cancel",
       "{A-O}s|" + kToWallpaper + "{Down}|{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "Character 177 ▒"));
         // Row 1 lies outside the dialog, so the new character shows there before anything is
         // stored.
         EXPECT_TRUE(Has(testing::ScreenRow(screens[1], 1), "▒▒▒▒▒▒▒▒"));
         EXPECT_TRUE(Has(testing::ScreenRow(screens[2], 1), "░░░░░░░░"));
         EXPECT_EQ(s.ws().settings.wallpaperChar, 176);
       }},
      {"the wallpaper kept on Ok", "{A-O}s|" + kToWallpaper + "{Down}{A-O}",
       [](Session& s, const Screens& screens) {
         EXPECT_EQ(s.ws().settings.wallpaperChar, 177);
         EXPECT_TRUE(Has(testing::ScreenRow(screens[1], 1), "▒▒▒▒▒▒▒▒"));
       }},
      {"the boxes below the wallpaper", "{A-O}s|" + kToWallpaper + "{Tab}{Space}{Tab}{Space}{A-O}",
       [](Session& s, const Screens&) {
         // A single Space leaves each at 0, so both boxes start ticked.
         EXPECT_EQ(s.ws().settings.windowsResized, 0);
         EXPECT_EQ(s.ws().settings.keyboardAccelerator, 0);
       }},
      {"the screen lines", "{A-O}s|" + kToScreenLines + "{Right}|{A-O}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "( ) 25  (•) 43  ( ) 50"));
         EXPECT_EQ(s.ws().settings.screenLines, 43);
         EXPECT_EQ(s.app.TextRows(), 25) << "a terminal of 25 rows keeps them";
       }},
  };
  testing::RunCases(cases, StartProgram);
}

// The readout: the row two below the calculator's caption, inside its frame.
std::string Readout(const std::string& screen) {
  // The frame character after the word keeps other mentions of the calculator, such as a menu
  // entry, from matching.
  const std::size_t caption = screen.find("Calculator ─");
  if (caption == std::string::npos) return "(no calculator)";
  std::size_t at = caption;
  for (int i = 0; i < 2; ++i) at = screen.find('\n', at) + 1;
  std::string row = screen.substr(at, screen.find('\n', at) - at);
  // Cuts at the rightmost bar, then keeps what follows the bar before it: "│ x │   15 │" becomes
  // "15". Other windows may stand to the left, but none with a bar to the right.
  row = row.substr(0, row.rfind("│"));
  // The bar takes several bytes in UTF-8, so its whole length is skipped, not one char.
  row = row.substr(row.rfind("│") + std::string("│").size());
  return Trim(row);
}

TEST(CalculatorKeys, EveryKeyAndEntry) {
  struct Sum {
    const char* keys;
    const char* shows;
  };
  // The less plain sums: 10% after 200+ becomes 20, a tenth of the pending 200, and = then adds it
  // to give 220. Esc and c drop the whole sum, so 2= gives 2; Bksp drops only the entry, so 7+
  // still waits and 1= gives 8. A second point, a repeated plus and unknown keys change nothing.
  const std::vector<Sum> sums = {
      {"1234567890", "1234567890"},
      {"7+8=", "15"},
      {"7+8{Enter}", "15"},
      {"7+8=*2=", "30"},
      {"9-4=", "5"},
      {"6*7=", "42"},
      {"8/2=", "4"},
      {"1.2.3", "1.23"},
      {".5", "0.5"},
      {"200+10%", "20"},
      {"200+10%=", "220"},
      {"7+8{Esc}", "0"},
      {"7+8{Esc}2=", "2"},
      {"7+c", "0"},
      {"7+C3=", "3"},
      {"7+8{Bksp}", "0"},
      {"7+8{Bksp}1=", "8"},
      {"5++3=", "8"},
      {"5x;q=", "5"},
  };
  for (const Sum& sum : sums) {
    SCOPED_TRACE(sum.keys);
    // A new session for each sum, so that no pending operator or figure carries over.
    Session s;
    s.Start();
    const auto screens = s.Type(std::string("{A-U}c") + sum.keys);
    EXPECT_EQ(Readout(screens[0]), sum.shows);
    EXPECT_EQ(s.Front(), "Calculator");
  }

  const std::vector<KeyCase> cases = {
      {"a division by zero", "{A-U}c5/0=|{Enter}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Can't divide by zero"));
         // Once the box is dismissed the dividend is back in the readout.
         EXPECT_EQ(Readout(screens[1]), "5");
       }},
      {"File > Main Menu", "{A-U}c7{A-F}m",
       [](Session& s, const Screens& screens) {
         EXPECT_EQ(s.Front(), "KOrva");
         EXPECT_EQ(Readout(screens[0]), "7") << "the calculator stays";
       }},
      {"File > Exit", "{A-U}c7{A-F}x",
       [](Session& s, const Screens& screens) {
         EXPECT_EQ(s.Front(), "KOrva");
         // Readout's text for a missing caption proves that Exit closed the window, where Main
         // Menu only put another in front.
         EXPECT_EQ(Readout(screens[0]), "(no calculator)");
       }},
  };
  testing::RunCases(cases, StartProgram);
}

}  // namespace
}  // namespace korva
