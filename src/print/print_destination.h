// The rules of the print destination dialog without its screen: the page length typed, the
// enhanced options as the settings keep them and the printer codes they send, and opening a
// job on a report file or a printer port.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialogs.h"
#include "core/screen_control.h"
#include "platform/files.h"
#include "platform/system.h"
#include "print/print_channel.h"
#include "settings/app_settings.h"

namespace korva {

// The check boxes of the enhanced options, by their captions.
struct PrinterOptions {
  bool letterQuality = false;
  bool condensedOn = false;
  bool condensedOff = false;
  bool elite12 = false;
  bool pica10 = false;
};

// The boxes as the dialog opens. The two pitch boxes show each other's setting, and store
// into it (StorePrinterOptions), so that they come back as they were left while the setup
// dialog shows them under the other pitch's name. "Condensed Off" always starts unticked.
PrinterOptions PrinterOptionsFromSettings(const AppSettings& settings);
void StorePrinterOptions(const PrinterOptions& options, AppSettings& settings);

// The number at the start of the first 4 characters, to the nearest whole number; 0 (for
// continuous paper) below 10 or above 199.
std::int16_t LinesPerPageFromText(std::string_view text);

// The codes the options send, each written on its own, in this order: letter quality
// (ESC x 1), condensed on (SI), condensed off (DC2), elite 12 cpi (ESC M), pica 10 cpi (ESC P).
std::vector<std::string> PrinterCodes(const PrinterOptions& options);

enum class DestinationOutcome {
  kJobOpen,   // the dialog closes and the report prints
  kNoJob,     // the dialog closes and nothing prints
  kStayOpen,  // the dialog stays open with nothing opened
};

// "File" with a name typed (system bytes): "LPT" anywhere in it is refused; a file that exists
// is replaced or appended to as the user answers; the job then appends to it. Failures show
// the program error box: Retry repeats the failing step, Cancel keeps the dialog open.
// `destinationName` gets the name without its leading and trailing spaces.
DestinationOutcome OpenFileDestination(Dialogs& ui, ScreenControl& screen, FileLayer& files,
                                       PrintChannel& channel, std::string_view typedName,
                                       std::string& destinationName);

// A printer port (`target` as PrinterPortTarget gives it): opened once for the whole job, the
// codes first. Failing to open it shows the printer error box: Retry opens again, Cancel keeps
// the dialog open. A code that cannot be sent: Retry sends it again, Cancel leaves no job.
DestinationOutcome OpenPrinterDestination(Dialogs& ui, PrintChannel& channel,
                                          const std::string& target, const PrinterOptions& options);

// "PDF file" with a name typed (system bytes): a file that exists is replaced, at the end of
// the job, if the user agrees; a directory where no file can be made is told at once (the
// program error box: Retry tries again, Cancel keeps the dialog open). The job is kept in
// memory and becomes the PDF when it ends. An empty name keeps the dialog open.
DestinationOutcome OpenPdfDestination(Dialogs& ui, ScreenControl& screen, FileLayer& files,
                                      PrintChannel& channel, std::string_view typedName,
                                      PdfTarget target, std::string& destinationName);

// The paper of PDF files: Letter when the environment variable KORVA_PAPER says "letter" (in
// any case), A4 otherwise.
PaperSize PdfPaper(const System& system);

}  // namespace korva
