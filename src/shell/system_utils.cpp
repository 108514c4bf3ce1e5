/*
 * Checks free memory before an option runs and carries out small menu services, speaking to the
 * user through Dialogs and to the machine through System. The two guards show their own message
 * before returning 1, so a caller need only stop. ShellToDos passes such a guard first and then
 * relies on a ShellSession object to undo what it did to the screen and directory. Nothing is
 * remembered between calls; results go back as return values or through reference parameters.
 */
#include "shell/system_utils.h"

#include <string>

#include "core/dialogs.h"
#include "core/numtext.h"

namespace korva {

namespace {

const std::string kBreak(lineBreak);

bool RunningUnderWindows(const System& system) {
  const auto windir = system.GetEnv("windir");
  return windir && !windir->empty();
}

// Gives the screen back, redraws and returns to the noted directory, however the shell ended.
class ShellSession {
 public:
  // The directory is noted in the initialiser list, so before the screen is suspended and any
  // command runs.
  ShellSession(ScreenControl& screen, System& system)
      : screen_(screen), system_(system), directory_(system.CurrentDirectory()) {
    screen_.SuspendScreen();
  }
  ~ShellSession() {
    // The terminal has to be taken back before the windows are drawn on it.
    screen_.ResumeScreen();
    screen_.Redraw();
    if (!directory_.empty()) system_.ChangeDirectory(directory_);
  }
  // A copy would resume the screen and change the directory a second time when destroyed.
  ShellSession(const ShellSession&) = delete;
  ShellSession& operator=(const ShellSession&) = delete;

 private:
  ScreenControl& screen_;
  System& system_;
  std::string directory_;
};

}  // namespace

std::int16_t EnsureFreeMemory(Dialogs& ui, const System& system, std::int32_t bytes) {
  if (system.FreeMemory() >= bytes) return 0;
  ui.MsgBox("Not enough free memory to use this option" + kBreak + "Try closing down any windows",
            vbOKOnly, "Out of Memory");
  return 1;
}

std::int16_t CheckFeatureMemory(Dialogs& ui, const System& system, std::int32_t bytes) {
  // The sum is made in 64 bits, as a request near the 32-bit limit would overflow. A request for
  // 10000 passes from 14096 free bytes on.
  if (static_cast<std::int64_t>(bytes) + 4096 <= system.FreeMemory()) return 0;
  ui.MsgBox("Not Enough Memory to use this feature !", vbOKOnly, "Error");
  return 1;
}

void SetScreenLines(Dialogs& ui, ScreenControl& screen, const System& system, std::int16_t& lines) {
  if (lines != 25 && lines != 43 && lines != 50) {
    lines = 25;
    return;
  }
  // The box only warns: it has no Cancel, and the change goes ahead after it.
  if (RunningUnderWindows(system))
    ui.MsgBox("About to change the screen to" + DecimalText(static_cast<int>(lines)) +
                  " line mode." + kBreak + "KOrva MUST be running in a full screen window" +
                  kBreak + "to use this option otherwise it may crash",
              vbOKOnly, "Windows v3.xx/95 Detected");
  screen.HideScreen();
  screen.SetTextRows(lines);  // a display that cannot take the rows stays at 25
  screen.ShowScreen();
}

void ShowMemoryInfo(Dialogs& ui, const System& system) {
  ShowMemoryInfo(ui, system, system.FreeMemory());
}

void ShowMemoryInfo(Dialogs& ui, const System& system, std::int32_t windowFree) {
  ui.MsgBox("Free Memory (Bytes)" + kBreak +
                " DOS <640k :" + DecimalText(static_cast<int>(system.FreeMemory())) + kBreak +
                " Stack     :" + DecimalText(static_cast<int>(system.FreeStack())) + kBreak +
                " Window    :" + DecimalText(static_cast<int>(windowFree)),
            vbOKOnly, "Memory Info");
}

void ShellToDos(Dialogs& ui, ScreenControl& screen, System& system) {
  // Leaving before the session exists means a refusal never suspends the screen.
  if (EnsureFreeMemory(ui, system, 80000) != 0) return;
  ShellSession session(screen, system);
  // Failures are not reported: the user sees the shell's own messages.
  system.RunShell(kShellClearCommand);
  system.RunShell(kShellHintCommand);
  system.RunShell("");
}

void ShowDisplayNotice(Dialogs& ui) {
  ui.MsgBox("Use the stand-alone VIDEOSET.EXE utility to" + kBreak + "change the display", vbOKOnly,
            "");
}

bool PromptTaxDescription(Dialogs& ui, std::string& taxDescription) {
  const std::string prompt =
      "Enter Tax Description shown in the Estimate Summary (20 characters maximum) or enter a "
      "space to blank it" +
      kBreak + kBreak + "For the UK this will be ; " + kBreak + " + VAT @ 17.5%";
  const std::string answer = ui.InputBox(prompt, "Tax", taxDescription);
  // The comparison uses the cut text, so a 25-character answer whose first 20 match the present
  // description counts as no change. An empty answer cannot be told from Cancel, which is why
  // blanking takes a space: " " is not empty and is stored.
  if (answer.empty() || answer.substr(0, 20) == taxDescription) return false;
  taxDescription = answer.substr(0, 20);
  return true;
}

}  // namespace korva
