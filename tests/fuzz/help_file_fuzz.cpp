// Any file opened as the help file: the index, the topics, the links, the text search and the
// print lines must hold together whatever the bytes.
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/numtext.h"
#include "fuzz_support.h"
#include "help/help_file.h"
#include "help/help_links.h"
#include "help/help_load.h"
#include "help/help_print.h"
#include "help/help_search.h"
#include "help/help_view.h"

namespace {

using namespace korva;
using fuzz::Require;

// The topics whose lines are checked as the viewer shows them.
constexpr std::size_t kTopicsShown = 8;

// Answers without the index whether the text has a topic, stopping at the first marker line, so
// CheckIndex can hold IndexHelpText to it.
bool HasMarkerLine(std::string_view text) {
  HelpLineReader reader(text);
  while (!reader.AtEnd())
    if (IsTopicMarker(reader.Next())) return true;
  return false;
}

void CheckIndex(std::string_view text, const std::vector<HelpTopic>& topics) {
  Require(topics.empty() == !HasMarkerLine(text), "a file is a help file when it has a marker");
  std::int32_t last = 0;
  for (std::size_t i = 0; i < topics.size(); ++i) {
    const HelpTopic& t = topics[i];
    Require(t.name.size() == kTopicNameWidth, "names are 30 characters");
    Require(t.start > last && static_cast<std::size_t>(t.start) <= text.size() + 1,
            "topics begin in file order within the file");
    last = t.start;
    const auto lines = TopicText(text, t);
    Require(static_cast<int>(lines.size()) == t.lineCount, "a topic has the lines counted");
    for (const std::string_view line : lines)
      Require(!IsTopicMarker(line), "no marker is a topic's text");
  }
  // Each look-up walks the index: the topics shown and the last one, not every topic.
  std::vector<std::size_t> lookedUp;
  for (std::size_t i = 0; i < topics.size() && i < kTopicsShown; ++i) lookedUp.push_back(i);
  if (topics.size() > kTopicsShown) lookedUp.push_back(topics.size() - 1);
  for (const std::size_t i : lookedUp) {
    const HelpTopic& t = topics[i];
    const int found = FindTopic(topics, TopicName(t));
    Require(found >= 1 && found <= static_cast<int>(i) + 1 &&
                TopicKey(topics[static_cast<std::size_t>(found - 1)].name) == TopicKey(t.name),
            "a name finds the first topic of its key");
  }
}

// Tab from no link round the topic until it is back at the first link, and Shift+Tab round
// the other way; a click on every kind of cell.
void CheckLinks(const std::vector<std::string>& lines) {
  const std::size_t cells = lines.size() * kHelpLineWidth;
  for (const bool backwards : {false, true}) {
    HelpLink link;
    std::optional<HelpLink> first;
    for (std::size_t step = 0;; ++step) {
      Require(step <= cells, "a round of Tab comes back to its first link");
      const LinkStep next = StepLink(lines, link, backwards);
      if (next.result != LinkSearch::kFound) break;
      const HelpLink& l = next.link;
      Require(l.line >= 1 && static_cast<std::size_t>(l.line) <= lines.size() && l.column >= 2,
              "a link lies on a line of the topic");
      const std::string& text = lines[static_cast<std::size_t>(l.line - 1)];
      Require(text[static_cast<std::size_t>(l.column - 2)] == kLinkStart,
              "a link's text follows its start marker");
      Require(l.text.find(kLinkEnd) == std::string::npos, "a link's text ends at its end marker");
      Require(LinkAt(lines, l.line, l.column - 1) == l, "a click on the start marker finds it");
      if (first == l) break;
      if (!first) first = l;
      link = l;
    }
  }
  // What a click finds depends only on the markers about it: the first cell, each marker and
  // the cell after it stand for every cell of the line. A line without ► holds no link.
  for (std::size_t line = 1; line <= lines.size(); ++line) {
    const std::string& text = lines[line - 1];
    if (text.find(kLinkEnd) == std::string::npos) continue;
    std::vector<int> columns = {1};
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != kLinkStart && text[i] != kLinkEnd) continue;
      columns.push_back(static_cast<int>(i) + 1);
      if (i + 1 < text.size()) columns.push_back(static_cast<int>(i) + 2);
    }
    for (const int column : columns) {
      if (const auto at = LinkAt(lines, static_cast<int>(line), column))
        Require(at->text.find(kLinkEnd) == std::string::npos, "a clicked link ends at ►");
    }
  }
}

