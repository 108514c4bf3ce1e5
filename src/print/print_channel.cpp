/*
 * Carries one print job from its opening to its closing bytes, whichever destination it goes to.
 * Opening a job first abandons any earlier one; lines are then folded to the line width and sent,
 * and ending the job writes the last bytes and closes the output. A PDF job gathers its text in
 * memory and becomes a file only at that end. A failed send is settled with the user on the spot,
 * while an error at the end is returned as a number. Closing puts the width, destination and job
 * reference back to their defaults, so a report must set its own after the opening.
 */
#include "print/print_channel.h"

#include <algorithm>
#include <cstdio>

#include "core/errors.h"
#include "core/messages.h"
#include "pdf/report_pdf.h"
#include "platform/file_access.h"

namespace korva {

namespace {

// The stamp takes 15 characters, as in "05-03-24  14:07", and so fills columns 64 to 78, the last
// of the 79-column line.
constexpr std::size_t kDateColumn = 64;
constexpr std::size_t kCompanyNameWidth = 60;

void ShowPrintJobIncomplete(Dialogs& ui, int errorNumber) {
  const std::string text = "The end of the print job failed: " + ErrorDescription(errorNumber) +
                           std::string(lineBreak) + "the report may not be complete";
  ui.MsgBox(text, vbOKOnly + vbCritical, "Printer Error");
}

void FinishJob(PrintChannel& channel, Dialogs& ui, std::string_view lastBytes) {
  if (!channel.isOpen()) return;
  // Asked before Finish, which abandons the job and with it the mark of a PDF job.
  const bool pdf = channel.isPdf();
  const int e = channel.Finish(ui, lastBytes);
  // A PDF's failure has had its own box, with Retry.
  if (e != 0 && !pdf) ShowPrintJobIncomplete(ui, e);
}

std::string NameOnly(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void PrintChannel::Reset() {
  Abandon();
  lineCounter = 0;
}

int PrintChannel::OpenFile(FileLayer& files, const std::string& path) {
  Reset();
  const int e = output_.OpenFile(files, path);
  // Set on success alone: after an error the destination stays kNoPrintDestination, as Reset left
  // it.
  if (e == 0) destination_ = kFileDestination;
  return e;
}

int PrintChannel::OpenPort(const std::string& target) {
  Reset();
  const int e = output_.OpenPort(target, portTimeouts);
  if (e == 0) destination_ = kPrinterDestination;
  return e;
}

void PrintChannel::OpenMemory() {
  Reset();
  output_.OpenMemory();
  // Counts as a file, so PagePause returns at once and puts no form feeds into the text.
  destination_ = kFileDestination;
}

void PrintChannel::OpenPdf(FileLayer& files, PdfTarget target) {
  OpenMemory();
  // Must follow OpenMemory, whose Reset clears pdfFiles_; set earlier, it would be lost and the
  // job would no longer end as a PDF.
  pdfFiles_ = &files;
  pdf_ = std::move(target);
}

// Nothing is on the disk until the whole PDF is: a failure leaves no file of that name, or
// the old one as it was. Cancel in the file box counts as an error, so that the job is not
// taken for done.
int PrintChannel::FinishPdf(Dialogs& ui, std::string_view lastBytes) {
  std::size_t written = 0;
  output_.Write(lastBytes, written);
  output_.Close();
  const std::string text = output_.TakeMemory();
  // Taken out before Abandon, which clears pdfFiles_ and jobReference; both are still needed
  // below.
  FileLayer& files = *pdfFiles_;
  const PdfTarget target = pdf_;
  const std::string reference = jobReference;
  Abandon();
  // The library fails only for want of memory, which Retry may find again.
  std::string pdf;
  for (std::string error; (pdf = ReportPdf(text, target, reference, error)).empty();)
    if (ShowFileAccessError(ui, "write PDF", target.path, err::kOutOfMemory) != vbRetry)
      return err::kOutOfMemory;
  return WriteFileRetrying(ui, files, "write PDF", target.path, pdf) ? 0 : err::kDeviceIOError;
}

bool PrintChannel::Send(Dialogs& ui, std::string_view bytes) {
  while (isOpen()) {
    std::size_t written = 0;
    const int e = output_.Write(bytes, written);
    if (e == 0) return true;
    // Retry goes on from the first unwritten byte: if 30 of 82 bytes went out, the next pass sends
    // the other 52. Cancel abandons the job, which ends the loop.
    bytes.remove_prefix(written);
    if (ShowPrinterError(ui, e) != vbRetry) Abandon();
  }
  return false;
}

bool PrintChannel::PrintLine(Dialogs& ui, std::string_view text) {
  return Send(ui, FoldedLine(text, lineWidth_));
}

int PrintChannel::Finish(Dialogs& ui, std::string_view lastBytes) {
  if (!isOpen()) return 0;
  if (isPdf()) return FinishPdf(ui, lastBytes);
  std::size_t written = 0;
  const int wrote = output_.Write(lastBytes, written);
  int closed = output_.Close();
  // Only a timeout is asked about; any other close error leaves the loop and is returned.
  while (closed == err::kDeviceTimeout) {
    if (ShowPrinterError(ui, closed) != vbRetry) {
      output_.Stop();
      closed = 0;
      break;
    }
    closed = output_.Close();
  }
  Abandon();
  return wrote != 0 ? wrote : closed;
}

void PrintChannel::Abandon() {
  // Stopped before closing, so that Close does not wait for a slow command. Reset also comes here
  // with no job open. lineCounter is left as it is; Reset clears it.
  output_.Stop();
  output_.Close();
  destination_ = kNoPrintDestination;
  lineWidth_ = kNormalLineWidth;
  pdfFiles_ = nullptr;
  jobReference.clear();
}

std::string ReportPdf(std::string_view text, const PdfTarget& target, std::string_view reference,
                      std::string& error) {
  const auto pages = ReportPages(text, target.linesPerPage, target.paper);
  const std::string named =
      reference.empty() ? Utf8ToCp437(NameOnly(target.path)) : std::string(reference);
  return WritePdf(ReportPdfPages(pages, target.paper, named), target.paper, Cp437ToUtf8(named),
                  error);
}

std::string FoldedLine(std::string_view text, int width) {
  const std::size_t step = width > 0 ? static_cast<std::size_t>(width) : text.size();
  std::string folded;
  // Runs at least once, so an empty text still gives a line end. At width 80, 100 characters
  // become lines of 80 and 20, and exactly 80 give one line with no blank one after it.
  do {
    const std::size_t take = std::min(step, text.size());
    folded.append(text.substr(0, take));
    folded.append(kPrintLineEnd);
    text.remove_prefix(take);
  } while (!text.empty());
  return folded;
}

std::string PageHeaderLine(const AppSettings& settings, const std::tm& localNow) {
  std::string line(kPageHeaderWidth, ' ');
  if (settings.printDate != 0) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d-%02d-%02d  %02d:%02d", localNow.tm_mday,
                  localNow.tm_mon + 1, (localNow.tm_year + 1900) % 100, localNow.tm_hour,
                  localNow.tm_min);
    line.replace(kDateColumn, std::string::npos, stamp);
  }
  // The date stays at column 64 only while the name's view is 60 characters long, since replace
  // shifts what follows by any difference.
  if (settings.printCompanyName != 0)
    line.replace(0, kCompanyNameWidth, settings.companyName.view());
  return line;
}

bool PrintPageHeader(PrintChannel& channel, Dialogs& ui, const AppSettings& settings,
                     std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return channel.PrintLine(ui, PageHeaderLine(settings, local));
}

int PagePause(PrintChannel& channel, Dialogs& ui, std::int16_t linesPerPage) {
  if (channel.printDestination() != kPrinterDestination) return 0;
  // With 60 lines per page the 61st counted line ends the sheet. A report that has added 4 for its
  // headings gets there at its 57th item line.
  ++channel.lineCounter;
  if (linesPerPage == 0 || channel.lineCounter <= linesPerPage) return 0;
  channel.lineCounter = 0;
  // Both ways to vbCancel stop the report, but here the channel is already closed, while Cancel in
  // the pause box leaves the job open for the caller to end.
  if (!channel.Send(ui, std::string(1, kFormFeed))) return vbCancel;
  const int answer =
      ui.MsgBox("Insert paper into printer and press Ok", vbOKCancel, "Print Job Paused");
  return answer == vbOK ? vbOK : vbCancel;
}

void EndPrintJob(PrintChannel& channel, Dialogs& ui, char separatorChar, int width) {
  if (!channel.isOpen()) return;
  const std::string bar(static_cast<std::size_t>(std::max(width, 0)), separatorChar);
  // The bar is folded like other lines, so 97 characters stay on one line only if the report
  // widened the line beforehand. The width is read here because finishing resets it to 80.
  FinishJob(channel, ui, FoldedLine(bar, channel.lineWidth()) + kFormFeed);
}

void EndPrintJobWithFormFeed(PrintChannel& channel, Dialogs& ui) {
  FinishJob(channel, ui, std::string(1, kFormFeed));
}

}  // namespace korva
