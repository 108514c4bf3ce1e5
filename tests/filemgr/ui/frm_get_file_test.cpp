// The file dialog through the toolkit on the headless backend, in a temporary directory tree:
// the three modes, the file operations by keys and by mouse, and the failures on the way.
#include "filemgr/ui/frm_get_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "support/window_test.h"
#include "tk/tk_harness.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using tk::key::kDelete;
using tk::key::kEnd;
using tk::key::kEscape;
using tk::key::kHome;
using tk::key::kReturn;

// The form is a member, so a test may open it more than once. Input and result share the same
// workspace fields: fileDialogMode and selectedFileName are set before Show and overwritten by the
// outcome.
class GetFileTest : public testing::WindowTest {
 protected:
  GetFileTest() {
    // Each file holds its own name, so the content still tells where a copied or renamed file came
    // from. WOOD.DBE and wood.dbe differ only in case and need a file system that keeps them
    // apart.
    for (const char* name : {"JOB1.EST", "job2.est", "WOOD.DBE", "wood.dbe", ".hidden.EST"})
      dir.Write(name, name);
    fs::create_directories(dir.path() / "SUB");
    dir.Write("SUB/X.EST", "in sub");
  }

  // Shows the dialog as a caller does, running the queued input and steps until it closes.
  void Open(FileDialogMode mode, const std::string& selected, const std::string& filters) {
    ws.fileDialogMode = mode;
    ws.selectedFileName = selected;
    ws.fileFilterList = filters;
    form.Show(tk::ShowMode::Modal);
    // Show returns only when the dialog has closed, so the last step of every test has to lead to
    // that.
    EXPECT_FALSE(form.visible());
  }
  void Type(const std::string& name) {
    // The focus goes to the name box first, so that a Return queued afterwards acts on the typed
    // name and not on a list.
    form.FileName.SetFocus();
    form.FileName.SetText(name);
  }
  void Alt(char letter) { user.QueueKey(letter, tk::kAltMask); }
  // Clicks row `row` of a list, or the middle of a button.
  void Click(const tk::Control& control, int row = 0) {
    // Control positions count from the client area, so its origin is added to get a screen cell:
    // client row 3, top 5 and row 2 give 10. The list must not be scrolled, as row counts from its
    // upper edge.
    const tk::Rect client = form.ClientRect();
    user.QueueClick(client.row + control.top + row, client.col + control.left + 2);
  }
  int RowOf(const tk::FileListBox& list, const std::string& name) {
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.FileNameAt(i) == name) return i;
    // Check for -1 where a name may be absent: Click would take it as the row just above the list.
    return -1;
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (int i = 0; i < form.File1.ListCount(); ++i) names.push_back(form.File1.FileNameAt(i));
    return names;
  }
  std::string Path(const std::string& name) const { return dir.File(name); }

  // Members are built before the constructor body writes the files, so the names the tests see
  // were read after the form was made.
  frmGetFile form{app, ws};
};

TEST_F(GetFileTest, LoadRefusesAWrongTypeAndAMissingFileAndTakesOneThatIsThere) {
  std::vector<std::string> seen;
  // This step serves both refusals: it keeps the screen with the message, then dismisses the box.
  // The dialog stays open for another name.
  const auto answer = [&] {
    seen.push_back(Screen());
    QueueKey(kReturn);
  };
  Then([&] {
    EXPECT_TRUE(Shows("Load File")) << Screen();
    EXPECT_TRUE(Shows("Load File    : .EST"));
    EXPECT_EQ(form.Combo1.text(), "*.EST");
    // The mask takes job2.est in spite of its case, while .hidden.EST is left out of the list
    // although its extension fits.
    EXPECT_EQ(Files(), (std::vector<std::string>{"JOB1.EST", "job2.est"}));
    Type("JOB1");
    QueueKey(kReturn);
  });
  Then(answer);
  Then([&] {
    // The extension is right this time, so the refusal comes from the missing file.
    Type("NONE.EST");
    QueueKey(kReturn);
  });
  Then(answer);
  Then([&] {
    Type(Path("SUB/X.EST"));  // a name with its own directory is taken as it stands
    QueueKey(kReturn);
  });
  Open(FileDialogMode::kLoad, ".EST", "*.* *.EST ");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0].find("Incorrect File Type"), std::string::npos) << seen[0];
  EXPECT_NE(seen[0].find("must have a .EST file extension"), std::string::npos);
  EXPECT_NE(seen[1].find("Unable to open selected File"), std::string::npos) << seen[1];
  EXPECT_EQ(ws.fileDialogMode, FileDialogMode::kLoad);
  EXPECT_EQ(ws.selectedFileName, Path("SUB/X.EST"));
}

