#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tk/application.h"
#include "tk/colors.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/headless_backend.h"
#include "tk/text_box.h"

namespace korva::tk {
namespace {

// Keys as a short script: letters are typed, "<" Left, ">" Right, "[" Home, "]" End,
// "-" Backspace, "x" Delete, "^" Insert (overwrite toggle), "{" Shift+Home.
void Play(TextBox& box, std::string_view script) {
  for (const char c : script) {
    switch (c) {
      case '<':
        box.HandleKey({key::kLeft, 0, 0});
        break;
      case '>':
        box.HandleKey({key::kRight, 0, 0});
        break;
      case '[':
        box.HandleKey({key::kHome, 0, 0});
        break;
      case ']':
        box.HandleKey({key::kEnd, 0, 0});
        break;
      case '-':
        box.HandleKey({key::kBack, 0, 8});
        break;
      case 'x':
        box.HandleKey({key::kDelete, 0, 0});
        break;
      case '^':
        box.HandleKey({key::kInsert, 0, 0});
        break;
      case '{':
        box.HandleKey({key::kHome, kShiftMask, 0});
        break;
      default:
        box.HandleKey({c - 32, 0, c});
        break;
    }
  }
}

TEST(TextBoxTest, Editing) {
  struct Case {
    const char* start;
    std::size_t maxLength;
    const char* script;
    const char* text;
    std::size_t caret;
  };
  const Case cases[] = {
      {"", 0, "abc", "abc", 3},
      {"abc", 0, "<<d", "adbc", 2},
      {"abc", 0, "[d]e", "dabce", 5},
      {"abc", 0, "--", "a", 1},
      {"abc", 0, "[xx", "c", 0},
      {"abc", 0, "]x[-", "abc", 0},     // Delete at the end, Backspace at the start: nothing
      {"abc", 0, "[^zz", "zzc", 2},     // overwrite
      {"abc", 0, "[^zzzz", "zzzz", 4},  // overwriting past the end appends
      {"abc", 3, "d", "abc", 3},        // full
      {"abc", 3, "<-d", "adc", 2},
      {"abc", 0, "{z", "z", 1},  // typing replaces the selection
      {"abc", 0, "{-", "", 0},
  };
  for (const Case& c : cases) {
    TextBox box("Text1");
    box.width = 10;
    box.maxLength = c.maxLength;
    box.SetText(c.start);
    Play(box, c.script);
    EXPECT_EQ(box.text(), c.text) << c.start << " + " << c.script;
    EXPECT_EQ(box.caret(), c.caret) << c.start << " + " << c.script;
  }
}

TEST(TextBoxTest, ChangeEventsAndKeysItLeavesAlone) {
  TextBox box("Text1");
  box.width = 10;
  std::vector<std::string> changes;
  box.onChange = [&] { changes.push_back(box.text()); };
  box.SetText("ab");
  box.SetText("ab");  // no change
  Play(box, "<>c-");
  box.locked = true;
  Play(box, "zz--");
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc", "ab"}));
  for (const int keyCode : {key::kReturn, key::kEscape, key::kTab, key::kUp, key::kF1})
    EXPECT_FALSE(box.HandleKey({keyCode, 0, keyCode == key::kReturn ? 13 : 0})) << keyCode;
  EXPECT_FALSE(box.HandleKey({'S', kAltMask, 0}));
}

TEST(TextBoxTest, ScrollsToKeepTheCaretInView) {
  TextBox box("Text1");
  box.width = 5;
  box.SetText("abcdefgh");
  EXPECT_EQ(box.scroll(), 4u);  // the caret after "h" is the last cell
  Screen screen(1, 5);
  ColorScheme scheme;
  Painter painter(screen, scheme, 0, 0, Rect{0, 0, 1, 5});
  box.Draw(painter);
  EXPECT_EQ(screen.RowText(0), "efgh ");
  Play(box, "[");
  EXPECT_EQ(box.scroll(), 0u);
  Play(box, ">>>>>");
  EXPECT_EQ(box.scroll(), 1u);
  box.HandleMouse(MouseEvent{MouseEvent::Kind::Down, 0, 2, 1, 0}, 0, 2);
  EXPECT_EQ(box.caret(), 3u);
}

// The caret after the text takes a cell only while one more character could be typed there:
// a full box shows all of a text that fits it.
TEST(TextBoxTest, AFullBoxShowsItsWholeText) {
  struct Case {
    std::size_t maxLength;
    const char* script;
    const char* shown;
  };
  const Case cases[] = {
      {5, "abcde", "abcde"},  {5, "abcdef", "abcde"},   // the sixth is dropped
      {5, "abcde<", "abcde"}, {6, "abcde", "bcde "},    // room for a sixth: the caret's cell shows
      {0, "abcde", "bcde "},  {7, "abcdefg", "cdefg"},  // longer than the box: the end shows
  };
  for (const Case& c : cases) {
    TextBox box("Text1");
    box.width = 5;
    box.maxLength = c.maxLength;
    Play(box, c.script);
    Screen screen(1, 5);
    ColorScheme scheme;
    Painter painter(screen, scheme, 0, 0, Rect{0, 0, 1, 5});
    box.Draw(painter);
    EXPECT_EQ(screen.RowText(0), c.shown) << c.maxLength << " " << c.script;
  }
}

// A text exactly as wide as its box, on a form: without the focus no caret shows, so the
// whole text does; with the focus the caret after it is kept in view, unless the text is
// selected (no caret shows then either).
TEST(TextBoxTest, ATextAsWideAsTheBoxShowsFromItsFirstCharacterAtRest) {
  HeadlessBackend backend;
  Application app{backend};
  Form form{app, "frmText"};
  form.Move(0, 0, 20, 5);
  auto& button = form.Add<CommandButton>("Command1");
  button.Move(0, 2, 8, 1);
  auto& box = form.Add<TextBox>("Text1");
  box.Move(0, 0, 5, 1);
  box.SetText("abcde");
  form.Show();  // the button has the focus
  const auto shown = [&] {
    app.RunUntilIdle();
    return ScreenText(backend.presented(), Rect{1, 1, 1, 5});
  };
  EXPECT_EQ(shown(), "abcde");
  box.SetFocus();
  EXPECT_EQ(shown(), "bcde");  // and the caret's cell
  backend.QueueText("f");
  EXPECT_EQ(shown(), "cdef");
  backend.QueueText("\b\t");  // back to five characters, then Tab to the button
  EXPECT_EQ(shown(), "abcde");
  EXPECT_EQ(box.scroll(), 0u);
  box.SetText("vwxyz");
  EXPECT_EQ(shown(), "vwxyz");
  box.selectOnFocus = true;
  box.SetFocus();
  EXPECT_EQ(shown(), "vwxyz");
  EXPECT_EQ(box.selLength(), 5u);
}

}  // namespace
}  // namespace korva::tk
