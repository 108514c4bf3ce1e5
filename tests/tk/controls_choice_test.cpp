/*
 * Checks how captions carry an access key, how check boxes and option buttons take input and fire
 * Click, and how they and frames draw. The controls stand alone without a form, so keys and mouse
 * presses go straight to their handlers, and lambdas on onClick record what fires. DrawnRows
 * paints one control on a screen of exactly its size and returns UTF-8 rows, and also the screen
 * itself where colours matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cp437.h"
#include "tk/check_box.h"
#include "tk/colors.h"
#include "tk/frame.h"
#include "tk/option_button.h"

namespace korva::tk {
namespace {

using Kind = MouseEvent::Kind;

// A caller that needs attributes passes out and gets a copy of the whole screen, since the rows
// carry characters only.
std::vector<std::string> DrawnRows(const Control& control, Screen* out = nullptr) {
  Screen screen(control.height, control.width);
  ColorScheme scheme;
  screen.Fill(Cell{'.', MakeAttr(7, 0)});  // shows what the control leaves alone
  Painter painter(screen, scheme, 0, 0, Rect{0, 0, control.height, control.width});
  control.Draw(painter);
  std::vector<std::string> rows;
  for (int r = 0; r < screen.rows(); ++r) rows.push_back(Cp437ToUtf8(screen.RowText(r)));
  if (out != nullptr) *out = screen;
  return rows;
}

TEST(CaptionTest, AccessKeyAndShownText) {
  struct Case {
    const char* caption;
    char key;
    const char* text;
  };
  // A doubled ampersand is a literal one and marks no key, so "Fish && &Chips" shows one ampersand
  // and takes C. An ampersand with nothing after it stays in the text, and a caption without a key
  // gives 0.
  const Case cases[] = {
      {"&Ok", 'O', "Ok"},
      {"Print &date", 'D', "Print date"},
      {"Fish && &Chips", 'C', "Fish & Chips"},
      {"No key", 0, "No key"},
      {"Trailing &", 0, "Trailing &"},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptionAccessKey(c.caption), c.key) << c.caption;
    EXPECT_EQ(CaptionText(c.caption), c.text) << c.caption;
  }
}

TEST(CheckBoxTest, SpaceClickAndAccessKeyToggleAndFireClick) {
  CheckBox box("Check1", 4);
  box.caption = "Print &Date";
  std::vector<int> clicks;
  // The handler reads the value itself, so the recorded 1, 0, 1 also shows that the value has
  // changed by the time Click fires: space turns it on, the left button off, the access key on
  // again.
  box.onClick = [&] { clicks.push_back(box.value()); };
  EXPECT_TRUE(box.HandleKey(KeyEvent{key::kSpace, 0, ' '}));
  EXPECT_TRUE(box.HandleMouse(MouseEvent{Kind::Down, 0, 2, 1, 0}, 0, 2));
  EXPECT_FALSE(box.HandleMouse(MouseEvent{Kind::Up, 0, 2, 1, 0}, 0, 2));
  EXPECT_FALSE(box.HandleMouse(MouseEvent{Kind::Down, 0, 2, 2, 0}, 0, 2));  // right button
  EXPECT_EQ(box.AccessKey(), 'D');
  box.PressAccessKey();
  EXPECT_FALSE(box.HandleKey(KeyEvent{key::kReturn, 0, 13}));
  EXPECT_EQ(clicks, (std::vector<int>{1, 0, 1}));

  box.enabled = false;
  EXPECT_FALSE(box.HandleKey(KeyEvent{key::kSpace, 0, ' '}));
  box.PressAccessKey();
  EXPECT_EQ(box.value(), 1);
}

TEST(CheckBoxTest, ValuesFromTheProgramFireClickWhenTheyChange) {
  struct Case {
    int start, set, expected;
    bool click;
  };
  // Values outside 0 to 2 count as 1: 7 on a box at 1 is no change and fires nothing, while -1 on
  // a box at 0 turns it on with a Click.
  const Case cases[] = {
      {0, 1, 1, true},  {1, 1, 1, false}, {0, 0, 0, false}, {0, 2, 2, true},
      {1, 7, 1, false}, {0, -1, 1, true}, {1, 0, 0, true},
  };
  for (const Case& c : cases) {
    CheckBox box("Check1");
    // The start value is set before the handler exists, so a Click of its own is not counted.
    box.SetValue(c.start);
    int clicks = 0;
    box.onClick = [&] { ++clicks; };
    box.SetValue(c.set);
    EXPECT_EQ(box.value(), c.expected) << c.start << " set " << c.set;
    EXPECT_EQ(clicks, c.click ? 1 : 0) << c.start << " set " << c.set;
  }
  CheckBox grey("Check1");
  grey.SetValue(CheckBox::kGrayed);
  grey.Toggle();
  EXPECT_EQ(grey.value(), CheckBox::kUnchecked);
}

TEST(CheckBoxTest, DrawsTheBoxAndCaptionWithItsAccessLetter) {
  CheckBox box("Check1");
  box.Move(0, 0, 14, 1);
  box.caption = "&Condensed";
  EXPECT_EQ(DrawnRows(box), (std::vector<std::string>{"[ ] Condensed "}));
  box.SetValue(1);
  Screen screen;
  EXPECT_EQ(DrawnRows(box, &screen), (std::vector<std::string>{"[X] Condensed "}));
  ColorScheme scheme;
  EXPECT_EQ(screen.at(0, 1).attr, scheme.Attr(kWindowText, kWindowBack));
  EXPECT_EQ(screen.at(0, 4).attr, scheme.Attr(kMenuAccessText, kWindowBack));
  EXPECT_EQ(screen.at(0, 5).attr, scheme.Attr(kWindowText, kWindowBack));
  box.SetValue(2);
  box.enabled = false;
  EXPECT_EQ(DrawnRows(box, &screen), (std::vector<std::string>{"[-] Condensed "}));
  // The low four bits are the text colour; when disabled, the access letter loses its own colour
  // too.
  for (int c = 0; c < 14; ++c) EXPECT_EQ(screen.at(0, c).attr & 15, kDisabledText) << c;

  CheckBox bare("Check1", 0);  // the setup dialog's boxes sit beside labels of their own
  EXPECT_EQ(DrawnRows(bare), (std::vector<std::string>{"[ ]"}));
}

TEST(OptionButtonTest, WithoutAFormItIsAGroupOfItsOwn) {
  OptionButton option("Option1", 0);
  option.Move(0, 0, 6, 1);
  option.caption = "25";
  int clicks = 0;
  option.onClick = [&] { ++clicks; };
  EXPECT_EQ(option.Group(), (std::vector<OptionButton*>{&option}));
  EXPECT_EQ(DrawnRows(option), (std::vector<std::string>{"( ) 25"}));
  EXPECT_TRUE(option.HandleKey(KeyEvent{key::kDown, 0, 0}));  // wraps round to itself
  EXPECT_TRUE(option.value());
  EXPECT_EQ(DrawnRows(option), (std::vector<std::string>{"(•) 25"}));
  // The press is handled, but the option is already on, so the count stays at the one Click from
  // the Down key. Turning it off from the program adds none either.
  EXPECT_TRUE(option.HandleMouse(MouseEvent{Kind::Down, 0, 0, 1, 0}, 0, 0));
  option.SetValue(false);
  EXPECT_FALSE(option.value());
  EXPECT_EQ(clicks, 1);
}

TEST(FrameTest, DrawsABorderWithItsCaptionAndLeavesTheInsideAlone) {
  Frame frame("Frame1");
  frame.Move(0, 0, 16, 4);
  frame.caption = "&Printer";
  EXPECT_EQ(DrawnRows(frame), (std::vector<std::string>{
                                  "┌─ Printer ────┐",
                                  "│..............│",
                                  "│..............│",
                                  "└──────────────┘",
                              }));
  frame.caption = "A caption far too long";
  frame.doubleLine = true;
  // Of the 16 columns, three go before the caption and two after it, which leaves 11 characters:
  // "A caption f".
  EXPECT_EQ(DrawnRows(frame).front(), "╔═ A caption f═╗");
  EXPECT_FALSE(frame.CanFocus());
}

}  // namespace
}  // namespace korva::tk
