// Records built field by field, for the tests of the document files and the fuzz seeds.
#pragma once

#include <string_view>

#include "estimate/estimate_item.h"
#include "materials/material_item.h"

namespace korva::testing {

// `hours` is the total for the whole line, not per unit: for a quantity of 4 at 0.5 hours each,
// pass 2.
inline EstimateItem EstimateLine(std::string_view description, float quantity,
                                 std::string_view units, float unitCost, float hours, float rate,
                                 float actual) {
  EstimateItem item;
  item.description = description;
  item.quantity = quantity;
  item.units = units;
  item.unitCost = unitCost;
  item.totalHours = hours;
  item.hourlyRate = rate;
  item.actualCost = actual;
  return item;
}

// Here `hours` is per unit, unlike in EstimateLine; costing multiplies it by the line's quantity
// to get the total hours.
inline MaterialItem MaterialLine(std::string_view code, std::string_view description,
                                 std::string_view units, float cost, float hours, float rate) {
  MaterialItem item;
  item.itemCode = code;
  item.description = description;
  item.units = units;
  item.unitCost = cost;
  item.hoursPerUnit = hours;
  item.hourlyRate = rate;
  return item;
}

}  // namespace korva::testing
