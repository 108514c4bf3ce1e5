// The help viewer's topics: opening one, drawing it in the text area and scrolling it.
#include <algorithm>
#include <string>

#include "help/help_topic.h"
#include "help/ui/frm_help_main.h"

namespace korva {

namespace {

constexpr const char* kCaptionPrefix = "Help : ";

}  // namespace

bool frmHelpMain::ShowTopic(std::string_view name) {
  // A copy: the name may be the selected link's text, which opening a topic clears.
  const std::string asked(name);
  // On failure the view and the history are unchanged, and GoBack relies on the false to restore
  // the history entry it took.
  if (!file_ || !OpenTopic(ws_.ui, *file_, asked, view_, history_)) return false;
  AfterTopicOpened(asked);
  return true;
}

void frmHelpMain::ShowContents() {
  ShowTopic(kContentsTopic);
}

void frmHelpMain::AfterTopicOpened(std::string_view name) {
  const HelpArea area = Area();
  hscHelp.SetRange(1, HorizontalMax(area));
  vscHelp.SetRange(1, VerticalMax(view_));
  if (height() > kLowestPagedHeight) vscHelp.largeChange = std::max(1, area.rows);
  caption = kCaptionPrefix + std::string(name);
  UpdateButtons();
  if (windowState() == tk::WindowState::Minimised) SetWindowState(tk::WindowState::Normal);
  DrawTopic(1, 1);
}

void frmHelpMain::DrawTopic(int top, int left) {
  view_.topLine = top;
  view_.leftColumn = left;
  const HelpArea area = Area();
  pctBackground.foreColor = pctBackground.backColor = kOwnColour;
  pctBackground.Cls();
  for (const std::string& row : VisibleRows(view_, ViewPlace{top, left}, area))
    pctBackground.PrintLine(row);
  if (const auto mark = LinkMark(view_, area))
    PrintMark(*mark, ws_.screen.SchemeEntry(kHighlightText),
              ws_.screen.SchemeEntry(kHighlightBack));
  // The bars are set last, when view_ already holds the new place: after DrawTopic(7, 1) a change
  // handler finds 7 equal to topLine and does not draw again.
  vscHelp.SetValue(top);
  hscHelp.SetValue(left);
}

void frmHelpMain::PrintMark(const AreaMark& mark, int fore, int back) {
  pctBackground.foreColor = fore;
  pctBackground.backColor = back;
  pctBackground.currentY = mark.row;
  pctBackground.currentX = mark.col;
  pctBackground.Print(mark.text);
  // Back to the area's own colours, so that text printed later does not take on the mark's.
  pctBackground.foreColor = pctBackground.backColor = kOwnColour;
}

void frmHelpMain::vscHelp_Change() {
  if (vscHelp.value() != view_.topLine) DrawTopic(vscHelp.value(), view_.leftColumn);
  FocusControl(&pctBackground);
}

void frmHelpMain::hscHelp_Change() {
  if (hscHelp.value() != view_.leftColumn) DrawTopic(view_.topLine, hscHelp.value());
  FocusControl(&pctBackground);
}

}  // namespace korva
