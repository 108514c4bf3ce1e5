/*
 * Carries out Replicate through the shared table command, giving it one callback that copies the
 * chosen fields and one that answers no for every item.
 */
#include "materials/replicate.h"

#include "records/table_commands.h"

namespace korva {

void ReplicateDbaseItem(DbaseDoc& doc, int n, const MaterialFieldChoice& fields) {
  const auto copyFields = [&](const MaterialItem& from, MaterialItem& to) {
    // Flags and member pointers pair up by position, so both lists must keep the same order.
    CopyChosenFields(from, to,
                     {fields.description, fields.itemCode, fields.units, fields.unitCost,
                      fields.hoursPerUnit, fields.hourlyRate},
                     &MaterialItem::description, &MaterialItem::itemCode, &MaterialItem::units,
                     &MaterialItem::unitCost, &MaterialItem::hoursPerUnit,
                     &MaterialItem::hourlyRate);
  };
  ReplicateCurrentItem(ItemTableOf(doc), n, copyFields, [](const MaterialItem&) { return false; });
}

}  // namespace korva
