// Scripted boxes, a fake screen and a fake system in a fresh directory: what the shell's
// services and the program's forms talk to.
#pragma once

#include <gtest/gtest.h>

#include "support/fake_screen.h"
#include "support/fake_system.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korva::testing {

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() { system.currentDirectory = dir.path().string(); }

  TempDir dir;
  ScriptedDialogs ui;
  FakeScreen screen;
  FakeSystem system;
};

}  // namespace korva::testing
