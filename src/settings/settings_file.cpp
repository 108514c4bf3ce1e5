/*
 * Reads and writes the program's settings as lines of text, and reads a colour scheme from a
 * second file. A load starts from the defaults, finds the file under any letter case, splits its
 * text into lines, fills the fields by their position and then corrects ranges and derives the
 * keyboard codes. ParseSettingsText and SettingsFileText are two sides of one format, so a change
 * to the order of lines or numbers must be made in both. LoadSettings deals with the user, the
 * files and the screen, while LoadedSettings applies the same parsing and corrections to a text
 * alone.
 */
#include "settings/settings_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/messages.h"
#include "core/numtext.h"

namespace korva {

namespace {

constexpr std::string_view kCrLf = "\r\n";

std::string Where(const std::string& dir) {
  return dir.empty() ? "." : dir;
}

// The name under which `name` exists in `dir` in any letter case ("" when it does not), with
// the file-access box when the directory cannot be read. False after Cancel.
bool ExistingName(Dialogs& ui, FileLayer& files, std::string_view operation, const std::string& dir,
                  std::string_view name, std::string& found) {
  return RetryFileAccess(ui, operation, name, [&] { return files.FindNoCase(dir, name, found); });
}

std::string PathIn(const std::string& dir, const std::string& name) {
  return (std::filesystem::path(dir) / name).string();
}

// Lines ended by CR LF, LF or CR; the end of the text ends the last line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    // CR LF is one line end, not two: "A\r\n\r\nB" gives "A", an empty line and "B". The empty
    // line must be kept, since settings are found by line number. A line end at the very end of
    // the text adds no further line.
    start = end + (text.compare(end, 2, kCrLf) == 0 ? 2 : 1);
  }
  return lines;
}

// The numbers of a line: fields between spaces, tabs and commas.
std::vector<std::string_view> Fields(std::string_view line) {
  // The fields are views into `line`, so its text must outlive them. A run of separators counts as
  // one: "5,,7" gives two fields, with 7 as the second.
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while ((start = line.find_first_not_of(" \t,", start)) != std::string_view::npos) {
    const std::size_t end = std::min(line.find_first_of(" \t,", start), line.size());
    fields.push_back(line.substr(start, end - start));
    start = end;
  }
  return fields;
}

