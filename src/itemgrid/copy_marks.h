// The captions of the item windows' top-level Copy and Move commands, which show a pending
// first step.
#pragma once

#include <string>
#include <string_view>

namespace korva {

// The menu marks round a pending Copy or Move: codes 17 and 16 of the code page.
inline constexpr char kLeftMark = '\x11';
inline constexpr char kRightMark = '\x10';

// `caption` framed by the marks while `marked`.
inline std::string MarkedCaption(std::string_view caption, bool marked) {
  std::string text(caption);
  return marked ? kLeftMark + text + kRightMark : text;
}

}  // namespace korva
