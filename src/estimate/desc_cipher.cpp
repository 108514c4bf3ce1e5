/*
 * Masks the descriptions with one key stream seeded from the password and run on from item to
 * item, so each byte's mask depends on its place in the whole list.
 */
#include "estimate/desc_cipher.h"

#include <cmath>

namespace korva {

double CipherStream::Next() {
  state_ = 1664525u * state_ + 1013904223u;
  return static_cast<double>(state_ >> 8) / 16777216.0;
}

void CryptDescriptions(std::span<EstimateItem> items, std::string_view lowerPassword) {
  std::uint32_t sum = 0;  // modulo 2^32, as the seed is taken
  for (const char c : lowerPassword) sum += static_cast<unsigned char>(c);
  CipherStream stream(static_cast<std::int32_t>(0u - sum));
  for (auto& item : items) {
    for (std::size_t i = 0; i < item.description.size(); ++i) {
      // k runs from 128 to 255: r = 0.5 gives 192.
      const auto k = static_cast<unsigned>(std::floor(stream.Next() * 128)) + 128;
      item.description[i] = static_cast<char>(static_cast<unsigned char>(item.description[i]) ^ k);
    }
  }
}

}  // namespace korva
