// A window's hot keys as a table: each key and the number of the command it runs.
#pragma once

#include <optional>
#include <span>

namespace korva {

struct KeyCommand {
  int keyCode;  // the toolkit's key-down code
  int command;  // the window's own number of the command
};

// The command of `keyCode` in `keys`, if it has one.
inline std::optional<int> CommandOfKey(std::span<const KeyCommand> keys, int keyCode) {
  for (const KeyCommand& key : keys)
    if (key.keyCode == keyCode) return key.command;
  return std::nullopt;
}

}  // namespace korva
