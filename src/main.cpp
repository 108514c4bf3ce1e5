// The entry: a command on the command line runs without a screen; otherwise the program takes
// the terminal, builds itself on it and runs until Exit.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/korva_program.h"
#include "app/startup.h"
#include "batch/batch.h"
#include "batch/terminal_password.h"
#include "platform/files.h"
#include "platform/system.h"
#include "tk/application.h"
#include "tk/terminal/backend.h"

namespace {

int RunCommand(const std::vector<std::string>& commandLine) {
  korva::System system;
  korva::FileLayer files;
  const korva::ItemLimits limits = korva::ItemLimitsFor(system.FreeMemory());
  korva::BatchIo io{files,
                    system,
                    std::cout,
                    std::cerr,
                    ::isatty(STDERR_FILENO) == 1,
                    korva::ReadPasswordFromTerminal,
                    limits.estimateItemLimit,
                    limits.dbaseItemLimit,
                    ::isatty(STDOUT_FILENO) == 1};
  return korva::RunBatch(commandLine, io);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> commandLine(argv + 1, argv + argc);
  try {
    if (korva::IsBatchCommandLine(commandLine)) return RunCommand(commandLine);
    korva::System system;
    korva::FileLayer files;
    auto backend = korva::tk::terminal::MakeTerminalBackend();
    korva::tk::Application app(*backend);
    korva::KorvaProgram program(app, files, system, std::move(commandLine));
    return program.StartProgram();
  } catch (const std::exception& e) {
    // Only what the program's own error handler could not take: no terminal, for one.
    std::fprintf(stderr, "korva: %s\n", e.what());
    return 1;
  } catch (...) {
    std::fprintf(stderr, "korva: unexpected failure\n");
    return 1;
  }
}
