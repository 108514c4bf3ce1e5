#include "app/frm_main.h"

#include <exception>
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

void frmMain::mnuTop_Click(int index) {
  switch (index) {
    case kEstimateCommand:
      ws_.windows->OpenWindow(kEstimateWindow);
      break;
    case kMaterialsCommand:
      ws_.windows->OpenWindow(kMaterialsWindow);
      break;
    case kAutoCostCommand:
      ws_.windows->OpenWindow(kAutoCostWindow);
      break;
    case kExitCommand:
      ExitMenu(ws_, onLeaving);
      break;
    default:
      break;
  }
}

void frmMain::mnuHelp_Click(int index) {
  if (index == kHelpContents) ws_.windows->OpenWindow(kHelpWindow);
  if (index == kAbout) ToggleBanner();
}

void frmMain::mnuUtils_Click(int index) {
  switch (index) {
    case kFileManager:
      // The file manager: the file dialog in its management mode.
      ws_.fileDialogMode = FileDialogMode::kFileManager;
      ws_.selectedFileName = "*.*";
      ws_.fileFilterList = "*.* *.EST *.DBE *.LIS ";
      ws_.windows->ShowFileDialog();
      break;
    case kShellToDos:
      ShellToDos(ws_.ui, ws_.screen, ws_.system);
      break;
    case kCalculator:
      ws_.windows->OpenWindow(kCalculatorWindow);
      break;
    default:
      break;
  }
}

void frmMain::mnuSystem_Click(int index) {
  if (index == kMemoryInfo) ShowMemoryInfo(ws_.ui, ws_.system);
}

void frmMain::mnuSetup_Click(int index) {
  switch (index) {
    case kSetup:
      ws_.windows->OpenWindow(kSetupDialog);
      break;
    case kDisplay:
      ShowDisplayNotice(ws_.ui);
      break;
    case kTaxDescription:
      if (PromptTaxDescription(ws_.ui, ws_.settings.taxDescription)) {
        // The summary's lines carry the description: they are built again, and a summary on
        // screen shows the new one at once.
        ws_.summaryStale = true;
        if (onSummaryStale) onSummaryStale();
      }
      break;
    default:
      break;
  }
}

}  // namespace korva
