// One line of an estimate: the 64-byte record held in memory and stored in the file.
#pragma once

#include <array>
#include <cstdint>

#include "core/fixed_text.h"

namespace korva {

enum class LineKind { BlankLine, SectionHeading, CostedItem };

struct EstimateItem {
  static constexpr std::size_t kRecordSize = 64;
  using Record = std::array<std::uint8_t, kRecordSize>;

  FixedText<30> description;            // bytes 0-29
  std::array<std::uint8_t, 9> filler{};  // bytes 30-38, carried unchanged
  float quantity = 0;                   // 39-42
  FixedText<5> units;                   // 43-47
  float unitCost = 0;                   // 48-51
  float totalHours = 0;                 // 52-55
  float hourlyRate = 0;                 // 56-59
  float actualCost = 0;                 // 60-63

  Record Encode() const;                // little-endian singles
  static EstimateItem Decode(const Record& record);
  // All numbers are finite.
  bool IsFinite() const;
  bool operator==(const EstimateItem&) const = default;
};

// A first character at or below the space makes a heading; two spaces a blank line.
LineKind KindOf(const EstimateItem& item);
inline bool IsHeading(const EstimateItem& item) { return KindOf(item) != LineKind::CostedItem; }

}  // namespace korva
