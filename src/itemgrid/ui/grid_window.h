// A window whose body is a grid of lines with a bar over it: the estimate's, the materials
// database's and the time schedule's. It owns the grid's controls and answers the keys, the
// mouse and the scroll bars on them alike in the three; a window configures it with its rules,
// its cursor, its row count, what its grid shows and its own keys and commands, and keeps
// only what is its own.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "itemgrid/grid_cursor.h"
#include "itemgrid/grid_page.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/label.h"
#include "tk/list_box.h"
#include "tk/menu.h"
#include "tk/picture_box.h"
#include "tk/scroll_bar.h"

namespace korva {

// Whether the window shows a list in the grid's place (the estimate's section lists).
enum class GridList { kNone, kInGridsPlace };

// A top entry of the menu bar: one that opens its menu, or a command that acts at once.
enum class TopKind { kMenu, kCommand };
struct TopEntry {
  const char* caption;
  TopKind kind = TopKind::kMenu;
};

// The Window menu: the program's windows alone, or with the window's own Maximise and
// Minimise after them.
enum class WindowMenu { kWindows, kWindowsAndPlace };

class GridWindow : public tk::Form {
 public:
  // The Window menu's entries: the program's windows by their numbers, then the place.
  enum WindowEntry : int {
    kWindowMain,
    kWindowEstimate,
    kWindowMaterials,
    kWindowAutoCost,
    kWindowHelp,
    kMaximise,
    kMinimise,
  };

  // Created in this order: the list in the grid's place before the grid, so that the grid's
  // bar and scroll bars lie over it.
  tk::Label& Label1;  // the two heading lines above the grid
  tk::Label& Label2;

 private:
  tk::ListBox* gridList_;

 public:
  tk::PictureBox& Picture1;  // the grid
  tk::Label& ScrollBar;      // the bar, laid over the grid
  tk::HScrollBar& HScroll1;
  tk::VScrollBar& VScroll1;
  std::vector<tk::CommandButton*> Command1;  // the buttons of the window's commands, if any
  std::vector<tk::MenuItem*> mnuTop;
  std::vector<tk::MenuItem*> mnuWindow;

  // The key is left to go on: the grid itself takes none, and its KeyUp follows.
  void Picture1_KeyDown(int& keyCode, int shift);
  void Picture1_KeyUp(int& keyCode, int shift);
  void Picture1_MouseDown(int button, int shift, int row, int col);
  // As clicks on the vertical scroll bar's arrows: the bar keeps its row. Nothing where the
  // scroll bar is hidden.
  void Picture1_MouseWheel(int lines);
  void Picture1_DblClick();
  void ScrollBar_Click();
  void ScrollBar_DblClick();
  void HScroll1_Change();
  void VScroll1_Change();
  void mnuWindow_Click(int index);

  // The caption, with " *" after it while the window's document has changes not saved.
  std::string ShownCaption() const override;

  int GridRows() const { return Picture1.height; }
  int GridCols() const { return Picture1.width; }
  // Window > Maximise and Minimise: a window in its normal state takes the whole width below
  // the main window's strip, or its smaller place (if it has one).
  void MaximiseWindow();
  void MinimiseWindow();

 protected:
  static constexpr int kWindowTop = 1;  // below the main window's strip

  // `minimised` is the window's smaller place, if it has one.
  GridWindow(tk::Application& app, std::string name, const GridRules& rules,
             std::optional<tk::Rect> minimised = std::nullopt, GridList list = GridList::kNone);

  // --- what the window tells the grid ---
  // The first row's item, the bar's row and the first column shown.
  virtual GridCursor& Cursor() = 0;
  // The lines of the view shown: what the bar and the vertical scroll bar reach.
  virtual int RowCount() const = 0;
  virtual GridShows Shows() const { return GridShows::kItems; }
  // A key the whole window answers, wherever its focus is: the grid leaves it to the form.
  virtual bool LeavesKeyToForm(int /*keyCode*/, int /*shift*/) const { return false; }
  // The window's own keys on the grid: nullopt for a key it has none for, else whether the
  // bar is normalised and the window redrawn after it.
  virtual std::optional<bool> RunGridKey(int /*keyCode*/) { return std::nullopt; }
  // Home, End, Up, Down, PgUp and PgDn, before the bar is normalised: MoveCursor under the
  // rules. False for other keys.
  virtual bool MoveBar(int keyCode);
  // Enter, or a double click on a line: whether the bar is normalised and the window redrawn
  // after it.
  virtual bool EditAtBar() = 0;
  // A double click on the details.
  virtual void EditDetails() {}
  // After a key that moves the bar or edits: the bar normalised, the window redrawn.
  virtual void AfterGridKey();
  // The window drawn again after a click or the vertical scroll bar moved the grid.
  virtual void RedrawGrid() = 0;
  // The first column shown has moved: the headings and the grid follow.
  virtual void ShowColumns() = 0;
  // The window of a Window entry (WindowNumber); F1 opens help, as Window > Help does.
  virtual void OpenWindow(int number) = 0;
  // The grid's controls and the buttons placed in the window.
  virtual void Layout() = 0;
  // A redraw that failed: true to draw again.
  virtual bool RetryAfter(const std::exception& /*error*/) { return false; }
  // Whether the document the window shows has changes not saved; asked at every draw, so
  // that the caption follows whatever changed it.
  virtual bool DocumentModified() const { return false; }

  // --- what the grid gives the window ---
  // A dialog of the window's (Dialog(app, args...)), shown modally and gone once it closes.
  template <class Dialog, class... Args>
  void ShowModal(Args&&... args) {
    Dialog dialog(app(), std::forward<Args>(args)...);
    dialog.Show(tk::ShowMode::Modal);
  }
  // The list in the grid's place, when the window asked for it.
  tk::ListBox* gridList() { return gridList_; }
  // Buttons after those there are, in tab order after the grid; a click on button i calls
  // `onClick(i)`.
  void AddButtons(std::span<const char* const> captions, const std::function<void(int)>& onClick);
  // The top entries in order; a click on a command calls `onCommand(index)`.
  void AddTopMenus(std::span<const TopEntry> entries, const std::function<void(int)>& onCommand);
  void AddWindowMenu(tk::MenuItem& top, WindowMenu menu);
  // The headings from row `headingTop`, the grid from `gridTop` with the bar on the cursor's
  // row, the vertical scroll bar beside it and the horizontal one below.
  void PlaceGrid(int headingTop, int gridTop, int gridRows, int gridCols);
  // The window laid out with the grid focused and its print position at the top, then
  // drawn by `draw`; a failing step is offered RetryAfter.
  void Redraw(const std::function<void()>& draw);
  // The grid's page with the bar over it.
  void ShowPage(const GridPage& page);
  // A page of details in the grid's place under a title, without the bar.
  void ShowDetails(const std::string& title, const std::vector<std::string>& lines);
  // With "Windows automatically re-sized" the details take the window's smaller place, the
  // grid the whole width.
  void NarrowForDetails(bool autoResize);
  void WidenForGrid(bool autoResize);
  // The scroll bar reaches every line of the view shown (RowCount), whatever changed the
  // count or the view since a key last set it; FollowTopItem also puts it on the first row.
  void SyncScrollRange();
  void FollowTopItem();

 private:
  void AddControls();

  GridRules rules_;
  std::optional<tk::Rect> minimised_;
};

}  // namespace korva
