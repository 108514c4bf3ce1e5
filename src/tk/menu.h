// Menus: a bar of top entries, each with an optional drop-down of entries, which may carry
// submenus of their own. A form owns its bar; the application opens and tracks menus.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tk/caption.h"
#include "tk/control.h"

namespace korva::tk {

class MenuItem {
 public:
  explicit MenuItem(std::string caption = {}, EventHandler onClick = {})
      : caption(std::move(caption)), onClick(std::move(onClick)) {}
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  // "&" marks the access letter; "-" makes a separator line. Changes show at the next draw.
  std::string caption;
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  // Runs after the menu has closed and the screen has been drawn again.
  EventHandler onClick;

  // Adds an entry to this entry's submenu (for a top entry: its drop-down).
  MenuItem& Add(std::string childCaption, EventHandler childClick = {});
  MenuItem& AddSeparator() { return Add("-"); }
  const std::vector<std::unique_ptr<MenuItem>>& children() const { return children_; }
  MenuItem& child(std::size_t i) { return *children_.at(i); }

  bool IsSeparator() const { return caption == "-"; }
  bool HasChildren() const { return !children_.empty(); }
  // An entry the user can pick or open: visible, enabled, not a separator.
  bool Pickable() const { return visible && enabled && !IsSeparator(); }
  // The capital of the "&" letter, 0 when none.
  char AccessKey() const;
  // The caption as shown: "&" markers removed, "&&" as "&".
  std::string Text() const;

 private:
  std::vector<std::unique_ptr<MenuItem>> children_;
};

// Adds an entry per caption to `parent`'s submenu and keeps them, in order, in the control
// array `entries`; a click on entry i calls `onClick(i)`.
void AddEntries(MenuItem& parent, std::vector<MenuItem*>& entries,
                std::initializer_list<const char*> captions,
                const std::function<void(int)>& onClick);

class MenuBar {
 public:
  MenuItem& Add(std::string caption, EventHandler onClick = {});
  const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
  MenuItem& item(std::size_t i) { return *items_.at(i); }
  // True when at least one top entry is visible: only then does the bar take a row.
  bool Shown() const;

  // Where each visible top entry sits on the bar row: column and width relative to the bar's
  // start. Every entry shows as " caption " (one space either side).
  struct Slot {
    std::size_t item;
    int col;
    int width;
  };
  std::vector<Slot> Layout() const;

 private:
  std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace korva::tk
