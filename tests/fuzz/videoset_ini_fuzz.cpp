// Any text as videoset.ini.
#include <algorithm>

#include "core/numtext.h"
#include "core/screen_control.h"
#include "fuzz_support.h"
#include "settings/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korva;
  using fuzz::Require;
  const std::string text(fuzz::Bytes(data, size));
  const auto entries = ParseVideoSettings(text);
  Require(entries.size() <= static_cast<std::size_t>(kSchemeEntries),
          "no more entries than the colour scheme has");

  // The entries, written one a line after the number that is skipped, read back the same.
  std::string written = " 0\r\n";
  for (const std::int16_t entry : entries) written += DecimalText(static_cast<int>(entry)) + "\r\n";
  Require(ParseVideoSettings(written) == entries, "the entries read are read again the same");

  // The reading ends at the first field that is no 16-bit number, or at 18 entries: what
  // follows the text can only add entries after those it gave.
  const auto longer = ParseVideoSettings(text + "\r\n" + text);
  Require(
      longer.size() >= entries.size() && std::equal(entries.begin(), entries.end(), longer.begin()),
      "what follows a line cannot change the entries before it");
  return 0;
}
