/*
 * Packs an item into its fixed record and unpacks it again. Encode and Decode must use the same
 * offsets, and changing them makes existing files unreadable.
 */
#include "materials/material_item.h"

#include <algorithm>
#include <cmath>

#include "records/record_bytes.h"

namespace korva {

using namespace record_bytes;

MaterialItem::Record MaterialItem::Encode() const {
  Record r{};
  PutText(&r[0], itemCode);
  // Each offset is the one before plus that field's width: 12 + 30 gives 42 for the filler, 42 + 5
  // gives 47 for the units.
  PutText(&r[12], description);
  std::copy(filler.begin(), filler.end(), &r[42]);
  PutText(&r[47], units);
  PutSingle(&r[52], unitCost);
  PutSingle(&r[56], hoursPerUnit);
  PutSingle(&r[60], hourlyRate);
  return r;
}

MaterialItem MaterialItem::Decode(const Record& r) {
  MaterialItem item;
  GetText(&r[0], item.itemCode);
  GetText(&r[12], item.description);
  std::copy_n(&r[42], item.filler.size(), item.filler.begin());
  GetText(&r[47], item.units);
  item.unitCost = GetSingle(&r[52]);
  item.hoursPerUnit = GetSingle(&r[56]);
  item.hourlyRate = GetSingle(&r[60]);
  return item;
}

bool MaterialItem::IsFinite() const {
  return std::isfinite(unitCost) && std::isfinite(hoursPerUnit) && std::isfinite(hourlyRate);
}

}  // namespace korva
