// One item of a materials database: the 64-byte record held in memory and stored in the file.
#pragma once

#include <array>
#include <cstdint>

#include "core/fixed_text.h"

namespace korva {

struct MaterialItem {
  static constexpr std::size_t kRecordSize = 64;
  using Record = std::array<std::uint8_t, kRecordSize>;

  FixedText<12> itemCode;                // bytes 0-11
  FixedText<30> description;             // 12-41
  std::array<std::uint8_t, 5> filler{};  // 42-46, carried unchanged
  FixedText<5> units;                    // 47-51
  float unitCost = 0;                    // 52-55
  float hoursPerUnit = 0;                // 56-59
  float hourlyRate = 0;                  // 60-63

  Record Encode() const;
  static MaterialItem Decode(const Record& record);
  bool IsFinite() const;
  bool operator==(const MaterialItem&) const = default;
};

}  // namespace korva
