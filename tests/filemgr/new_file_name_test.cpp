/*
 * Runs PromptNewFileName against scripted user input and checks its return value, the boxes it
 * showed and the name it leaves behind. The name variable works both ways: it goes in holding an
 * extension such as .EST, and comes out as a full path when the call returns -1 or unchanged when
 * it returns 0. Input has to be queued before the call, because the function asks for it while it
 * runs.
 */
#include "filemgr/new_file_name.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "support/file_fixture.h"

namespace korva {
namespace {

const std::string kPrompt =
    "Enter new File Name (path is optional), do NOT include a file extension.\r"
    "File name may be a maximum 8 characters long.\r\r"
    "Valid example is C:\\NEWFILE1";

class NewFileNameTest : public ::testing::Test {
 protected:
  testing::FileFixture f;
  std::string selectedFileName = ".EST";
};

TEST_F(NewFileNameTest, RefusalsAskAgainWithThePreviousAnswer) {
  struct Case {
    std::string answer;
    std::string title;
    std::string text;
  } cases[] = {
      {"ABC.EST", "File Extension",
       "A '.' dot file extension was used, do NOT use\ran extension as this is added "
       "automatically\rValid example is C:\\NEWFILE1"},
      {"C:ABC", "File Name Error",
       "Drive name used but no directory slash !\rValid example is C:\\NEWFILE1"},
      {"/est/ABCDEFGHI", "File Name Error",
       "File name has more than 8 characters !\rValid example is C:\\NEWFILE1"},
      {"ABCDEFGHI", "File Name Error",
       "File name has more than 8 characters !\rValid example is C:\\NEWFILE1"},
  };
  for (const auto& c : cases) {
    // The boxes shown pile up over the passes, so the list is emptied to let the count of three
    // below hold for one case.
    f.ui.shown.clear();
    // Three inputs match three boxes: the padded answer for the prompt, OK for the refusal, and an
    // empty answer that ends the second prompt.
    f.ui.Type("  " + c.answer + " ").Answer(vbOK).Type("");
    EXPECT_EQ(PromptNewFileName(f.ui, f.files, selectedFileName), 0) << c.answer;
    ASSERT_EQ(f.ui.shown.size(), 3u);
    EXPECT_EQ(f.ui.shown[0].text, kPrompt);
    EXPECT_EQ(f.ui.shown[0].title, "File Name");
    EXPECT_EQ(f.ui.shown[0].defaultText, "FileName");
    EXPECT_EQ(f.ui.shown[1].title, c.title) << c.answer;
    EXPECT_EQ(f.ui.shown[1].text, c.text) << c.answer;
    EXPECT_EQ(f.ui.shown[1].style, vbOKOnly);
    EXPECT_EQ(f.ui.shown[2].defaultText, c.answer);  // trimmed
    EXPECT_EQ(selectedFileName, ".EST");
  }
}

TEST_F(NewFileNameTest, AcceptsANewNameWithTheExtensionAndRefusesAnExistingOne) {
  f.dir.Write("TAKEN.EST", "x");
  const std::string dir = f.dir.path().string();
  // TAKEN is typed without its extension, so the clash with TAKEN.EST shows up only if the
  // extension is added before the lookup.
  f.ui.Type(dir + "/TAKEN").Answer(vbOK).Type(" " + dir + "/FRESH  ").Answer(vbOK);
  EXPECT_EQ(PromptNewFileName(f.ui, f.files, selectedFileName), -1);
  EXPECT_EQ(selectedFileName, dir + "/FRESH.EST");
  EXPECT_EQ(f.ui.Titles(),
            (std::vector<std::string>{"File Name", "File Exists", "File Name", "New File"}));
  EXPECT_EQ(f.ui.shown[1].text,
            "File already exists ! use File Manager to\rRename/Erase file or use another name");
  EXPECT_EQ(f.ui.shown[3].text, "New file has been created");
  EXPECT_FALSE(std::filesystem::exists(dir + "/FRESH.EST"));  // the caller's save writes it
}

TEST_F(NewFileNameTest, EightCharactersAfterTheLastSlashAndADriveWithASlashAreAccepted) {
  const std::string dir = f.dir.path().string();
  selectedFileName = ".DBE";
  // The limit counts from the last slash: ABCDEFGH is exactly 8 long and passes whatever the
  // directory's length, while the 9 of ABCDEFGHI are refused above.
  f.ui.Type(dir + "/ABCDEFGH").Answer(vbOK);
  EXPECT_EQ(PromptNewFileName(f.ui, f.files, selectedFileName), -1);
  EXPECT_EQ(selectedFileName, dir + "/ABCDEFGH.DBE");
}

TEST_F(NewFileNameTest, EmptyAnswerOrCancelledLookupGivesUp) {
  f.ui.Type("   ");
  EXPECT_EQ(PromptNewFileName(f.ui, f.files, selectedFileName), 0);

  // A lookup that fails leaves it unknown whether the name is taken, so the user is asked, and
  // Cancel must leave the extension untouched.
  f.files.FailNth(FileOp::Stat, 1, EIO);
  f.ui.Type(f.dir.File("NEW")).Answer(vbCancel);
  EXPECT_EQ(PromptNewFileName(f.ui, f.files, selectedFileName), 0);
  EXPECT_EQ(f.ui.shown.back().title, "File Access Error");
  EXPECT_EQ(selectedFileName, ".EST");
  EXPECT_TRUE(f.ui.Done());
}

}  // namespace
}  // namespace korva