TEST_F(GetFileTest, AClickedFileIsTakenByADoubleClickAsNamedOnDisk) {
  Then([&] {
    // The position is worked out as in Click. The double click alone accepts the file, with no
    // Return after it.
    user.QueueDoubleClick(form.ClientRect().row + form.File1.top + RowOf(form.File1, "job2.est"),
                          form.ClientRect().col + form.File1.left + 2);
  });
  Open(FileDialogMode::kLoad, ".EST", "*.* *.EST ");
  EXPECT_EQ(ws.fileDialogMode, FileDialogMode::kLoad);
  EXPECT_EQ(ws.selectedFileName, Path("job2.est"));
}

TEST_F(GetFileTest, SaveOntoAnExistingFileAsksAndLeavesItWhole) {
  for (const char answer : {'n', 'y'}) {
    SCOPED_TRACE(answer);
    std::string question;
    Then([&] {
      EXPECT_TRUE(Shows("Save File As")) << Screen();
      Click(form.File1, RowOf(form.File1, "JOB1.EST"));
      QueueKey(kReturn);  // Enter on the file list takes the file
    });
    Then([&] {
      question = Screen();
      user.QueueText(std::string(1, answer));
    });
    // After No the dialog is still open and needs Escape to end. After Yes it has closed, and a
    // further step would have no dialog to act on.
    if (answer == 'n') Then([&] { QueueKey(kEscape); });
    Open(FileDialogMode::kSave, ".EST", "*.EST ");
    EXPECT_NE(question.find("There is already a file called"), std::string::npos) << question;
    EXPECT_NE(question.find("Overwrite File"), std::string::npos);
    EXPECT_EQ(ws.fileDialogMode,
              answer == 'y' ? FileDialogMode::kSave : FileDialogMode::kCancelled);
    // Cancelling empties the name, which held ".EST" when the dialog was opened.
    EXPECT_EQ(ws.selectedFileName, answer == 'y' ? Path("JOB1.EST") : "");
    EXPECT_EQ(dir.Read("JOB1.EST"), "JOB1.EST") << "the caller's save replaces it";
  }
}

TEST_F(GetFileTest, TheMaskFollowsTheExtensionAndMatchesAnyCase) {
  Then([&] {
    // The trailing blank in the filter list adds no empty third entry.
    EXPECT_EQ(form.Combo1.ListCount(), 2);
    EXPECT_EQ(form.Combo1.text(), "*.DBE");
    EXPECT_EQ(Files(), (std::vector<std::string>{"WOOD.DBE", "wood.dbe"}));
    QueueKey(kEscape);
  });
  Open(FileDialogMode::kLoad, ".DBE", "*.* *.DBE ");
  Then([&] {
    EXPECT_EQ(form.Combo1.ListCount(), 1);  // none given: "*.* " alone
    EXPECT_EQ(form.Combo1.text(), "*.*");
    Alt('F');
    user.QueueText("x");  // File > Exit is Cancel
  });
  Open(FileDialogMode::kLoad, "", "");
  EXPECT_EQ(ws.fileDialogMode, FileDialogMode::kCancelled);
  EXPECT_EQ(ws.selectedFileName, "");
}

TEST_F(GetFileTest, TheFileManagersOkClosesWithoutATest) {
  Then([&] {
    EXPECT_TRUE(Shows("File Manager"));
    EXPECT_TRUE(Shows("File Name    : *.*"));
    Alt('O');
  });
  Open(FileDialogMode::kFileManager, "*.*", "*.* *.EST *.DBE *.LIS ");
  // The mode says kCancelled although a name is returned, so the mode and not the name tells
  // whether a file was chosen.
  EXPECT_EQ(ws.fileDialogMode, FileDialogMode::kCancelled);
  EXPECT_EQ(ws.selectedFileName, Path("*.*"));
}

TEST_F(GetFileTest, ClosingOtherwiseIsCancel) {
  Then([&] {
    form.Unload();
    user.QueueResize(25, 80);  // the next event lets the dialog's loop see it gone
  });
  Open(FileDialogMode::kLoad, ".EST", "*.EST ");
  // Unloading the form gives the same result as Escape: kCancelled and an empty name.
  EXPECT_EQ(ws.fileDialogMode, FileDialogMode::kCancelled);
  EXPECT_EQ(ws.selectedFileName, "");
}

