// A grid window over a document's list of items: the estimate's and the materials
// database's. Both have the same menu bar, ending in the Copy and Move commands that show a
// pending mark, the list's commands (ListCommand) on their first buttons and Utilities
// entries with each window's own after them, and a Window menu with Maximise and Minimise.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "itemgrid/ui/grid_window.h"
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
};

}  // namespace korva
