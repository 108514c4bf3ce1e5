// A materials item and the database details as the item dialog's fields show them, and how
// the texts typed there are stored back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "materials/dbase_doc.h"
#include "materials/material_item.h"

namespace korva {

// --- a materials item ---

enum MaterialItemField : int {
  kMaterialCode,
  kMaterialDescription,
  kMaterialUnits,
  kMaterialUnitCost,
  kMaterialHoursPerUnit,
  kMaterialHourlyRate,
  kMaterialItemFieldCount
};
using MaterialItemTexts = std::array<std::string, kMaterialItemFieldCount>;
inline constexpr std::array<std::size_t, kMaterialItemFieldCount> kMaterialItemMaxLengths = {
    12, 30, 5, 9, 9, 9};

// Texts without trailing spaces, numbers as FieldText.
MaterialItemTexts MaterialItemFieldTexts(const MaterialItem& item);
// What the fields held when shown, to tell a change.
std::string MaterialItemSnapshot(const MaterialItemTexts& texts);
// Stores the fields into `item`; the amount texts are rewritten as they were taken. Sets
// dbaseState to kModified when the fields differ from `snapshot`.
void StoreMaterialItem(MaterialItemTexts& texts, MaterialItem& item, std::string_view snapshot,
                       DocState& dbaseState);

// --- the database details ---

enum DbaseDetailField : int {
  kDbaseDescription,
  kDbaseRemarks,
  kDbaseCreatedBy,
  kDbaseLastUpdated,
  kDbaseUpdatedByUser,
  kDbaseDetailFieldCount
};
using DbaseDetailTexts = std::array<std::string, kDbaseDetailFieldCount>;
inline constexpr std::array<std::size_t, kDbaseDetailFieldCount> kDbaseDetailMaxLengths = {
    30, 60, 60, 60, 60};

// The texts as stored, trailing spaces included.
DbaseDetailTexts DbaseDetailFieldTexts(const DbaseDetails& details);
// Stores the fields into `details` and sets dbaseState to kModified.
void StoreDbaseDetails(const DbaseDetailTexts& texts, DbaseDetails& details, DocState& dbaseState);

}  // namespace korva
