// Little-endian singles, 16-bit integers and fixed texts inside a 64-byte record, written byte by
// byte so that the layout does not depend on the machine.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/fixed_text.h"

namespace korva::record_bytes {

inline void PutSingle(std::uint8_t* at, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

inline float GetSingle(const std::uint8_t* at) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(at[i]) << (8 * i);
  return std::bit_cast<float>(bits);
}

inline void PutInt16(std::uint8_t* at, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  at[0] = static_cast<std::uint8_t>(bits & 0xFF);
  at[1] = static_cast<std::uint8_t>(bits >> 8);
}

inline std::int16_t GetInt16(const std::uint8_t* at) {
  return static_cast<std::int16_t>(at[0] | (at[1] << 8));
}

template <std::size_t N>
void PutText(std::uint8_t* at, const FixedText<N>& text) {
  std::memcpy(at, text.data(), N);
}

template <std::size_t N>
void GetText(const std::uint8_t* at, FixedText<N>& text) {
  std::memcpy(text.data(), at, N);
}

}  // namespace korva::record_bytes