std::optional<double> Number(std::string_view field) {
  double value = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The whole field must be a number, so "12x" is refused. from_chars also accepts "inf" and
  // "nan", which the last test turns away.
  if (ec != std::errc{} || end != field.data() + field.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// A field that is a number in the 16-bit range, rounded; nullopt for anything else.
std::optional<std::int16_t> Int16Field(std::string_view field) {
  const auto value = Number(field);
  if (!value) return std::nullopt;
  try {
    return RoundToInt16(*value);
  } catch (const KorvaError&) {
    // A number too large costs only its own setting and does not stop the load.
    return std::nullopt;
  }
}

// Reads the numbers of `line` into `targets` in order; a missing or damaged number leaves
// its target as it was.
void ReadNumbers(std::string_view line, std::initializer_list<std::int16_t*> targets) {
  const auto fields = Fields(line);
  std::size_t i = 0;
  for (std::int16_t* target : targets) {
    if (i < fields.size())
      if (const auto value = Int16Field(fields[i])) *target = *value;
    // Counted even when the field was damaged, so that the later numbers keep their places: "60 x
    // 1" sets the first target to 60, leaves the second and sets the third to 1.
    ++i;
  }
}

bool IsCurrentVersion(const std::vector<std::string>& lines) {
  if (lines.empty()) return false;
  const auto fields = Fields(lines[0]);
  if (fields.empty()) return false;
  const auto version = Number(fields[0]);
  // Compared as float: 96.9 read as a double is not equal to 96.9f widened to a double, and a
  // current file would be taken for an old one.
  return version && static_cast<float>(*version) == kSettingsVersion;
}

// Lines 2 to 11 of a current file; a short file stops where it ends.
void ReadSettingLines(const std::vector<std::string>& lines, SettingsFileData& data) {
  AppSettings& s = data.settings;
  // Takes line numbers from 1, so line n is lines[n - 1].
  const auto has = [&](std::size_t lineNumber) { return lines.size() >= lineNumber; };
  if (has(2)) s.reservedText = lines[1];
  if (has(3)) s.companyName = lines[2];
  if (has(4)) s.taxDescription = lines[3].substr(0, 20);
  if (has(5))
    ReadNumbers(lines[4], {&s.linesPerPage, &s.letterQuality, &s.condensed, &s.pica10, &s.elite12});
  if (has(6))
    ReadNumbers(lines[5], {&s.separatorChar, &s.printDate, &s.printCompanyName, &s.minWordMatches});
  if (has(7)) {
    ReadNumbers(lines[6],
                {&s.wallpaperChar, &s.screenLines, &s.windowsResized, &s.keyboardAccelerator});
    // Set because the line was there, even if its first number was damaged and the default
    // character stands.
    data.wallpaperRead = true;
  }
  // Lines 8 to 11 carry nothing.
}

void ApplyLoadRanges(AppSettings& s) {
  const auto inRange = [](std::int16_t v, int low, int high) { return v >= low && v <= high; };
  // A value out of range goes back to its default and not to the nearest limit: 250 lines per page
  // becomes 0, not 199.
  if (!inRange(s.linesPerPage, 0, 199)) s.linesPerPage = 0;
  if (!inRange(s.printDate, 0, 1)) s.printDate = 1;
  if (!inRange(s.windowsResized, 0, 1)) s.windowsResized = 1;
  if (!inRange(s.keyboardAccelerator, 0, 1)) s.keyboardAccelerator = 1;
  if (s.separatorChar == 0) s.separatorChar = 45;
}

// KORVA.INI's content, or nullopt when the user cancelled a read error.
std::optional<std::string> ReadSettingsFile(Dialogs& ui, FileLayer& files, const std::string& dir,
                                            const std::string& name) {
  std::string content;
  if (!RetryFileAccess(ui, "load INI", name,
                       [&] { return files.ReadWhole(PathIn(dir, name), content); }))
    return std::nullopt;
  return content;
}

// The file is another program's: whatever cannot be read ends the reading quietly.
void ReadVideoSettings(FileLayer& files, ScreenControl& screen, const std::string& dir) {
  std::string name;
  std::string content;
  // A missing file is not an error for FindNoCase but leaves the name empty, so both tests are
  // needed.
  if (files.FindNoCase(dir, kVideoFileName, name) != 0 || name.empty() ||
      files.ReadWhole(PathIn(dir, name), content) != 0)
    return;
  const auto entries = ParseVideoSettings(content);
  // Entries the file does not reach are left as the screen has them.
  for (std::size_t i = 0; i < entries.size(); ++i)
    screen.SetSchemeEntry(static_cast<int>(i), entries[i]);
}

std::string NumberLine(std::initializer_list<std::int16_t> values) {
  std::string line;
  for (const std::int16_t v : values) line += DecimalText(static_cast<int>(v)) + " ";
  return line + std::string(kCrLf);
}

std::string TextLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  return line + std::string(kCrLf);
}

}  // namespace

std::optional<SettingsFileData> ParseSettingsText(std::string_view text) {
  const auto lines = SplitLines(text);
  if (!IsCurrentVersion(lines)) return std::nullopt;
  SettingsFileData data;
  ReadSettingLines(lines, data);
  return data;
}

std::vector<std::int16_t> ParseVideoSettings(std::string_view text) {
  const auto lines = SplitLines(text);
  std::vector<std::string_view> fields;
  // Line ends do not matter here: the fields of all lines form one sequence. They are views into
  // `lines`, which must stay in place until the function ends.
  for (const auto& line : lines)
    for (auto field : Fields(line)) fields.push_back(field);
  std::vector<std::int16_t> entries;
  for (std::size_t i = 1; i < fields.size() && i <= kSchemeEntries; ++i) {
    const auto value = Int16Field(fields[i]);
    // Stops instead of skipping, since an entry's place in the result is its scheme number and
    // later ones would move up by one: "7 1 2 x 4" gives 1 and 2.
    if (!value) break;
    entries.push_back(*value);
  }
  return entries;
}

