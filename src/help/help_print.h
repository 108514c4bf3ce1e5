// What the help sends to the printer: the topic shown, or the whole file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/dialogs.h"
#include "print/print_channel.h"

namespace korva {

// The lines of the topic shown as the viewer holds them (80 characters, tabs expanded), the
// link markers as spaces.
std::vector<std::string> TopicPrintLines(const std::vector<std::string>& lines);

// Every line of the file as it stands, from its first byte (the text before the first topic
// too), the link markers as spaces; a line holding ".TOPIC" anywhere is left out, and so is
// the line after it. A form feed at the start of a line is kept for the printer.
std::vector<std::string> DocumentPrintLines(std::string_view bytes);

// Prints `lines` on the open job, one line each and nothing else (no heading line, no page
// pauses, no closing bar), then ends the job with a form feed. Cancel at a printer error
// stops there, the job closed. Nothing happens when no job is open.
void PrintHelpLines(const std::vector<std::string>& lines, PrintChannel& channel, Dialogs& ui);

}  // namespace korva
