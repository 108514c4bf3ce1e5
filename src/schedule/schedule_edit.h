// The edit of a section in the schedule's table view: the users' days and the days from the
// previous section's end, asked in two input boxes. Answers out of range are ignored without
// a message.
#pragma once

#include "core/dialogs.h"
#include "estimate/estimate_item.h"

namespace korva {

inline constexpr int kMaxUsersDays = 364;
inline constexpr int kMaxDaysFromPrevious = 60;

// Asks for both figures of `heading`. False, with the heading unchanged, when the first box is
// cancelled (or answered with nothing); true otherwise, whatever was kept.
bool EditSectionDays(Dialogs& ui, EstimateItem& heading);

}  // namespace korva
