// The help viewer itself: its controls and menus, where they stand, and its life cycle.
#include "help/ui/frm_help_main.h"

#include <algorithm>
#include <array>

#include "help/help_load.h"

namespace korva {

namespace {

// Builds the viewer's window, places its controls and runs its life from load to unload. The
// constructor creates the controls before the first Layout, which indexes cmdButtonBar and so
// needs every button there. Form_Load reads the file into file_ and shows the contents topic, or
// closes the form when no file came back. Form_Unload drops the file, the view and the history but
// leaves search_ alone, so a later Repeat Last Find still has its text.
constexpr std::array<const char*, frmHelpMain::kButtonCount> kButtonCaptions = {
    "&Contents", "&Search", "&Back", "His&tory", "E&xit", "&Find"};
// The buttons from left to right.
constexpr std::array<int, frmHelpMain::kButtonCount> kButtonBarOrder = {
    frmHelpMain::kContents, frmHelpMain::kBack, frmHelpMain::kHistory,
    frmHelpMain::kSearch,   frmHelpMain::kFind, frmHelpMain::kExit};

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
    // The index is captured by value, because the loop variable is gone by the time a click
    // arrives.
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

// The handlers get an entry's position, so the captions must stay in the order of TopMenu,
// FileEntry, FindEntry and PrintEntry.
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
  // With 3 button rows at least 5 rows are needed: the buttons, one row of text and the horizontal
  // scroll bar. In a smaller window everything stays where it was.
  if (cols < 2 || rows < kButtonRows + 2) return;
  const int buttonWidth = cols / kButtonCount;
  for (std::size_t place = 0; place < kButtonBarOrder.size(); ++place) {
    const int left = static_cast<int>(place) * buttonWidth;
    // The last button takes what the division leaves over: 80 columns give 13 to each of the first
    // five, and the sixth runs from column 65 with 15.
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

void frmHelpMain::Form_Load() {
  history_.Clear();
  // Contents and Search are disabled while file_ is empty, so they stay off while the load shows
  // its boxes.
  UpdateButtons();
  Move(0, 0, kWidth, kHeight);
  Layout();
  file_ = LoadHelpFile(ws_.ui, ws_.files, ws_.system.CurrentDirectory(), ws_.selectedFileName);
  // LoadHelpFile has already shown its box, so the form closes without another message.
  if (!file_) {
    CloseHelp();
    return;
  }
  // Needed although a topic that opens updates the buttons too: if the contents topic cannot be
  // opened, Contents and Search are still enabled for the loaded file.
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
  // A wider area lowers the largest left column: with lines of 80 characters, going from 60 to 79
  // columns takes it from 21 to 2, so a left column of 15 becomes 2. The top line needs no such
  // limit, as VerticalMax does not depend on the area.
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

}  // namespace korva
