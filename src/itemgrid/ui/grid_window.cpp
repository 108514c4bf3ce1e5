/*
 * Connects the grid, its bar and its scroll bars to the shared cursor rules. Keys and clicks
 * change the state behind Cursor() and then redraw, while the wheel and the scroll bars reach it
 * through the change events. VScroll1 mirrors topItem and HScroll1 mirrors hOffset. A key press
 * moves the cursor and draws; the key's release brings the vertical scroll bar into line.
 */
#include "itemgrid/ui/grid_window.h"

#include <algorithm>
#include <utility>

#include "core/retry.h"
#include "core/screen_control.h"
#include "itemgrid/ui/grid_controls.h"
#include "tk/application.h"
#include "tk/keys.h"

namespace korva {

// gridList_ stays null unless the window asks for a list in the grid's place, so it has to be
// tested before use.
GridWindow::GridWindow(tk::Application& app, std::string name, const GridRules& rules,
                       std::optional<tk::Rect> minimised, GridList list)
    : Form(app, std::move(name)),
      Label1(Add<tk::Label>("Label1")),
      Label2(Add<tk::Label>("Label2")),
      gridList_(list == GridList::kInGridsPlace ? &Add<tk::ListBox>("List1") : nullptr),
      Picture1(Add<tk::PictureBox>("Picture1")),
      ScrollBar(Add<tk::Label>("ScrollBar")),
      HScroll1(Add<tk::HScrollBar>("HScroll1")),
      VScroll1(Add<tk::VScrollBar>("VScroll1")),
      rules_(rules),
      minimised_(minimised) {
  AddControls();
}

void GridWindow::AddControls() {
  Picture1.onKeyDown = [this](int& keyCode, int shift) { Picture1_KeyDown(keyCode, shift); };
  Picture1.onKeyUp = [this](int& keyCode, int shift) { Picture1_KeyUp(keyCode, shift); };
  Picture1.onMouseDown = [this](int button, int shift, int row, int col) {
    Picture1_MouseDown(button, shift, row, col);
  };
  Picture1.onDblClick = [this] { Picture1_DblClick(); };
  // The wheel over the grid, or over the bar laid on it, scrolls the grid.
  Picture1.onMouseWheel = [this](int lines) { Picture1_MouseWheel(lines); };
  // Must come after Picture1's handler is set, as it takes over what that holds at this moment.
  ScrollBar.onMouseWheel = Picture1.onMouseWheel;
  ScrollBar.textEntry = kHighlightText;
  ScrollBar.backEntry = kHighlightBack;
  ScrollBar.onClick = [this] { ScrollBar_Click(); };
  ScrollBar.onDblClick = [this] { ScrollBar_DblClick(); };
  HScroll1.SetRange(kFirstColumn, kLastFirstColumn);
  HScroll1.smallChange = 1;
  HScroll1.largeChange = 10;
  HScroll1.onChange = [this] { HScroll1_Change(); };
  // A maximum below the minimum stands for an empty grid until SyncScrollRange or a key's release
  // sets it to the row count.
  VScroll1.SetRange(1, 0);
  VScroll1.smallChange = 1;
  VScroll1.largeChange = 10;
  VScroll1.onChange = [this] { VScroll1_Change(); };
  // The grid takes the focus first; the scroll bars only the mouse.
  HScroll1.tabStop = VScroll1.tabStop = false;
}

void GridWindow::AddButtons(std::span<const char* const> captions,
                            const std::function<void(int)>& onClick) {
  for (const char* caption : captions) {
    // Numbers go on from the buttons already there, so a second call does not reuse an index; the
    // handler keeps its own copy of the number.
    const int index = static_cast<int>(Command1.size());
    auto& button = Add<tk::CommandButton>("Command1", index);
    button.caption = caption;
    button.onClick = [onClick, index] { onClick(index); };
    button.tabIndex = 1 + index;  // after the grid
    Command1.push_back(&button);
  }
}

void GridWindow::AddTopMenus(std::span<const TopEntry> entries,
                             const std::function<void(int)>& onCommand) {
  for (const TopEntry& entry : entries) {
    // Counts entries of both kinds, so a command's number is its position in the menu bar and not
    // its rank among the commands.
    const int index = static_cast<int>(mnuTop.size());
    mnuTop.push_back(entry.kind == TopKind::kCommand
                         ? &menuBar.Add(entry.caption, [onCommand, index] { onCommand(index); })
                         : &menuBar.Add(entry.caption));
  }
}

void GridWindow::AddWindowMenu(tk::MenuItem& top, WindowMenu menu) {
  const auto click = [this](int i) { mnuWindow_Click(i); };
  // The order of the captions matters, because mnuWindow_Click takes an entry's position as its
  // command. Starting from an empty mnuWindow, Main Menu is 0, Help is 4 and Maximise is 5.
  tk::AddEntries(top, mnuWindow,
                 {"&Main Menu", "&Estimate", "Material &Dbase", "&Auto Cost", "&Help"}, click);
  if (menu == WindowMenu::kWindowsAndPlace)
    tk::AddEntries(top, mnuWindow, {"Max&imise Window", "Mi&nimise Window"}, click);
}

// --- keys, mouse and scroll bars ---

void GridWindow::Picture1_KeyDown(int& keyCode, int shift) {
  if (LeavesKeyToForm(keyCode, shift)) return;
  if (Shows() == GridShows::kDetails) return;  // every key is ignored there
  const int key = keyCode;
  // The first branch to take the key wins. The window's own keys are tried before the sideways
  // keys, the bar's movement and Enter, so RunGridKey can replace those but not F1.
  bool editsOrMoves = true;
  if (key == tk::key::kF1) {
    OpenWindow(kWindowHelp);
    editsOrMoves = false;
  } else if (const std::optional<bool> own = RunGridKey(key)) {
    editsOrMoves = *own;
  } else if (ScrollSideways(HScroll1, key)) {
    editsOrMoves = false;  // the scroll bar's change redraws
  } else if (MoveBar(key)) {
    // the bar moved; it is normalised below
  } else if (key == tk::key::kReturn) {
    editsOrMoves = EditAtBar();
  } else {
    editsOrMoves = false;
  }
  if (NormalisesAfter(key, editsOrMoves, rules_)) AfterGridKey();
}

// May leave the bar one row off the grid or the first row outside the items; AfterGridKey has to
// follow before the cursor is used for drawing.
bool GridWindow::MoveBar(int keyCode) {
  return MoveCursor(Cursor(), keyCode, RowCount(), GridRows(), rules_);
}

void GridWindow::AfterGridKey() {
  NormaliseBar(Cursor(), GridRows());
  RedrawGrid();
}

// Setting the scroll bar to topItem does not draw the page a second time, because VScroll1_Change
// returns when the two are equal.
void GridWindow::Picture1_KeyUp(int& /*keyCode*/, int /*shift*/) {
  if (Shows() == GridShows::kLines) {
    // Lines without a bar keep the range their drawing gave the scroll bar.
    if (const auto value = ScrollValue(Cursor(), RowCount(), rules_)) VScroll1.SetValue(*value);
    return;
  }
  FollowFirstRow(VScroll1, Cursor(), RowCount(), rules_);
}

void GridWindow::Picture1_MouseDown(int /*button*/, int /*shift*/, int row, int /*col*/) {
  if (!ClickMovesBar(Shows(), rules_)) return;
  Cursor().barRow = row;
  RedrawGrid();
}

void GridWindow::Picture1_MouseWheel(int lines) {
  // Goes through the scroll bar, so its range limits the movement and VScroll1_Change updates the
  // cursor.
  VScroll1.ClickArrows(lines);
}

void GridWindow::Picture1_DblClick() {
  if (Shows() == GridShows::kDetails) {
    EditDetails();
    return;
  }
  // The line under the mouse: a click has put the print row there.
  Cursor().barRow = Picture1.currentY;
  // A local variable is needed because the key handler takes its key by reference. From here on
  // the double click is handled as Enter on that line.
  int enter = tk::key::kReturn;
  Picture1_KeyDown(enter, 0);
}

// One click on the bar is enough, since the bar is already on the line. DrawGridPage left the
// print row there, which is where Picture1_DblClick looks.
void GridWindow::ScrollBar_Click() {
  Picture1_DblClick();
}

void GridWindow::ScrollBar_DblClick() {
  Picture1_DblClick();
}

void GridWindow::HScroll1_Change() {
  // Stored even when the present view does not follow, so a view that does will start from the
  // right column.
  Cursor().hOffset = HScroll1.value();
  if (FollowsSideways(Shows(), rules_)) ShowColumns();
}

void GridWindow::VScroll1_Change() {
  // The second test ends the round trip when the scroll bar was set from the cursor; without it
  // FollowTopItem would cause another redraw.
  if (Shows() == GridShows::kList || VScroll1.value() == Cursor().topItem) return;
  Cursor().topItem = VScroll1.value();
  RedrawGrid();
}

void GridWindow::SyncScrollRange() {
  SetScrollMax(VScroll1, RowCount());
}

void GridWindow::FollowTopItem() {
  // The range comes first, because the old maximum may be lower than the new topItem.
  SyncScrollRange();
  VScroll1.SetValue(Cursor().topItem);
}

// --- the window ---

std::string GridWindow::ShownCaption() const {
  // The star goes on a copy, so caption itself never gathers marks.
  return DocumentModified() ? caption + " *" : caption;
}

void GridWindow::mnuWindow_Click(int index) {
  if (index == kMaximise) {
    MaximiseWindow();
  } else if (index == kMinimise) {
    MinimiseWindow();
  } else {
    OpenWindow(index);
  }
}

void GridWindow::MaximiseWindow() {
  // The rows the screen has, not those chosen in Setup: a terminal that could not take them
  // left the screen at 25 rows, and a window sized by the setting would reach below it.
  PlaceIfNormal(*this, tk::Rect{kWindowTop, 0, app().TextRows() - 1, kScreenColumns});
}

void GridWindow::MinimiseWindow() {
  // A window made without a minimised place ignores the command.
  if (minimised_) PlaceIfNormal(*this, *minimised_);
}

void GridWindow::WidenForGrid(bool autoResize) {
  if (autoResize && width() < kScreenColumns) MaximiseWindow();
}

void GridWindow::PlaceGrid(int headingTop, int gridTop, int gridRows, int gridCols) {
  Label1.Move(0, headingTop, gridCols, 1);
  Label2.Move(0, headingTop + 1, gridCols, 1);
  Picture1.Move(0, gridTop, gridCols, gridRows);
  // gridRows must be at least 1 here for the limits to be in order; GridRowsIn never returns less.
  // The bar is held inside the grid even while barRow is still outside it.
  ScrollBar.Move(0, gridTop + std::clamp(Cursor().barRow, 0, gridRows - 1), gridCols, 1);
  VScroll1.Move(gridCols, gridTop, 1, gridRows);
  HScroll1.Move(0, gridTop + gridRows, gridCols, 1);
}

// --- drawing ---

void GridWindow::Redraw(const std::function<void()>& draw) {
  RunWithRetry(
      [this, &draw] {
        // Layout, focus and print position belong to the step handed to RunWithRetry, so whenever
        // that step runs it starts again from the top left corner and not from where a failed
        // drawing stopped.
        Layout();
        Picture1.SetFocus();
        Picture1.currentX = Picture1.currentY = 0;
        draw();
      },
      [this](const std::exception& error) { return RetryAfter(error); });
}

void GridWindow::ShowPage(const GridPage& page) {
  // Undoes the hiding done by ShowDetails when the window returns to its lines.
  ScrollBar.visible = true;
  DrawGridPage(Picture1, ScrollBar, page);
}

void GridWindow::ShowDetails(const std::string& title, const std::vector<std::string>& lines) {
  // Details have no current line, so the bar is hidden; the title takes the first heading row and
  // the second is emptied of the grid's column headings.
  ScrollBar.visible = false;
  Label1.caption = title;
  Label2.caption = "";
  Picture1.Cls();
  for (const std::string& line : lines) Picture1.PrintLine(line);
}

void GridWindow::NarrowForDetails(bool autoResize) {
  // Acts only on a window wider than its minimised place, so one already that narrow keeps the
  // position and height it has.
  if (autoResize && minimised_ && width() > minimised_->cols) MinimiseWindow();
}

}  // namespace korva
