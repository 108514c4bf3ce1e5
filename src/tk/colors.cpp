#include "tk/colors.h"

namespace korva::tk {

// The classic look: a light grey desktop pattern on blue, light grey windows with black text,
// a light grey menu bar, white frames on the active window.
ColorScheme::ColorScheme() {
  entries_ = {
      7,    // 0 desktop text: the fill pattern, light grey
      1,    // 1 desktop back: blue
      0,    // 2 menu text: black
      7,    // 3 menu back: light grey (bar and drop-downs)
      0,    // 4 selected menu entry back: black
      7,    // 5 window back: light grey client areas, labels, frames
      0,    // 6 window text: black
      176,  // 7 desktop fill character: light shade
      15,   // 8 active frame: bright white lines; its caption black on white
      8,    // 9 inactive frame and caption: dark grey
      0,    // 10 button text: black
      7,    // 11 button back: light grey
      15,   // 12 highlight text: bright white (focused button, list bar, selection)
      1,    // 13 highlight back: blue
      0,    // 14 field text: black (text, list, combo and picture boxes)
      15,   // 15 field back: bright white
      15,   // 16 access letters of menus and buttons: bright white
      15,   // 17 selected menu entry text: bright white
  };
}

}  // namespace korva::tk
