// A fresh directory with scripted boxes and the file layer, for the tests of code that reads
// and writes files.
#pragma once

#include "platform/files.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korva::testing {

struct FileFixture {
  TempDir dir;
  ScriptedDialogs ui;
  FileLayer files;
};

}  // namespace korva::testing
