// The question before the program ends, and the way out that saves nothing.
#pragma once

#include "core/dialogs.h"
#include "core/screen_control.h"

namespace korva {

// "Confirm exit to operating system" (Yes/No, title "Quit"); true on Yes.
bool ConfirmExit(Dialogs& ui);

// Asks ConfirmExit; Yes hides the windows, clears the text screen and ends the program at once
// by throwing ProgramEnd (exit code 0), saving nothing; No returns.
void ExitAtOnce(Dialogs& ui, ScreenControl& screen);

}  // namespace korva
