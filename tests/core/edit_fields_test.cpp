/*
 * Checks the text helpers for edit fields: a number as a field shows it, several fields joined for
 * comparison, and the room made before a typed character goes in. MakeRoomToType works on text and
 * caret in place and returns whether the character may be inserted.
 */
#include "core/edit_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korva {
namespace {

TEST(FieldText, NumbersWithoutTheLeadingSpace) {
  EXPECT_EQ(FieldText(0.5f), ".5");
  EXPECT_EQ(FieldText(12.5f), "12.5");
  EXPECT_EQ(FieldText(0.0f), "0");
  EXPECT_EQ(FieldText(-0.5f), "-.5");
  EXPECT_EQ(FieldText(std::int16_t{2}), "2");
}

TEST(JoinFieldTexts, TextMovedBetweenFieldsIsAChange) {
  const std::vector<std::string> shown = {"12", "3"};
  const std::vector<std::string> moved = {"1", "23"};
  // Plain concatenation would give "123" for both, so the join has to keep the field boundaries
  // visible.
  EXPECT_NE(JoinFieldTexts(shown), JoinFieldTexts(moved));
  EXPECT_EQ(JoinFieldTexts(shown), JoinFieldTexts(std::vector<std::string>{"12", "3"}));
}

TEST(MakeRoomToType, FullFieldsDiscardAtTheEndAndPushOutInside) {
  struct Case {
    const char* text;
    std::size_t caret;
    bool typed;
    const char* after;
    std::size_t caretAfter;
  };
  const Case cases[] = {
      {"abc", 3, true, "abc", 3},       // room left
      {"abcde", 5, false, "abcde", 5},  // at the maximum: discarded
      {"abcde", 2, true, "abcde", 2},   // full: the character goes in, six for now
      {"abcdef", 2, true, "abcde", 2},  // six: the last one goes out first
      {"abcdef", 6, false, "abcdef", 6}, {"abcdefg", 4, true, "abcde", 4}, {"", 0, true, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.caret));
    std::string text = c.text;
    std::size_t caret = c.caret;
    // The maximum is 5. "abcdefg" with the caret at 4 is cut to "abcde" and the caret stays.
    EXPECT_EQ(MakeRoomToType(text, caret, 5), c.typed);
    EXPECT_EQ(text, c.after);
    EXPECT_EQ(caret, c.caretAfter);
  }
}

}  // namespace
}  // namespace korva
