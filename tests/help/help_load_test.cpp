// Opening the help file: the name, looking it up in any letter case, the drive box on a failed
// read, and the files that are no help files.
#include "help/help_load.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/help_text.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

const std::string kHelp = testing::HelpText({".TOPIC:", "Contents", "Welcome"});

class HelpLoadTest : public ::testing::Test {
 protected:
  // The temporary directory is passed as the current one, so the tests do not depend on where they
  // are run.
  std::optional<HelpFile> Load(const std::string& name) {
    return LoadHelpFile(ui, files, dir.path().string(), name);
  }
  // Joins title and text of the boxes in the order shown, so that one comparison checks wording,
  // number and order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& box : ui.shown) texts.push_back(box.title + ": " + box.text);
    return texts;
  }

  testing::TempDir dir;
  testing::ScriptedDialogs ui;
  FileLayer files;
};

TEST_F(HelpLoadTest, TheFileIsFoundInTheCurrentDirectoryInAnyLetterCase) {
  dir.Write("KORVA.HLP", kHelp);
  const auto file = Load("korva.hlp");
  ASSERT_TRUE(file.has_value());
  // The name kept is the one the file has on disk, not the one asked for.
  EXPECT_EQ(file->fileName, dir.File("KORVA.HLP"));
  EXPECT_EQ(file->bytes, kHelp);
  ASSERT_EQ(file->topics.size(), 1u);
  EXPECT_TRUE(ui.shown.empty());

  // A name with a directory is taken as it is.
  ASSERT_TRUE(Load(dir.File("KORVA.HLP")).has_value());
}

TEST_F(HelpLoadTest, EachFailureShowsItsBoxes) {
  dir.Write("notes.txt", "no marker here\r\n");
  dir.Write("named.hlp", ".TOPIC: Contents\r\nText\r\n");
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> boxes;
  };
  // A missing name or file ends with a single box. A file that was read but holds no topic gives
  // two: the reason, with the full path, then the general failure.
  const Case cases[] = {
      {"no name", "", {"Error: No Help File specified !"}},
      {"not there", "korva.hlp", {"Error: Unable to find Help File in current directory"}},
      {"not there, with a directory",
       dir.File("none.hlp"),
       {"Error: Unable to find Help File in current directory"}},
      {"no topic",
       "notes.txt",
       {"Help: " + dir.File("notes.txt") + " is not a valid Help file.",
        "Help: Unable to Load help File !"}},
      {"the name on the marker's line",
       "named.hlp",
       {"Help: " + dir.File("named.hlp") + " is not a valid Help file.",
        "Help: Unable to Load help File !"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one dialog script, so the boxes of the case before must go first. One answer
    // is then queued for each box expected.
    ui.shown.clear();
    for (std::size_t i = 0; i < c.boxes.size(); ++i) ui.Answer(vbOK);
    EXPECT_FALSE(Load(c.file).has_value());
    EXPECT_EQ(Texts(), c.boxes);
  }
}

TEST_F(HelpLoadTest, AFailedReadAsksInTheDriveBoxWhoseOkTriesAgain) {
  dir.Write("korva.hlp", kHelp);
  const std::string driveBox = "Error: Unable to Access File - insert\ra disk if a floppy drive";

  // Only the first read fails. The retry after OK therefore succeeds, and a single box proves that
  // it was not asked again.
  files.FailNth(FileOp::Read, 1, EIO);
  ui.Answer(vbOK);
  ASSERT_TRUE(Load("korva.hlp").has_value());
  EXPECT_EQ(Texts(), std::vector<std::string>{driveBox});
  EXPECT_EQ(ui.shown[0].style, vbOKCancel);

  ui.shown.clear();
  // Looking the name up reads the directory. A failure there must lead to the drive box too, and
  // not be reported as a file that was not found.
  files.FailNth(FileOp::ReadDir, 1, EACCES);
  ui.Answer(vbCancel);
  // No "Unable to Load" box follows Cancel, unlike after a file without topics.
  EXPECT_FALSE(Load("korva.hlp").has_value());
  EXPECT_EQ(Texts(), std::vector<std::string>{driveBox});  // Cancel ends the load at once
}

TEST_F(HelpLoadTest, AFileTooLargeToHoldIsAMemoryFailure) {
  dir.Write("korva.hlp", kHelp);
  // One byte less than the file needs, the tightest limit that must fail. The drive box does not
  // appear: the memory message comes first, then the general one.
  files.SetMaxReadBytes(kHelp.size() - 1);
  ui.Answer(vbOK).Answer(vbOK);
  EXPECT_FALSE(Load("korva.hlp").has_value());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Error: Not enough memory to display Help",
                                               "Help: Unable to Load help File !"}));
}

}  // namespace
}  // namespace korva
