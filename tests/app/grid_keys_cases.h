// Cases that more than one window answers alike: the editing commands and the bar's keys of
// the two document grids, and the Window menu of the large windows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/keys_documents.h"

namespace korva::testing {

// A grid window's document as its cases see it, with the bar on its first line or item.
struct GridDocument {
  int loaded = 0;  // lines or items
  std::function<int(Session&)> count;
  std::function<std::string(Session&, int)> name;  // the description of line or item i
  std::function<DocState(Session&)> state;
  std::function<std::string(int)> loadedName;  // the description of i as loaded
  std::string findKey;                         // a key that F finds on `found`, not line 1
  std::string found;
  std::string replicateShows;  // what the replicate dialog shows for this document
};

// The commands both grids share, from the Utilities menu, the Copy and Move commands of the
// menu bar, the buttons that have letters and the hot keys, and the keys that move the bar.
inline std::vector<KeyCase> GridCommandCases(const GridDocument& d) {
  const std::string copy = "{F10}" + Repeat("{Right}", 6) + "{Enter}";
  const std::string move = "{F10}" + Repeat("{Right}", 7) + "{Enter}";
  const std::string first = d.loadedName(1), second = d.loadedName(2), third = d.loadedName(3);
  // Line 1 copied onto line 3, and line 1 moved to line 3.
  const auto copied = [d, first](Session& s) {
    EXPECT_EQ(d.name(s, 3), first);
    EXPECT_EQ(d.name(s, 1), first);
    EXPECT_EQ(d.count(s), d.loaded);
    EXPECT_EQ(d.state(s), DocState::kModified);
  };
  const auto moved = [d, first, second, third](Session& s) {
    EXPECT_EQ(d.name(s, 1), second);
    EXPECT_EQ(d.name(s, 2), third);
    EXPECT_EQ(d.name(s, 3), first);
  };
  const auto barOn = [](std::string text) {
    return [text](Session&, const std::vector<std::string>& screens) {
      EXPECT_TRUE(BarOn(screens[0], text));
    };
  };
  return {
      {"Utilities > Add 1 Item", "{A-U}a",
       [d, first](Session& s, const std::vector<std::string>&) {
         EXPECT_EQ(d.count(s), d.loaded + 1);
         EXPECT_EQ(d.name(s, 1), "");
         EXPECT_EQ(d.name(s, 2), first);
         EXPECT_EQ(d.state(s), DocState::kModified);
       }},
      {"Utilities > Add Several", "{A-U}s|3{Enter}",
       [d, first](Session& s, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter number of Items to add"));
         EXPECT_EQ(d.count(s), d.loaded + 3);
         EXPECT_EQ(d.name(s, 4), first);
       }},
      {"Utilities > Erase", "{A-U}e",
       [d, second](Session& s, const std::vector<std::string>&) {
         EXPECT_EQ(d.count(s), d.loaded - 1);
         EXPECT_EQ(d.name(s, 1), second);
       }},
      {"Utilities > Copy, twice", "{A-U}c|{Enter}{Down}{Down}|{A-U}c",
       [copied](Session& s, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "Put scroll bar at position to Copy selected"));
         EXPECT_TRUE(Has(screens[1], "◄Copy►"));
         EXPECT_FALSE(Has(screens[2], "◄Copy►"));
         copied(s);
       }},
      {"Utilities > Move, twice", "{A-U}m|{Enter}{Down}{Down}|{A-U}m",
       [moved](Session& s, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "Put scroll bar at position to Move selected"));
         EXPECT_TRUE(Has(screens[1], "◄Move►"));
         EXPECT_FALSE(Has(screens[2], "◄Move►"));
         moved(s);
       }},
      {"Utilities > Find", "{A-U}f|" + d.findKey + "{Enter}",
       [d](Session&, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter text to search for"));
         EXPECT_TRUE(BarOn(screens[1], d.found));
       }},
      {"Utilities > Find, nothing found", "{A-U}f|slates{Enter}|{Enter}",
       [](Session&, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[1], "Search string NOT found"));
       }},
      {"Utilities > Replicate", "{A-U}r|{Esc}",
       [d, first](Session& s, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "Replicate Item"));
         EXPECT_TRUE(Has(screens[0], "Selected Item   : " + first));
         EXPECT_TRUE(Has(screens[0], d.replicateShows));
         EXPECT_EQ(d.state(s), DocState::kUnchanged);
       }},
      {"Copy, twice, without the hint", copy + "|{Down}{Down}" + copy,
       [copied](Session& s, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "◄Copy►"));
         EXPECT_FALSE(Has(screens[0], "Put scroll bar"));
         copied(s);
       }},
      {"Move, twice, without the hint", move + "|{Down}{Down}" + move,
       [moved](Session& s, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "◄Move►"));
         EXPECT_FALSE(Has(screens[0], "Put scroll bar"));
         moved(s);
       }},
      {"Add>1 by its letter", "{A-A}|2{Enter}",
       [d](Session& s, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter number of Items to add"));
         EXPECT_EQ(d.count(s), d.loaded + 2);
       }},
      {"Copy by its letter, twice", "{A-C}|{Enter}{Down}{Down}{A-C}",
       [copied](Session& s, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "Put scroll bar at position to Copy selected"));
         copied(s);
       }},
      {"Move by its letter, twice", "{A-M}|{Enter}{Down}{Down}{A-M}",
       [moved](Session& s, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "Put scroll bar at position to Move selected"));
         moved(s);
       }},
      {"Replicate by its letter", "{A-R}|{Esc}",
       [](Session&, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "Replicate Item"));
       }},
      {"Insert", "{Down}{Ins}",
       [d, second](Session& s, const std::vector<std::string>& screens) {
         EXPECT_EQ(d.count(s), d.loaded + 1);
         EXPECT_EQ(d.name(s, 2), "");
         EXPECT_EQ(d.name(s, 3), second);
         EXPECT_EQ(RowAfterFrame(screens[0], "►").substr(0, 40), std::string(40, ' '))
             << "the bar stands on the new line";
       }},
      {"A", "a|2{Enter}",
       [d, first](Session& s, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "Add Items"));
         EXPECT_EQ(d.count(s), d.loaded + 2);
         EXPECT_EQ(d.name(s, 3), first);
       }},
      {"Delete", "{Down}{Del}",
       [d, third](Session& s, const std::vector<std::string>& screens) {
         EXPECT_EQ(d.count(s), d.loaded - 1);
         EXPECT_EQ(d.name(s, 2), third);
         EXPECT_TRUE(BarOn(screens[0], third));
       }},
      {"C, twice", "c|{Down}{Down}c",
       [copied](Session& s, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "◄Copy►"));
         EXPECT_FALSE(Has(screens[0], "Put scroll bar"));
         copied(s);
       }},
      {"M, twice", "m|{Down}{Down}m",
       [moved](Session& s, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "◄Move►"));
         moved(s);
       }},
      {"F", "f|" + d.findKey + "{Enter}",
       [d](Session&, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "Find"));
         EXPECT_TRUE(BarOn(screens[1], d.found));
       }},
      {"R", "r|{Esc}",
       [](Session&, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "Replicate Item"));
       }},
      {"Down", "{Down}", barOn(second)},
      {"Up", "{Down}{Down}{Up}", barOn(second)},
      {"Home", "{PgDn}{Down}{Home}", barOn(first)},
      // The grids show 16 rows: a page down, a page up from the second row of the next page,
      // and the end, with the last page shown.
      {"PgDn", "{PgDn}", barOn(d.loadedName(17))},
      {"PgUp", "{PgDn}{Down}{PgUp}", barOn(second)},
      {"End", "{End}",
       [d](Session&, const std::vector<std::string>& screens) {
         EXPECT_TRUE(BarOn(screens[0], d.loadedName(d.loaded)));
         EXPECT_NE(screens[0].find(d.loadedName(d.loaded - 15)), std::string::npos);
         EXPECT_EQ(screens[0].find(d.loadedName(d.loaded - 16)), std::string::npos);
       }},
      {"Enter", "{Down}{Enter}|{Esc}",
       [d, second, third](Session& s, const std::vector<std::string>& screens) {
         EXPECT_TRUE(Has(screens[0], "Edit Item"));
         EXPECT_TRUE(Has(screens[0], second));
         EXPECT_TRUE(BarOn(screens[1], third)) << "the bar goes on to the next";
         EXPECT_EQ(d.state(s), DocState::kUnchanged);
       }},
  };
}

// The five windows of a Window menu, each brought to the front; `reopen` brings the window
// under test back from the main window, so that its own entry is chosen in itself.
inline std::vector<KeyCase> WindowMenuCases(const std::string& reopen) {
  struct Entry {
    const char* name;
    char letter;
    const char* caption;
  };
  const Entry entries[] = {{"Main Menu", 'm', "KOrva"},
                           {"Estimate", 'e', "Estimate"},
                           {"Material Dbase", 'd', "Materials Data Base"},
                           {"Auto Cost", 'a', "Auto Cost"},
                           {"Help", 'h', "Help : Contents"}};
  std::vector<KeyCase> cases;
  for (const Entry& e : entries) {
    const std::string choose = std::string("{A-W}") + e.letter;
    const std::string caption = e.caption;
    cases.push_back({e.name, "{A-W}m" + reopen + choose,
                     [caption](Session& s, const std::vector<std::string>&) {
                       EXPECT_EQ(s.Front(), caption);
                     }});
  }
  return cases;
}

}  // namespace korva::testing