TEST_F(GetFileTest, CopyRenameAndEraseByMouseAndKeys) {
  Then([&] {
    // The click selects the file that the Copy button then works on.
    Click(form.File1, RowOf(form.File1, "JOB1.EST"));
    Click(*form.Command1[frmGetFile::kCopy]);
  });
  Then([&] {
    EXPECT_TRUE(Shows("Enter File name and path to copy this file to")) << Screen();
    // The typed path replaces the default offered in the box, and "\r" confirms it.
    user.QueueText(Path("job1.est") + "\r");  // itself, in another letter case
  });
  Then([&] {
    EXPECT_TRUE(Shows("Target file is the original file selected !")) << Screen();
    QueueKey(kReturn);
    // JOB1.EST is still the selected file after the refusal, so the copy can be started again
    // without another click.
    Alt('Y');
  });
  Then([&] { user.QueueText(Path("COPY.EST") + "\r"); });
  Then([&] {
    EXPECT_EQ(dir.Read("COPY.EST"), "JOB1.EST");
    EXPECT_NE(RowOf(form.File1, "COPY.EST"), -1) << "the list is read again";
    Click(form.File1, RowOf(form.File1, "COPY.EST"));
    Alt('R');
  });
  Then([&] { user.QueueText(Path("MOVED.EST") + "\r"); });
  Then([&] {
    EXPECT_EQ(dir.Read("MOVED.EST"), "JOB1.EST");
    EXPECT_FALSE(fs::exists(dir.path() / "COPY.EST"));
    Click(form.File1, RowOf(form.File1, "MOVED.EST"));
    QueueKey(kDelete);  // Delete on the file list erases
  });
  Then([&] {
    EXPECT_TRUE(Shows("Confirm file erase")) << Screen();
    user.QueueText("y");
  });
  Then([&] {
    EXPECT_FALSE(fs::exists(dir.path() / "MOVED.EST"));
    EXPECT_EQ(RowOf(form.File1, "MOVED.EST"), -1);
    QueueKey(kEscape);
  });
  Open(FileDialogMode::kFileManager, "*.*", "*.* *.EST *.DBE *.LIS ");
  EXPECT_EQ(dir.Read("JOB1.EST"), "JOB1.EST");
}

TEST_F(GetFileTest, AFailedCopyOffersRetry) {
  Then([&] {
    Click(form.File1, RowOf(form.File1, "WOOD.DBE"));
    // Only the next write fails. Retry therefore succeeds, and SAFE.DBE ends up with the full
    // content.
    files.FailNth(FileOp::Write, 1, ENOSPC);
    Alt('Y');
  });
  Then([&] { user.QueueText(Path("SAFE.DBE") + "\r"); });
  Then([&] {
    EXPECT_TRUE(Shows("unable to copy file")) << Screen();
    EXPECT_TRUE(Shows("Disk full"));
    user.QueueText("r");  // Retry
  });
  Then([&] { QueueKey(kEscape); });
  Open(FileDialogMode::kFileManager, "*.*", "*.* ");
  EXPECT_EQ(dir.Read("SAFE.DBE"), "WOOD.DBE");
}

TEST_F(GetFileTest, MoveIsRefusedWithinADirectoryAndDoneIntoAnother) {
  Then([&] {
    Click(form.File1, RowOf(form.File1, "JOB1.EST"));
    // The first Move only notes the file and asks for a directory; nothing is moved yet.
    Alt('M');
  });
  Then([&] {
    EXPECT_TRUE(Shows("Select directory to move file to and click")) << Screen();
    QueueKey(kReturn);
    // The directory has not changed, so this second Move is refused, but the noted file stays
    // pending.
    Alt('M');
  });
  Then([&] {
    EXPECT_TRUE(Shows("Target directory is original directory selected !")) << Screen();
    QueueKey(kReturn);
    // Into SUB with the keyboard: the directory list, its last row, Enter.
    Alt('F');
    user.QueueText("d");
    // SUB is the only subdirectory, which makes it the last row.
    QueueKey(kEnd);
    QueueKey(kReturn);
  });
  Then([&] {
    EXPECT_EQ(form.Dir1.path(), Path("SUB"));
    EXPECT_EQ(Files(), std::vector<std::string>{"X.EST"});
    // The list now shows the files of SUB, yet JOB1.EST is moved, because the name was noted at
    // the first Move.
    Alt('M');
  });
  Then([&] { QueueKey(kEscape); });
  Open(FileDialogMode::kFileManager, "*.*", "*.* ");
  EXPECT_FALSE(fs::exists(dir.path() / "JOB1.EST"));
  EXPECT_EQ(dir.Read("SUB/JOB1.EST"), "JOB1.EST");
  // A step of 0 means that no move is left pending.
  EXPECT_EQ(form.memory().moveStep, 0);
}

