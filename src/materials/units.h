// Comparing the units of an estimate line and of a price book's item.
#pragma once

#include <string_view>

namespace korva {

// Units differ when both are not blank and differ after trimming and ignoring case; the code
// page's superscript two (0xFD) is the digit, so "m2" and "m\xFD" are the same.
bool UnitsDiffer(std::string_view a, std::string_view b);

}  // namespace korva
