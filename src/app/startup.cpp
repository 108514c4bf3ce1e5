/*
 * Takes the program from the text screen to a ready workspace: enters the home directory, gives
 * the Windows advice, checks memory, sizes the tables, loads the settings and composes the banner.
 * The steps share their state through the Workspace. LocateProgramDirectory has to run before
 * SetUpWorkspace, because the settings are looked up from the current directory it sets. A setup
 * error becomes a box and a thrown ProgramEnd, which KorvaProgram::UntilTheEnd turns into the exit
 * code.
 */
#include "app/startup.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "app/exit_program.h"
#include "core/dialogs.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "estimate/estimate_doc.h"
#include "materials/dbase_doc.h"
#include "platform/program_home.h"
#include "settings/settings_file.h"
#include "shell/program_error.h"
#include "shell/system_utils.h"

namespace korva {

namespace {

const std::string kBreak(lineBreak);

// KORVA in block graphics: '#' full block, '^' upper half, '_' lower half, '.' light shade.
constexpr std::string_view kBannerArt[6] = {
    "..##..._#^...._#^^^#_....##^^^#_....##....##......_##_....",
    "..##._#^......##...##....##...##....^#_.._#^....._#^^#_...",
    "..####........##...##....##___#^.....##..##.....##....##..",
    "..##.^#_......##...##....##..^#_.....^#__#^.....########..",
    "..##...^#_....^#___#^....##...##......^##^......##....##..",
    "..........................................................",
};
constexpr int kBannerIndent = 9;

// The two strings run in parallel: '^', at position 1 of kMarks, takes the byte at position 1 of
// kGlyphs. A new mark needs its glyph at the same place. Characters outside kMarks pass through
// unchanged.
std::string BlockGraphics(std::string_view art) {
  constexpr std::string_view kMarks = "#^_.";
  constexpr std::string_view kGlyphs = "\xDB\xDF\xDC\xB0";
  std::string row(kBannerIndent, ' ');
  for (const char c : art) {
    const auto mark = kMarks.find(c);
    row += mark == std::string_view::npos ? c : kGlyphs[mark];
  }
  return row;
}

constexpr const char* kWeekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};

// std::tm counts months from 0 and years from 1900, so tm_mon 8 with tm_year 98 prints September
// 1998. Clamping keeps a weekday or month that is out of range inside its name table.
std::string StartedAt(const std::tm& t) {
  char text[80];
  std::snprintf(text, sizeof text, "Started at %02d:%02d:%02d on %s %02d %s %04d", t.tm_hour,
                t.tm_min, t.tm_sec, kWeekdays[std::clamp(t.tm_wday, 0, 6)], t.tm_mday,
                kMonths[std::clamp(t.tm_mon, 0, 11)], t.tm_year + 1900);
  return text;
}

// The space after each argument keeps two of them from forming the switch together: "/" and "s"
// join as "/ s ". The search is for a substring, so "/setup" counts as the switch too.
bool HasSkipSwitch(const std::vector<std::string>& commandLine) {
  std::string joined;
  for (const auto& arg : commandLine) joined += arg + " ";
  return ToUpperAscii(joined).find("/S") != std::string::npos;
}

}  // namespace

// KorvaProgram::Start notes the start directory and asks for the former home before this call,
// because here the home is made and becomes the current directory.
std::string LocateProgramDirectory(Workspace& ws) {
  ws.screen.TextPrint("\n");
  ws.screen.TextPrint("Loading " + ws.system.ExecutablePath() + "...\n");
  const std::string home = PrepareProgramHome(ws.system, ws.files);
  ws.system.ChangeDirectory(home);
  return home;
}

void NameFormerHome(Workspace& ws, const std::string& formerHome, const std::string& home) {
  ws.ui.MsgBox("KORVA now keeps its files in" + kBreak + home + kBreak + kBreak +
                   "Estimates and KORVA.INI of earlier versions" + kBreak + "are still in" +
                   kBreak + formerHome + kBreak + kBreak + "Nothing has been moved.",
               vbOKOnly, "Files Have Moved");
}

