// The start-up steps before the main window waits for the user, as plain functions that the
// main window's Form_Load and the program's entry call in order.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "workspace/workspace.h"

namespace korva {

// Prints an empty line and "Loading <executable>..." on the text screen, then makes the
// program's home (PrepareProgramHome) the current directory. Returns that directory.
std::string LocateProgramDirectory(Workspace& ws);

// The box, once, that names the folder where earlier versions kept their files (see
// FormerHomeToName) beside the home that is used now; nothing is moved.
void NameFormerHome(Workspace& ws, const std::string& formerHome, const std::string& home);

// Under Windows ("windir" set and not empty): the full-screen advice, then the windows are
// hidden and the text screen cleared. Returns whether the notice was shown.
bool ShowWindowsDetected(Workspace& ws);

// The item tables' sizes for a free-memory figure: a quarter of it, three quarters of that
// for estimate items and one quarter for database items, at 72 bytes each, capped at 1001
// and 501.
struct ItemLimits {
  std::int16_t estimateItemLimit = 0;
  std::int16_t dbaseItemLimit = 0;
};
ItemLimits ItemLimitsFor(std::int32_t freeMem);

// Measures the free memory, sets the limits, runs the system check, sizes the tables (and
// holds the empty estimate), loads the settings and sets the screen rows.
void InitialiseWorkspace(Workspace& ws);

// InitialiseWorkspace; any error in it shows the "Setup error" box and ends the program
// (ProgramEnd with exit code 1).
void SetUpWorkspace(Workspace& ws);
void ShowSetupError(Workspace& ws, int errorNumber);

// The low-memory warning below 200k; the /S switch (any case, anywhere in the command line)
// skips the stop below 20k, which otherwise offers to leave (ExitProgram, not orderly).
void RunSystemCheck(Workspace& ws);

// The banner panel's eight lines for a start at `localStart` (already in local time).
std::vector<std::string> BannerLines(const std::tm& localStart);
// The same for a time point, converted with the process's time zone (TZ).
std::vector<std::string> BannerLines(std::chrono::system_clock::time_point start);

}  // namespace korva
