// Code page 437 to and from Unicode, by the 256 graphic forms (16 is U+25BA, 176 is U+2591).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korva {

// The page break of printers and of text files that are printed.
inline constexpr char kFormFeed = '\x0c';

char32_t Cp437ToUnicode(std::uint8_t code);
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch);

// Whole texts; a character with no code-page-437 form becomes `fallback`.
std::string Cp437ToUtf8(std::string_view cp437);
std::string Utf8ToCp437(std::string_view utf8, char fallback = '?');
// Every byte belongs to a well-formed UTF-8 sequence (plain ASCII included).
bool IsValidUtf8(std::string_view text);

}  // namespace korva
