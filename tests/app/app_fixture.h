// A workspace in a fresh directory, with scripted boxes, a fake screen and a fake system.
#pragma once

#include <gtest/gtest.h>

#include "app/workspace.h"
#include "support/fake_screen.h"
#include "support/fake_system.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korva::testing {

class AppTest : public ::testing::Test {
 protected:
  AppTest() { system.currentDirectory = dir.path().string(); }

  TempDir dir;
  ScriptedDialogs ui;
  FakeScreen screen;
  FileLayer files;
  FakeSystem system;
  Workspace ws{ui, screen, files, system};
};

}  // namespace korva::testing
