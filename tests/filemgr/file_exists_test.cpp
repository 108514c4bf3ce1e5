/*
 * Looks up plain names and patterns among real files, then makes stat calls fail to follow the
 * error box through Retry and Cancel.
 */
#include "filemgr/file_exists.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

TEST(FileExistsTest, NoneOneOrCancelledLookup) {
  testing::TempDir dir;
  dir.Write("A.EST", "x");
  dir.Write("B.EST", "x");
  testing::ScriptedDialogs ui;
  FileLayer files;
  EXPECT_EQ(FileExists(ui, files, dir.File("*.EST")), FileLookup::kFound);
  EXPECT_EQ(FileExists(ui, files, dir.File("A.EST")), FileLookup::kFound);
  EXPECT_EQ(FileExists(ui, files, dir.File("C.EST")), FileLookup::kNoMatch);
  EXPECT_EQ(FileExists(ui, files, dir.File("*.DBE")), FileLookup::kNoMatch);
  EXPECT_TRUE(ui.shown.empty());

  // The first two stats fail and each Retry tries again, so the third succeeds after two boxes.
  files.FailNth(FileOp::Stat, 1, EIO);
  files.FailNth(FileOp::Stat, 2, EIO);
  ui.Answer(vbRetry).Answer(vbRetry);
  EXPECT_EQ(FileExists(ui, files, dir.File("A.EST")), FileLookup::kFound);
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].title, "File Access Error");
  // rfind from position 0 giving 0 means "starts with".
  EXPECT_EQ(ui.shown[0].text.rfind("Error ! unable to access file\rFile - " + dir.File("A.EST"), 0),
            0u);

  // The 1 counts from this call, not from the start of the test.
  files.FailNth(FileOp::Stat, 1, EIO);
  ui.Answer(vbCancel);
  EXPECT_EQ(FileExists(ui, files, dir.File("A.EST")), FileLookup::kCancelled);
  EXPECT_TRUE(ui.Done());
}

}  // namespace
}  // namespace korva
