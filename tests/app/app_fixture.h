// A workspace in a fresh directory, with scripted boxes, a fake screen and a fake system.
#pragma once

#include "platform/files.h"
#include "support/shell_fixture.h"
#include "workspace/workspace.h"

namespace korva::testing {

class AppTest : public ShellTest {
 protected:
  FileLayer files;
  Workspace ws{ui, screen, files, system};
};

}  // namespace korva::testing
