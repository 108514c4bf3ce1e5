#include "app/exit_program.h"

#include <cstdint>
#include <string>

#include "core/dialogs.h"
#include "core/errors.h"
#include "settings/settings_file.h"
#include "shell/program_exit.h"
#include "shell/system_utils.h"
#include "workspace/confirm_save.h"

namespace korva {

namespace {

// The closing screen in the text screen's rows and columns counted from 0: a light grey band
// over rows 1 to 8 (rows 2 to 9 counted from 1, as the old text screen did), the lines at
// column 4, the cursor left at row 11 below the band.
constexpr int kBandFirstRow = 1;
constexpr int kBandRows = 8;
constexpr int kClosingRows[4] = {2, 4, 5, 7};
constexpr int kClosingColumn = 4;
constexpr int kCursorRow = 11;
constexpr int kClosingWaitMs = 20000;

void ShowClosingScreen(ScreenControl& screen) {
  screen.TextClear();
  screen.TextColor(0, 7);
  // Row by row rather than 640 spaces at once, so that no wrap at the last column is assumed.
  for (int row = kBandFirstRow; row < kBandFirstRow + kBandRows; ++row) {
    screen.TextLocate(row, 0);
    screen.TextPrint(std::string(kScreenColumns, ' '));
  }
  for (int i = 0; i < 4; ++i) {
    screen.TextLocate(kClosingRows[i], kClosingColumn);
    screen.TextPrint(kClosingLines[i]);
  }
  screen.TextColor(7, 0);
  screen.TextLocate(kCursorRow, 0);
  screen.WaitForKey(kClosingWaitMs);
}

}  // namespace

void ExitProgram(Workspace& ws, bool orderly, const std::function<void()>& leaving) {
  if (!orderly) {
    ExitAtOnce(ws.ui, ws.screen);
    return;
  }
  if (!ConfirmExit(ws.ui)) return;
  if (leaving) leaving();
  ws.screen.HideScreen();
  SaveSettings(ws.ui, ws.files, ws.system.CurrentDirectory(), ws.settings);
  if (ws.settings.screenLines > 25) {
    // The setting was saved as the user chose it; only the screen goes back to 25 rows.
    std::int16_t lines = 25;
    SetScreenLines(ws.ui, ws.screen, ws.system, lines);
  }
  // A box of the save or SetScreenLines showed the windows again; the text screen follows.
  ws.screen.HideScreen();
  ShowClosingScreen(ws.screen);
  throw ProgramEnd{0};
}

void ExitMenu(Workspace& ws, const std::function<void()>& leaving) {
  if (ConfirmSaveChanges(ws, DocKind::kEstimate) == vbCancel) return;
  if (ConfirmSaveChanges(ws, DocKind::kDbase) == vbCancel) return;
  ExitProgram(ws, true, leaving);
}

}  // namespace korva
