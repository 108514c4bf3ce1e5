/*
 * Holds message boxes, input prompts and error descriptions to their exact wording, and checks
 * what the prompts return. Each test walks a table of cases and builds a fresh ScriptedDialogs per
 * case, whose replies are queued before the call because a box with nothing queued throws. The
 * call under test then takes those replies, and the test reads back from `shown` what was
 * displayed, in order. The search prompt is the exception to independent cases: its remembered
 * text carries over from one case to the next.
 */
#include "core/messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/errors.h"
#include "support/scripted_dialogs.h"

namespace korva {
namespace {

using testing::ScriptedDialogs;

// Masking lets a style carry other flags, such as an icon, without failing the comparison: 16 + 5
// gives 21, and 21 & 7 is 5, which is vbRetryCancel.
constexpr int kButtons = 7;  // the low bits of a style: the button set

struct BoxCase {
  const char* name;
  // Takes plain functions and lambdas alike. The void signature drops any result, so the answer a
  // printer box returns is not checked here.
  std::function<void(Dialogs&)> show;
  std::string text;
  int buttons;
  std::string title;
};

TEST(Messages, FixedNotices) {
  const BoxCase cases[] = {
      {"copy", ShowCopyHint,
       "Put scroll bar at position to Copy selected\r"
       "item to and then select Copy again. For faster\r"
       "use press the 'C' hot key or Top Menu Copy.",
       vbOKOnly, "Copy"},
      {"move", ShowMoveHint,
       "Put scroll bar at position to Move selected\r"
       "item to and then select Move again. For faster\r"
       "use press the 'M' hot key or Top Menu Move.",
       vbOKOnly, "Move"},
      {"erase", ShowEraseNeedsTwo, "Must have at least 2 items to use Erase", vbOKOnly, "Erase"},
      {"limit", ShowExceedsLimit, "Item NOT added as will exceed maximum items", vbOKOnly,
       "Exceeds Limit"},
      {"headings", ShowNoSectionHeadings,
       "No Section Headings found in Estimate, this\r"
       "option requires at least one Heading, add a\r"
       "Heading to the Estimate",
       vbOKOnly, "No Section Headings"},
      {"saved", ShowFileSaved, "File was Saved", vbOKOnly, "File Save"},
      {"search", ShowSearchFailed, "Search string NOT found", vbOKOnly, "Search Failed"},
      {"range", ShowValueOutOfRange, "Value out of Range !", vbOKOnly, "Error"},
      {"no estimate", [](Dialogs& ui) { ShowNoFileLoaded(ui, NoFileKind::kEstimate); },
       "You must Load or Create an Estimate", vbOKOnly, "No File Loaded !"},
      {"no database", [](Dialogs& ui) { ShowNoFileLoaded(ui, NoFileKind::kDbase); },
       "You must Load or Create a Materials Data Base", vbOKOnly, "No File Loaded !"},
      {"no list", [](Dialogs& ui) { ShowNoFileLoaded(ui, NoFileKind::kListFile); },
       "You must Load or Create a List File", vbOKOnly, "No File Loaded !"},
      {"paper", [](Dialogs& ui) { ShowPrinterError(ui, err::kOutOfPaper); },
       "Printer out of paper, insert paper into printer\r"
       "and put it on-line or press Cancel to stop",
       vbRetryCancel, "Printer Error"},
      {"printer", [](Dialogs& ui) { ShowPrinterError(ui, err::kDeviceFault); },
       "Printer not responding, check it is connected\r"
       "and not in use by another program, insert paper\r"
       "and put it on-line or press Cancel to stop",
       vbRetryCancel, "Printer Error"},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs ui;
    ui.Answer(vbOK);
    c.show(ui);
    // Asserted rather than expected, because the lines below index shown[0] and would read past
    // the end if no box had come.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_FALSE(ui.shown[0].isInput);
    EXPECT_EQ(ui.shown[0].text, c.text);
    EXPECT_EQ(ui.shown[0].style & kButtons, c.buttons);
    EXPECT_EQ(ui.shown[0].title, c.title);
  }
}

TEST(Messages, FileAccessErrorAdvice) {
  struct Case {
    int number;
    std::string lines;  // description and advice
  };
  // Shared by 64, 75 and 76, which differ in their description but give the same advice.
  const std::string badName = "Check drive, directory and file names\rare valid";
  // Each '\r' starts a new line in the box. Numbers 53 and 62 have a description without advice,
  // so their text ends there with no trailing '\r'; 999 has no description of its own and gets the
  // general one.
  const Case cases[] = {
      {53, "File not found"},
      {55, "File already open\rFile already in use by another program"},
      {57, "Device I/O error\rDisk may be unformatted or have a fault"},
      {58, "File already exists\rUse a different file name"},
      {61, "Disk full\rUse another drive or insert disk if\rremovable media being used"},
      {64, "Bad file name\r" + badName},
      {67, "Too many files\rClose down any other programs"},
      {68,
       "Device unavailable\rDrive does not exist, no disk in drive or\r"
       "network drive not connected"},
      {70, "Permission denied\rDisk may be write protected or file in\ruse by another program"},
      {71, "Disk not ready\rInsert a disk if removable media being used"},
      {72, "Disk-media error\rThere may be a physical flaw with the disk"},
      {74, "Rename across disks\rIt is not possible to rename a file using\ra different drive"},
      {75, "Path/File access error\r" + badName},
      {76, "Path not found\r" + badName},
      {62, "Input past end of file"},
      {999, "Application-defined or object-defined error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    ScriptedDialogs ui;
    ui.Answer(vbRetry);
    EXPECT_EQ(ShowFileAccessError(ui, "load Estimate", "/jobs/HOUSE.EST", c.number), vbRetry);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              "Error ! unable to load Estimate file\rFile - /jobs/HOUSE.EST\rType - " + c.lines);
    EXPECT_EQ(ui.shown[0].style & kButtons, vbRetryCancel);
    EXPECT_EQ(ui.shown[0].title, "File Access Error");
  }
}

TEST(Messages, RetryCancelBoxesAnswerRetryOrCancel) {
  const int answers[] = {vbRetry, vbCancel, vbOK};
  for (int answer : answers) {
    SCOPED_TRACE(answer);
    // An answer other than Retry counts as Cancel: vbOK, which these boxes have no button for,
    // must come back as vbCancel, so a caller has two results to handle.
    const int expected = answer == vbRetry ? vbRetry : vbCancel;
    ScriptedDialogs ui;
    // Queued twice because two boxes follow, each using up one answer.
    ui.Answer(answer).Answer(answer);
    EXPECT_EQ(ShowFileAccessError(ui, "access", "x", err::kDiskFull), expected);
    EXPECT_EQ(ShowPrinterError(ui, err::kOutOfPaper), expected);
  }
}

TEST(Messages, PromptItemsToAdd) {
  struct Case {
    const char* typed;
    int count;
    bool refused;
  };
  // Five typed characters are refused even when the value is small, as "  123" shows, while "9e4"
  // is short enough but its value, 90000, is too large. Halves round to the even number, so 2.5
  // gives 2 and 3.5 gives 4. Text is read up to the first character that is no number, so "3x"
  // gives 3 and "abc" gives 0. A negative count is passed on to the caller.
  const Case cases[] = {
      {"5", 5, false},    {"12345", 0, true}, {"9999", 9999, false}, {"3x", 3, false},
      {"", 0, false},     {"abc", 0, false},  {"2.5", 2, false},     {"3.5", 4, false},
      {" 12", 12, false}, {"-3", -3, false},  {"9E99", 0, true},     {"9e4", 0, true},
      {"  123", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedDialogs ui;
    ui.Type(c.typed);
    // Queued for refused entries alone, so an unexpected range box in another case throws.
    if (c.refused) ui.Answer(vbOK);
    EXPECT_EQ(PromptItemsToAdd(ui), c.count);
    // A refused entry and an empty one both return 0; the second box is what tells them apart.
    ASSERT_EQ(ui.shown.size(), c.refused ? 2u : 1u);
    EXPECT_TRUE(ui.shown[0].isInput);
    EXPECT_EQ(ui.shown[0].text, "Enter number of Items to add");
    EXPECT_EQ(ui.shown[0].title, "Add Items");
    EXPECT_EQ(ui.shown[0].defaultText, "5");
    if (c.refused) {
      EXPECT_EQ(ui.shown[1].text, "Value out of Range !");
    }
  }
}

TEST(Messages, PromptFindText) {
  struct Case {
    std::string typed;
    std::string key;
  };
  // The key is the first 30 characters with trailing spaces removed. In the fourth case the 33
  // typed characters are cut to 28 y's and two spaces, then trimmed to 28; trimming first would
  // find the "z" at the end and leave those two spaces in the key.
  const Case cases[] = {
      {"brick", "brick"},
      {"   Groundworks  ", "   Groundworks"},  // leading spaces kept for headings
      {std::string(40, 'x'), std::string(30, 'x')},
      {std::string(28, 'y') + "    z", std::string(28, 'y')},  // cut first, then trimmed
      {"", ""},
  };
  // Declared outside the loop on purpose: each prompt must offer the text typed in the case
  // before, so the order of the cases matters.
  std::string last;
  std::string previousDefault;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedDialogs ui;
    ui.Type(c.typed);
    EXPECT_EQ(PromptFindText(ui, last), c.key);
    // The text is remembered as typed, neither cut nor trimmed, and an empty entry replaces it
    // too.
    EXPECT_EQ(last, c.typed);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Enter text to search for");
    EXPECT_EQ(ui.shown[0].title, "Find");
    EXPECT_EQ(ui.shown[0].defaultText, previousDefault);
    previousDefault = c.typed;
  }
}

TEST(Errors, DescriptionsAndTheError) {
  struct Case {
    int number;
    const char* text;
  };
  // Numbers without a description, here 0 and -1, fall back to the general text instead of
  // failing.
  const Case cases[] = {
      {5, "Illegal function call"},
      {6, "Overflow"},
      {7, "Out of memory"},
      {9, "Subscript out of range"},
      {11, "Division by zero"},
      {13, "Type mismatch"},
      {24, "Device timeout"},
      {25, "Device fault"},
      {27, "Out of paper"},
      {52, "Bad file name or number"},
      {53, "File not found"},
      {54, "Bad file mode"},
      {59, "Bad record length"},
      {62, "Input past end of file"},
      {63, "Bad record number"},
      {0, "Application-defined or object-defined error"},
      {-1, "Application-defined or object-defined error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(ErrorDescription(c.number), c.text);
  }
  const KorvaError error(err::kDeviceFault, "LPT1");
  // what() returns a C string, so the characters are compared, not the pointers. The text comes
  // from the error number alone; the device is kept apart and is empty when none is given.
  EXPECT_STREQ(error.what(), "Device fault");
  EXPECT_EQ(error.number(), 25);
  EXPECT_EQ(error.device(), "LPT1");
  EXPECT_EQ(KorvaError(err::kOverflow).device(), "");
}

}  // namespace
}  // namespace korva
