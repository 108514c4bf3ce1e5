#include "app/frm_main.h"

#include <exception>
#include <iterator>
#include <string>

#include "app/exit_program.h"
#include "app/startup.h"
#include "core/retry.h"
#include "shell/program_error.h"
#include "shell/system_utils.h"
#include "tk/backend.h"

namespace korva {

namespace {

// Where the banner panel sits under the strip.
constexpr int kPanelLeft = 4;
constexpr int kPanelRows = 10;

constexpr const char* kProductNotice =
    "KOrva v98.8\rCost estimating for building works\r\rEstimates, materials databases,\r"
    "AutoCost, reports and time schedules";

}  // namespace

frmMain::frmMain(tk::Application& app, Workspace& ws)
    : Form(app, "frmMain"), Picture1(Add<tk::PictureBox>("Picture1")), ws_(ws) {
  caption = "KOrva";
  borderStyle = tk::BorderStyle::None;
  Move(0, 0, kScreenColumns, kStripRows);
  Picture1.Move(kPanelLeft, 0, kScreenColumns - kPanelLeft, kPanelRows);
  Picture1.visible = false;
  Picture1.onKeyDown = [this](int& keyCode, int shift) { Picture1_KeyDown(keyCode, shift); };
  // The banner covers most of the window: a double click on it counts as one on the window.
  Picture1.onDblClick = [this] { Form_DblClick(); };
  BuildMenu();
}

void frmMain::BuildMenu() {
  auto top = [this](int i) { mnuTop_Click(i); };
  for (const char* caption : {" &Estimate  ", "&Materials  ", "&AutoCost ", "&Help  ",
                              "&Utilities  ", "&Options  ", "E&xit   "}) {
    const int index = static_cast<int>(mnuTop.size());
    // Entries with a drop-down open it; the others act at once.
    const bool opensMenu = index == kHelpMenu || index == kUtilsMenu || index == kOptionsMenu;
    mnuTop.push_back(opensMenu ? &menuBar.Add(caption)
                               : &menuBar.Add(caption, [top, index] { top(index); }));
  }
  tk::AddEntries(*mnuTop[kHelpMenu], mnuHelp, {"&Contents", "&About"},
                 [this](int i) { mnuHelp_Click(i); });
  tk::AddEntries(*mnuTop[kUtilsMenu], mnuUtils,
                 {"&File Manager", "Shell to &DOS", "S&ystem", "&Calculator"},
                 [this](int i) { mnuUtils_Click(i); });
  // "System" only opens its submenu.
  mnuUtils[kSystemSubmenu]->onClick = {};
  tk::AddEntries(*mnuUtils[kSystemSubmenu], mnuSystem, {"&Memory Info"},
                 [this](int i) { mnuSystem_Click(i); });
  tk::AddEntries(*mnuTop[kOptionsMenu], mnuSetup, {"&Setup", "&Display", "&Tax Description"},
                 [this](int i) { mnuSetup_Click(i); });
}

void frmMain::Form_Load() {
  SetTop(0);
  // Black menu text, red access letters, bright white on the highlighted entry.
  ws_.screen.SetSchemeEntry(kMenuText, 0);
  ws_.screen.SetSchemeEntry(kMenuAccessText, 4);
  ws_.screen.SetSchemeEntry(kMenuSelectedText, 15);
  SetUpWorkspace(ws_);
  WriteBanner();
  ws_.estimate.estimateFileName.clear();
  ws_.selectedFileName.clear();
}

void frmMain::WriteBanner() {
  Picture1.Cls();
  const auto retry = [this](const std::exception& e) {
    return ShowProgramError(ws_.ui, ws_.screen, e) == vbRetry;
  };
  for (const std::string& line : BannerLines(ws_.system.Now())) {
    // Cancel leaves the rest of the banner unwritten.
    if (!RunWithRetry([&] { Picture1.PrintLine(line); }, retry)) return;
  }
}

void frmMain::Form_Resize() {
  Picture1.visible = height() == kBannerRows;
  FocusControl(&Picture1);
}

void frmMain::ToggleBanner() {
  SetHeight(height() == kBannerRows ? kStripRows : kBannerRows);
}

void frmMain::Form_DblClick() {
  ws_.ui.MsgBox(kProductNotice, vbOKOnly + vbInformation, "KOrva");
}

void frmMain::Picture1_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != tk::key::kF1) return;
  keyCode = 0;
  ws_.windows->OpenWindow(kHelpWindow);
}

