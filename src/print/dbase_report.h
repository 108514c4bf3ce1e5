// The printed listing of the materials database: the page header, the database's details
// and the column headings, then one grid row per item, on the job the print destination
// dialog opened.
#pragma once

#include "materials/dbase_doc.h"
#include "print/print_channel.h"
#include "settings/app_settings.h"

namespace korva {

// Prints the listing on the open job and ends the job on every path: after Cancel at a page
// pause with its closing bar, after a printer error's Cancel, or an error that escapes.
// Nothing happens when no job is open.
void PrintDbaseListing(const DbaseDoc& doc, const AppSettings& settings, ReportOutput out);

}  // namespace korva
