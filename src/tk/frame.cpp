/*
 * Draws a box with an optional caption over its top line, in the disabled text colour when not
 * enabled.
 */
#include "tk/frame.h"

#include "tk/caption.h"
#include "tk/colors.h"

namespace korva::tk {

Frame::Frame(std::string name, int index) : Control(std::move(name), index) {
  tabStop = false;
  width = 20;
  height = 5;
}

void Frame::Draw(Painter& painter) const {
  const ColorScheme& scheme = painter.scheme();
  const std::uint8_t attr = enabled ? scheme.Attr(kWindowText, kWindowBack)
                                    : MakeAttr(kDisabledText, scheme.Get(kWindowBack));
  painter.Box(0, 0, height, width, attr, doubleLine);
  // A width of 20 leaves 16 columns for the caption; below 5 none would be left.
  if (caption.empty() || width < 5) return;
  // The caption stays inside the corners.
  painter.Sub(0, 2, 1, width - 4).Put(0, 0, " " + CaptionText(caption) + " ", attr);
}

}  // namespace korva::tk
