/*
 * Builds the menus and buttons the item windows share and turns the undo and redo keys into steps
 * of the document. AddMenuBar has to come first, since the other menu methods reach their entries
 * through mnuTop. AddStepEntries has to run before the window is activated, because naming the two
 * entries relies on the indexes it stores. A history key is given up by the grid through
 * LeavesKeyToForm and reaches TakeHistoryStep from Form_KeyDown.
 */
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
  // mnuTop is indexed by TopMenu, so the entries stand in the order of that enum; moving one here
  // alone would put Utilities or the marks on the wrong entry.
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
  // The list's buttons go first so that a button's index equals its ListCommand; own[0] then comes
  // to onClick as 7.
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

// --- undo and redo ---

void ItemWindow::AddStepEntries(const char* undo, const char* redo,
                                const std::function<void(int)>& onClick) {
  // Taken before AddMenuEntries lengthens mnuUtils: with the 7 list entries and 2 own ones there,
  // Undo is entry 9 and Redo 10.
  undoEntry_ = {mnuUtils.size(), undo};
  redoEntry_ = {mnuUtils.size() + 1, redo};
  const char* captions[] = {undo, redo};
  AddMenuEntries(*mnuTop[kUtilsMenu], mnuUtils, captions, onClick);
  NameStepEntries(std::nullopt, std::nullopt);
}

void ItemWindow::NameStepEntries(std::optional<std::string_view> undo,
                                 std::optional<std::string_view> redo) {
  const auto name = [this](const StepEntry& entry, std::optional<std::string_view> step) {
    tk::MenuItem& item = *mnuUtils[entry.index];
    item.enabled = step.has_value();
    // Rebuilt from the stored caption on each call, so a former step's name does not pile up; step
    // "A&B" after "Undo" gives "Undo A&&B".
    item.caption = entry.caption;
    if (!step) return;
    item.caption += ' ';
    // The step's name as it shows: an "&" of its own is no access letter.
    for (const char c : *step) item.caption += c == '&' ? std::string("&&") : std::string(1, c);
  };
  name(undoEntry_, undo);
  name(redoEntry_, redo);
}

bool ItemWindow::LeavesKeyToForm(int keyCode, int shift) const {
  return HistoryKeyOf(keyCode, shift).has_value();
}

void ItemWindow::Form_KeyDown(int& keyCode, int shift) {
  const std::optional<HistoryMove> move = HistoryKeyOf(keyCode, shift);
  if (!move) return;
  keyCode = 0;
  TakeHistoryStep(*move);
}

void ItemWindow::Form_Activate() {
  ShowStepEntries();
}

}  // namespace korva
