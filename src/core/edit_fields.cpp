/*
 * Turns numbers into field text, packs a record's texts into one comparable string and trims an
 * over-long text ahead of a keystroke.
 */
#include "core/edit_fields.h"

#include <algorithm>

#include "core/numtext.h"

namespace korva {

namespace {
// No key types it, so it cannot come from a field.
constexpr char kFieldSeparator = '\x1F';
}  // namespace

std::string FieldText(float value) {
  return TrimLeft(DecimalText(value));
}

std::string FieldText(std::int16_t value) {
  return TrimLeft(DecimalText(static_cast<int>(value)));
}

std::string JoinFieldTexts(std::span<const std::string> texts) {
  std::string joined;
  for (const std::string& text : texts) {
    joined += text;
    // Added after the last text too, so one empty text still differs from no texts at all.
    joined += kFieldSeparator;
  }
  return joined;
}

bool MakeRoomToType(std::string& text, std::size_t& caret, std::size_t maxLength) {
  if (caret >= maxLength) return false;
  if (text.size() >= maxLength) {
    text.resize(maxLength);
    // maxLength is at least 1 here, since a caret at 0 would otherwise have been refused, so the
    // subtraction cannot wrap.
    caret = std::min(caret, maxLength - 1);
  }
  return true;
}

}  // namespace korva
