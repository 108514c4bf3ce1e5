/*
 * Words the program's standard message boxes and shows them through the Dialogs it is handed,
 * keeping no state between calls. Lines of a text are joined with lineBreak, and file names are
 * turned into code page 437 before they go in. Boxes that ask a question hand back a plain
 * decision, a number or a search text; the rest only inform and drop the answer. File operations
 * can run in a loop of attempt, error box and new attempt, which ends on success or when the user
 * gives up.
 */
#include "core/messages.h"

#include <initializer_list>
#include <iterator>

#include "core/cp437.h"
#include "core/errors.h"
#include "core/numtext.h"

namespace korva {

namespace {

// The break goes between lines only, so an empty last element leaves the text ending in one: {"a",
// "b", ""} gives "a\rb\r".
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  bool first = true;
  for (std::string_view line : lines) {
    if (!first) text += lineBreak;
    text += line;
    first = false;
  }
  return text;
}

// The advice of the file-access box, for the errors that have one: a line or two.
struct Advice {
  std::string_view first;
  // Empty for one-line advice; FileAdvice tests this so that no stray break is added.
  std::string_view second = {};
};

constexpr Advice kCheckNames{"Check drive, directory and file names", "are valid"};

// An error number without an entry, such as err::kFileNotFound, gets a box with its description
// alone.
constexpr struct {
  int number;
  Advice advice;
} kFileAdvice[] = {
    {err::kFileAlreadyOpen, {"File already in use by another program"}},
    {err::kDeviceIOError, {"Disk may be unformatted or have a fault"}},
    {err::kFileAlreadyExists, {"Use a different file name"}},
    {err::kDiskFull, {"Use another drive or insert disk if", "removable media being used"}},
    {err::kBadFileName, kCheckNames},
    {err::kPathFileAccessError, kCheckNames},
    {err::kPathNotFound, kCheckNames},
    {err::kTooManyFiles, {"Close down any other programs"}},
    {err::kDeviceUnavailable,
     {"Drive does not exist, no disk in drive or", "network drive not connected"}},
    {err::kPermissionDenied, {"Disk may be write protected or file in", "use by another program"}},
    {err::kDiskNotReady, {"Insert a disk if removable media being used"}},
    {err::kDiskMediaError, {"There may be a physical flaw with the disk"}},
    {err::kRenameAcrossDisks, {"It is not possible to rename a file using", "a different drive"}},
};

// "" for an error that has no advice.
std::string FileAdvice(int errorNumber) {
  for (const auto& [number, advice] : kFileAdvice) {
    if (number != errorNumber) continue;
    return advice.second.empty() ? std::string(advice.first) : Lines({advice.first, advice.second});
  }
  return "";
}

// What ShowNoFileLoaded says is missing, by NoFileKind.
constexpr std::string_view kMissingFile[] = {"n Estimate", " Materials Data Base", " List File"};

// Retry/Cancel boxes answer Retry or Cancel, whatever closed them otherwise.
int RetryOrCancel(int answer) {
  return answer == vbRetry ? vbRetry : vbCancel;
}

}  // namespace

// For display only: a character that code page 437 lacks becomes '?', so the result may no longer
// name the file.
std::string ShownFileName(std::string_view name) {
  return Utf8ToCp437(name, '?');
}

int ShowFileAccessError(Dialogs& ui, std::string_view operation, std::string_view fileName,
                        int errorNumber) {
  std::string text = "Error ! unable to " + std::string(operation) + " file";
  text += lineBreak;
  text += "File - " + ShownFileName(fileName);
  text += lineBreak;
  text += "Type - " + ErrorDescription(errorNumber);
  const std::string advice = FileAdvice(errorNumber);
  if (!advice.empty()) {
    text += lineBreak;
    text += advice;
  }
  return RetryOrCancel(ui.MsgBox(text, vbRetryCancel + vbCritical, "File Access Error"));
}

// `attempt` returns 0 for success or an error number, and must bear being run again from the
// start, as the number of retries has no limit. On false the user has already seen the error and
// chosen to stop.
bool RetryFileAccess(Dialogs& ui, std::string_view operation, std::string_view fileName,
                     const std::function<int()>& attempt) {
  for (;;) {
    const int error = attempt();
    if (error == 0) return true;
    if (ShowFileAccessError(ui, operation, fileName, error) != vbRetry) return false;
  }
}

void ShowNotAllOfFileLoaded(Dialogs& ui) {
  ui.MsgBox(Lines({"Warning ! not enough memory to load all of file,",
                   "saving this file will result in data being lost.", ""}),
            vbOKOnly, "");
}

