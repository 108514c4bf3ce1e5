// The user's choices, kept in KORVA.INI.
#pragma once

#include <cstdint>
#include <string>

#include "core/fixed_text.h"

namespace korva {

struct AppSettings {
  std::string reservedText;
  FixedText<60> companyName;
  std::string taxDescription;  // at most 20 characters
  std::int16_t linesPerPage = 0;
  std::int16_t letterQuality = 0;
  std::int16_t condensed = 0;
  std::int16_t pica10 = 0;
  std::int16_t elite12 = 0;
  std::int16_t separatorChar = 45;
  std::int16_t printDate = 1;
  std::int16_t printCompanyName = 0;
  std::int16_t minWordMatches = 3;
  std::int16_t wallpaperChar = 176;
  std::int16_t screenLines = 25;
  std::int16_t windowsResized = 1;
  std::int16_t keyboardAccelerator = 1;
  // The last rate asked of the keyboard (no terminal can be told): 0 none yet.
  std::int16_t keyboardRateCode = 0;
  std::int16_t keyboardDelayCode = 0;

  bool operator==(const AppSettings&) const = default;
};

}  // namespace korva
