// Everything the program holds while it runs. The forms reach it through a reference, so
// that every test starts from a fresh workspace.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/money.h"
#include "core/screen_control.h"
#include "estimate/estimate_doc.h"
#include "filemgr/file_operations.h"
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
enum class TransferSignal : std::int16_t { kNone = 0, kItemTransferred = 33 };

// What AutoCost is doing.
enum class AutoCostPhase : std::int16_t {
  kIdle = 0,
  kStarting = 333,         // a run is being set up
  kChoosingSection = 444,  // List1 offers the section headings to cost
  // The materials window is to load the database named in selectedFileName when it is next
  // laid out.
  kHandingOver = 777,
};

// What the item dialog and the replicate dialog work on. The replicate dialog takes any
// target but the estimate's item for the database's.
enum class EditTarget : std::int16_t {
  kClosed = 0,
  kEstimateItem = 1,  // the estimate's current item
  kMaterialItem = 2,  // the database's current item
  kJobDetails = 3,
  kDbaseDetails = 4,
};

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
  FileDialogMode fileDialogMode = FileDialogMode::kFileManager;
  EditTarget EditMode = EditTarget::kClosed;
  std::string findText;  // the last answer of the find prompt
  // The estimate's profit factor (1 + profit / 100) and whether its summary must be built
  // again before it is shown.
  Money profitFactor = Money::FromCount(Money::kScale);
  bool summaryStale = true;
  std::vector<std::string> summaryLines;  // kept between computations, for screen and print
  // kItemTransferred while the materials window hands an item to the estimate.
  TransferSignal transferSignal = TransferSignal::kNone;
  AutoCostPhase AutoCostState = AutoCostPhase::kIdle;
  // Set while an AutoCost run goes on, to stop it: undo and redo in the other windows only
  // stop the run then, as every key in its own window does.
  std::function<void()> stopAutoCostRun;
  // Where the estimate window and the materials window stand, for the steps of their document
  // made from elsewhere (the item dialog, a transfer, an AutoCost run); set by the windows.
  std::function<StepPlace()> estimatePlace;
  std::function<StepPlace()> dbasePlace;
  // The one print channel every report writes through; open only during a print job.
  PrintChannel printChannel;
};

}  // namespace korva