// Only err::kOutOfPaper has its own text; every other number is reported as a printer not
// responding.
int ShowPrinterError(Dialogs& ui, int errorNumber) {
  const std::string text = errorNumber == err::kOutOfPaper
                               ? Lines({"Printer out of paper, insert paper into printer",
                                        "and put it on-line or press Cancel to stop"})
                               : Lines({"Printer not responding, check it is connected",
                                        "and not in use by another program, insert paper",
                                        "and put it on-line or press Cancel to stop"});
  return RetryOrCancel(ui.MsgBox(text, vbRetryCancel + vbCritical, "Printer Error"));
}

bool AgreesToOverwrite(Dialogs& ui, std::string_view name) {
  const std::string text = Lines({"There is already a file called", "", ShownFileName(name), "",
                                  "Do you want to overwrite it"});
  // Any answer but Yes, a closed box included, counts as a refusal.
  return ui.MsgBox(text, vbYesNo + vbQuestion, "Overwrite File") == vbYes;
}

void ShowNoFileLoaded(Dialogs& ui, NoFileKind kind) {
  const auto k = static_cast<std::size_t>(kind);
  // The entries carry the end of the article: "a" + "n Estimate" reads "an Estimate", while the
  // others start with a space. A kind outside the table falls back to the first entry.
  const std::string_view what = kMissingFile[k < std::size(kMissingFile) ? k : 0];
  ui.MsgBox("You must Load or Create a" + std::string(what), vbOKOnly + vbExclamation,
            "No File Loaded !");
}

// Cancel gives an empty answer, which reads as 0 and returns without a further box, so callers see
// 0 both for that and for a refused answer. A negative number such as -3 is returned as it is.
std::int16_t PromptItemsToAdd(Dialogs& ui) {
  const std::string answer = ui.InputBox("Enter number of Items to add", "Add Items", "5");
  // Four characters can still spell a number beyond 16 bits ("9E99"): refused the same way.
  const double number = LeadingNumber(answer);
  // The limits lie half a unit outside the 16-bit range because the number is rounded afterwards.
  // Written as a negation, the test also refuses a NaN.
  if (answer.size() > 4 || !(number > -32768.5 && number < 32767.5)) {
    ShowValueOutOfRange(ui);
    return 0;
  }
  return RoundToInt16(number);
}

// `lastAnswer` is both the text offered and the place the new answer is kept, uncut; Cancel
// empties it. Only the returned text is limited to 30 characters, and it is trimmed after the cut
// so that a space at the cut does not remain.
std::string PromptFindText(Dialogs& ui, std::string& lastAnswer) {
  lastAnswer = ui.InputBox("Enter text to search for", "Find", lastAnswer);
  return TrimRight(std::string_view(lastAnswer).substr(0, 30));
}

void ShowCopyHint(Dialogs& ui) {
  ui.MsgBox(Lines({"Put scroll bar at position to Copy selected",
                   "item to and then select Copy again. For faster",
                   "use press the 'C' hot key or Top Menu Copy."}),
            vbOKOnly + vbInformation, "Copy");
}

void ShowMoveHint(Dialogs& ui) {
  ui.MsgBox(Lines({"Put scroll bar at position to Move selected",
                   "item to and then select Move again. For faster",
                   "use press the 'M' hot key or Top Menu Move."}),
            vbOKOnly + vbInformation, "Move");
}

// Only tells the user; counting the items and holding back the erase is up to the caller.
void ShowEraseNeedsTwo(Dialogs& ui) {
  ui.MsgBox("Must have at least 2 items to use Erase", vbOKOnly + vbExclamation, "Erase");
}

void ShowExceedsLimit(Dialogs& ui) {
  ui.MsgBox("Item NOT added as will exceed maximum items", vbOKOnly + vbExclamation,
            "Exceeds Limit");
}

void ShowNoSectionHeadings(Dialogs& ui) {
  ui.MsgBox(Lines({"No Section Headings found in Estimate, this",
                   "option requires at least one Heading, add a", "Heading to the Estimate"}),
            vbOKOnly + vbExclamation, "No Section Headings");
}

void ShowFileSaved(Dialogs& ui) {
  ui.MsgBox("File was Saved", vbOKOnly + vbInformation, "File Save");
}

void ShowSearchFailed(Dialogs& ui) {
  ui.MsgBox("Search string NOT found", vbOKOnly + vbInformation, "Search Failed");
}

void ShowValueOutOfRange(Dialogs& ui) {
  ui.MsgBox("Value out of Range !", vbOKOnly + vbExclamation, "Error");
}

}  // namespace korva
