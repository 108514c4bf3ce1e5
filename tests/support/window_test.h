// What a window or dialog under test stands in: a temporary directory as the current one, the
// real file layer, a scripted user on the headless backend, the boxes and a Workspace whose
// window host answers the file dialog with a chosen name and notes the windows opened.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/fake_system.h"
#include "support/temp_dir.h"
#include "tk/boxes.h"
#include "tk/tk_harness.h"
#include "workspace/workspace.h"

namespace korva::testing {

// The file dialog answers with `choice` ("" cancels); the other windows are only noted.
class FakeWindowHost : public WindowHost {
 public:
  explicit FakeWindowHost(Workspace& ws) : ws_(ws) {}
  void OpenWindow(WindowNumber n) override { opened.push_back(n); }
  void ShowFileDialog() override {
    ++dialogs;
    offered = ws_.selectedFileName;
    if (choice.empty()) {
      ws_.fileDialogMode = FileDialogMode::kCancelled;
      ws_.selectedFileName.clear();
    } else {
      ws_.selectedFileName = choice;
    }
  }
  std::string choice;
  std::string offered;  // the name the dialog was opened on
  int dialogs = 0;
  std::vector<WindowNumber> opened;

 private:
  Workspace& ws_;
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    system.currentDirectory = dir.path().string();
    ws.windows = &host;
  }

  // A step the user takes once the queued input has run out.
  void Then(std::function<void()> step) {
    user.WhenIdle([step](tk::testing::ScriptedUser&) { step(); });
  }
  std::string Screen() {
    const tk::Screen& screen = app.screen();
    return tk::ScreenText(screen, tk::Rect{0, 0, screen.rows(), screen.cols()});
  }
  bool Shows(const std::string& text) { return Screen().find(text) != std::string::npos; }
  // A key for the user to press once the program waits for input.
  void QueueKey(int keyCode, int shift = 0) { user.QueueKey(keyCode, shift); }
  // A terminal of `lines` rows, the screen switched to them and the setting asking for them,
  // as at a start with 43 or 50 rows chosen.
  void UseScreenLines(int lines) {
    user.SetTerminalSize(lines, kScreenColumns);
    app.SetTextRows(lines);
    ws.settings.screenLines = static_cast<std::int16_t>(lines);
  }

  TempDir dir;
  FakeSystem system;
  FileLayer files;
  tk::testing::ScriptedUser user;
  tk::Application app{user};
  tk::Boxes boxes{app};
  Workspace ws{boxes, app, files, system};
  FakeWindowHost host{ws};
};

}  // namespace korva::testing
