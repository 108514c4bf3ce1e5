// Any text as a password verifier, the record 13 of a protected estimate.
#include <string>
#include <vector>

#include "estimate/estimate_formats.h"
#include "estimate/password.h"
#include "fuzz_support.h"
#include "records/record_file.h"

namespace {

std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const auto dollar = text.find('$', start);
    fields.push_back(text.substr(start, dollar == text.npos ? text.npos : dollar - start));
    if (dollar == text.npos) return fields;
    start = dollar + 1;
  }
}

std::uint64_t Number(std::string_view digits) {
  std::uint64_t value = 0;
  for (const char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korva;
  using fuzz::Require;
  const std::string_view text = fuzz::Bytes(data, size);
  if (!IsWellFormedVerifier(text)) {
    // Cheap: a malformed verifier is refused before any hashing.
    Require(!VerifyPassword("pw", text), "a verifier that is not well formed never matches");
    return 0;
  }

  // A file cannot ask for more memory or time than the bounds allow.
  const auto fields = Fields(text);
  Require(fields.size() == 6, "a verifier has six fields");
  for (std::size_t i = 1; i <= 3; ++i)
    Require(!fields[i].empty() && fields[i].size() <= 6 &&
                fields[i].find_first_not_of("0123456789") == std::string_view::npos,
            "the costs are short runs of digits");
  const auto memoryKiB = Number(fields[1]);
  const auto passes = Number(fields[2]);
  Require(memoryKiB >= 8 * 1024 && memoryKiB <= 256 * 1024, "memory between 8 MiB and 256 MiB");
  Require(passes >= 1 && passes <= 10, "between 1 and 10 passes");
  Require(Number(fields[3]) == 1, "one lane");
  for (const char c : text) Require(c > ' ' && c < 127, "a verifier is printable, without spaces");

  // The file keeps what fits its record exactly, so what was checked is what is read.
  if (text.size() <= kFileRecordSize) {
    const auto read = ParseEstimateFile(SerializeEstimate(JobDetails{}, {}, text), 1000);
    Require(read && read->verifier == text, "a verifier is read from the file as it was saved");
  }
  return 0;
}
