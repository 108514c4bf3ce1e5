// The entry: takes the terminal, builds the program on it and runs it until Exit.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/korva_program.h"
#include "platform/files.h"
#include "platform/system.h"
#include "tk/application.h"
#include "tk/terminal/backend.h"

int main(int argc, char** argv) {
  std::vector<std::string> commandLine(argv + 1, argv + argc);
  try {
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
