/*
 * Checks the way from a failed Linux call to what the user reads: an errno value becomes a program
 * error number, and that number selects the text of the file-access box. The first test runs both
 * steps in a chain, so a change to the mapping or to the wording shows up there. The other two
 * look at numbers alone: the fallback for unlisted values, and how ENOENT is split by whether the
 * file's directory exists.
 */
#include "platform/error_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "core/errors.h"
#include "core/messages.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

// Each Linux failure, as the file-access box shows it to the user: the error number it
// becomes must carry the advice meant for that situation.
TEST(ErrorMapTest, EachSituationGetsItsAdvice) {
  struct Case {
    int errnoValue;
    int number;
    // A fragment of the box's text is enough; rows with the same number may quote different parts
    // of one text, as EACCES and ETXTBSY do for 70.
    const char* advice;  // "" for an error that has none
  };
  const Case cases[] = {
      {ENOENT, 53, ""},
      {EACCES, 70, "Disk may be write protected or file in"},
      {EPERM, 70, "Disk may be write protected or file in"},
      {EROFS, 70, "Disk may be write protected or file in"},
      {ETXTBSY, 70, "use by another program"},
      {ENOSPC, 61, "Use another drive or insert disk if"},
      {EDQUOT, 61, "Use another drive or insert disk if"},
      {EMFILE, 67, "Close down any other programs"},
      {ENFILE, 67, "Close down any other programs"},
      {ENAMETOOLONG, 64, "Check drive, directory and file names"},
      {EINVAL, 64, "Check drive, directory and file names"},
      {ENOTDIR, 76, "Check drive, directory and file names"},
      {EISDIR, 75, "Check drive, directory and file names"},
      {EXDEV, 74, "It is not possible to rename a file using"},
      {EIO, 57, "Disk may be unformatted or have a fault"},
      {ENXIO, 68, "Drive does not exist, no disk in drive or"},
      {ENODEV, 68, "Drive does not exist, no disk in drive or"},
      {ENOMEDIUM, 71, "Insert a disk if removable media being used"},
      {EEXIST, 58, "Use a different file name"},
      {EBUSY, 55, "File already in use by another program"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.errnoValue));
    const int number = ErrorNumberFromErrno(c.errnoValue);
    EXPECT_EQ(number, c.number);
    testing::ScriptedDialogs ui;
    ui.Answer(vbCancel);
    ShowFileAccessError(ui, "save Estimate", "JOB.EST", number);
    // Must stop the test on failure, because shown[0] is read next.
    ASSERT_EQ(ui.shown.size(), 1u);
    const std::string& text = ui.shown[0].text;
    // An empty string is found in any text, so these rows count line breaks instead: two make
    // three lines.
    if (*c.advice == '\0') {
      EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 2) << "three lines, no advice";
    } else {
      EXPECT_NE(text.find(c.advice), std::string::npos) << text;
    }
  }
}

TEST(ErrorMapTest, AnUnlistedErrorIsADeviceError) {
  EXPECT_EQ(ErrorNumberFromErrno(EAGAIN), err::kDeviceIOError);
  // Zero means no error to Linux, yet it takes the same fallback and does not come back as
  // success.
  EXPECT_EQ(ErrorNumberFromErrno(0), err::kDeviceIOError);
}

TEST(ErrorMapTest, AMissingFileIsAMissingPathWhenItsDirectoryIsMissing) {
  testing::TempDir dir;
  dir.Write("PLAIN.EST", "x");
  struct Case {
    std::string path;
    int number;
  };
  // ENOENT is passed in by hand and no file is opened, so the directory part of each path decides
  // the number. "NONE.EST" has no directory part, and that of "/NONE.EST" is the root itself.
  const Case cases[] = {
      {dir.File("NONE.EST"), err::kFileNotFound},
      {dir.File("NODIR/NONE.EST"), err::kPathNotFound},
      {dir.File("PLAIN.EST/NONE.EST"), err::kPathNotFound},  // a file where a folder should be
      {"NONE.EST", err::kFileNotFound},                      // in the current directory
      {"/NONE.EST", err::kFileNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ErrorNumberForPath(ENOENT, c.path), c.number);
  }
  EXPECT_EQ(ErrorNumberForPath(EACCES, dir.File("NODIR/NONE.EST")), err::kPermissionDenied)
      << "only a missing file looks at its directory";
}

}  // namespace
}  // namespace korva
