// The boxes and prompts that several windows share, with their fixed texts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/dialogs.h"

namespace korva {

// A file name as the boxes show it: names are the system's bytes (UTF-8 here), the boxes'
// texts code page 437, and what the code page lacks shows as "?".
std::string ShownFileName(std::string_view name);

// Retry/Cancel, "File Access Error"; the advice lines depend on the error number.
// Returns vbRetry or vbCancel.
int ShowFileAccessError(Dialogs& ui, std::string_view operation, std::string_view fileName,
                        int errorNumber);
// Runs one file step until it succeeds or the user gives up: `attempt` returns 0 or the
// program's error number, which the file-access box shows; Retry runs the step again. True
// when the step succeeded, false after Cancel.
bool RetryFileAccess(Dialogs& ui, std::string_view operation, std::string_view fileName,
                     const std::function<int()>& attempt);
// Retry/Cancel, "Printer Error". The caller closes the print output on Cancel.
int ShowPrinterError(Dialogs& ui, int errorNumber);
// Yes/No, "Overwrite File": whether the existing file `name` may be replaced.
bool AgreesToOverwrite(Dialogs& ui, std::string_view name);
// What ShowNoFileLoaded says is missing.
enum class NoFileKind : int { kEstimate = 0, kDbase = 1, kListFile = 2 };
void ShowNoFileLoaded(Dialogs& ui, NoFileKind kind);
// Number of items to add, 0 on Cancel or a too long answer.
std::int16_t PromptItemsToAdd(Dialogs& ui);
// The search key (first 30 characters, trailing spaces removed); `lastAnswer` is remembered.
std::string PromptFindText(Dialogs& ui, std::string& lastAnswer);

// OK only, no title: a file holds more items than the table takes, and saving it would
// lose the rest.
void ShowNotAllOfFileLoaded(Dialogs& ui);

void ShowCopyHint(Dialogs& ui);
void ShowMoveHint(Dialogs& ui);
void ShowEraseNeedsTwo(Dialogs& ui);
void ShowExceedsLimit(Dialogs& ui);
void ShowNoSectionHeadings(Dialogs& ui);
void ShowFileSaved(Dialogs& ui);
void ShowSearchFailed(Dialogs& ui);
void ShowValueOutOfRange(Dialogs& ui);

}  // namespace korva
