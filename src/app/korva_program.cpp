#include "app/korva_program.h"

#include "app/startup.h"
#include "core/errors.h"
#include "platform/program_home.h"
#include "settings/settings_file.h"
#include "shell/program_error.h"
#include "shell/system_utils.h"

namespace korva {

namespace {

constexpr std::int32_t kWindowMemory = 10000;
constexpr std::int32_t kHelpMemory = 60000;

}  // namespace

KorvaProgram::KorvaProgram(tk::Application& app, FileLayer& files, System& system,
                           std::vector<std::string> commandLine)
    : app_(app),
      boxes_(app),
      ws_(boxes_, app, files, system),
      recovery_(files, system, ws_.estimate, ws_.dbase) {
  ws_.windows = this;
  ws_.commandLine = std::move(commandLine);
  main_ = std::make_unique<frmMain>(app, ws_);
  setup_ = std::make_unique<frmSetup>(app, ws_);
  getFile_ = std::make_unique<frmGetFile>(app, ws_);
  estimate_ = std::make_unique<frmEstimate>(app, ws_);
  materials_ = std::make_unique<frmMaterials>(app, ws_, *estimate_);
  calc_ = std::make_unique<frmCalc>(app, ws_);
  autoCost_ = std::make_unique<frmAutoCost>(app, ws_);
  // A run that priced lines, or a new tax description, shows in the estimate window at once.
  autoCost_->onEstimateCosted = [this] { RedrawEstimateWindow(); };
  main_->onSummaryStale = [this] { RedrawEstimateWindow(); };
  // What is left unsaved at a confirmed Exit was left so on purpose.
  main_->onLeaving = [this] { recovery_.Close(); };
  estimate_->onFileLoaded = [this] { OfferUnsavedWorkOf(RecoveryKind::kEstimate); };
  materials_->onFileLoaded = [this] { OfferUnsavedWorkOf(RecoveryKind::kDbase); };
  help_ = std::make_unique<frmHelpMain>(app, ws_);
}

KorvaProgram::~KorvaProgram() = default;

void KorvaProgram::Start() {
  // Until the first window, the plain text screen shows.
  app_.HideScreen();
  const std::string startedIn = ws_.system.CurrentDirectory();
  const auto formerHome = FormerHomeToName(ws_.system, ws_.files);  // before home is made
  const std::string home = LocateProgramDirectory(ws_);
  recovery_.Open(RecoveryFolder(AbsoluteDocumentPath(home, startedIn)));
  app_.SetIdleTask([this] { return recovery_.Tick(); });
  const bool underWindows = !ws_.system.GetEnv("windir").value_or("").empty();
  if (underWindows) {
    app_.ShowScreen();  // the notice is a box of the windowing screen
    ShowWindowsDetected(ws_);
  }
  app_.SetErrorHandler([this](const std::exception& e) { return HandleUnexpectedError(e); });
  app_.ShowScreen();
  main_->Show();
  if (formerHome) NameFormerHome(ws_, *formerHome, home);
  OfferUnsavedWork();
}

int KorvaProgram::StartProgram() {
  return UntilTheEnd([this] {
    Start();
    app_.Run();
  });
}

int KorvaProgram::Run() {
  return UntilTheEnd([this] { app_.Run(); });
}

int KorvaProgram::UntilTheEnd(const std::function<void()>& part) {
  try {
    part();
  } catch (const ProgramEnd& end) {
    // After a confirmed Exit the keeper is closed and writes nothing.
    recovery_.WriteAll();
    return end.exitCode;
  } catch (...) {
    recovery_.WriteAll();
    throw;
  }
  return 0;
}

void KorvaProgram::RedrawEstimateWindow() {
  if (estimate_->visible()) estimate_->RefreshEstimateView();
}

// Retry repeats the event that failed; Cancel brings the main window back.
bool KorvaProgram::HandleUnexpectedError(const std::exception& error) {
  if (ShowProgramError(ws_.ui, ws_.screen, error) == vbRetry) return true;
  main_->Show();
  return false;
}

const KorvaProgram::WindowOpener KorvaProgram::kWindowOpeners[] = {
    {kMainWindow, &KorvaProgram::ShowMainWindow},
    {kEstimateWindow, &KorvaProgram::ShowEstimateWindow},
    {kMaterialsWindow, &KorvaProgram::ShowMaterialsWindow},
    {kAutoCostWindow, &KorvaProgram::ShowAutoCostWindow},
    {kHelpWindow, &KorvaProgram::ShowHelpWindow},
    {kSetupDialog, &KorvaProgram::ShowSetupDialog},
    {kCalculatorWindow, &KorvaProgram::ShowCalculatorWindow},
};

void KorvaProgram::OpenWindow(WindowNumber n) {
  if (EnsureFreeMemory(ws_.ui, ws_.system, kWindowMemory) != 0) return;
  for (const WindowOpener& opener : kWindowOpeners) {
    if (opener.window != n) continue;
    const auto show = opener.show;
    (this->*show)();
    return;
  }
}

void KorvaProgram::ShowMainWindow() {
  main_->Show();
}

void KorvaProgram::ShowEstimateWindow() {
  estimate_->Show();
}

void KorvaProgram::ShowMaterialsWindow() {
  // A database handed over by AutoCost is loaded as the window is laid out afresh: an open
  // window is closed first (AutoCost has already asked about unsaved changes).
  if (ws_.AutoCostState == AutoCostPhase::kHandingOver && materials_->loaded())
    materials_->Unload();
  materials_->Show();
}

void KorvaProgram::ShowAutoCostWindow() {
  autoCost_->Show();
}

void KorvaProgram::ShowHelpWindow() {
  if (EnsureFreeMemory(ws_.ui, ws_.system, kHelpMemory) != 0) return;
  ws_.selectedFileName = "korva.hlp";
  help_->Show();
}

void KorvaProgram::ShowSetupDialog() {
  const std::int16_t before = ws_.settings.screenLines;
  setup_->Show(tk::ShowMode::Modal);
  if (ws_.settings.screenLines != before)
    SetScreenLines(ws_.ui, ws_.screen, ws_.system, ws_.settings.screenLines);
  ApplyKeyboardRate(ws_.settings);
}

void KorvaProgram::ShowCalculatorWindow() {
  calc_->Show();
}

void KorvaProgram::ShowFileDialog() {
  getFile_->Show(tk::ShowMode::Modal);
}

}  // namespace korva
