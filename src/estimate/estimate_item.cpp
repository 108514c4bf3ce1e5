/*
 * Converts an estimate item to and from its 64-byte record and tells line kinds apart by how the
 * description starts. Encode and Decode rely on the same byte offsets, so a change to one needs
 * the same change in the other, or saved items read back wrong.
 */
#include "estimate/estimate_item.h"

#include <algorithm>
#include <cmath>

#include "records/record_bytes.h"

namespace korva {

using namespace record_bytes;

EstimateItem::Record EstimateItem::Encode() const {
  Record r{};
  PutText(&r[0], description);
  std::copy(filler.begin(), filler.end(), &r[30]);
  PutSingle(&r[39], quantity);
  PutText(&r[43], units);
  PutSingle(&r[48], unitCost);
  PutSingle(&r[52], totalHours);
  PutSingle(&r[56], hourlyRate);
  PutSingle(&r[60], actualCost);
  return r;
}

EstimateItem EstimateItem::Decode(const Record& r) {
  EstimateItem item;
  GetText(&r[0], item.description);
  std::copy_n(&r[30], item.filler.size(), item.filler.begin());
  item.quantity = GetSingle(&r[39]);
  GetText(&r[43], item.units);
  item.unitCost = GetSingle(&r[48]);
  item.totalHours = GetSingle(&r[52]);
  item.hourlyRate = GetSingle(&r[56]);
  item.actualCost = GetSingle(&r[60]);
  return item;
}

bool EstimateItem::IsFinite() const {
  return std::isfinite(quantity) && std::isfinite(unitCost) && std::isfinite(totalHours) &&
         std::isfinite(hourlyRate) && std::isfinite(actualCost);
}

LineKind KindOf(const EstimateItem& item) {
  // Without the unsigned cast a character above 127 could compare as negative and turn a costed
  // item into a heading.
  const auto first = static_cast<unsigned char>(item.description[0]);
  if (first > ' ') return LineKind::CostedItem;
  // One leading space is a heading and two are a blank line; a first byte below the space is also
  // a heading.
  return item.description[0] == ' ' && item.description[1] == ' ' ? LineKind::BlankLine
                                                                  : LineKind::SectionHeading;
}

}  // namespace korva