void ApplyKeyboardRate(AppSettings& settings) {
  // SettingsFileText does not write these two codes, so they have to be derived again after a
  // load.
  settings.keyboardRateCode = 12;
  settings.keyboardDelayCode = 2;
  if (settings.keyboardAccelerator != 0) {
    settings.keyboardRateCode = 8;
    settings.keyboardDelayCode = 0;
  }
}

std::string SettingsFileText(const AppSettings& s) {
  std::string text = DecimalText(kSettingsVersion) + " " + std::string(kCrLf);
  text += TextLine(s.reservedText);
  text += TextLine(s.companyName.view());
  text += TextLine(s.taxDescription);
  text += NumberLine({s.linesPerPage, s.letterQuality, s.condensed, s.pica10, s.elite12});
  // printDate stands here a second time as the fifth number; ReadSettingLines takes only the first
  // four of this line.
  text +=
      NumberLine({s.separatorChar, s.printDate, s.printCompanyName, s.minWordMatches, s.printDate});
  text += NumberLine({s.wallpaperChar, s.screenLines, s.windowsResized, s.keyboardAccelerator});
  for (int i = 0; i < 3; ++i) text += NumberLine({0, 0, 0, 0});
  text += NumberLine({0, 0});
  return text;
}

void SaveSettings(Dialogs& ui, FileLayer& files, const std::string& dir,
                  const AppSettings& settings) {
  const std::string where = Where(dir);
  std::string name;
  if (!ExistingName(ui, files, "save INI", where, kSettingsFileName, name)) return;
  // An existing file keeps its own spelling, so that the save replaces it and does not put a
  // second file beside it where letter case counts.
  if (name.empty()) name = kSettingsFileName;
  const std::string text = SettingsFileText(settings);
  RetryFileAccess(ui, "save INI", name,
                  [&] { return files.WriteAtomic(PathIn(where, name), text); });
}

namespace {

// What follows a successful reading of the file, whatever its version.
void FinishLoad(AppSettings& settings) {
  ApplyLoadRanges(settings);
  ApplyKeyboardRate(settings);
  if (settings.minWordMatches < 2 || settings.minWordMatches > 9) settings.minWordMatches = 3;
}

}  // namespace

void LoadSettings(Dialogs& ui, FileLayer& files, ScreenControl& screen, const std::string& dir,
                  AppSettings& settings) {
  settings = AppSettings{};
  const std::string where = Where(dir);
  std::string name;
  bool read = ExistingName(ui, files, "load INI", where, kSettingsFileName, name);
  if (read && !name.empty()) {
    const auto content = ReadSettingsFile(ui, files, where, name);
    read = content.has_value();
    if (read) {
      if (const auto data = ParseSettingsText(*content)) {
        settings = data->settings;
        // Without that line in the file the screen keeps the fill it has, and the default
        // character is not forced on it.
        if (data->wallpaperRead) screen.SetSchemeEntry(kDesktopFill, settings.wallpaperChar);
      } else {
        ui.MsgBox(std::string("iNi file is old version - creating a new one,") +
                      std::string(lineBreak) + "all Setup options will have to be reset",
                  vbOKOnly, "Old iNi File");
        // `settings` still holds the defaults assigned at the start, so those are what the new
        // file gets. If the user cancels the write, the load goes on with them all the same.
        SaveSettings(ui, files, where, settings);
      }
    }
  }
  // A missing file counts as read, so the defaults then get keyboard codes 8 and 0. After Cancel
  // at a read error this is skipped and both codes stay 0.
  if (read) FinishLoad(settings);
  ReadVideoSettings(files, screen, where);
}

AppSettings LoadedSettings(const std::optional<std::string>& text) {
  AppSettings settings;
  if (!text) return settings;
  if (const auto data = ParseSettingsText(*text)) settings = data->settings;
  FinishLoad(settings);
  return settings;
}

}  // namespace korva
