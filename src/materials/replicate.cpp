#include "materials/replicate.h"

#include <algorithm>

namespace korva {

namespace {

void CopyFields(const MaterialItem& from, MaterialItem& to, const MaterialFieldChoice& fields) {
  if (fields.description) to.description = from.description;
  if (fields.itemCode) to.itemCode = from.itemCode;
  if (fields.units) to.units = from.units;
  if (fields.unitCost) to.unitCost = from.unitCost;
  if (fields.hoursPerUnit) to.hoursPerUnit = from.hoursPerUnit;
  if (fields.hourlyRate) to.hourlyRate = from.hourlyRate;
}

}  // namespace

void ReplicateDbaseItem(DbaseDoc& doc, int n, const MaterialFieldChoice& fields) {
  const int source = doc.currentDbaseItem;
  const int last = std::min(source + n, static_cast<int>(doc.details.dbaseItemCount));
  const MaterialItem& from = doc.items[static_cast<std::size_t>(source)];
  for (int i = source; i <= last; ++i)
    CopyFields(from, doc.items[static_cast<std::size_t>(i)], fields);
  doc.dbaseState = DocState::kModified;
}

}  // namespace korva
