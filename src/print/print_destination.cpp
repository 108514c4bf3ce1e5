/*
 * Turns the user's choice of printer, report file or PDF into an open job on the print channel,
 * and moves printer options and page length between text, settings and control codes. Each opening
 * function checks its target, asks about problems with Retry or Cancel, and reports an outcome:
 * kJobOpen when a report can print, kStayOpen when the choice was refused or given up before a job
 * existed, kNoJob when the job was opened and then lost. Names are trimmed into the caller's
 * destinationName, which may change even when no job follows.
 */
#include "print/print_destination.h"

#include <functional>

#include "core/errors.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "filemgr/file_exists.h"
#include "shell/program_error.h"

namespace korva {

namespace {

constexpr std::size_t kLinesPerPageChars = 4;
constexpr double kFewestLinesPerPage = 10;
constexpr double kMostLinesPerPage = 199;

constexpr std::string_view kLetterQualityCode = "\x1b\x78\x01";
constexpr std::string_view kCondensedOnCode = "\x0f";
constexpr std::string_view kCondensedOffCode = "\x12";
constexpr std::string_view kElite12Code = "\x1b\x4d";
constexpr std::string_view kPica10Code = "\x1b\x50";

std::int16_t Flag(bool on) {
  return on ? 1 : 0;
}

// Runs a step of the file branch until it succeeds or the user gives up (Cancel).
bool RetryProgramError(Dialogs& ui, ScreenControl& screen, const std::function<int()>& step) {
  for (;;) {
    const int e = step();
    if (e == 0) return true;
    // The step is run again from the start on Retry, so it must be repeatable after a failure.
    if (ShowProgramError(ui, screen, e, ErrorDescription(e), "") != vbRetry) return false;
  }
}

bool RefusedForLpt(Dialogs& ui, std::string_view typedName) {
  // Matches in any case and anywhere in the name, directories included: "reports/lptest.txt" is
  // refused as well.
  if (ToUpperAscii(typedName).find("LPT") == std::string::npos) return false;
  ui.MsgBox("LPT must not be used in a file name" + std::string(lineBreak) +
                "Please select a different name",
            vbOKOnly + vbExclamation, "Bad File Name");
  return true;
}

// An existing file: replaced (removed now, the job creates it again) or appended to.
bool AgreedToUseExisting(Dialogs& ui, ScreenControl& screen, FileLayer& files,
                         const std::string& name) {
  // No here leads to the question about appending; No to both, or Cancel after a failed removal,
  // gives false and the file branch opens nothing.
  if (ui.MsgBox("File already Exists - overwrite it", vbYesNo + vbQuestion, "File Exists") == vbYes)
    return RetryProgramError(ui, screen, [&] { return files.Remove(name); });
  return ui.MsgBox("Append new data to end of existing file", vbYesNo + vbQuestion,
                   "Append to File") == vbYes;
}

}  // namespace

PrinterOptions PrinterOptionsFromSettings(const AppSettings& settings) {
  PrinterOptions options;
  options.letterQuality = settings.letterQuality != 0;
  options.condensedOn = settings.condensed != 0;
  // The elite12 option lives in the pica10 setting and the pica10 option in elite12.
  // StorePrinterOptions crosses them the same way, so a change to one function needs the same
  // change in the other or the choices swap on each round trip. condensedOff has no setting and
  // keeps its default.
  options.elite12 = settings.pica10 != 0;
  options.pica10 = settings.elite12 != 0;
  return options;
}

void StorePrinterOptions(const PrinterOptions& options, AppSettings& settings) {
  settings.letterQuality = Flag(options.letterQuality);
  settings.condensed = Flag(options.condensedOn);
  settings.pica10 = Flag(options.elite12);
  settings.elite12 = Flag(options.pica10);
}

std::int16_t LinesPerPageFromText(std::string_view text) {
  const double number = LeadingNumber(text, kLinesPerPageChars);
  // Four characters can spell a number far beyond any integer ("9E99"): out of range at once.
  if (!(number > kFewestLinesPerPage - 1 && number < kMostLinesPerPage + 1)) return 0;
  const std::int64_t lines = RoundToInteger(number);
  // Tested again on the rounded value: 9.6 passes the first test and is judged by what it rounds
  // to, while "9" and "250" have already given 0.
  return lines < kFewestLinesPerPage || lines > kMostLinesPerPage
             ? 0
             : static_cast<std::int16_t>(lines);
}

std::vector<std::string> PrinterCodes(const PrinterOptions& options) {
  std::vector<std::string> codes;
  // The order is the order of sending. If both condensed options are on, the off code goes last,
  // and pica10 likewise follows elite12.
  const std::pair<bool, std::string_view> all[] = {
      {options.letterQuality, kLetterQualityCode},
      {options.condensedOn, kCondensedOnCode},
      {options.condensedOff, kCondensedOffCode},
      {options.elite12, kElite12Code},
      {options.pica10, kPica10Code},
  };
  for (const auto& [on, code] : all)
    if (on) codes.emplace_back(code);
  return codes;
}

DestinationOutcome OpenFileDestination(Dialogs& ui, ScreenControl& screen, FileLayer& files,
                                       PrintChannel& channel, std::string_view typedName,
                                       std::string& destinationName) {
  if (RefusedForLpt(ui, typedName)) return DestinationOutcome::kStayOpen;
  // Stored only after the LPT check, so a name refused there leaves the caller's earlier one
  // untouched.
  destinationName = Trim(typedName);
  const std::string& name = destinationName;
  const FileLookup exists = FileExists(ui, files, name);
  if (exists == FileLookup::kCancelled) return DestinationOutcome::kStayOpen;
  if (exists == FileLookup::kFound && !AgreedToUseExisting(ui, screen, files, name))
    return DestinationOutcome::kStayOpen;
  // An overwritten file is already removed by now, and one to be appended to is still there; the
  // same opening call serves both.
  if (!RetryProgramError(ui, screen, [&] { return channel.OpenFile(files, name); }))
    return DestinationOutcome::kStayOpen;
  return DestinationOutcome::kJobOpen;
}

DestinationOutcome OpenPrinterDestination(Dialogs& ui, PrintChannel& channel,
                                          const std::string& target,
                                          const PrinterOptions& options) {
  // Each Retry opens the port afresh. Cancel here comes before any job exists, so the dialog can
  // stay for another choice.
  for (int e = channel.OpenPort(target); e != 0; e = channel.OpenPort(target))
    if (ShowPrinterError(ui, e) != vbRetry) return DestinationOutcome::kStayOpen;
  for (const std::string& code : PrinterCodes(options))
    if (!channel.Send(ui, code)) return DestinationOutcome::kNoJob;
  return DestinationOutcome::kJobOpen;
}

DestinationOutcome OpenPdfDestination(Dialogs& ui, ScreenControl& screen, FileLayer& files,
                                      PrintChannel& channel, std::string_view typedName,
                                      PdfTarget target, std::string& destinationName) {
  destinationName = Trim(typedName);
  const std::string& name = destinationName;
  if (name.empty()) {
    ui.MsgBox("Please enter the name of the PDF file", vbOKOnly + vbExclamation, "Bad File Name");
    return DestinationOutcome::kStayOpen;
  }
  const FileLookup exists = FileExists(ui, files, name);
  if (exists == FileLookup::kCancelled) return DestinationOutcome::kStayOpen;
  // Unlike the file branch, Yes removes nothing: the old file stays until the finished PDF
  // replaces it at the end of the job.
  if (exists == FileLookup::kFound &&
      ui.MsgBox("File already Exists - overwrite it", vbYesNo + vbQuestion, "File Exists") != vbYes)
    return DestinationOutcome::kStayOpen;
  const std::size_t slash = name.find_last_of('/');
  // "list.pdf" gives ".", "/list.pdf" gives "/" rather than an empty name, and "out/list.pdf"
  // gives "out".
  const std::string dir = slash == std::string::npos ? "."
                          : slash == 0               ? "/"
                                                     : name.substr(0, slash);
  // Nothing is written until the job ends, so the directory is tried now, while the user can still
  // pick another name.
  if (!RetryProgramError(ui, screen, [&] { return files.CanCreateIn(dir); }))
    return DestinationOutcome::kStayOpen;
  target.path = name;
  channel.OpenPdf(files, std::move(target));
  return DestinationOutcome::kJobOpen;
}

PaperSize PdfPaper(const System& system) {
  const auto value = system.GetEnv("KORVA_PAPER");
  // Spaces and case do not matter, so " Letter " selects letter paper; an unset variable or any
  // other value gives A4.
  return value && EqualNoCase(Trim(*value), "letter") ? PaperSize::kLetter : PaperSize::kA4;
}

}  // namespace korva
