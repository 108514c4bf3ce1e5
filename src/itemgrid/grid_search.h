// The order in which the item windows search their items: from the one after the current
// item to the last, then round from the first to the current one, which comes last.
#pragma once

#include <functional>
#include <optional>

namespace korva {

// The first item that `matches`: current + 1 .. count (from 1 when the current item is the
// last), then, when that did not start at 1, 1 .. current.
std::optional<int> SearchFromNext(int current, int count, const std::function<bool(int)>& matches);

}  // namespace korva
