/*
 * Asks before quitting and, on Yes, ends the program by an exception.
 */
#include "shell/program_exit.h"

#include "core/errors.h"

namespace korva {

bool ConfirmExit(Dialogs& ui) {
  return ui.MsgBox("Confirm exit to operating system", vbYesNo, "Quit") == vbYes;
}

void ExitAtOnce(Dialogs& ui, ScreenControl& screen) {
  if (!ConfirmExit(ui)) return;
  // Hidden first, since Application::TextClear presents its result only while hidden_ is set.
  screen.HideScreen();
  screen.TextClear();
  throw ProgramEnd{0};
}

}  // namespace korva