void CheckView(const HelpView& view) {
  const HelpArea area{17, 77};
  const ViewPlace places[] = {{1, 1}, {VerticalMax(view), HorizontalMax(area)}};
  for (const ViewPlace& place : places) {
    const auto rows = VisibleRows(view, place, area);
    Require(rows.size() == 17, "the area is filled");
    for (const std::string& row : rows) Require(row.size() == 77, "rows are the area's width");
  }
}

// A text taken from a topic is found, where its line holds it.
void CheckSearch(const HelpFile& file) {
  for (std::size_t t = 0; t < file.topics.size() && t < kTopicsShown; ++t) {
    const auto lines = TopicText(file.bytes, file.topics[t]);
    if (lines.empty() || lines.front().size() < 2) continue;
    HelpSearch search{std::string(lines.front().substr(0, 2)), false, true};
    PrepareSearch(search);
    HelpView view;
    view.topLine = 0;
    const auto hit = FindNext(file, view, search);
    Require(hit.has_value(), "a text of a topic is found");
    const auto hitLines =
        TopicText(file.bytes, file.topics[static_cast<std::size_t>(hit->topic - 1)]);
    const std::string line = ToLowerAscii(hitLines[static_cast<std::size_t>(hit->line - 1)]);
    Require(line.compare(static_cast<std::size_t>(hit->column - 1), search.searchText.size(),
                         search.searchText) == 0,
            "the hit's line holds the text at its column");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Bytes(data, size);

  HelpFile file;
  file.bytes = std::string(text);
  try {
    file.topics = IndexHelpText(text);
  } catch (const KorvaError& e) {
    Require(e.number() == err::kOverflow, "only a topic too long fails the index");
    return 0;
  }
  CheckIndex(text, file.topics);
  for (std::size_t t = 0; t < file.topics.size() && t < kTopicsShown; ++t) {
    HelpView view;
    view.lines = DisplayLines(text, file.topics[t]);
    const std::vector<std::string>& lines = view.lines;
    for (const std::string& line : lines)
      Require(line.size() == kHelpLineWidth, "lines are held 80 characters wide");
    CheckLinks(lines);
    CheckView(view);
    for (const std::string& line : TopicPrintLines(lines))
      Require(
          line.find(kLinkStart) == std::string::npos && line.find(kLinkEnd) == std::string::npos,
          "printed lines have no link markers");
  }
  CheckSearch(file);
  for (const std::string& line : DocumentPrintLines(text)) {
    Require(line.find(".TOPIC") == std::string::npos, "no marker is printed");
    Require(line.find(kLinkStart) == std::string::npos && line.find(kLinkEnd) == std::string::npos,
            "printed lines have no link markers");
  }

  // Opened as the viewer opens it: a help file loads quietly, any other shows its boxes.
  const fuzz::MemoryFile onDisk(text);
  fuzz::AnsweringDialogs ui;
  FileLayer files;
  const auto loaded = LoadHelpFile(ui, files, "/", onDisk.path());
  Require(loaded.has_value() == !file.topics.empty(), "a file with topics loads");
  Require(loaded.has_value() == ui.titles.empty(), "a load without boxes is one that worked");
  if (loaded)
    Require(loaded->bytes == text && loaded->topics.size() == file.topics.size(),
            "the viewer holds the file as it was read");
  return 0;
}
