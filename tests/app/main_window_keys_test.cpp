// Every entry of the main menu and every key of the main window, reached by keys alone.
#include <gtest/gtest.h>

#include "app/keys_fixture.h"
#include "settings/settings_file.h"

namespace korva {
namespace {

using testing::Has;
using testing::KeyCase;
using testing::Session;
using Screens = std::vector<std::string>;

// The help text has to be in the home before the program starts, since its Contents topic is what
// the Help and F1 cases open. No estimate or database is written here.
void Prepare(Session& s) {
  s.home.Write("korva.hlp", ".TOPIC:\r\nContents\r\nWelcome to KORVA.\r\n");
  s.Start();
}

// The keys of a case decide what its check gets: Type() notes a screen at each "|" and adds the
// screen at the end. With one "|", screens[0] is the dialog or box as it stood before the
// remaining keys, while s.Front() and s.Shows() look at the program after all of them.
TEST(MainWindowKeys, EveryEntryAndKeyDoesWhatItSays) {
  const std::vector<KeyCase> cases = {
      {"Estimate", "{A-E}", [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Estimate"); }},
      {"Estimate by F10 and Enter", "{F10}{Enter}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Estimate"); }},
      {"Materials", "{A-M}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Materials Data Base"); }},
      {"AutoCost", "{A-A}", [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Auto Cost"); }},
      {"Help > Contents", "{A-H}c",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.Front(), "Help : Contents");
         EXPECT_TRUE(s.Shows("Welcome to KORVA."));
       }},
      {"Help > About, twice", "{A-H}a|{F10}{Right}{Right}{Right}{Down}{Down}{Enter}",
       [](Session& s, const Screens& screens) {
         // The noted screen still has the banner up. The second About, reached by F10 and the
         // arrow keys, must have taken it down by the end.
         EXPECT_TRUE(Has(screens[0], "Started at 14:05:09 on Wednesday 23 December 2026"));
         EXPECT_FALSE(s.Shows("Started at"));
       }},
      {"Utilities > File Manager", "{A-U}f|{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "File Manager"));
         EXPECT_TRUE(Has(screens[0], "File Name    : *.*"));
         EXPECT_EQ(s.Front(), "KOrva");
       }},
      {"Utilities > Shell to DOS", "{A-U}d",
       [](Session& s, const Screens&) {
         // The whole list is compared, so an added command or a different order fails the case
         // too.
         EXPECT_EQ(
             s.system.shellCommands,
             (std::vector<std::string>{"clear", "echo  === Type EXIT to return to KOrva ===", ""}));
         // The directory must be the one the Session constructor set, whatever the shell did in
         // between.
         EXPECT_EQ(s.system.currentDirectory, s.home.path().string());
       }},
      {"Utilities > System > Memory Info", "{A-U}ym|{Enter}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Memory Info"));
         EXPECT_TRUE(Has(screens[0], " DOS <640k : 600000"));
       }},
      {"Utilities > Calculator", "{A-U}c",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Calculator"); }},
      {"Options > Setup", "{A-O}s|{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Company Name"));
         EXPECT_TRUE(Has(screens[0], "Screen Lines (requires VGA)"));
         EXPECT_EQ(s.Front(), "KOrva");
       }},
      {"Options > Display", "{A-O}d|{Enter}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Use the stand-alone VIDEOSET.EXE utility to"));
         EXPECT_TRUE(Has(screens[0], "change the display"));
       }},
      {"Options > Tax Description", "{A-O}t|Sales tax 8%{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter Tax Description shown in the Estimate Summary"));
         EXPECT_EQ(s.ws().settings.taxDescription, "Sales tax 8%");
       }},
      {"Exit, answered No", "{A-X}|n",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Confirm exit to operating system"));
         // Answering No leaves the program running and the home without a settings file; the next
         // case shows the file appearing after a Yes.
         EXPECT_FALSE(s.ended);
         EXPECT_FALSE(s.HomeHas("KORVA.INI"));
       }},
      {"Exit, answered Yes", "{A-X}y",
       [](Session& s, const Screens&) {
         // Type() sets `ended` when it catches ProgramEnd. The session still owns the program
         // object then, so its settings can be read and compared with the file written on the way
         // out.
         EXPECT_TRUE(s.ended);
         EXPECT_EQ(s.home.Read("KORVA.INI"), SettingsFileText(s.ws().settings));
       }},
      {"F1", "{F1}", [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
      {"F1 on the banner", "{A-H}a{F1}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
  };
  testing::RunCases(cases, Prepare);
}

}  // namespace
}  // namespace korva
