/*
 * Pins down the mapping between one-byte CP437 codes and Unicode, first code by code and then over
 * whole strings with UTF-8 on the other side. A table fixes sample forms, a sweep shows that codes
 * 1 to 255 map one-to-one and back, and the string tests repeat that round trip. A character with
 * no CP437 form gives std::nullopt from the single-character function and a fallback character,
 * '?' unless another is passed, from the string function.
 */
#include "core/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace korva {
namespace {

TEST(Cp437, GraphicForms) {
  struct Case {
    int code;
    char32_t ch;
  };
  const Case cases[] = {
      {0, U' '},        {1, U'\u263A'},   {7, U'\u2022'},   {8, U'\u25D8'},   {9, U'\u25CB'},
      {10, U'\u25D9'},  {13, U'\u266A'},  {16, U'\u25BA'},  {17, U'\u25C4'},  {32, U' '},
      {65, U'A'},       {126, U'~'},      {127, U'\u2302'}, {128, U'\u00C7'}, {176, U'\u2591'},
      {179, U'\u2502'}, {196, U'\u2500'}, {201, U'\u2554'}, {205, U'\u2550'}, {219, U'\u2588'},
      {220, U'\u2584'}, {223, U'\u2580'}, {225, U'\u00DF'}, {253, U'\u00B2'}, {254, U'\u25A0'},
      {255, U'\u00A0'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(c.code)), c.ch);
  }
}

TEST(Cp437, EveryCodeHasItsOwnFormAndComesBack) {
  std::set<char32_t> forms;
  // Starts at 1 because code 0 has the same form as code 32, a space, and would break the
  // uniqueness check.
  for (int code = 1; code < 256; ++code) {
    SCOPED_TRACE(code);
    const char32_t ch = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(forms.insert(ch).second) << "shared form";
    EXPECT_EQ(UnicodeToCp437(ch), code);
  }
  EXPECT_EQ(UnicodeToCp437(U'\0'), 0);
  // Control characters are accepted beside the graphic forms: U+000D and U+266A both lead to 13.
  EXPECT_EQ(UnicodeToCp437(U'\r'), 13);
  EXPECT_EQ(UnicodeToCp437(U'\t'), 9);
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), std::nullopt);  // euro sign
  EXPECT_EQ(UnicodeToCp437(0x1F600), std::nullopt);
}

TEST(Cp437, WholeTexts) {
  EXPECT_EQ(Cp437ToUtf8("A\xC4\xCD\xB0\x10\xFD"), "A\u2500\u2550\u2591\u25BA\u00B2");
  EXPECT_EQ(Utf8ToCp437("A\u2500\u2550\u2591\u25BA\u00B2"), "A\xC4\xCD\xB0\x10\xFD");
  std::string all;
  for (int code = 1; code < 256; ++code) all += static_cast<char>(code);
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(all)), all);
  EXPECT_EQ(Utf8ToCp437("a\u20ACb"), "a?b");
  EXPECT_EQ(Utf8ToCp437("a\u20ACb", '_'), "a_b");
}

TEST(Cp437, BadUtf8GivesOneFallbackPerByte) {
  struct Case {
    std::string utf8;
    std::string cp437;
    bool valid = false;
  };
  const Case cases[] = {
      {"a\x80z", "a?z"},             // stray continuation byte
      {"a\xE2\x94", "a??"},          // cut off at the end
      {"a\xE2\x94z", "a??z"},        // cut off before a plain character
      {"\xC0\xAF", "??"},            // overlong "/"
      {"\xED\xA0\x80", "???"},       // surrogate
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"\xFF\xFE", "??"},
      {"\xF0\x9F\x98\x80", "?", true},  // valid, but no CP437 form: one fallback
      {"plain \xC2\xA3", "plain \x9C", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.utf8));
    // Decoding resumes right after a rejected byte, so in E2 94 z the z survives behind two
    // fallbacks.
    EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437);
    EXPECT_EQ(IsValidUtf8(c.utf8), c.valid);
  }
}

}  // namespace
}  // namespace korva
