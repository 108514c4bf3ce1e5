// A window host whose file dialog answers with names queued by the test, one a dialog (an empty
// one cancels it), and that notes each window opened with AutoCost's state at that moment.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "workspace/workspace.h"

namespace korva::testing {

class QueuedFileHost : public WindowHost {
 public:
  explicit QueuedFileHost(Workspace& ws) : ws_(ws) {}
  void OpenWindow(WindowNumber n) override {
    opened.push_back(n);
    stateSeen.push_back(ws_.AutoCostState);
  }
  void ShowFileDialog() override {
    ASSERT_FALSE(files.empty()) << "no file queued for the dialog";
    const std::string next = files.front();
    files.pop_front();
    if (next.empty()) {
      ws_.fileDialogMode = FileDialogMode::kCancelled;
    } else {
      ws_.selectedFileName = next;
    }
  }
  std::deque<std::string> files;
  std::vector<WindowNumber> opened;
  std::vector<AutoCostPhase> stateSeen;

 private:
  Workspace& ws_;
};

}  // namespace korva::testing
