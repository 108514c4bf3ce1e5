// What the help sends to the printer: the topic shown, or the whole file.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialogs.h"
#include "print/print_channel.h"
#include "settings/app_settings.h"

namespace korva {

// The lines of the topic shown as the viewer holds them (80 characters, tabs expanded), the
// link markers as spaces.
std::vector<std::string> TopicPrintLines(const std::vector<std::string>& lines);

// Every line of the file as it stands, from its first byte (the text before the first topic
// too), the link markers as spaces; a line holding ".TOPIC" anywhere is left out, and so is
// the line after it. A form feed at the start of a line is kept for the printer.
std::vector<std::string> DocumentPrintLines(std::string_view bytes);

struct HelpPrintOutput {
  PrintChannel& channel;
  Dialogs& ui;
  const AppSettings& settings;  // the page length, the heading line and the closing bar
  std::chrono::system_clock::time_point now;  // for the heading line
};

// Prints `lines` on the open job as a report is printed: the heading line, each line with the
// page pause after it (a line that begins with a form feed starts its own sheet), and the end
// of the job, also after Cancel at a pause or a printer error. Nothing happens when no job is
// open.
void PrintHelpLines(const std::vector<std::string>& lines, HelpPrintOutput out);

}  // namespace korva
