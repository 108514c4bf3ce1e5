#include "tk/keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace korva::tk {
namespace {

// A printable character must never look like a named key to a KeyDown handler.
TEST(KeyForCharTest, NoPrintableIsANamedKey) {
  const std::vector<int> named = {key::kBack,   key::kTab,      key::kReturn, key::kEscape,
                                  key::kPageUp, key::kPageDown, key::kEnd,    key::kHome,
                                  key::kLeft,   key::kUp,       key::kRight,  key::kDown,
                                  key::kInsert, key::kDelete};
  for (int c = 33; c < 256; ++c) {
    if (c == 127) continue;
    const KeyEvent k = KeyForChar(static_cast<std::uint8_t>(c));
    EXPECT_EQ(k.ch, c);
    for (int code : named) EXPECT_NE(k.keyCode, code) << "character " << c;
    EXPECT_FALSE(k.keyCode >= key::kF1 && k.keyCode <= key::kF12) << "character " << c;
  }
}

}  // namespace
}  // namespace korva::tk
