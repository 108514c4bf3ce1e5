// The two steps of the item windows' Copy and Move: whether a step explains itself, and the
// captions of the top-level Copy and Move commands, which show a pending first step.
#pragma once

#include <string>
#include <string_view>

namespace korva {

// The menu marks round a pending Copy or Move: codes 17 and 16 of the code page.
inline constexpr char kLeftMark = '\x11';
inline constexpr char kRightMark = '\x10';

// Whether a Copy or Move step first tells how it goes on: the button and the Utilities entry
// do when nothing is marked yet; the top-level command and the hot key never do.
enum class StepHint { kShow, kNone };

// `caption` framed by the marks while `marked`.
inline std::string MarkedCaption(std::string_view caption, bool marked) {
  std::string text(caption);
  return marked ? kLeftMark + text + kRightMark : text;
}

}  // namespace korva
