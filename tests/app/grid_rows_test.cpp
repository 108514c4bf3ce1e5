// The grids keep each row's text while its line stays as it was: every kind of change to what
// a row shows must reach the screen at once, on rows away from the bar too.
#include <gtest/gtest.h>

#include "app/keys_documents.h"

namespace korva {
namespace {

using testing::Has;
using testing::KeyCase;
using testing::Session;
using Screens = std::vector<std::string>;

// The screen shows `text` and none of `gone`.
void ExpectRows(const std::string& screen, const std::string& text, const std::string& gone) {
  EXPECT_TRUE(Has(screen, text)) << screen;
  if (!gone.empty()) {
    EXPECT_FALSE(Has(screen, gone)) << screen;
  }
}

TEST(GridRows, EstimateLinesShowEveryChangeAtOnce) {
  // Each case ends on line 1 in the estimate schedule: JOB.EST's line 2 shows off the bar.
  struct Case {
    const char* what;
    std::string keys;
    std::string shows, gone;
  };
  const std::vector<Case> cases = {
      {"an edit: line 2 erased", "{Down}{Del}{Home}", "    18.00 Blockwork  ",
       "Brickwork to walls"},
      {"its undo", "{Down}{Del}{C-z}{Home}", "    96.00 Brickwork to walls", ""},
      {"its redo", "{Down}{Del}{C-z}{C-y}{Home}", "    18.00 Blockwork  ", "Brickwork to walls"},
      {"the item dialog", "{Down}{Enter}Brickwork to piers{A-O}{Home}",
       "    96.00 Brickwork to piers", "Brickwork to walls"},
      {"the profit factor, from the job details",
       "{A-E}j" + testing::Repeat("{Down}", 6) + "50{A-O}{A-E}e", "   120.00 Brickwork to walls",
       "    96.00 Brickwork to walls"},
      {"another view", "{A-E}t", "│          Brickwork to walls                10.00 m2",
       "    96.00 Brickwork to walls"},
      {"another view and back", "{A-E}t{A-E}e", "    96.00 Brickwork to walls", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    testing::OpenSchedule(s);
    ASSERT_TRUE(Has(s.Screen(), "    96.00 Brickwork to walls"));
    s.Type(c.keys);
    ExpectRows(s.Screen(), c.shows, c.gone);
  }
}

TEST(GridRows, MaterialItemsShowEveryChangeAtOnce) {
  struct Case {
    const char* what;
    std::string keys;
    std::string shows, gone;
  };
  const std::vector<Case> cases = {
      {"an edit: item 2 erased", "{Down}{Del}{Home}", "NAIL", "TIM-075"},
      {"its undo", "{Down}{Del}{C-z}{Home}", "TIM-075", ""},
      {"its redo", "{Down}{Del}{C-z}{C-y}{Home}", "NAIL", "TIM-075"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    testing::OpenWoodItems(s);
    ASSERT_TRUE(Has(s.Screen(), "TIM-075"));
    s.Type(c.keys);
    ExpectRows(s.Screen(), c.shows, c.gone);
  }
}

}  // namespace
}  // namespace korva
