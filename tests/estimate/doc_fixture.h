// A workspace in a fresh directory with scripted boxes and sized item tables, for the tests of
// the document files (used by the estimate, materials and app tests).
#pragma once

#include <string>

#include "app/workspace.h"
#include "estimate/estimate_doc.h"
#include "materials/dbase_doc.h"
#include "support/fake_system.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korva::testing {

// The screen is never used by the file code.
class UnusedScreen : public ScreenControl {
 public:
  int SchemeEntry(int) const override { return 0; }
  void SetSchemeEntry(int, int) override {}
  void HideScreen() override {}
  void ShowScreen() override {}
  bool SetTextRows(int) override { return true; }
  int TextRows() const override { return 25; }
  void Redraw() override {}
  void TextClear() override {}
  void TextColor(int, int) override {}
  void TextLocate(int, int) override {}
  void TextPrint(std::string_view) override {}
  bool WaitForKey(int) override { return true; }
  void SuspendScreen() override {}
  void ResumeScreen() override {}
};

struct DocFixture {
  DocFixture(std::int16_t estimateLimit = 1001, std::int16_t dbaseLimit = 501) {
    SizeEstimateTable(ws.estimate, estimateLimit);
    ResetToEmptyEstimate(ws.estimate);
    SizeDbaseTable(ws.dbase, dbaseLimit);
  }

  TempDir dir;
  ScriptedDialogs ui;
  UnusedScreen screen;
  FileLayer files;
  FakeSystem system;
  Workspace ws{ui, screen, files, system};
};

}  // namespace korva::testing
