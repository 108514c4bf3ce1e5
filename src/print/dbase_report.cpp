/*
 * Sends the materials listing line by line to a print job that is already open, giving up at the
 * first line that fails. The guard in PrintDbaseListing is set before WriteListing starts, so
 * Abandon also runs after a normal EndPrintJob.
 */
#include "print/dbase_report.h"

#include "core/dialogs.h"
#include "materials/dbase_listing.h"

namespace korva {

namespace {

void WriteListing(const DbaseDoc& doc, const AppSettings& settings, ReportOutput out) {
  PrintChannel& channel = out.channel;
  if (!PrintPageHeader(channel, out.ui, settings, out.now)) return;
  const char separator = static_cast<char>(settings.separatorChar);
  const DbaseListing listing = BuildDbaseListing(doc, separator);
  for (const std::string& line : listing.heading)
    if (!channel.PrintLine(out.ui, line)) return;
  channel.lineCounter = static_cast<std::int16_t>(channel.lineCounter + kListingHeadingLines);
  for (const std::string& row : listing.rows) {
    if (!channel.PrintLine(out.ui, row)) return;
    // Cancel leaves only the row loop, so EndPrintJob below still closes the job; a failed
    // PrintLine returns without reaching it.
    if (PagePause(channel, out.ui, settings.linesPerPage) == vbCancel) break;
  }
  EndPrintJob(channel, out.ui, separator, kListingBarWidth);
}

}  // namespace

void PrintDbaseListing(const DbaseDoc& doc, const AppSettings& settings, ReportOutput out) {
  if (!out.channel.isOpen()) return;
  // Whatever escapes the listing must not leave the job open.
  struct AbandonOnExit {
    PrintChannel& channel;
    ~AbandonOnExit() { channel.Abandon(); }
  } guard{out.channel};
  WriteListing(doc, settings, out);
}

}  // namespace korva
