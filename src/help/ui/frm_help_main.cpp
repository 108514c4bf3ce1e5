#include "help/ui/frm_help_main.h"

#include <array>

#include "core/dialogs.h"
#include "help/help_load.h"
#include "help/help_print.h"
#include "help/help_topic.h"
#include "print/ui/print_to.h"
#include "tk/keys.h"

namespace korva {

namespace {

constexpr std::array<const char*, frmHelpMain::kButtonCount> kButtonCaptions = {
    "&Contents", "&Search", "&Back", "His&tory", "E&xit", "&Find"};
// The buttons from left to right.
constexpr std::array<int, frmHelpMain::kButtonCount> kButtonBarOrder = {
    frmHelpMain::kContents, frmHelpMain::kBack, frmHelpMain::kHistory,
    frmHelpMain::kSearch,   frmHelpMain::kFind, frmHelpMain::kExit};

// The letter keys of the text area that stand for buttons, and the other letters it takes.
constexpr std::array<std::pair<int, int>, 4> kButtonKeys = {{{'C', frmHelpMain::kContents},
                                                             {'S', frmHelpMain::kSearch},
                                                             {'B', frmHelpMain::kBack},
                                                             {'T', frmHelpMain::kHistory}}};
constexpr int kFindKey = 'F';
constexpr int kRepeatKey = 'R';
constexpr int kRepeatFindKey = tk::key::kF1 + 2;  // F3

// A window this low has no room for a page of text.
constexpr int kLowestPagedHeight = 3;
constexpr int kBrightWhite = 15;
constexpr int kYellow = 14;
constexpr int kOwnColour = -1;

// The colour a found text stands out in against the text's own.
int HitColour(int textColour) {
  return textColour == kBrightWhite ? kYellow : kBrightWhite;
}

constexpr const char* kCaptionPrefix = "Help : ";
constexpr const char* kHelpTitle = "Help";

}  // namespace

frmHelpMain::frmHelpMain(tk::Application& app, Workspace& ws)
    : Form(app, "frmHelpMain"),
      pctBackground(Add<tk::PictureBox>("pctBackground")),
      vscHelp(Add<tk::VScrollBar>("vscHelp")),
      hscHelp(Add<tk::HScrollBar>("hscHelp")),
      ws_(ws),
      utils_(app) {
  caption = "Help";
  Move(0, 0, kWidth, kHeight);
  AddControls();
  AddMenus();
  Layout();
}

void frmHelpMain::AddControls() {
  for (int i = 0; i < kButtonCount; ++i) {
    auto& button = Add<tk::CommandButton>("cmdButtonBar", i);
    button.caption = kButtonCaptions[static_cast<std::size_t>(i)];
    button.onClick = [this, i] { cmdButtonBar_Click(i); };
    // The text area keeps the focus, so that its keys work after a click.
    button.tabStop = false;
    cmdButtonBar.push_back(&button);
  }
  pctBackground.onKeyDown = [this](int& keyCode, int shift) {
    pctBackground_KeyDown(keyCode, shift);
  };
  pctBackground.onMouseUp = [this](int button, int shift, int row, int col) {
    pctBackground_MouseUp(button, shift, row, col);
  };
  pctBackground.onMouseWheel = [this](int lines) { pctBackground_MouseWheel(lines); };
  vscHelp.SetRange(1, 1);
  vscHelp.onChange = [this] { vscHelp_Change(); };
  hscHelp.SetRange(1, 1);
  hscHelp.onChange = [this] { hscHelp_Change(); };
  vscHelp.tabStop = hscHelp.tabStop = false;
}

void frmHelpMain::AddMenus() {
  for (const char* caption : {"&File", "F&ind", "&Print"}) mnuTop.push_back(&menuBar.Add(caption));
  tk::AddEntries(*mnuTop[kFileMenu], mnuFile, {"&Contents", "&Search", "E&xit"},
                 [this](int i) { mnuFile_Click(i); });
  tk::AddEntries(*mnuTop[kFindMenu], mnuFind, {"&Find Text", "&Repeat Last Find   F3"},
                 [this](int i) { mnuFind_Click(i); });
  tk::AddEntries(*mnuTop[kPrintMenu], mnuPrint, {"&Current Topic", "&All of Document"},
                 [this](int i) { mnuPrint_Click(i); });
}

// The buttons in a bar along the top, the text area below them with the vertical scroll bar
// at its right and the horizontal one under it.
void frmHelpMain::Layout() {
  const int cols = ClientWidth();
  const int rows = ClientHeight();
  if (cols < 2 || rows < kButtonRows + 2) return;
  const int buttonWidth = cols / kButtonCount;
  for (std::size_t place = 0; place < kButtonBarOrder.size(); ++place) {
    const int left = static_cast<int>(place) * buttonWidth;
    const int width = place + 1 == kButtonBarOrder.size() ? cols - left : buttonWidth;
    cmdButtonBar[static_cast<std::size_t>(kButtonBarOrder[place])]->Move(left, 0, width,
                                                                         kButtonRows);
  }
  const int areaRows = rows - kButtonRows - 1;
  pctBackground.Resize(cols - 1, areaRows);
  pctBackground.Move(0, kButtonRows, cols - 1, areaRows);
  vscHelp.Move(cols - 1, kButtonRows, 1, areaRows);
  hscHelp.Move(0, kButtonRows + areaRows, cols - 1, 1);
}

// --- life cycle ---

void frmHelpMain::Form_Load() {
  history_.Clear();
  UpdateButtons();
  Move(0, 0, kWidth, kHeight);
  Layout();
  file_ = LoadHelpFile(ws_.ui, ws_.files, ws_.system.CurrentDirectory(), ws_.selectedFileName);
  if (!file_) {
    CloseHelp();
    return;
  }
  UpdateButtons();
  ShowTopic(kContentsTopic);
  FocusControl(&pctBackground);
}

void frmHelpMain::Form_Resize() {
  if (windowState() == tk::WindowState::Minimised) return;
  Layout();
  const HelpArea area = Area();
  hscHelp.SetRange(1, HorizontalMax(area));
  if (height() > kLowestPagedHeight) vscHelp.largeChange = std::max(1, area.rows);
  DrawTopic(view_.topLine, std::min(view_.leftColumn, HorizontalMax(area)));
}

void frmHelpMain::Form_Unload(int& /*cancel*/) {
  if (utils_.loaded()) utils_.Unload();
  file_.reset();
  view_ = HelpView{};
  history_.Clear();
  caption = "Help";
}

void frmHelpMain::CloseHelp() {
  Unload();
}

void frmHelpMain::UpdateButtons() {
  cmdButtonBar[kContents]->enabled = file_.has_value();
  cmdButtonBar[kSearch]->enabled = file_.has_value();
  cmdButtonBar[kBack]->enabled = history_.CanGoBack();
  cmdButtonBar[kHistory]->enabled = history_.CanList();
}

// --- topics ---

bool frmHelpMain::ShowTopic(std::string_view name) {
  // A copy: the name may be the selected link's text, which opening a topic clears.
  const std::string asked(name);
  if (!file_ || !OpenTopic(ws_.ui, *file_, asked, view_, history_)) return false;
  AfterTopicOpened(asked);
  return true;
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
  vscHelp.SetValue(top);
  hscHelp.SetValue(left);
}

void frmHelpMain::PrintMark(const AreaMark& mark, int fore, int back) {
  pctBackground.foreColor = fore;
  pctBackground.backColor = back;
  pctBackground.currentY = mark.row;
  pctBackground.currentX = mark.col;
  pctBackground.Print(mark.text);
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

// --- links ---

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

// --- buttons, menus, keys and mouse ---

void frmHelpMain::cmdButtonBar_Click(int index) {
  switch (index) {
    case kContents:
      ShowTopic(kContentsTopic);
      break;
    case kSearch:
      ShowTopicList();
      break;
    case kBack:
      GoBack();
      break;
    case kHistory:
      ShowHistoryList();
      break;
    case kExit:
      CloseHelp();
      break;
    case kFind:
      FindText(true);
      break;
    default:
      break;
  }
}

void frmHelpMain::mnuFile_Click(int index) {
  // By entry: kFileContents, kFileSearch, kFileExit.
  constexpr std::array<int, 3> kButtonOf = {kContents, kSearch, kExit};
  if (index >= 0 && index < static_cast<int>(kButtonOf.size()))
    cmdButtonBar_Click(kButtonOf[static_cast<std::size_t>(index)]);
}

void frmHelpMain::mnuFind_Click(int index) {
  FindText(index == kFindText);
}

void frmHelpMain::mnuPrint_Click(int index) {
  PrintHelp(index);
}

void frmHelpMain::pctBackground_KeyDown(int& keyCode, int shift) {
  const bool ctrl = (shift & tk::kCtrlMask) != 0;
  const bool letter = (shift & (tk::kCtrlMask | tk::kAltMask)) == 0;
  const int key = keyCode;
  keyCode = 0;  // the area takes its keys; Tab selects links rather than moving the focus
  if (const auto place = PlaceAfterKey(view_, key, ctrl, Area())) {
    DrawTopic(place->topLine, place->leftColumn);
  } else if (key == tk::key::kTab) {
    SelectLink((shift & tk::kShiftMask) != 0);
  } else if (key == tk::key::kReturn) {
    if (!view_.link.text.empty()) ShowTopic(view_.link.text);
  } else if (key == tk::key::kEscape) {
    CloseHelp();
  } else if (key == kRepeatFindKey || (letter && key == kRepeatKey)) {
    FindText(false);
  } else if (letter && key == kFindKey) {
    FindText(true);
  } else {
    for (const auto& [code, button] : kButtonKeys) {
      if (letter && key == code) {
        cmdButtonBar[static_cast<std::size_t>(button)]->Press();
        return;
      }
    }
    keyCode = key;
  }
}

void frmHelpMain::pctBackground_MouseUp(int /*button*/, int /*shift*/, int row, int col) {
  const HelpArea area = Area();
  if (row < 0 || col < 0 || row >= area.rows || col >= area.cols) return;
  FollowLinkAt(row, col);
}

// As clicks on the vertical scroll bar's arrows.
void frmHelpMain::pctBackground_MouseWheel(int lines) {
  vscHelp.ClickArrows(lines);
}

// --- the dialog's uses ---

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
    const HelpTopic& topic = file_->topics[static_cast<std::size_t>(hit->topic - 1)];
    if (!OpenTopicAt(ws_.ui, *file_, hit->topic, TopicName(topic), view_, history_)) return;
    AfterTopicOpened(TopicName(topic));
  }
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

// --- printing ---

std::vector<std::string> frmHelpMain::HelpPrintLines(int index) const {
  if (!file_) return {};
  return index == kAllOfDocument ? DocumentPrintLines(file_->bytes) : TopicPrintLines(view_.lines);
}

void frmHelpMain::PrintHelp(int index) {
  if (!file_) return;
  PrintTo destination(app(), ws_);
  destination.Show(tk::ShowMode::Modal);
  Show();
  if (!ws_.printChannel.isOpen()) return;
  PrintHelpLines(HelpPrintLines(index), ws_.printChannel, ws_.ui);
  Show();
  FocusControl(&pctBackground);
}

}  // namespace korva
