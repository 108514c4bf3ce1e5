// Everything the program holds while it runs. The forms reach it through a reference, so
// that every test starts from a fresh workspace.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/money.h"
#include "core/screen_control.h"
#include "estimate/estimate_doc.h"
#include "materials/dbase_doc.h"
#include "platform/files.h"
#include "platform/system.h"
#include "print/print_channel.h"
#include "settings/app_settings.h"

namespace korva {

// The program's windows by the numbers the Window menus use.
enum WindowNumber : int {
  kMainWindow = 0,
  kEstimateWindow = 1,
  kMaterialsWindow = 2,
  kAutoCostWindow = 3,
  kHelpWindow = 4,
  kSetupDialog = 5,
  kCalculatorWindow = 6,
};

// The materials window's word to the estimate window that an item has just been transferred.
inline constexpr std::int16_t kTransferSignal = 33;
// AutoCost's word to the materials window that the database named in selectedFileName is to
// be loaded when the window is next laid out.
inline constexpr std::int16_t kAutoCostHandOver = 777;

// Opens the program's windows by number; the application provides it.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual void OpenWindow(WindowNumber n) = 0;
  // Shows the file dialog modally in the mode of fileDialogMode; the choice is left in
  // selectedFileName.
  virtual void ShowFileDialog() = 0;
};

struct Workspace {
  Workspace(Dialogs& ui, ScreenControl& screen, FileLayer& files, System& system)
      : ui(ui), screen(screen), files(files), system(system) {}

  Dialogs& ui;
  ScreenControl& screen;
  FileLayer& files;
  System& system;
  WindowHost* windows = nullptr;

  std::vector<std::string> commandLine;  // the arguments after the program's name
  std::int32_t freeMem = 0;              // measured at start-up

  EstimateDoc estimate;
  DbaseDoc dbase;
  AppSettings settings;

  // Hand-overs between windows.
  std::string selectedFileName;
  std::string fileFilterList;
  std::int16_t fileDialogMode = 0;
  // What the item dialog and the replicate dialog work on: 1 the estimate's current item,
  // 2 the database's current item, 3 the job details, 4 the database details; 0 when closed.
  std::int16_t EditMode = 0;
  std::string findText;  // the last answer of the find prompt
  // The estimate's profit factor (1 + profit / 100) and whether its summary must be built
  // again before it is shown.
  Money profitFactor = Money::FromCount(Money::kScale);
  bool summaryStale = true;
  std::vector<std::string> summaryLines;  // kept between computations, for screen and print
  // Set to kTransferSignal by the materials window while it hands an item to the estimate.
  std::int16_t transferSignal = 0;
  // What AutoCost is doing: 0 idle, kAutoCostHandOver while it hands a database to the
  // materials window.
  std::int16_t AutoCostState = 0;
  // The one print channel every report writes through; open only during a print job.
  PrintChannel printChannel;
};

}  // namespace korva
