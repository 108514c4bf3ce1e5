// Password verifiers for protected estimates: a salted Argon2id hash of the lower-cased
// password, stored as the text
//   a2id$<memory KiB>$<passes>$<lanes>$<salt>$<tag>
// with salt and tag 16 bytes each in base64 without padding (22 characters), 60 characters in
// all at the usual cost: printable, no spaces, well inside the 64-byte record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korva {

struct PwhashCost {
  std::uint32_t memoryKiB = 64 * 1024;
  std::uint32_t passes = 3;
};

// A fresh verifier (new random salt) of `password`, lower-cased first (ASCII letters only).
// Empty when the hash could not be made (not enough memory).
std::string MakeVerifier(std::string_view password, PwhashCost cost = {});

// Whether `password`, lower-cased, is the one the verifier was made from. An empty password
// or a verifier that is not well formed never matches.
bool VerifyPassword(std::string_view password, std::string_view verifier);

// The verifier parses: six fields, digits only, memory 8 MiB to 256 MiB, 1 to 10 passes,
// one lane, salt and tag of 16 bytes. Bounding the cost keeps a crafted file from asking for
// unbounded memory or time.
bool IsWellFormedVerifier(std::string_view verifier);

}  // namespace korva