TEST_F(GetFileTest, MakeAndEraseDirectories) {
  Then([&] {
    Alt('U');
    user.QueueText("a");
  });
  Then([&] {
    EXPECT_TRUE(Shows("Enter new directory to create")) << Screen();
    user.QueueText(Path("NEW") + "\r");
  });
  Then([&] {
    EXPECT_TRUE(fs::is_directory(dir.path() / "NEW"));
    // SUB holds a file: erasing it fails and says why.
    Alt('F');
    user.QueueText("d");
    QueueKey(kHome);
    // SUB sorts after NEW, so End lands on it whatever row was current.
    QueueKey(kEnd);
    QueueKey(kDelete);
  });
  Then([&] {
    EXPECT_TRUE(Shows("Erase directory ;")) << Screen();
    user.QueueText("y");
  });
  Then([&] {
    EXPECT_TRUE(Shows("Erase directory error ! may contain files")) << Screen();
    QueueKey(kReturn);
    // NEW sorts before SUB: up one row, and erase it.
    user.QueueKey(tk::key::kUp);
    Alt('U');
    // This erases the highlighted row, NEW, and not the directory whose files are shown.
    user.QueueText("d");
  });
  Then([&] { user.QueueText("y"); });
  Then([&] { QueueKey(kEscape); });
  Open(FileDialogMode::kFileManager, "*.*", "*.* ");
  EXPECT_FALSE(fs::exists(dir.path() / "NEW"));
  EXPECT_TRUE(fs::exists(dir.path() / "SUB/X.EST"));
}

// A listed name is a file of the directory shown, whatever it holds: a ":" is no drive there.
TEST_F(GetFileTest, AListedNameWithAColonNamesItsOwnFile) {
  // The same name in both directories, with different contents, shows which of the two files the
  // erase reached.
  dir.Write("a:b.est", "at home");
  dir.Write("SUB/a:b.est", "in sub");
  Then([&] {
    form.Dir1.SetPath(Path("SUB"));
    Click(form.File1, RowOf(form.File1, "a:b.est"));
    QueueKey(kDelete);
  });
  Then([&] { user.QueueText("y"); });
  Then([&] {
    // A name typed with a ":" stands as typed.
    Type("x:y.est");
    Alt('Y');
  });
  // Escape leaves the box that asks for the copy's name, so x:y.est need not exist.
  Then([&] { user.QueueText("\x1B"); });
  Then([&] {
    // The typed name gets no directory in front, and it is already in the workspace while the
    // dialog is open.
    EXPECT_EQ(ws.selectedFileName, "x:y.est");
    QueueKey(kEscape);
  });
  Open(FileDialogMode::kFileManager, "*.*", "*.* ");
  EXPECT_FALSE(fs::exists(dir.path() / "SUB/a:b.est"));
  EXPECT_EQ(dir.Read("a:b.est"), "at home");
}

// A directory gone while the dialog shows it: opening it says so, and the lists stay.
TEST_F(GetFileTest, AVanishedDirectoryKeepsTheListsAsTheyWere) {
  Then([&] {
    // The directory goes after the list was read, so its row is still there to be opened.
    fs::remove_all(dir.path() / "SUB");
    form.Dir1.SetFocus();
    QueueKey(kEnd);
    QueueKey(kReturn);
  });
  Then([&] {
    EXPECT_TRUE(Shows("File Access Error")) << Screen();
    user.QueueText("\x1B");  // Cancel
  });
  Then([&] {
    // The path is still the parent: a directory that cannot be read does not become the current
    // one.
    EXPECT_EQ(form.Dir1.path(), dir.path().string());
    EXPECT_NE(RowOf(form.File1, "JOB1.EST"), -1);
    QueueKey(kEscape);
  });
  Open(FileDialogMode::kFileManager, "*.*", "*.* ");
}

}  // namespace
}  // namespace korva
