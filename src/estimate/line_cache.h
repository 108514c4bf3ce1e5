// The estimate lines' texts as last formatted (see RowCache).
#pragma once

#include <string>

#include "estimate/line_layout.h"
#include "itemgrid/row_cache.h"

namespace korva {

class LineCache {
 public:
  // FormatItemLine(context, i), formatted again only when what it depends on has changed.
  // Blank lines show the figures of the lines around them and are always formatted anew.
  const std::string& Line(const LineContext& context, int i);

 private:
  struct Key {
    EstimateItem item;
    ViewMode viewMode = ViewMode::kJobDetailsView;
    Money profitFactor;
    char separatorChar = 0;
    bool operator==(const Key&) const = default;
  };
  RowCache<Key> rows_;
  std::string blank_;
};

}  // namespace korva
