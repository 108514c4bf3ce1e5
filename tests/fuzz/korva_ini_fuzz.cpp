// Any text as KORVA.INI: what it gives is saved and read again.
#include "fuzz_support.h"
#include "settings/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korva;
  using fuzz::Require;
  const auto read = ParseSettingsText(fuzz::Bytes(data, size));
  if (!read) return 0;  // not of the current version: the defaults are written instead

  // Every setting a file gives, its texts included, comes back from the file saved with it;
  // the saved file has every line.
  const std::string saved = SettingsFileText(read->settings);
  const auto again = ParseSettingsText(saved);
  Require(again.has_value(), "a saved KORVA.INI is of the current version");
  Require(again->settings == read->settings, "every setting read survives a save");
  Require(again->wallpaperRead, "a saved KORVA.INI has the line of the wallpaper");
  Require(SettingsFileText(again->settings) == saved, "save, read, save gives the same text");
  return 0;
}
