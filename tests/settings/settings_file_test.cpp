/*
 * Checks how the settings travel between AppSettings and KORVA.INI, and how videoset.ini then
 * fills the colour scheme of the screen. Tests put files in a temporary directory, run Load or
 * Save, and compare the bytes written, the settings read, the screen calls and the boxes shown.
 * Answers to boxes and forced file errors have to be queued before the call that meets them.
 * Loading starts from the defaults, takes what it can read, and then applies the ranges, the
 * keyboard rate and the wallpaper.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "support/fake_screen.h"
#include "support/sample_settings.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

using testing::ChosenSettings;
using testing::FakeScreen;
using testing::ScriptedDialogs;
using testing::TempDir;

// The layout is positional: the version, a line of reserved text, the company name padded to 60
// characters, another text line, then rows of numbers with a space on each side. A change in the
// order or the spacing makes existing files read wrongly.
const std::string kDefaultFile =
    " 96.9 \r\n"
    "\r\n" +
    std::string(60, ' ') +
    "\r\n"
    "\r\n"
    " 0  0  0  0  0 \r\n"
    " 45  1  0  3  1 \r\n"
    " 176  25  1  1 \r\n"
    " 0  0  0  0 \r\n"
    " 0  0  0  0 \r\n"
    " 0  0  0  0 \r\n"
    " 0  0 \r\n";

class SettingsFileTest : public ::testing::Test {
 protected:
  // Settings as the file gave them, without the keyboard codes they lead to.
  AppSettings Loaded() const {
    // Works on a copy. Loading derives the two keyboard codes from the accelerator, and they are 0
    // in a fresh AppSettings, so without this step no comparison with the expected settings would
    // match.
    AppSettings s = settings;
    s.keyboardRateCode = s.keyboardDelayCode = 0;
    return s;
  }

  TempDir dir;
  ScriptedDialogs ui;
  FakeScreen screen;
  FileLayer files;
  AppSettings settings;

  // Both calls work on the same settings member, so tests that save and then load reset it in
  // between to show that the values come from the file.
  void Load() { LoadSettings(ui, files, screen, dir.path().string(), settings); }
  void Save() { SaveSettings(ui, files, dir.path().string(), settings); }
};

TEST_F(SettingsFileTest, DefaultsAreWrittenByteForByte) {
  Save();
  EXPECT_EQ(dir.Read("KORVA.INI"), kDefaultFile);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(SettingsFileTest, ChosenSettingsWithCommasSurviveSaveAndLoad) {
  settings = ChosenSettings();
  Save();
  // The name is 27 characters long and gets 33 spaces, 60 in all. Its commas must not split it
  // into several values when it is read back.
  const std::string written = dir.Read("KORVA.INI");
  EXPECT_NE(written.find("\r\nSmith, Jones & Co, Builders" + std::string(33, ' ') + "\r\n"),
            std::string::npos);
  EXPECT_NE(written.find(" 66  1  1  1  1 \r\n 205  0  1  5  0 \r\n 177  43  0  0 \r\n"),
            std::string::npos);

  settings = AppSettings{};
  Load();
  EXPECT_EQ(Loaded(), ChosenSettings());
  // The wallpaper character of the file is also passed on to the screen, as the desktop entry of
  // the colour scheme.
  EXPECT_EQ(screen.scheme[kDesktopFill], 177);
  EXPECT_TRUE(ui.shown.empty());
}

// The file is read by line position, so a break inside a text would push every later value down.
// Each CR or LF is written as one space, which is why "tax" comes back with two. The separator,
// stored further down, proves that nothing has moved.
TEST_F(SettingsFileTest, ALineBreakInATextCannotShiftTheLines) {
  settings.companyName = "Line\rbreak";
  settings.taxDescription = "tax\r\n";
  Save();
  Load();
  EXPECT_EQ(settings.companyName.str().substr(0, 10), "Line break");
  EXPECT_EQ(settings.taxDescription, "tax  ");
  EXPECT_EQ(settings.separatorChar, 45);
}

// An existing file is found whatever the case of its name, and saving goes to that same file. The
// last check needs a file system that tells upper and lower case apart.
TEST_F(SettingsFileTest, AFileOfAnyLetterCaseIsReadAndWrittenUnderItsName) {
  settings = ChosenSettings();
  dir.Write("Korva.ini", SettingsFileText(settings));
  settings = AppSettings{};
  Load();
  EXPECT_EQ(Loaded(), ChosenSettings());

  settings = AppSettings{};
  Save();
  EXPECT_EQ(dir.Read("Korva.ini"), kDefaultFile);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "KORVA.INI"));
}

TEST_F(SettingsFileTest, NoFileLeavesTheDefaults) {
  // Starting from other values shows that Load itself puts the defaults back, and does not just
  // leave the settings alone.
  settings = ChosenSettings();
  Load();
  EXPECT_EQ(Loaded(), AppSettings{});
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(screen.calls, std::vector<std::string>{}) << "no wallpaper without a file";
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "KORVA.INI"));
}

// An older version number, an empty file and a first line without a number are treated alike: one
// message, then a new file with the defaults. None of the old values is carried over, although the
// first case has some.
TEST_F(SettingsFileTest, AnOutOfDateFileIsReplacedByTheDefaults) {
  struct Case {
    const char* name;
    std::string content;
  };
  const Case cases[] = {
      {"version 96.8", " 96.8 \r\nold\r\nOld Company\r\n\r\n 10  1  1  1  1 \r\n"},
      {"empty file", ""},
      {"no number in line 1", "KORVA settings\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("KORVA.INI", c.content);
    ui.shown.clear();
    ui.Answer(vbOK);
    Load();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              "iNi file is old version - creating a new one,\rall Setup options will have to be "
              "reset");
    EXPECT_EQ(ui.shown[0].style, vbOKOnly);
    EXPECT_EQ(ui.shown[0].title, "Old iNi File");
    EXPECT_EQ(dir.Read("KORVA.INI"), kDefaultFile);
    EXPECT_EQ(Loaded(), AppSettings{});
  }
}

TEST_F(SettingsFileTest, ValuesOutsideTheirRangesAreReplaced) {
  // The member pointer lets one loop change and check a different field in each case; the file is
  // otherwise made of defaults.
  struct Case {
    const char* field;
    std::int16_t AppSettings::*member;
    std::int16_t written;
    std::int16_t loaded;
  };
  // The cases sit on or beyond the limits: 199 lines a page are kept and 250 become 0; 2 and 9
  // word matches are kept, while 1 and 12 become 3. The on/off fields turn 2, -1 and 7 into 1. A
  // field without a range passes through as it was read.
  const Case cases[] = {
      {"linesPerPage", &AppSettings::linesPerPage, 250, 0},
      {"linesPerPage", &AppSettings::linesPerPage, -1, 0},
      {"linesPerPage", &AppSettings::linesPerPage, 199, 199},
      {"minWordMatches", &AppSettings::minWordMatches, 12, 3},
      {"minWordMatches", &AppSettings::minWordMatches, 1, 3},
      {"minWordMatches", &AppSettings::minWordMatches, 2, 2},
      {"minWordMatches", &AppSettings::minWordMatches, 9, 9},
      {"separatorChar", &AppSettings::separatorChar, 0, 45},
      {"separatorChar", &AppSettings::separatorChar, 95, 95},
      {"printDate", &AppSettings::printDate, 2, 1},
      {"windowsResized", &AppSettings::windowsResized, -1, 1},
      {"keyboardAccelerator", &AppSettings::keyboardAccelerator, 7, 1},
      {"letterQuality (no range)", &AppSettings::letterQuality, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " written as " + std::to_string(c.written));
    AppSettings s;
    s.*c.member = c.written;
    dir.Write("KORVA.INI", SettingsFileText(s));
    Load();
    EXPECT_EQ(settings.*c.member, c.loaded);
  }
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(SettingsFileTest, ADamagedOrShortFileKeepsDefaultsWhereNothingValidWasRead) {
  struct Case {
    const char* name;
    std::string content;
    AppSettings expected;
    bool wallpaperSet;
  };
  AppSettings reservedOnly;
  reservedOnly.reservedText = "res";
  AppSettings partlyDamaged;
  partlyDamaged.letterQuality = 1;
  partlyDamaged.elite12 = 1;
  partlyDamaged.minWordMatches = 4;
  AppSettings wallpaperOnly;
  wallpaperOnly.wallpaperChar = 200;
  const Case cases[] = {
      {"version only", " 96.9 \r\n", AppSettings{}, false},
      {"cut after line 2", " 96.9 \r\nres\r\n", reservedOnly, false},
      {"cut inside line 7", " 96.9 \r\n\r\n\r\n\r\n 0 0 0 0 0 \r\n 45 1 0 3 1 \r\n 200",
       wallpaperOnly, true},
      {"damaged numbers",
       " 96.9 \r\n\r\n\r\n\r\n x  1  y  0  1 \r\n 45  1e9  0  4  1 \r\n"
       " 176  25  \x01\x02  1 \r\n",
       partlyDamaged, true},
      {"LF line ends and commas", " 96.9\n\n\n\n 0, 1, 0, 0, 1\n 45, 1, 0, 4\n", partlyDamaged,
       false},
      {"binary garbage", " 96.9 \r\n\r\n\r\n\r\n\xFF\xFE\x01\x02\r\n\x7F", AppSettings{}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("KORVA.INI", c.content);
    screen.calls.clear();
    Load();
    EXPECT_EQ(Loaded(), c.expected);
    // Loaded() hides the keyboard codes, so the rate is checked on the settings themselves: the
    // default accelerator of 1 leads to 8.
    EXPECT_EQ(settings.keyboardRateCode, 8) << "the ranges and the keyboard rate still apply";
    EXPECT_EQ(!screen.calls.empty(), c.wallpaperSet);
  }
  EXPECT_TRUE(ui.shown.empty()) << "a short or damaged file is no error";
}

TEST_F(SettingsFileTest, AReadErrorOffersRetry) {
  settings = ChosenSettings();
  dir.Write("KORVA.INI", SettingsFileText(settings));
  settings = AppSettings{};
  // Only the first read fails, so the one after Retry gets the whole file.
  files.FailNth(FileOp::Read, 1, EIO);
  ui.Answer(vbRetry);
  Load();
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].title, "File Access Error");
  // rfind from position 0 finds the text only at the very start, which leaves open the description
  // of the error that follows it.
  EXPECT_EQ(ui.shown[0].text.rfind("Error ! unable to load INI file\rFile - KORVA.INI\r", 0), 0u)
      << ui.shown[0].text;
  EXPECT_EQ(Loaded(), ChosenSettings());
}

TEST_F(SettingsFileTest, CancelOnAReadErrorKeepsDefaultsAndStillReadsTheColours) {
  AppSettings s = ChosenSettings();
  // A value out of range: had anything been taken from the file, it would appear as 12, or as 3
  // after the range check.
  s.minWordMatches = 12;
  dir.Write("KORVA.INI", SettingsFileText(s));
  // The first number is skipped and the 5 goes to entry 0. The forced error hits the settings
  // file, which is read first, so this one is still read normally.
  dir.Write("videoset.ini", " 1\r\n 5\r\n");
  files.FailNth(FileOp::Read, 1, EIO);
  ui.Answer(vbCancel);
  Load();
  EXPECT_EQ(ui.Titles(), std::vector<std::string>{"File Access Error"});
  // Compares the settings directly and not through Loaded(), so that the keyboard codes are seen
  // to be still 0.
  EXPECT_EQ(settings, AppSettings{}) << "no ranges, no keyboard rate after Cancel";
  EXPECT_EQ(screen.calls, std::vector<std::string>{"SetSchemeEntry(0,5)"});
}

// Giving up after a failed write has to leave the previous contents whole, so the old file must
// not be emptied before the new text can be written. With Retry the second attempt writes the
// complete file.
TEST_F(SettingsFileTest, AWriteErrorOffersRetryAndCancelKeepsTheOldFile) {
  dir.Write("KORVA.INI", "previous");
  settings = ChosenSettings();

  files.FailNth(FileOp::Write, 1, ENOSPC);
  ui.Answer(vbCancel);
  Save();
  EXPECT_EQ(dir.Read("KORVA.INI"), "previous");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].title, "File Access Error");
  EXPECT_EQ(ui.shown[0].text.rfind("Error ! unable to save INI file\rFile - KORVA.INI\r", 0), 0u)
      << ui.shown[0].text;

  files.FailNth(FileOp::Write, 1, ENOSPC);
  ui.Answer(vbRetry);
  Save();
  EXPECT_EQ(dir.Read("KORVA.INI"), SettingsFileText(ChosenSettings()));
}

// One number on each line after a leading one that the reader passes over: VideoFile(40, 2) holds
// 3, 40 and 41, and 40 goes to entry 0.
std::string VideoFile(int first, int count) {
  std::string text = " 3\r\n";  // skipped
  for (int i = 0; i < count; ++i) text += " " + std::to_string(first + i) + "\r\n";
  return text;
}

TEST_F(SettingsFileTest, VideoSettingsFillTheColourSchemeAndDecideTheWallpaper) {
  AppSettings s;
  s.wallpaperChar = 200;
  dir.Write("KORVA.INI", SettingsFileText(s));
  dir.Write("VIDEOSET.INI", VideoFile(100, 18));
  Load();
  for (int i = 0; i < kSchemeEntries; ++i) EXPECT_EQ(screen.scheme[i], 100 + i) << "entry " << i;
  // Entry 7 is set twice, first to the 200 of the settings file and then to 100 + 7 by the video
  // file. Only the order of the two steps decides the result, and the saved wallpaper character
  // keeps its 200.
  EXPECT_EQ(screen.calls.front(), "SetSchemeEntry(7,200)");
  EXPECT_EQ(screen.scheme[kDesktopFill], 107) << "videoset.ini comes last";
  EXPECT_EQ(settings.wallpaperChar, 200);
}

// There is no settings file here and so no wallpaper call, which makes the number of screen calls
// equal to the entries set. Reading stops at the first bad number, so the 5 after "bad" is not
// used, and numbers beyond the 18th are left alone.
TEST_F(SettingsFileTest, AShortOrDamagedVideoFileEndsQuietly) {
  struct Case {
    const char* name;
    std::string content;
    int entriesSet;
  };
  const Case cases[] = {
      {"five entries", VideoFile(40, 5), 5},
      {"damaged fourth entry", " 3\r\n 1\r\n 2\r\n 3\r\n bad\r\n 5\r\n", 3},
      {"first number only", " 3\r\n", 0},
      {"more than 18", VideoFile(1, 25), 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("videoset.ini", c.content);
    screen.calls.clear();
    Load();
    EXPECT_EQ(static_cast<int>(screen.calls.size()), c.entriesSet);
  }
  EXPECT_TRUE(ui.shown.empty());
}

// Needs no files or boxes, as the function only derives two fields of the settings from a third.
// Any accelerator other than 0 has been turned into 1 by the range check when the settings come
// from a file.
TEST(ApplyKeyboardRateTest, AcceleratorChoosesTheFastRate) {
  struct Case {
    std::int16_t accelerator;
    std::int16_t rate;
    std::int16_t delay;
  };
  for (const Case c : {Case{0, 12, 2}, Case{1, 8, 0}}) {
    AppSettings s;
    s.keyboardAccelerator = c.accelerator;
    ApplyKeyboardRate(s);
    EXPECT_EQ(s.keyboardRateCode, c.rate) << "accelerator " << c.accelerator;
    EXPECT_EQ(s.keyboardDelayCode, c.delay) << "accelerator " << c.accelerator;
  }
}

}  // namespace
}  // namespace korva
