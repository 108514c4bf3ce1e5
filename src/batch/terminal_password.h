// Reading a password on the controlling terminal, without echo.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korva {

// Shows `prompt` on the terminal and reads one line with echo off; nothing when the process
// has no terminal or the line could not be read.
std::optional<std::string> ReadPasswordFromTerminal(std::string_view prompt);

}  // namespace korva
