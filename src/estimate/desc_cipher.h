// The cipher of item descriptions in a password-protected estimate file. Applying it twice
// restores the text, so one routine encrypts and decrypts.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "estimate/estimate_item.h"

namespace korva {

// The key stream generator. Stored files depend on every detail of it: never change it.
//
//   Reseed(seed):  state := seed modulo 2^32 (the two's-complement bits of the signed seed).
//   Next():        state := (1664525 * state + 1013904223) modulo 2^32;
//                  r := floor(state / 2^8) / 2^24, so that 0 <= r < 1.
//
// Reseeding with the same value always gives the same sequence of r.
class CipherStream {
 public:
  explicit CipherStream(std::int32_t seed) { Reseed(seed); }
  void Reseed(std::int32_t seed) { state_ = static_cast<std::uint32_t>(seed); }
  double Next();

 private:
  std::uint32_t state_ = 0;
};

// XORs each of the 30 description characters of every item, in order, with
// floor(r * 128) + 128 for the next r of a stream seeded with minus the sum of the character
// codes of `lowerPassword`. Everything else in the items is left alone.
void CryptDescriptions(std::span<EstimateItem> items, std::string_view lowerPassword);

}  // namespace korva
