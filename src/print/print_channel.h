// The program's one print channel: the open destination of the print job, whether it is a
// printer or a report file, the lines on the current sheet and the line width; and the
// operations every report uses on it, from the page header to the end of the job.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "core/cp437.h"
#include "core/dialogs.h"
#include "pdf/pdf_document.h"
#include "platform/files.h"
#include "platform/print_output.h"
#include "settings/app_settings.h"

namespace korva {

enum PrintDestination : std::int16_t {
  kNoPrintDestination = 0,
  kPrinterDestination = 4,
  kFileDestination = 5,
};

inline constexpr int kNormalLineWidth = 80;
inline constexpr std::string_view kPrintLineEnd = "\r\n";
inline constexpr std::size_t kPageHeaderWidth = 79;

// A job whose lines become a PDF file when it ends.
struct PdfTarget {
  std::string path;
  std::int16_t linesPerPage = 0;  // 0: a sheet's worth of the paper
  PaperSize paper = PaperSize::kA4;
};

class PrintChannel {
 public:
  // Whether a job is open; a report prints only while it is.
  bool isOpen() const { return output_.isOpen(); }
  std::int16_t printDestination() const { return destination_; }
  int lineWidth() const { return lineWidth_; }
  // Lines longer than the width go on over as many lines as they need.
  void SetLineWidth(int width) { lineWidth_ = width; }

  // Lines written since the job began or since the last page break. A report that prints a
  // block of heading lines at once adds their number itself.
  std::int16_t lineCounter = 0;
  PortTimeouts portTimeouts;

  // No job and nothing counted, as the print destination dialog starts.
  void Reset();
  // Opens a job on a report file (appended to) or on a printer port (a device or a
  // "|command"), with no lines counted yet. Returns 0 or the error number, and no job is open
  // after an error.
  int OpenFile(FileLayer& files, const std::string& path);
  int OpenPort(const std::string& target);
  // A job kept in memory, as a report file would receive it (no page pauses); its bytes are
  // taken once the job has ended.
  void OpenMemory();
  std::string TakeMemory() { return output_.TakeMemory(); }
  // A job kept in memory as a report file would receive it, written as a PDF file (replaced
  // atomically) when it ends; a job abandoned writes nothing.
  void OpenPdf(FileLayer& files, PdfTarget target);
  bool isPdf() const { return pdfFiles_ != nullptr; }
  // What a PDF's footer names the job by (code page 437): the report sets it; without it the
  // footer shows the file's name.
  std::string jobReference;

  // Writes the bytes as they are (Send) or a line followed by CR LF (PrintLine). A failure
  // shows the printer error box: Retry writes what is left, Cancel closes the channel. True
  // when all was written, false when the channel is closed.
  bool Send(Dialogs& ui, std::string_view bytes);
  bool PrintLine(Dialogs& ui, std::string_view text);

  // Writes the closing bytes of a job without asking and closes it: 0 or the first error. A
  // command that is slow to finish gets the printer error box: Retry waits again, Cancel
  // stops it (which counts as no error: the user chose it).
  int Finish(Dialogs& ui, std::string_view lastBytes);
  // Closes at once; a command port's command is stopped.
  void Abandon();

 private:
  int FinishPdf(Dialogs& ui, std::string_view lastBytes);

  PrintOutput output_;
  std::int16_t destination_ = kNoPrintDestination;
  int lineWidth_ = kNormalLineWidth;
  FileLayer* pdfFiles_ = nullptr;  // set for a PDF job
  PdfTarget pdf_;
};

// A report's bytes (as a report file receives them) as a PDF file's bytes: its pages at
// `target`'s length and paper, `reference` (code page 437; the file's name when empty) in the
// footer. "" when the PDF
// library failed, `error` saying why.
std::string ReportPdf(std::string_view text, const PdfTarget& target, std::string_view reference,
                      std::string& error);

// Where a report writes: the open channel, the boxes of its pauses and errors, and the time
// its page header shows.
struct ReportOutput {
  PrintChannel& channel;
  Dialogs& ui;
  std::chrono::system_clock::time_point now;
};

// `text` and CR LF, over as many lines of `width` as it needs (whole when width is 0 or less).
std::string FoldedLine(std::string_view text, int width);

// The heading line: 64 spaces, the date as dd-mm-yy, two spaces, the time as hh:mm; spaces
// only without printDate; companyName over its first 60 characters with printCompanyName.
std::string PageHeaderLine(const AppSettings& settings, const std::tm& localNow);
// Writes it (the date and time of `now` in local time). False when the channel closed.
bool PrintPageHeader(PrintChannel& channel, Dialogs& ui, const AppSettings& settings,
                     std::chrono::system_clock::time_point now);

// After each line of a report: on a printer, once more than `linesPerPage` lines (not 0) are
// on the sheet, a form feed and the pause box. 0 nothing happened, vbOK the page was ended and
// the user pressed OK, vbCancel the user cancelled (or the form feed could not be written).
int PagePause(PrintChannel& channel, Dialogs& ui, std::int16_t linesPerPage);

// Ends an open job: a bar of `width` copies of `separatorChar`, a form feed, the line width
// back to 80, the channel closed. A failure there cannot be mended by writing again, so it is
// told once in an OK box rather than hidden.
void EndPrintJob(PrintChannel& channel, Dialogs& ui, char separatorChar, int width);
// The same without the bar: a form feed alone ends the job (the help's printout).
void EndPrintJobWithFormFeed(PrintChannel& channel, Dialogs& ui);

}  // namespace korva
