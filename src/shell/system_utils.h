// The memory guards and the small services of the Utilities and Options menus.
#pragma once

#include <cstdint>

#include <string>

#include "core/dialogs.h"
#include "core/screen_control.h"
#include "platform/system.h"

namespace korva {

// 0 when at least `bytes` are free; otherwise the "Out of Memory" box and 1.
std::int16_t EnsureFreeMemory(Dialogs& ui, const System& system, std::int32_t bytes);
// 0 when `bytes` + 4096 are free; otherwise "Not Enough Memory to use this feature !" and 1.
std::int16_t CheckFeatureMemory(Dialogs& ui, const System& system, std::int32_t bytes);

// 80 columns by `lines` rows (25, 43 or 50; anything else becomes 25 and nothing changes).
// When the display cannot take the rows the screen stays at 25 and `lines` keeps its value.
void SetScreenLines(Dialogs& ui, ScreenControl& screen, const System& system, std::int16_t& lines);

// "Memory Info": free memory, free stack and the windows' free memory. The toolkit keeps no
// memory of its own apart from the program's, so the first form shows the free memory again
// for the windows; the second takes the figure from the caller.
void ShowMemoryInfo(Dialogs& ui, const System& system);
void ShowMemoryInfo(Dialogs& ui, const System& system, std::int32_t windowFree);

// "Shell to DOS": hands the terminal to the user's shell until it ends. The screen is cleared
// with "clear" (Linux has no "cls"); then the return hint and the interactive shell. The
// windows are redrawn and the directory restored whatever the commands did.
void ShellToDos(Dialogs& ui, ScreenControl& screen, System& system);
inline constexpr const char* kShellClearCommand = "clear";
inline constexpr const char* kShellHintCommand = "echo  === Type EXIT to return to KOrva ===";

// "Display": the colours are set by the separate VIDEOSET utility.
void ShowDisplayNotice(Dialogs& ui);

// "Tax Description": the first 20 characters of a non-empty answer; "" or Cancel keeps it.
// True when the description is now another.
bool PromptTaxDescription(Dialogs& ui, std::string& taxDescription);

}  // namespace korva
