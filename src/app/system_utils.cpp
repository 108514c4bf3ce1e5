/*
 * Checks memory, changes the screen rows, runs the DOS shell and shows a few boxes, working
 * through the Workspace it is given. The memory checks return 0 to go on and 1 once the user has
 * been told, so a caller only has to stop. ShellToDos ties the suspended screen to a ShellSession,
 * whose end gives it back.
 */
#include "app/system_utils.h"

#include <string>

#include "core/dialogs.h"
#include "core/numtext.h"

namespace korva {

namespace {

const std::string kBreak(lineBreak);

bool RunningUnderWindows(const Workspace& ws) {
  const auto windir = ws.system.GetEnv("windir");
  return windir && !windir->empty();
}

// Gives the screen back, redraws and returns to the noted directory, however the shell ended.
class ShellSession {
 public:
  explicit ShellSession(Workspace& ws) : ws_(ws), directory_(ws.system.CurrentDirectory()) {
    ws_.screen.SuspendScreen();
  }
  ~ShellSession() {
    ws_.screen.ResumeScreen();
    ws_.screen.Redraw();
    if (!directory_.empty()) ws_.system.ChangeDirectory(directory_);
  }
  // A copy would resume the screen and change the directory a second time when destroyed.
  ShellSession(const ShellSession&) = delete;
  ShellSession& operator=(const ShellSession&) = delete;

 private:
  Workspace& ws_;
  std::string directory_;
};

}  // namespace

std::int16_t EnsureFreeMemory(Workspace& ws, std::int32_t bytes) {
  if (ws.system.FreeMemory() >= bytes) return 0;
  ws.ui.MsgBox(
      "Not enough free memory to use this option" + kBreak + "Try closing down any windows",
      vbOKOnly, "Out of Memory");
  return 1;
}

std::int16_t CheckFeatureMemory(Workspace& ws, std::int32_t bytes) {
  // 4096 bytes are kept as a margin: a request for 10000 needs 14096 free. The sum is made in 64
  // bits so that a request near the int32_t limit cannot overflow.
  if (static_cast<std::int64_t>(bytes) + 4096 <= ws.system.FreeMemory()) return 0;
  ws.ui.MsgBox("Not Enough Memory to use this feature !", vbOKOnly, "Error");
  return 1;
}

void SetScreenLines(Workspace& ws, std::int16_t& lines) {
  // Any other value is corrected in the caller's variable and the screen is left alone: 30 becomes
  // 25 with no mode change.
  if (lines != 25 && lines != 43 && lines != 50) {
    lines = 25;
    return;
  }
  if (RunningUnderWindows(ws))
    ws.ui.MsgBox("About to change the screen to" + DecimalText(static_cast<int>(lines)) +
                     " line mode." + kBreak + "KOrva MUST be running in a full screen window" +
                     kBreak + "to use this option otherwise it may crash",
                 vbOKOnly, "Windows v3.xx/95 Detected");
  ws.screen.HideScreen();
  ws.screen.SetTextRows(lines);  // a display that cannot take the rows stays at 25
  ws.screen.ShowScreen();
}

void ShowMemoryInfo(Workspace& ws) {
  ShowMemoryInfo(ws, ws.system.FreeMemory());
}

void ShowMemoryInfo(Workspace& ws, std::int32_t windowFree) {
  ws.ui.MsgBox("Free Memory (Bytes)" + kBreak +
                   " DOS <640k :" + DecimalText(static_cast<int>(ws.system.FreeMemory())) + kBreak +
                   " Stack     :" + DecimalText(static_cast<int>(ws.system.FreeStack())) + kBreak +
                   " Window    :" + DecimalText(static_cast<int>(windowFree)),
               vbOKOnly, "Memory Info");
}

void ShellToDos(Workspace& ws) {
  if (EnsureFreeMemory(ws, 80000) != 0) return;
  // Made after the memory check, so that a refusal is shown before the screen is suspended. The
  // destructor runs even if a shell call throws.
  ShellSession session(ws);
  // Failures are not reported: the user sees the shell's own messages.
  ws.system.RunShell(kShellClearCommand);
  ws.system.RunShell(kShellHintCommand);
  ws.system.RunShell("");
}

void ShowDisplayNotice(Workspace& ws) {
  ws.ui.MsgBox("Use the stand-alone VIDEOSET.EXE utility to" + kBreak + "change the display",
               vbOKOnly, "");
}

void PromptTaxDescription(Workspace& ws) {
  const std::string prompt =
      "Enter Tax Description shown in the Estimate Summary (20 characters maximum) or enter a "
      "space to blank it" +
      kBreak + kBreak + "For the UK this will be ; " + kBreak + " + VAT @ 17.5%";
  const std::string answer = ws.ui.InputBox(prompt, "Tax", ws.settings.taxDescription);
  // An empty answer keeps the present description, which is why the prompt asks for a space to
  // blank it. Longer text is cut to 20 bytes.
  if (!answer.empty()) ws.settings.taxDescription = answer.substr(0, 20);
}

}  // namespace korva
