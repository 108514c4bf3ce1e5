/*
 * Builds the tree of menu entries and works out where the visible top entries sit on the bar.
 * Entries are held by pointer, so a reference returned by an Add stays good when later siblings
 * are added.
 */
#include "tk/menu.h"

namespace korva::tk {

char MenuItem::AccessKey() const {
  return CaptionAccessKey(caption);
}

std::string MenuItem::Text() const {
  return CaptionText(caption);
}

MenuItem& MenuItem::Add(std::string childCaption, EventHandler childClick) {
  children_.push_back(std::make_unique<MenuItem>(std::move(childCaption), std::move(childClick)));
  return *children_.back();
}

MenuItem& MenuBar::Add(std::string caption, EventHandler onClick) {
  items_.push_back(std::make_unique<MenuItem>(std::move(caption), std::move(onClick)));
  return *items_.back();
}

bool MenuBar::Shown() const {
  for (const auto& item : items_)
    if (item->visible) return true;
  return false;
}

std::vector<MenuBar::Slot> MenuBar::Layout() const {
  std::vector<Slot> slots;
  int col = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i]->visible) continue;
    const int width = static_cast<int>(items_[i]->Text().size()) + 2;
    // Keeps the index into the full list, so a hidden entry leaves a gap: with entry 1 hidden, the
    // slots carry 0 and 2.
    slots.push_back(Slot{i, col, width});
    col += width;
  }
  return slots;
}

void AddEntries(MenuItem& parent, std::vector<MenuItem*>& entries,
                std::initializer_list<const char*> captions,
                const std::function<void(int)>& onClick) {
  for (const char* caption : captions) {
    // Numbering follows `entries`, not this call, so a second call on the same array carries on.
    const int index = static_cast<int>(entries.size());
    entries.push_back(&parent.Add(caption, [onClick, index] { onClick(index); }));
  }
}

}  // namespace korva::tk
