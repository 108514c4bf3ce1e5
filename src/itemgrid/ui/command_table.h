// A window's commands as a table indexed by the number of their menu entry or button, in
// place of a switch: entry i runs command i.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "tk/menu.h"

namespace korva {

// A command of the window `Window`; Result tells the caller what follows it.
template <class Window, class Result = void>
using Command = Result (Window::*)();

// Command `index` of `commands`; for a gap (nullptr) or an index past the table, nothing, and
// a Result of false or none.
template <class Window, class Result, std::size_t N>
Result RunEntry(Window& window, Result (Window::*const (&commands)[N])(), int index) {
  const std::span<Result (Window::*const)(), N> table(commands);
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return Result();
  if (const Command<Window, Result> command = table[static_cast<std::size_t>(index)])
    return (window.*command)();
  return Result();
}

// As tk::AddEntries, from a table of captions: the entries follow those already in `entries`
// and a click on entry i calls `onClick(i)`.
inline void AddMenuEntries(tk::MenuItem& parent, std::vector<tk::MenuItem*>& entries,
                           std::span<const char* const> captions,
                           const std::function<void(int)>& onClick) {
  for (const char* caption : captions) {
    const int index = static_cast<int>(entries.size());
    entries.push_back(&parent.Add(caption, [onClick, index] { onClick(index); }));
  }
}

}  // namespace korva
