// A grid window over a document's list of items: the estimate's and the materials
// database's. Both have the same menu bar, ending in the Copy and Move commands that show a
// pending mark, the list's commands (ListCommand) on their first buttons and Utilities
// entries with each window's own after them, and a Window menu with Maximise and Minimise.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "itemgrid/ui/grid_window.h"
#include "itemgrid/ui/list_commands.h"
#include "tk/menu.h"

namespace korva {

class ItemWindow : public GridWindow {
 public:
  // The menu bar's entries, by their index.
  enum TopMenu : int {
    kFileMenu,
    kPrintMenu,
    kEditMenu,
    kViewMenu,
    kUtilsMenu,
    kWindowMenu,
    kCopyCommand,
    kMoveCommand
  };

  std::vector<tk::MenuItem*> mnuUtils;

  // Ctrl+Z and Alt+Backspace undo the document's last step and Ctrl+Y redoes it, whichever of
  // the window's controls has the focus.
  void Form_KeyDown(int& keyCode, int shift) override;
  // The Undo and Redo entries name the steps as they are when the window comes to the front.
  void Form_Activate() override;

 protected:
  // The window starts in its smaller place, `minimised`, under `caption`.
  ItemWindow(tk::Application& app, std::string name, std::string caption, const GridRules& rules,
             tk::Rect minimised, GridList list = GridList::kNone);

  // The menu bar and its Window menu; Print opens a menu or acts at once. A click on a
  // command calls `onCommand(index)`.
  void AddMenuBar(TopKind print, const std::function<void(int)>& onCommand);
  // The list's commands and then the window's `own` on the buttons, and on the Utilities
  // entries; a click on button or entry i calls `onClick(i)`.
  void AddCommandButtons(std::span<const char* const> own, const std::function<void(int)>& onClick);
  void AddUtilities(std::span<const char* const> own, const std::function<void(int)>& onClick);
  // The Copy and Move commands' captions, which frame a pending mark.
  void ShowMarks(const std::string& copy, const std::string& move);

  // The Undo and Redo entries after the Utilities entries there are, captioned `undo` and
  // `redo`; a click on entry i calls `onClick(i)`.
  void AddStepEntries(const char* undo, const char* redo, const std::function<void(int)>& onClick);
  // The entries named for the steps they would take ("Undo Erase"), greyed without one.
  void NameStepEntries(std::optional<std::string_view> undo, std::optional<std::string_view> redo);
  // The window's document: NameStepEntries for its history.
  virtual void ShowStepEntries() = 0;
  // The document's last step undone or the next one redone, the window brought back to where
  // it was made.
  virtual void TakeHistoryStep(HistoryMove move) = 0;

 private:
  bool LeavesKeyToForm(int keyCode, int shift) const override;

  struct StepEntry {
    std::size_t index = 0;  // in mnuUtils
    std::string caption;    // without a step
  };
  StepEntry undoEntry_;
  StepEntry redoEntry_;
};

}  // namespace korva
