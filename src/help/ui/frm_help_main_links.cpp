// The help viewer's links: selected by Tab, followed by a click, and Back to the topic before.
#include <string>

#include "core/dialogs.h"
#include "help/ui/frm_help_main.h"

namespace korva {

namespace {

constexpr const char* kHelpTitle = "Help";

}  // namespace

void frmHelpMain::SelectLink(bool backwards) {
  const LinkStep step = StepLink(view_.lines, view_.link, backwards);
  if (step.result == LinkSearch::kNoLink) return;
  if (step.result == LinkSearch::kNoEndMarker) {
    ws_.ui.MsgBox("No topic end marker found.", vbOKOnly, kHelpTitle);
    return;
  }
  view_.link = step.link;
  const ViewPlace place = PlaceForLink(view_, step.link, Area());
  DrawTopic(place.topLine, place.leftColumn);
}

void frmHelpMain::SelectNextLink() {
  SelectLink(false);
}

void frmHelpMain::SelectPreviousLink() {
  SelectLink(true);
}

void frmHelpMain::FollowSelectedLink() {
  if (!view_.link.text.empty()) ShowTopic(view_.link.text);
}

void frmHelpMain::FollowLinkAt(int row, int col) {
  const int line = view_.topLine + row;
  if (line > view_.LineCount()) return;
  const auto link = LinkAt(view_.lines, line, view_.leftColumn + col);
  if (!link) {
    view_.link.text.clear();
    return;
  }
  // The link clicked becomes the selected one, so that a topic it does not find leaves it
  // highlighted and Return asks for it again.
  view_.link = *link;
  ShowTopic(link->text);
}

void frmHelpMain::GoBack() {
  if (!history_.CanGoBack()) return;
  const TopicHistory before = history_;
  const std::string name = history_.TakeBack();
  if (!ShowTopic(name)) {
    history_ = before;
    UpdateButtons();
  }
}

}  // namespace korva
