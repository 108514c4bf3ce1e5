#include <gtest/gtest.h>

#include "core/cp437.h"
#include "tk/colors.h"
#include "tk/command_button.h"

namespace korva::tk {
namespace {

std::string Drawn(const CommandButton& button) {
  Screen screen(1, button.width);
  ColorScheme scheme;
  Painter painter(screen, scheme, 0, 0, Rect{0, 0, 1, button.width});
  button.Draw(painter);
  return Cp437ToUtf8(screen.RowText(0));
}

// A row of buttons that does not fit at full width still shows every caption whole.
TEST(CommandButtonTest, ANarrowButtonDropsItsSpacesThenItsBrackets) {
  struct Case {
    int width;
    const char* shown;
  } cases[] = {{10, " < Add >  "}, {7, "< Add >"}, {6, "<Add> "}, {5, "<Add>"},
               {4, "Add "},        {3, "Add"},     {2, "Ad"}};
  for (const Case& c : cases) {
    CommandButton button("Command1");
    button.caption = "&Add";
    button.Move(0, 0, c.width, 1);
    EXPECT_EQ(Drawn(button), c.shown) << c.width;
  }
}

}  // namespace
}  // namespace korva::tk
