// The program as a whole: the workspace, the windows, the start-up sequence and the
// program-wide error handler.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/frm_main.h"
#include "autocost/ui/frm_autocost.h"
#include "calc/ui/frm_calc.h"
#include "estimate/ui/frm_estimate.h"
#include "filemgr/ui/frm_get_file.h"
#include "help/ui/frm_help_main.h"
#include "materials/ui/frm_materials.h"
#include "recovery/recovery_files.h"
#include "recovery/recovery_keeper.h"
#include "settings/ui/frm_setup.h"
#include "tk/application.h"
#include "tk/boxes.h"
#include "workspace/workspace.h"

namespace korva {

class KorvaProgram : public WindowHost {
 public:
  // `commandLine` holds the arguments after the program's name.
  KorvaProgram(tk::Application& app, FileLayer& files, System& system,
               std::vector<std::string> commandLine);
  ~KorvaProgram() override;

  // The start-up sequence up to the event loop: the text screen's loading line, the Windows
  // notice, the error handler and the main window with its Form_Load, then the boxes that
  // offer work an earlier run left unsaved.
  void Start();
  // Start, then Run.
  int StartProgram();
  // The event loop until the program ends; returns the exit code. Every way out but Exit (a
  // signal, the terminal lost, a fatal error) first writes the recovery files of the
  // modified documents, before the terminal is given back.
  int Run();

  void OpenWindow(WindowNumber n) override;
  void ShowFileDialog() override;

  Workspace& workspace() { return ws_; }
  frmMain& mainForm() { return *main_; }
  frmSetup& setupForm() { return *setup_; }
  frmGetFile& fileForm() { return *getFile_; }
  frmEstimate& estimateForm() { return *estimate_; }
  frmMaterials& materialsForm() { return *materials_; }
  frmCalc& calcForm() { return *calc_; }
  frmHelpMain& helpForm() { return *help_; }
  RecoveryKeeper& recovery() { return recovery_; }

 private:
  // Runs `part` of the program until it ends, and returns the exit code (Run).
  int UntilTheEnd(const std::function<void()>& part);
  bool HandleUnexpectedError(const std::exception& error);
  void RedrawEstimateWindow();

  // How each window is opened, once there is memory for it.
  struct WindowOpener {
    WindowNumber window;
    void (KorvaProgram::*show)();
  };
  static const WindowOpener kWindowOpeners[];
  void ShowMainWindow();
  void ShowEstimateWindow();
  void ShowMaterialsWindow();
  void ShowAutoCostWindow();
  void ShowHelpWindow();
  void ShowSetupDialog();
  void ShowCalculatorWindow();

  // Work an earlier run left unsaved (recover_work.cpp): offered at start-up, and again for
  // a document as it is loaded.
  void OfferUnsavedWork();
  void OfferUnsavedWorkOf(RecoveryKind kind);
  void Offer(const RecoveryEntry& entry);
  void Recover(const RecoveryEntry& entry);
  void Discard(const RecoveryEntry& entry);

  tk::Application& app_;
  tk::Boxes boxes_;
  Workspace ws_;
  RecoveryKeeper recovery_;
  std::unique_ptr<frmMain> main_;
  std::unique_ptr<frmSetup> setup_;
  std::unique_ptr<frmGetFile> getFile_;
  std::unique_ptr<frmEstimate> estimate_;
  std::unique_ptr<frmMaterials> materials_;
  std::unique_ptr<frmCalc> calc_;
  std::unique_ptr<frmAutoCost> autoCost_;
  std::unique_ptr<frmHelpMain> help_;
};

}  // namespace korva