// The banner panel, and with it the focus, is hidden while only the strip shows: F1 still
// asks for help then.
void frmMain::Form_KeyDown(int& keyCode, int shift) {
  Picture1_KeyDown(keyCode, shift);
}

// The entries' commands by index; an entry that opens a menu has none.
const Command<frmMain> frmMain::kTopCommands[] = {&frmMain::OpenEstimateWindow,
                                                  &frmMain::OpenMaterialsWindow,
                                                  &frmMain::OpenAutoCostWindow,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  &frmMain::AskToExit};
const Command<frmMain> frmMain::kHelpCommands[] = {&frmMain::OpenHelpContents,
                                                   &frmMain::ToggleBanner};
const Command<frmMain> frmMain::kUtilsCommands[] = {&frmMain::OpenFileManager, &frmMain::OpenShell,
                                                    nullptr, &frmMain::OpenCalculator};
const Command<frmMain> frmMain::kSystemCommands[] = {&frmMain::ShowMemory};
const Command<frmMain> frmMain::kSetupCommands[] = {&frmMain::OpenSetup, &frmMain::ShowDisplay,
                                                    &frmMain::AskTaxDescription};

void frmMain::mnuTop_Click(int index) {
  static_assert(std::size(kTopCommands) == kExitCommand + 1);
  RunEntry(*this, kTopCommands, index);
}

void frmMain::mnuHelp_Click(int index) {
  static_assert(std::size(kHelpCommands) == kAbout + 1);
  RunEntry(*this, kHelpCommands, index);
}

void frmMain::mnuUtils_Click(int index) {
  static_assert(std::size(kUtilsCommands) == kCalculator + 1);
  RunEntry(*this, kUtilsCommands, index);
}

void frmMain::mnuSystem_Click(int index) {
  static_assert(std::size(kSystemCommands) == kMemoryInfo + 1);
  RunEntry(*this, kSystemCommands, index);
}

void frmMain::mnuSetup_Click(int index) {
  static_assert(std::size(kSetupCommands) == kTaxDescription + 1);
  RunEntry(*this, kSetupCommands, index);
}

void frmMain::OpenEstimateWindow() {
  ws_.windows->OpenWindow(kEstimateWindow);
}

void frmMain::OpenMaterialsWindow() {
  ws_.windows->OpenWindow(kMaterialsWindow);
}

void frmMain::OpenAutoCostWindow() {
  ws_.windows->OpenWindow(kAutoCostWindow);
}

void frmMain::AskToExit() {
  ExitMenu(ws_, onLeaving);
}

void frmMain::OpenHelpContents() {
  ws_.windows->OpenWindow(kHelpWindow);
}

// The file manager: the file dialog in its management mode.
void frmMain::OpenFileManager() {
  ws_.fileDialogMode = FileDialogMode::kFileManager;
  ws_.selectedFileName = "*.*";
  ws_.fileFilterList = "*.* *.EST *.DBE *.LIS ";
  ws_.windows->ShowFileDialog();
}

void frmMain::OpenShell() {
  ShellToDos(ws_.ui, ws_.screen, ws_.system);
}

void frmMain::OpenCalculator() {
  ws_.windows->OpenWindow(kCalculatorWindow);
}

void frmMain::ShowMemory() {
  ShowMemoryInfo(ws_.ui, ws_.system);
}

void frmMain::OpenSetup() {
  ws_.windows->OpenWindow(kSetupDialog);
}

void frmMain::ShowDisplay() {
  ShowDisplayNotice(ws_.ui);
}

void frmMain::AskTaxDescription() {
  if (!PromptTaxDescription(ws_.ui, ws_.settings.taxDescription)) return;
  // The summary's lines carry the description: they are built again, and a summary on screen
  // shows the new one at once.
  ws_.summaryStale = true;
  if (onSummaryStale) onSummaryStale();
}

}  // namespace korva
