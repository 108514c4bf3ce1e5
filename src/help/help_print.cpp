#include "help/help_print.h"

#include <algorithm>

#include "help/help_file.h"

namespace korva {

namespace {

// The marker as a print leaves it out: quoted anywhere in a line, with the name after it.
constexpr std::string_view kMarkerWord = ".TOPIC";
constexpr int kBarWidth = 79;  // as under the estimate reports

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

void PrintHelpLines(const std::vector<std::string>& lines, HelpPrintOutput out) {
  PrintChannel& channel = out.channel;
  if (!channel.isOpen()) return;
  PrintPageHeader(channel, out.ui, out.settings, out.now);
  for (const std::string& line : lines) {
    if (!channel.isOpen() || !channel.PrintLine(out.ui, line)) break;
    // The printer has started a new sheet with this line.
    if (line.starts_with(kFormFeed)) channel.lineCounter = 0;
    if (PagePause(channel, out.ui, out.settings.linesPerPage) == vbCancel) break;
  }
  EndPrintJob(channel, out.ui, static_cast<char>(out.settings.separatorChar), kBarWidth);
}

}  // namespace korva
