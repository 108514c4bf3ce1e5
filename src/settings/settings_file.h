// The settings file KORVA.INI and the display-colour file videoset.ini, both in the current
// directory (the program's home after start-up) under any letter case.
//
// KORVA.INI holds eleven lines ended by CR LF: the version " 96.9 ", the three texts
// (reserved text, the company name in all its 60 characters, the tax description) each as a
// whole line, then lines of numbers in decimal text, each number followed by a space. The
// texts are read back as whole lines, so a comma in them needs no quoting; a line break in a
// text is written as a space, since it would shift every line after it.
#pragma once

#include <string>

#include "app/workspace.h"
#include "settings/app_settings.h"

namespace korva {

inline constexpr float kSettingsVersion = 96.9f;
inline constexpr const char* kSettingsFileName = "KORVA.INI";
inline constexpr const char* kVideoFileName = "videoset.ini";

// Defaults, then KORVA.INI when it exists (an out-of-date file is replaced by the defaults),
// the ranges, the keyboard rate, and the colour scheme from videoset.ini. A short or damaged
// file is no error: every value not read keeps its default. A real read error offers Retry;
// Cancel leaves the defaults and goes on with videoset.ini.
void LoadSettings(Workspace& ws);

// Writes KORVA.INI (replacing it atomically); a write error offers Retry, and Cancel leaves
// the old file as it was.
void SaveSettings(Workspace& ws);

// The text of KORVA.INI for `settings`.
std::string SettingsFileText(const AppSettings& settings);

// Records the keyboard repeat asked for: rate 12 after delay 2, then rate 8 without delay when
// the accelerator is on. A terminal has no such service; the codes are all that is kept.
void ApplyKeyboardRate(AppSettings& settings);

}  // namespace korva
