// QuickCost: an approximate project cost from the total area of the works and a rate per
// unit of area for each of four building types, kept in "ATYPES.INI".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/dialogs.h"
#include "platform/files.h"

namespace korva {

inline constexpr int kBuildingTypes = 4;
inline constexpr std::array<std::string_view, kBuildingTypes> kBuildingTypeNames{
    "Domestic", "Commercial", "Industrial", "Other"};
inline constexpr std::string_view kRatesFileName = "ATYPES.INI";

// The four rates, in type order (type 1 is element 0).
using BuildingTypeRate = std::array<float, kBuildingTypes>;

// "12.5,0,0,0" and a line end.
std::string RatesFileText(const BuildingTypeRate& rates);
// The first four numbers, separated by commas or line ends; missing ones are 0.
BuildingTypeRate ParseRatesFile(std::string_view text);

// The rates file of the directory `dir` in any letter case: read when it is there; written
// with 12.5,0,0,0 when it is not; all rates 0 and nothing written when the lookup fails.
BuildingTypeRate LoadBuildingRates(Dialogs& ui, FileLayer& files, const std::string& dir);
// Replaces the rates file (an existing one of any letter case keeps its name); the
// file-access box ("save AutoCost Rates") offers Retry. True when written.
bool SaveBuildingRates(Dialogs& ui, FileLayer& files, const std::string& dir,
                       const BuildingTypeRate& rates);

// The area prompt: true when the panel is to be drawn again (any answer but an empty one).
bool EditTotalArea(Dialogs& ui, float& area);
// The rate prompts, type by type; an empty answer ends them at once (rates already taken
// stay). True when all four were asked.
bool EditBuildingRates(Dialogs& ui, BuildingTypeRate& rates);

}  // namespace korva
