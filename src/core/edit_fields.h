// Small rules shared by the record edit dialogs: how a number shows in a field, how the texts
// of a record are remembered to tell a change, and how long a typed text may grow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace korva {

// A number as an edit field shows it: its decimal text without the leading space (".5").
std::string FieldText(float value);
std::string FieldText(std::int16_t value);

// The texts joined so that texts moved from one field to another still compare unequal.
std::string JoinFieldTexts(std::span<const std::string> texts);

// Before a character is typed into `text` with the caret at `caret`: false when it is to be
// discarded (the caret at or beyond `maxLength`). Otherwise a text already at or beyond the
// maximum is cut to it and the caret kept before its last place, so a typed character
// pushes the last one out at the next key.
bool MakeRoomToType(std::string& text, std::size_t& caret, std::size_t maxLength);

}  // namespace korva
