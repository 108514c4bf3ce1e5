// The print destination's rules: the page length typed, the options as the settings keep
// them, the printer codes, and opening a job on a report file or a port that fails.
#include "print/print_destination.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/errors.h"
#include "support/fake_screen.h"
#include "support/file_fixture.h"

namespace korva {
namespace {

// Checks the choices made before a job is printed. Plain functions turn the typed page length and
// the option boxes into settings and printer codes, and are tried with values alone.
// OpenFileDestination and OpenPrinterDestination open a channel, asking through ui where needed,
// and their outcome tells whether a job is open, the dialog stays, or there is no job. Where a job
// opens, a test can print through it and read the file, which shows whether old text was kept and
// whether the codes came first.
TEST(LinesPerPageTest, TheFirstFourCharactersRoundedWithinTenTo199) {
  // Only four characters are read: "   12" becomes 1, which is below 10 and gives 0, while "199.9"
  // becomes "199." and passes. Rounding comes before the range check, so 9.5 is accepted as 10,
  // and a half goes to the even number, so 10.5 is 10 too.
  const std::pair<const char*, std::int16_t> cases[] = {
      {" 60", 60},  {"5", 0},     {"250", 0},  {"12.6", 13},   {"9.5", 10},
      {"10.5", 10}, {"199", 199}, {"1999", 0}, {"199.9", 199}, {"   12", 0},
      {"", 0},      {"abc", 0},   {"9E99", 0}, {"-60", 0},
  };
  for (const auto& [text, lines] : cases)
    EXPECT_EQ(LinesPerPageFromText(text), lines) << '"' << text << '"';
}

// The setting pica10 belongs to the Elite box and elite12 to the Pica box, both when shown and
// when stored. The two functions must keep the same swap: with only one changed, a ticked box
// would come back as the other.
TEST(PrinterOptionsTest, ThePitchBoxesShowAndStoreEachOthersSetting) {
  AppSettings settings;
  settings.letterQuality = 1;
  settings.condensed = 1;
  settings.pica10 = 1;
  const PrinterOptions shown = PrinterOptionsFromSettings(settings);
  EXPECT_TRUE(shown.letterQuality);
  EXPECT_TRUE(shown.condensedOn);
  EXPECT_FALSE(shown.condensedOff);
  EXPECT_TRUE(shown.elite12);
  EXPECT_FALSE(shown.pica10);

  PrinterOptions left;
  left.condensedOff = true;
  left.pica10 = true;
  StorePrinterOptions(left, settings);
  AppSettings expected;
  expected.elite12 = 1;
  EXPECT_EQ(settings, expected) << "Condensed Off is not kept";
  EXPECT_EQ(PrinterOptionsFromSettings(settings).pica10, true) << "it comes back as left";
}

// Boxes that contradict each other, such as condensed on and off, are both sent, one after the
// other. The values are positional and depend on the order of the fields in PrinterOptions.
TEST(PrinterCodesTest, EachCheckedBoxSendsItsCodeInOrder) {
  EXPECT_EQ(PrinterCodes({true, true, true, true, true}),
            (std::vector<std::string>{"\x1b\x78\x01", "\x0f", "\x12", "\x1b\x4d", "\x1b\x50"}));
  EXPECT_EQ(PrinterCodes({false, true, true, false, false}),
            (std::vector<std::string>{"\x0f", "\x12"}));
  EXPECT_TRUE(PrinterCodes({}).empty());
}

class DestinationTest : public ::testing::Test, protected testing::FileFixture {
 protected:
  DestinationOutcome OpenFile(const std::string& typed) {
    return OpenFileDestination(ui, screen, files, channel, typed, name);
  }
  // What the job leaves in the file: "new" and the end of the job.
  void PrintAndEnd() {
    ASSERT_TRUE(channel.PrintLine(ui, "new"));
    EndPrintJob(channel, ui, '-', 2);
  }

  testing::FakeScreen screen;
  PrintChannel channel;
  // The name held before the dialog is used; OpenFileDestination puts the typed one in its place.
  std::string name = "LPT1";
};

// The letters are found in lower case and in the middle of a name, and the refusal comes before a
// file is made.
TEST_F(DestinationTest, LptAnywhereInTheNameIsRefused) {
  ui.Answer(vbOK);
  EXPECT_EQ(OpenFile(dir.File("mylpt.doc")), DestinationOutcome::kStayOpen);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].title, "Bad File Name");
  EXPECT_EQ(ui.shown[0].text,
            "LPT must not be used in a file name\rPlease select a different name");
  EXPECT_FALSE(channel.isOpen());
  EXPECT_FALSE(std::filesystem::exists(dir.File("mylpt.doc")));
}

