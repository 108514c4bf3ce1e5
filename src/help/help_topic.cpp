/*
 * Replaces the topic a view holds by another one of the loaded help file. OpenTopic turns a name
 * into a topic number and passes it to OpenTopicAt, which reads the lines into a local vector and
 * touches the view and the history only after that has succeeded.
 */
#include "help/help_topic.h"

#include <new>
#include <string>

namespace korva {

namespace {

constexpr std::string_view kTitle = "Help";

}  // namespace

bool OpenTopic(Dialogs& ui, const HelpFile& file, std::string_view name, HelpView& view,
               TopicHistory& history) {
  if (name.empty()) {
    ui.MsgBox("Help topic must be supplied", vbOKOnly, kTitle);
    return false;
  }
  const int number = FindTopic(file.topics, name);
  if (number == 0) {
    ui.MsgBox("Help topic '" + std::string(name) + "' not found.", vbOKOnly, kTitle);
    return false;
  }
  return OpenTopicAt(ui, file, number, name, view, history);
}

bool OpenTopicAt(Dialogs& ui, const HelpFile& file, int number, std::string_view name,
                 HelpView& view, TopicHistory& history) {
  // With 12 topics the numbers 1 to 12 pass; another number fails without a box.
  if (number < 1 || static_cast<std::size_t>(number) > file.topics.size()) return false;
  const std::string asked(name);  // it may be the view's own link, which is cleared below
  std::vector<std::string> lines;
  try {
    lines = DisplayLines(file.bytes, file.topics[static_cast<std::size_t>(number - 1)]);
  } catch (const std::bad_alloc&) {
    ui.MsgBox("Insufficient memory to display Help, close" + std::string(lineBreak) +
                  "down other windows or restart Help",
              vbOKOnly, kTitle);
    return false;
  }
  view.lines = std::move(lines);
  view.currentTopic = number;
  view.topLine = 1;
  view.leftColumn = 1;
  // The old link's line and column refer to the lines just replaced.
  view.link = HelpLink{};
  history.Add(asked);
  return true;
}

}  // namespace korva
