// The help viewer's uses of its dialog: the list of topics, the history and the text search.
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "help/help_topic.h"
#include "help/ui/frm_help_main.h"

namespace korva {

namespace {

// Runs the viewer's dialog for the topic list, the history list and the text search. Each use
// prepares utils_, gets its answer through AskHelpUtils and acts on it; an empty answer from a
// list leaves the topic as it is. The search keeps its text and options in search_, which is how a
// repeat runs without asking.
constexpr int kBrightWhite = 15;
constexpr int kYellow = 14;

// The colour a found text stands out in against the text's own.
int HitColour(int textColour) {
  return textColour == kBrightWhite ? kYellow : kBrightWhite;
}

}  // namespace

std::string frmHelpMain::AskHelpUtils() {
  utils_.Show(tk::ShowMode::Modal);
  std::string answer = utils_.answer;
  utils_.Unload();
  FocusControl(&pctBackground);
  return answer;
}

void frmHelpMain::ShowTopicList() {
  std::vector<std::string> names;
  if (file_)
    for (const HelpTopic& topic : file_->topics) names.push_back(TopicName(topic));
  utils_.PrepareTopicList(names);
  const std::string answer = AskHelpUtils();
  if (!answer.empty()) ShowTopic(answer);
}

void frmHelpMain::ShowHistoryList() {
  utils_.PrepareHistoryList(history_.NewestFirst());
  const std::string answer = AskHelpUtils();
  if (!answer.empty()) ShowTopic(answer);
}

void frmHelpMain::FindText(bool ask) {
  if (ask) {
    utils_.PrepareFindText(search_.searchText, search_.searchAllTopics, search_.caseSensitive);
    // An empty answer replaces the earlier text as well, so a later repeat does nothing until a
    // new text is entered. The check boxes are read after AskHelpUtils has unloaded the dialog, so
    // their values must outlast Unload.
    search_.searchText = AskHelpUtils();
    search_.caseSensitive = utils_.Check2.value() == tk::CheckBox::kChecked;
    search_.searchAllTopics = utils_.Check1.value() == tk::CheckBox::kChecked;
  }
  if (search_.searchText.empty() || !file_) return;
  PrepareSearch(search_);
  const auto hit = FindNext(*file_, view_, search_);
  if (!hit) {
    ws_.ui.MsgBox(SearchFailedMessage(search_.searchText), vbOKOnly, "Search Failed");
    return;
  }
  if (hit->topic != view_.currentTopic) {
    // Topic numbers start at 1 and the vector at 0: a hit in topic 3 is topics[2].
    const HelpTopic& topic = file_->topics[static_cast<std::size_t>(hit->topic - 1)];
    if (!OpenTopicAt(ws_.ui, *file_, hit->topic, TopicName(topic), view_, history_)) return;
    AfterTopicOpened(TopicName(topic));
  }
  // The hit line must be the top line before HitMark is asked, and the mark must follow the
  // drawing, which clears the area. It also lets a repeat go on, since FindNext starts after the
  // top line.
  DrawTopic(hit->line, view_.leftColumn);
  if (const auto mark = HitMark(view_, *hit, search_.searchText.size(), Area())) {
    const int fore = HitColour(ws_.screen.SchemeEntry(kFieldText));
    // Bright on the same bright background would hide the hit: it takes the highlight's.
    const int back = fore == ws_.screen.SchemeEntry(kFieldBack)
                         ? ws_.screen.SchemeEntry(kHighlightBack)
                         : kOwnColour;
    PrintMark(*mark, fore, back);
  }
}

void frmHelpMain::AskAndFindText() {
  FindText(true);
}

void frmHelpMain::RepeatFindText() {
  FindText(false);
}

}  // namespace korva
