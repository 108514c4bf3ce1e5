// The main window: the one-row menu strip at the top of the screen, opened to twelve rows
// for the banner panel.
#pragma once

#include <functional>
#include <vector>

#include "itemgrid/ui/command_table.h"
#include "tk/form.h"
#include "tk/menu.h"
#include "tk/picture_box.h"
#include "workspace/workspace.h"

namespace korva {

class frmMain : public tk::Form {
 public:
  frmMain(tk::Application& app, Workspace& ws);

  static constexpr int kStripRows = 1;
  static constexpr int kBannerRows = 12;

  // The strip's entries, by their index; Help, Utilities and Options open menus.
  enum TopMenu : int {
    kEstimateCommand,
    kMaterialsCommand,
    kAutoCostCommand,
    kHelpMenu,
    kUtilsMenu,
    kOptionsMenu,
    kExitCommand
  };
  enum HelpEntry : int { kHelpContents, kAbout };
  enum UtilsEntry : int { kFileManager, kShellToDos, kSystemSubmenu, kCalculator };
  enum SystemEntry : int { kMemoryInfo };
  enum SetupEntry : int { kSetup, kDisplay, kTaxDescription };

  tk::PictureBox& Picture1;
  std::vector<tk::MenuItem*> mnuTop;
  std::vector<tk::MenuItem*> mnuHelp;
  std::vector<tk::MenuItem*> mnuUtils;
  std::vector<tk::MenuItem*> mnuSystem;
  std::vector<tk::MenuItem*> mnuSetup;

  void Form_Load() override;
  void Form_Resize() override;
  void Form_DblClick() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Picture1_KeyDown(int& keyCode, int shift);
  void mnuTop_Click(int index);
  void mnuHelp_Click(int index);
  void mnuUtils_Click(int index);
  void mnuSystem_Click(int index);
  void mnuSetup_Click(int index);

  // "&About": the banner panel shows under the strip, or goes again.
  void ToggleBanner();
  void WriteBanner();

  // Called when a command here has made the estimate's summary stale.
  std::function<void()> onSummaryStale;
  // Called once Exit is confirmed, before the program ends.
  std::function<void()> onLeaving;

 private:
  void BuildMenu();

  // The menus' commands, by the index of their entry.
  static const Command<frmMain> kTopCommands[];
  static const Command<frmMain> kHelpCommands[];
  static const Command<frmMain> kUtilsCommands[];
  static const Command<frmMain> kSystemCommands[];
  static const Command<frmMain> kSetupCommands[];
  void OpenEstimateWindow();
  void OpenMaterialsWindow();
  void OpenAutoCostWindow();
  void AskToExit();
  void OpenHelpContents();
  void OpenFileManager();
  void OpenShell();
  void OpenCalculator();
  void ShowMemory();
  void OpenSetup();
  void ShowDisplay();
  // A new tax description makes the estimate's summary stale.
  void AskTaxDescription();

  Workspace& ws_;
};

}  // namespace korva
