// The program's ways out.
#pragma once

#include <functional>

#include "workspace/workspace.h"

namespace korva {

// Asks "Confirm exit to operating system"; No returns. Yes hides the windows and ends the
// program by throwing ProgramEnd: at once when not `orderly`; otherwise after saving the
// settings, returning to 25 rows and showing the closing screen until a key or 20 seconds.
// `leaving`, when given, runs once an orderly exit is confirmed: what is left unsaved then
// was left so on purpose.
void ExitProgram(Workspace& ws, bool orderly, const std::function<void()>& leaving = {});

// The Exit menu item: asks to save a modified estimate, then a modified database (Cancel in
// either abandons the exit), then ExitProgram(orderly, leaving).
void ExitMenu(Workspace& ws, const std::function<void()>& leaving = {});

// The closing screen's lines, each printed from column 5 of its row (rows 3, 5, 6, 8).
inline constexpr const char* kClosingLines[4] = {
    "Thank you for using KOrva v98.8",
    "Cost estimating for building works",
    "Estimates, materials databases and AutoCost",
    "Press any key to return to the operating system",
};

}  // namespace korva
