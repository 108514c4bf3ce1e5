#include "help/help_print.h"

#include <algorithm>

#include "help/help_file.h"

namespace korva {

namespace {

// The marker as a print leaves it out: quoted anywhere in a line, with the name after it.
constexpr std::string_view kMarkerWord = ".TOPIC";

std::string WithoutMarkers(std::string_view line) {
  std::string printed(line);
  std::replace(printed.begin(), printed.end(), kLinkStart, ' ');
  std::replace(printed.begin(), printed.end(), kLinkEnd, ' ');
  return printed;
}

}  // namespace

std::vector<std::string> TopicPrintLines(const std::vector<std::string>& lines) {
  std::vector<std::string> printed;
  printed.reserve(lines.size());
  for (const std::string& line : lines) printed.push_back(WithoutMarkers(line));
  return printed;
}

std::vector<std::string> DocumentPrintLines(std::string_view bytes) {
  std::vector<std::string> printed;
  HelpLineReader reader(bytes);
  while (!reader.AtEnd()) {
    const std::string_view line = reader.Next();
    if (line.find(kMarkerWord) != std::string_view::npos) {
      reader.Next();
      continue;
    }
    printed.push_back(WithoutMarkers(line));
  }
  return printed;
}

void PrintHelpLines(const std::vector<std::string>& lines, PrintChannel& channel, Dialogs& ui) {
  for (const std::string& line : lines) {
    if (!channel.PrintLine(ui, line)) return;  // Cancel at a printer error closed the job
  }
  EndPrintJobWithFormFeed(channel, ui);
}

}  // namespace korva
