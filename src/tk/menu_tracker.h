// The open menu of the application: which form's bar, the highlighted top entry and the
// drop-downs and submenus open below it. It takes every key and mouse event while open.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "tk/backend.h"
#include "tk/form.h"

namespace korva::tk {

class MenuTracker {
 public:
  // What an event did: `used` when the menu took it; `picked` holds the handler of an entry
  // chosen (the menu has closed then; the caller redraws and runs it).
  struct Result {
    bool used = true;
    std::optional<EventHandler> picked;
  };

  bool open() const { return form_ != nullptr; }
  Form* form() const { return form_; }
  // Highlights top entry `entry`; with `dropDown` its drop-down opens. A top entry without
  // entries is picked at once when `dropDown` asks for it.
  Result Open(Form& form, std::size_t entry, bool dropDown);
  void Close();

  Result HandleKey(const KeyEvent& key);
  Result HandleMouse(const MouseEvent& mouse);
  void Draw(Screen& screen, const ColorScheme& scheme) const;

 private:
  // Level 0 is the bar; level k >= 1 the drop-down of the entry highlighted at level k - 1.
  const std::vector<std::unique_ptr<MenuItem>>& Entries(std::size_t level) const;
  MenuItem& Selected(std::size_t level) const;
  std::size_t Levels() const { return sel_.size(); }
  Rect DropRect(std::size_t level) const;
  int RowOf(std::size_t level, std::size_t index) const;
  std::optional<std::size_t> IndexAtRow(std::size_t level, int row) const;
  std::optional<std::size_t> Step(std::size_t level, std::size_t from, int delta) const;
  std::optional<std::size_t> FirstEntry(std::size_t level) const;
  bool Descend();  // opens the drop-down or submenu of the deepest highlighted entry
  Result Choose(std::size_t level, std::size_t index);
  Result Pick(MenuItem& item);
  Result MoveAlongBar(int delta);
  Result Letter(char letter, bool alt);
  void DrawDrop(Screen& screen, const ColorScheme& scheme, std::size_t level) const;

  Form* form_ = nullptr;
  std::vector<std::size_t> sel_;
  // Drop-downs are showing: moving along the bar opens the next one (across entries that
  // have none).
  bool dropped_ = false;
};

}  // namespace korva::tk