TEST_F(DestinationTest, ANewFileIsMadeWithoutAQuestion) {
  EXPECT_EQ(OpenFile(dir.File("OUT.DOC")), DestinationOutcome::kJobOpen);
  PrintAndEnd();
  EXPECT_EQ(dir.Read("OUT.DOC"), "new\r\n--\r\n\f");
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(DestinationTest, AnExistingFileIsReplacedOrAppendedToAsAnswered) {
  struct Case {
    const char* name;
    std::vector<int> answers;
    DestinationOutcome outcome;
    std::string content;
  };
  const Case cases[] = {
      {"Yes replaces it", {vbYes}, DestinationOutcome::kJobOpen, "new\r\n--\r\n\f"},
      {"No then Yes appends",
       {vbNo, vbYes},
       DestinationOutcome::kJobOpen,
       "old\r\nnew\r\n--\r\n\f"},
      {"No then No keeps the dialog", {vbNo, vbNo}, DestinationOutcome::kStayOpen, "old\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round starts from the same content, since the round before may have changed the file.
    dir.Write("OUT.DOC", "old\r\n");
    for (const int answer : c.answers) ui.Answer(answer);
    ASSERT_EQ(OpenFile("  " + dir.File("OUT.DOC") + " "), c.outcome);
    // The outer spaces are gone from the stored name, even in the round that stays in the dialog.
    EXPECT_EQ(name, dir.File("OUT.DOC"));
    EXPECT_EQ(channel.isOpen(), c.outcome == DestinationOutcome::kJobOpen);
    if (channel.isOpen()) {
      EXPECT_EQ(channel.printDestination(), kFileDestination);
      PrintAndEnd();
    }
    EXPECT_EQ(dir.Read("OUT.DOC"), c.content);
    EXPECT_TRUE(ui.Done());
  }
  EXPECT_EQ(ui.Titles(), (std::vector<std::string>{"File Exists", "File Exists", "Append to File",
                                                   "File Exists", "Append to File"}));
}

TEST_F(DestinationTest, AFailedLookupOrOpeningKeepsTheDialogOpen) {
  files.FailNth(FileOp::Stat, 1, EIO);
  ui.Answer(vbCancel);
  EXPECT_EQ(OpenFile(dir.File("OUT.DOC")), DestinationOutcome::kStayOpen);
  EXPECT_EQ(ui.Titles(), (std::vector<std::string>{"File Access Error"}));

  // A directory of the name cannot be written: Retry tries again, Cancel (and No to closing
  // the program) gives up.
  std::filesystem::create_directory(dir.path() / "SUB");
  // Drops the box of the failed lookup, so that the titles and shown[0] below belong to the
  // directory.
  ui.shown.clear();
  ui.Answer(vbRetry).Answer(vbCancel).Answer(vbNo);
  EXPECT_EQ(OpenFile(dir.File("SUB")), DestinationOutcome::kStayOpen);
  EXPECT_EQ(ui.Titles(),
            (std::vector<std::string>{"Program Error", "Program Error", "Program Error"}));
  EXPECT_EQ(ui.shown[0].text,
            "Description : Path/File access error\rError Type  : 75\rDevice      : ");
  EXPECT_FALSE(channel.isOpen());
}

TEST_F(DestinationTest, APortGetsTheCodesBeforeTheJob) {
  dir.Write("PORT", "");
  EXPECT_EQ(OpenPrinterDestination(ui, channel, dir.File("PORT"), {true, true, true, false, false}),
            DestinationOutcome::kJobOpen);
  EXPECT_EQ(channel.printDestination(), kPrinterDestination);
  PrintAndEnd();
  // The codes carry no line end, so the first line follows them directly. In the literal, \x12
  // stops at the n because n is not a hex digit; text starting with a digit or a to f would need
  // the literal split.
  EXPECT_EQ(dir.Read("PORT"), "\x1b\x78\x01\x0f\x12new\r\n--\r\n\f");
  EXPECT_TRUE(ui.shown.empty());
}

// The port's file is not created here, so the first try and the Retry both fail.
TEST_F(DestinationTest, APortThatCannotBeOpenedKeepsTheDialogOpen) {
  ui.Answer(vbRetry).Answer(vbCancel);
  EXPECT_EQ(OpenPrinterDestination(ui, channel, dir.File("NO-PRINTER"), {}),
            DestinationOutcome::kStayOpen);
  EXPECT_EQ(ui.Titles(), (std::vector<std::string>{"Printer Error", "Printer Error"}));
  EXPECT_NE(ui.shown[0].text.find("Printer not responding"), std::string::npos);
  EXPECT_FALSE(channel.isOpen());
}

// /dev/full takes no byte: "out of paper" for every code, and Cancel leaves no job.
TEST_F(DestinationTest, ACodeThatCannotBeSentLeavesNoJob) {
  // The port itself opens, so the outcome is kNoJob and not kStayOpen. Both boxes are for the
  // first of the two codes: Retry fails again, and Cancel keeps the second code from being tried.
  ui.Answer(vbRetry).Answer(vbCancel);
  EXPECT_EQ(OpenPrinterDestination(ui, channel, "/dev/full", {false, true, true, false, false}),
            DestinationOutcome::kNoJob);
  EXPECT_EQ(ui.Titles(), (std::vector<std::string>{"Printer Error", "Printer Error"}));
  EXPECT_EQ(ui.shown[0].text,
            "Printer out of paper, insert paper into printer\rand put it on-line or press Cancel "
            "to stop");
  EXPECT_FALSE(channel.isOpen());
}

}  // namespace
}  // namespace korva
