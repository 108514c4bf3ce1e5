/*
 * Turns a materials item and the database details into texts for edit fields, and stores the
 * edited texts back. For an item, a snapshot of the shown texts is compared with the fields when
 * they are stored, which decides whether the database counts as modified. The details have no such
 * comparison, so storing them marks the database each time.
 */
#include "materials/item_fields.h"

#include "core/edit_fields.h"
#include "core/numtext.h"

namespace korva {

MaterialItemTexts MaterialItemFieldTexts(const MaterialItem& item) {
  // The order must match MaterialItemField, because StoreMaterialItem picks the texts by those
  // indexes.
  return {TrimRight(item.itemCode.view()), TrimRight(item.description.view()),
          TrimRight(item.units.view()),    FieldText(item.unitCost),
          FieldText(item.hoursPerUnit),    FieldText(item.hourlyRate)};
}

std::string MaterialItemSnapshot(const MaterialItemTexts& texts) {
  return JoinFieldTexts(texts);
}

void StoreMaterialItem(MaterialItemTexts& texts, MaterialItem& item, std::string_view snapshot,
                       DocState& dbaseState) {
  // The amounts are parsed before the comparison below, since parsing rewrites their texts and the
  // rewritten ones are compared.
  const float unitCost = static_cast<float>(ParseAmount(texts[kMaterialUnitCost]));
  const float hoursPerUnit = static_cast<float>(ParseAmount(texts[kMaterialHoursPerUnit]));
  const float hourlyRate = static_cast<float>(ParseAmount(texts[kMaterialHourlyRate]));
  item.itemCode = texts[kMaterialCode];
  item.description = texts[kMaterialDescription];
  item.units = texts[kMaterialUnits];
  item.unitCost = unitCost;
  item.hoursPerUnit = hoursPerUnit;
  item.hourlyRate = hourlyRate;
  MaterialItemTexts compared;
  for (std::size_t i = 0; i < texts.size(); ++i) compared[i] = TrimLeft(texts[i]);
  // Equal texts leave the state alone, so an earlier unsaved change stays marked.
  if (MaterialItemSnapshot(compared) != snapshot) dbaseState = DocState::kModified;
}

DbaseDetailTexts DbaseDetailFieldTexts(const DbaseDetails& details) {
  return {details.description.str(), details.remarks.str(), details.createdBy.str(),
          details.lastUpdated.str(), details.updatedByUser.str()};
}

void StoreDbaseDetails(const DbaseDetailTexts& texts, DbaseDetails& details, DocState& dbaseState) {
  dbaseState = DocState::kModified;
  details.description = texts[kDbaseDescription];
  details.remarks = texts[kDbaseRemarks];
  details.createdBy = texts[kDbaseCreatedBy];
  details.lastUpdated = texts[kDbaseLastUpdated];
  details.updatedByUser = texts[kDbaseUpdatedByUser];
}

}  // namespace korva
