/*
 * Makes and checks the password record stored with an estimate, using libsodium's Argon2id hash.
 * The record is text of six fields joined by dollar signs: tag name, memory in KiB, passes, lanes,
 * salt and hash. MakeVerifier writes it, and VerifyPassword parses it and repeats the hash with
 * the salt and costs found there, so records made with other costs within the bounds stay usable.
 * Failures come back as an empty string or false.
 */
#include "estimate/password.h"

#include <sodium.h>

#include <array>
#include <optional>
#include <vector>

#include "core/numtext.h"

namespace korva {

namespace {

constexpr std::string_view kTag = "a2id";
constexpr std::size_t kBytes = 16;  // salt and tag
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;
constexpr std::uint32_t kMinMemoryKiB = 8 * 1024;
constexpr std::uint32_t kMaxMemoryKiB = 256 * 1024;
// These bounds limit how much memory and time a record read from a file can demand when a password
// is checked.
constexpr std::uint32_t kMaxPasses = 10;

using Bytes = std::array<unsigned char, kBytes>;

struct Verifier {
  std::uint32_t memoryKiB = 0;
  std::uint32_t passes = 0;
  Bytes salt{};
  Bytes tag{};
};

bool Ready() {
  // sodium_init returns 1 when the library is already set up, so calling this before every
  // operation is harmless.
  return sodium_init() >= 0;
}

std::optional<Bytes> Hash(std::string_view lowerPassword, const Bytes& salt,
                          std::uint32_t memoryKiB, std::uint32_t passes) {
  Bytes out{};
  if (crypto_pwhash(out.data(), out.size(), lowerPassword.data(), lowerPassword.size(), salt.data(),
                    passes, static_cast<std::size_t>(memoryKiB) * 1024,
                    crypto_pwhash_ALG_ARGON2ID13) != 0)
    return std::nullopt;
  return out;
}

std::string ToBase64(const Bytes& bytes) {
  // The length includes the closing zero: 16 bytes become 22 characters without padding, plus one.
  std::vector<char> text(sodium_base64_ENCODED_LEN(kBytes, kBase64));
  sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kBase64);
  return std::string(text.data());
}

// sodium's decoder takes some bytes above 127 for letters, so the alphabet is checked here.
std::optional<Bytes> FromBase64(std::string_view text) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  if (text.size() != sodium_base64_ENCODED_LEN(kBytes, kBase64) - 1 ||
      text.find_first_not_of(kAlphabet) != std::string_view::npos)
    return std::nullopt;
  Bytes bytes{};
  std::size_t length = 0;
  const char* end = nullptr;
  // The text must be used up and give exactly 16 bytes; a shorter result would leave zeros at the
  // end of the array.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length,
                        &end, kBase64) != 0 ||
      length != kBytes || end != text.data() + text.size())
    return std::nullopt;
  return bytes;
}

// Digits only, at most 6 of them (the bounds are far below a million).
std::optional<std::uint32_t> ParseDigits(std::string_view text) {
  // Six digits cannot overflow 32 bits, and the largest memory bound, 262144, just fits.
  if (text.empty() || text.size() > 6) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return value;
}

std::optional<Verifier> Parse(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const auto dollar = text.find('$', start);
    fields.push_back(
        text.substr(start, dollar == std::string_view::npos ? text.npos : dollar - start));
    // Stops at a seventh field, which is enough for the count check below to refuse the text
    // without splitting the rest.
    if (dollar == std::string_view::npos || fields.size() > 6) break;
    start = dollar + 1;
  }
  if (fields.size() != 6 || fields[0] != kTag) return std::nullopt;
  const auto memory = ParseDigits(fields[1]);
  const auto passes = ParseDigits(fields[2]);
  const auto lanes = ParseDigits(fields[3]);
  const auto salt = FromBase64(fields[4]);
  const auto tag = FromBase64(fields[5]);
  if (!memory || !passes || !lanes || !salt || !tag) return std::nullopt;
  // The lane count must be 1 because libsodium's hash takes no lane setting and works with one.
  if (*memory < kMinMemoryKiB || *memory > kMaxMemoryKiB || *passes < 1 || *passes > kMaxPasses ||
      *lanes != 1)
    return std::nullopt;
  return Verifier{*memory, *passes, *salt, *tag};
}

}  // namespace

std::string MakeVerifier(std::string_view password, PwhashCost cost) {
  if (!Ready()) return "";
  // VerifyPassword lowers the password the same way, which makes it case-insensitive for ASCII
  // letters; both places must stay alike or existing records stop matching.
  const std::string lower = ToLowerAscii(password);
  Bytes salt{};
  // A fresh salt each time means the same password gives a different record on every call.
  randombytes_buf(salt.data(), salt.size());
  const auto tag = Hash(lower, salt, cost.memoryKiB, cost.passes);
  // An empty record also stands for an estimate without a password, so the caller must treat it as
  // a failure here. The cost passed in must lie within the bounds above, or Parse will refuse the
  // record later.
  if (!tag) return "";
  return std::string(kTag) + "$" + std::to_string(cost.memoryKiB) + "$" +
         std::to_string(cost.passes) + "$1$" + ToBase64(salt) + "$" + ToBase64(*tag);
}

bool VerifyPassword(std::string_view password, std::string_view verifier) {
  if (password.empty() || !Ready()) return false;
  const auto parsed = Parse(verifier);
  if (!parsed) return false;
  const auto tag = Hash(ToLowerAscii(password), parsed->salt, parsed->memoryKiB, parsed->passes);
  // sodium_memcmp takes the same time wherever the bytes differ, unlike an ordinary comparison.
  return tag && sodium_memcmp(tag->data(), parsed->tag.data(), kBytes) == 0;
}

bool IsWellFormedVerifier(std::string_view verifier) {
  // Checks the form and bounds only; no hash is computed, so this is cheap and says nothing about
  // a password.
  return Ready() && Parse(verifier).has_value();
}

}  // namespace korva
