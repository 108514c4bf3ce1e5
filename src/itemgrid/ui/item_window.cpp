#include "itemgrid/ui/item_window.h"

#include <array>
#include <utility>

#include "itemgrid/ui/command_table.h"
#include "itemgrid/ui/list_commands.h"

namespace korva {

ItemWindow::ItemWindow(tk::Application& app, std::string name, std::string caption,
                       const GridRules& rules, tk::Rect minimised, GridList list)
    : GridWindow(app, std::move(name), rules, minimised, list) {
  this->caption = std::move(caption);
  Move(minimised.col, minimised.row, minimised.cols, minimised.rows);
}

void ItemWindow::AddMenuBar(TopKind print, const std::function<void(int)>& onCommand) {
  const std::array<TopEntry, 8> entries = {{{"&File"},
                                            {"&Print", print},
                                            {"&Edit"},
                                            {"&View"},
                                            {"&Utilities"},
                                            {"&Window"},
                                            {"Copy", TopKind::kCommand},
                                            {"Move", TopKind::kCommand}}};
  AddTopMenus(entries, onCommand);
  AddWindowMenu(*mnuTop[kWindowMenu], WindowMenu::kWindowsAndPlace);
}

void ItemWindow::AddCommandButtons(std::span<const char* const> own,
                                   const std::function<void(int)>& onClick) {
  AddButtons(kListButtons, onClick);
  AddButtons(own, onClick);
}

void ItemWindow::AddUtilities(std::span<const char* const> own,
                              const std::function<void(int)>& onClick) {
  AddMenuEntries(*mnuTop[kUtilsMenu], mnuUtils, kListEntries, onClick);
  AddMenuEntries(*mnuTop[kUtilsMenu], mnuUtils, own, onClick);
}

void ItemWindow::ShowMarks(const std::string& copy, const std::string& move) {
  mnuTop[kCopyCommand]->caption = copy;
  mnuTop[kMoveCommand]->caption = move;
}

}  // namespace korva
