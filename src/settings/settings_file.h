// The settings file KORVA.INI and the display-colour file videoset.ini, both in the directory
// `dir` (the program's home, current after start-up; "" is the current directory) under any
// letter case.
//
// KORVA.INI holds eleven lines ended by CR LF: the version " 96.9 ", the three texts
// (reserved text, the company name in all its 60 characters, the tax description) each as a
// whole line, then lines of numbers in decimal text, each number followed by a space. The
// texts are read back as whole lines, so a comma in them needs no quoting; a line break in a
// text is written as a space, since it would shift every line after it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialogs.h"
#include "core/screen_control.h"
#include "platform/files.h"
#include "settings/app_settings.h"

namespace korva {

inline constexpr float kSettingsVersion = 96.9f;
inline constexpr const char* kSettingsFileName = "KORVA.INI";
inline constexpr const char* kVideoFileName = "videoset.ini";

// Defaults, then KORVA.INI when it exists (an out-of-date file is replaced by the defaults),
// the ranges, the keyboard rate, and the colour scheme from videoset.ini. A short or damaged
// file is no error: every value not read keeps its default. A real read error offers Retry;
// Cancel leaves the defaults and goes on with videoset.ini. The colours go to `screen`.
void LoadSettings(Dialogs& ui, FileLayer& files, ScreenControl& screen, const std::string& dir,
                  AppSettings& settings);

// The settings LoadSettings keeps for a KORVA.INI of this text (nullopt: no file): the
// defaults for a file of another version, the ranges and the keyboard rate applied. Neither
// the screen nor the file is touched.
AppSettings LoadedSettings(const std::optional<std::string>& text);

// Writes KORVA.INI (replacing it atomically); a write error offers Retry, and Cancel leaves
// the old file as it was.
void SaveSettings(Dialogs& ui, FileLayer& files, const std::string& dir,
                  const AppSettings& settings);

// What the text of a KORVA.INI gives over the defaults, before the ranges of LoadSettings;
// nullopt when it is not of the current version. `wallpaperRead` tells whether the line of
// the wallpaper character was there.
struct SettingsFileData {
  AppSettings settings;
  bool wallpaperRead = false;
};
std::optional<SettingsFileData> ParseSettingsText(std::string_view text);

// Colour-scheme entries 0.. of a videoset.ini, after one number that is skipped, up to 18;
// the reading ends at the first field that is no 16-bit number.
std::vector<std::int16_t> ParseVideoSettings(std::string_view text);

// The text of KORVA.INI for `settings`.
std::string SettingsFileText(const AppSettings& settings);

// Records the keyboard repeat asked for: rate 12 after delay 2, then rate 8 without delay when
// the accelerator is on. A terminal has no such service; the codes are all that is kept.
void ApplyKeyboardRate(AppSettings& settings);

}  // namespace korva
