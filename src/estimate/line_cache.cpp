/*
 * Hands out item line texts, answering repeated requests for unchanged items from a row cache.
 */
#include "estimate/line_cache.h"

namespace korva {

const std::string& LineCache::Line(const LineContext& context, int i) {
  const auto index = static_cast<std::size_t>(i);
  if (i < 1 || index >= context.table.size() ||
      KindOf(context.table[index]) == LineKind::BlankLine) {
    // The next blank or out-of-range line overwrites this text.
    blank_ = FormatItemLine(context, i);
    return blank_;
  }
  const Key key{context.table[index], context.viewMode, context.profitFactor,
                context.separatorChar};
  return rows_.Row(index, key, [&] { return FormatItemLine(context, i); });
}

}  // namespace korva