bool ShowWindowsDetected(Workspace& ws) {
  const auto windir = ws.system.GetEnv("windir");
  if (!windir || windir->empty()) return false;
  ws.ui.MsgBox("Run in a full screen DOS window for optimum performance", vbOKOnly,
               "MicroSoft Windows Detected");
  ws.screen.HideScreen();
  ws.screen.TextClear();
  return true;
}

// A negative figure counts as 0 and each division drops its remainder: 40000 bytes give q = 10000,
// hence 30000 / 72 = 416 estimate items and 10000 / 72 = 138 database items. The caps also keep
// both results within int16_t.
ItemLimits ItemLimitsFor(std::int32_t freeMem) {
  // 64 bits: three quarters of 2^31 - 1 does not fit 32.
  const std::int64_t q = std::max<std::int64_t>(freeMem, 0) / 4;
  return {static_cast<std::int16_t>(std::min<std::int64_t>(q * 3 / 72, 1001)),
          static_cast<std::int16_t>(std::min<std::int64_t>(q / 72, 501))};
}

void RunSystemCheck(Workspace& ws) {
  // Whole thousands, rounded down: 199999 bytes give 199 and the warning, 200000 give none.
  const std::int32_t k = ws.system.FreeMemory() / 1000;
  if (k < 200)
    ws.ui.MsgBox("Warning ! after loading the program there is" + DecimalText(static_cast<int>(k)) +
                     "k of" + kBreak + "free conventional memory. 200k of memory is required," +
                     kBreak + "some options may be unavailable.",
                 vbOKOnly, "Initialisation");
  if (HasSkipSwitch(ws.commandLine)) {
    ws.ui.MsgBox("/S command line has skipped the System check, " + kBreak +
                     "some options may be unavailable.",
                 vbOKOnly, "Initialisation");
    return;
  }
  if (k < 20) {
    ws.ui.MsgBox("Not enough memory !", vbOKOnly, "Initialisation");
    ExitProgram(ws, false);
  }
}

void InitialiseWorkspace(Workspace& ws) {
  ws.freeMem = ws.system.FreeMemory();
  const ItemLimits limits = ItemLimitsFor(ws.freeMem);
  RunSystemCheck(ws);
  // The table must have its size before the empty estimate is put in it, and the settings must be
  // loaded before their row count is read below.
  SizeEstimateTable(ws.estimate, limits.estimateItemLimit);
  ResetToEmptyEstimate(ws.estimate);
  SizeDbaseTable(ws.dbase, limits.dbaseItemLimit);
  LoadSettings(ws.ui, ws.files, ws.screen, ws.system.CurrentDirectory(), ws.settings);
  if (ws.settings.screenLines > 25)
    SetScreenLines(ws.ui, ws.screen, ws.system, ws.settings.screenLines);
}

void ShowSetupError(Workspace& ws, int errorNumber) {
  ws.ui.MsgBox("Setup error" + DecimalText(errorNumber) + " occurred !", vbOKOnly, "Error");
}

void SetUpWorkspace(Workspace& ws) {
  try {
    InitialiseWorkspace(ws);
  } catch (const std::exception& e) {
    ShowSetupError(ws, ErrorNumberOf(e));
    // Thrown inside the handler, so this try block does not catch it and it reaches the caller.
    throw ProgramEnd{1};
  }
}

std::vector<std::string> BannerLines(const std::tm& localStart) {
  std::vector<std::string> lines{"   KOrva v98.8 "};
  for (const auto art : kBannerArt) lines.push_back(BlockGraphics(art));
  lines.push_back(std::string(13, ' ') + StartedAt(localStart));
  return lines;
}

std::vector<std::string> BannerLines(std::chrono::system_clock::time_point start) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(start);
  std::tm local{};
  localtime_r(&seconds, &local);
  return BannerLines(local);
}

}  // namespace korva
