/*
 * Searches with wrap-around by a supplied test: with 5 items and current 3 it tries 4, 5, 1, 2, 3.
 */
#include "itemgrid/grid_search.h"

namespace korva {

std::optional<int> SearchFromNext(int current, int count, const std::function<bool(int)>& matches) {
  const int start = current + 1 > count ? 1 : current + 1;
  for (int k = start; k <= count; ++k)
    if (matches(k)) return k;
  if (start == 1) return std::nullopt;
  for (int k = 1; k <= current; ++k)
    if (matches(k)) return k;
  return std::nullopt;
}

}  // namespace korva
