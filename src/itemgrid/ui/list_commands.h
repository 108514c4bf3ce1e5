// The commands both item windows (the estimate's and the materials database's) run on their
// list of items: the same buttons, Utilities entries and hot keys, numbered from 0; each
// window's own commands follow them.
#pragma once

#include <optional>
#include <span>

#include "itemgrid/key_commands.h"
#include "tk/keys.h"

namespace korva {

enum ListCommand : int {
  kListAddOne,
  kListAddSeveral,
  kListErase,
  kListCopy,
  kListMove,
  kListFind,
  kListReplicate,
};
inline constexpr int kListCommandCount = 7;

inline constexpr const char* kListButtons[kListCommandCount] = {
    "Add", "&Add>1", "Erase", "&Copy", "&Move", "&Find", "&Replicate"};
inline constexpr const char* kListEntries[kListCommandCount] = {
    "&Add 1 Item", "Add &Several", "&Erase", "&Copy", "&Move", "&Find", "&Replicate"};
inline constexpr KeyCommand kListKeys[kListCommandCount] = {{tk::key::kInsert, kListAddOne},
                                                            {'A', kListAddSeveral},
                                                            {tk::key::kDelete, kListErase},
                                                            {'C', kListCopy},
                                                            {'M', kListMove},
                                                            {'F', kListFind},
                                                            {'R', kListReplicate}};

// Ctrl+Z and Alt+Backspace undo the document's last step, Ctrl+Y redoes it; Z and Shift+Z stay
// the windows' own keys.
enum class HistoryMove { kUndo, kRedo };
inline std::optional<HistoryMove> HistoryKeyOf(int keyCode, int shift) {
  const bool ctrl = (shift & tk::kCtrlMask) != 0;
  const bool alt = (shift & tk::kAltMask) != 0;
  if (ctrl && !alt && keyCode == 'Z') return HistoryMove::kUndo;
  if (ctrl && !alt && keyCode == 'Y') return HistoryMove::kRedo;
  if (alt && !ctrl && keyCode == tk::key::kBack) return HistoryMove::kUndo;
  return std::nullopt;
}

// The command of a hot key: one of the list's, else one of the window's `own`.
inline std::optional<int> ListCommandOfKey(std::span<const KeyCommand> own, int keyCode) {
  if (const std::optional<int> command = CommandOfKey(kListKeys, keyCode)) return command;
  return CommandOfKey(own, keyCode);
}

}  // namespace korva
