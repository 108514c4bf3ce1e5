#include "filemgr/file_operations.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "support/file_fixture.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

class FileOperationsTest : public ::testing::Test {
 protected:
  FileOperationsTest() {
    f.dir.Write("JOB1.EST", "the estimate");
    fs::create_directory(f.dir.path() / "OTHER");
    view.directory = f.dir.path().string();
  }
  std::string Path(const std::string& name) const { return f.dir.File(name); }
  bool Exists(const std::string& name) const { return fs::exists(f.dir.path() / name); }
  const testing::ShownBox& Last() const { return f.ui.shown.back(); }

  testing::FileFixture f;
  FileDialogView view;
  FileDialogMemory memory;
};

TEST_F(FileOperationsTest, RequiredExtensionAndTheSelectedName) {
  struct Case {
    const char* incoming;
    const char* required;
  } cases[] = {{".EST", ".EST"}, {".dbe", ".DBE"}, {"*.*", "*.*"},        {".ES", ".ES"},
               {"", ""},         {"JOB1", ""},     {"/x/JOB.LIS", ".LIS"}};
  for (const Case& c : cases) EXPECT_EQ(RequiredExtension(c.incoming), c.required) << c.incoming;

  struct Name {
    std::string directory;
    std::string typed;
    std::string selected;
    std::string lastDirPart;
  } names[] = {
      {"/home/jobs", "job1.est  ", "/home/jobs/job1.est", "/home/jobs/"},
      {"/", "JOB1.EST", "/JOB1.EST", "/"},  // the root gets no second "/"
      {"/home/jobs", "/tmp/X.EST", "/tmp/X.EST", ""},
      {"/home/jobs", "old/X.EST", "old/X.EST", ""},
      {"/home/jobs", "A:X.EST", "A:X.EST", ""},  // a drive is a place of its own
      {"/home/My Jobs", "my job.est", "/home/My Jobs/my job.est", "/home/My Jobs/"},
  };
  for (const Name& n : names) {
    FileDialogView v{FileDialogMode::kLoad, n.typed, n.directory, ""};
    EXPECT_EQ(BuildSelectedFileName(v, memory), n.selected) << n.typed;
    EXPECT_EQ(memory.lastDirPart, n.lastDirPart) << n.typed;
  }
}

TEST_F(FileOperationsTest, LoadNeedsTheExtensionAndAnExistingFile) {
  view.mode = FileDialogMode::kLoad;
  view.requiredExtension = ".EST";
  std::string selected = "untouched";
  struct Case {
    const char* typed;
    bool accepted;
    std::vector<int> answers;         // of the boxes shown, in order
    std::vector<std::string> titles;  // the boxes shown
  } cases[] = {
      {"", false, {}, {}},
      {"JOB1", false, {vbOK}, {"Incorrect File Type"}},
      {"JOB1.DBE", false, {vbOK}, {"Incorrect File Type"}},
      {"job1.est", false, {vbOK}, {"File Error"}},  // another name on Linux: not there
      {"JOB1.EST", true, {}, {}},
      {"J*.EST", true, {}, {}},  // a pattern that a file matches, as the lookup takes it
      {"OTHER", false, {vbOK}, {"Incorrect File Type"}},
      // A bad path: the lookup fails and is cancelled, and the file cannot be opened.
      {"NO/WHERE.EST", false, {vbCancel, vbOK}, {"File Access Error", "File Error"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    f.ui.shown.clear();
    for (const int a : c.answers) f.ui.Answer(a);
    view.fileName = c.typed;
    EXPECT_EQ(AcceptFileChoice(f.ui, f.files, view, memory, selected), c.accepted);
    EXPECT_EQ(f.ui.Titles(), c.titles);
    if (c.accepted) {
      EXPECT_EQ(selected, Path(c.typed));
    }
  }
  f.ui.Answer(vbOK);
  view.fileName = "JOB1";
  AcceptFileChoice(f.ui, f.files, view, memory, selected);
  EXPECT_EQ(Last().text,
            "Incorrect file type selected - the file\rmust have a .EST file extension");

  f.dir.Write("job2.est", "lower case");
  view.fileName = "job2.est";  // the extension test ignores case; the name keeps it
  EXPECT_TRUE(AcceptFileChoice(f.ui, f.files, view, memory, selected));
  EXPECT_EQ(selected, Path("job2.est"));
}

TEST_F(FileOperationsTest, SaveOntoAnExistingFileAsksAndDeletesNothing) {
  view.mode = FileDialogMode::kSave;
  view.requiredExtension = ".EST";
  view.fileName = "JOB1.EST";
  std::string selected;
  for (const int answer : {vbNo, vbYes}) {
    f.ui.Answer(answer);
    EXPECT_EQ(AcceptFileChoice(f.ui, f.files, view, memory, selected), answer == vbYes);
    EXPECT_EQ(Last().text, "There is already a file called\r\r" + Path("JOB1.EST") +
                               "\r\rDo you want to "
                               "overwrite it");
    EXPECT_EQ(Last().style, vbYesNo + vbQuestion);
    EXPECT_EQ(Last().title, "Overwrite File");
    EXPECT_EQ(f.dir.Read("JOB1.EST"), "the estimate") << "the caller's save replaces it";
  }
  view.fileName = "NEW.EST";
  f.ui.shown.clear();
  EXPECT_TRUE(AcceptFileChoice(f.ui, f.files, view, memory, selected));
  EXPECT_TRUE(f.ui.shown.empty());
  EXPECT_EQ(selected, Path("NEW.EST"));

  // A lookup that fails and is cancelled keeps the dialog open.
  f.files.FailNth(FileOp::Stat, 1, EIO);
  f.ui.Answer(vbCancel);
  EXPECT_FALSE(AcceptFileChoice(f.ui, f.files, view, memory, selected));
  EXPECT_EQ(Last().title, "File Access Error");
}

TEST_F(FileOperationsTest, CopyEraseAndRename) {
  // Copy: onto itself in another letter case is refused; onto a new name it is done.
  f.ui.Type(Path("job1.EST")).Answer(vbOK);
  CopySelectedFile(f.ui, f.files, Path("JOB1.EST"));
  EXPECT_EQ(Last().text, "Target file is the original file selected !");
  EXPECT_EQ(Last().title, "Select File Error");
  EXPECT_FALSE(Exists("job1.EST"));

  f.ui.Type(Path("COPY.EST"));
  CopySelectedFile(f.ui, f.files, Path("JOB1.EST"));
  EXPECT_EQ(f.ui.shown.back().title, "Copy File");
  EXPECT_EQ(f.ui.shown.back().text, "Enter File name and path to copy this file to");
  EXPECT_EQ(f.ui.shown.back().defaultText, Path("JOB1.EST"));
  EXPECT_EQ(f.dir.Read("COPY.EST"), "the estimate");

  // A copy onto an existing file asks first; a failed copy leaves it whole.
  f.dir.Write("COPY.EST", "kept");
  f.files.FailNth(FileOp::Write, 1, ENOSPC);
  f.ui.Type(Path("COPY.EST")).Answer(vbYes).Answer(vbCancel);
  CopySelectedFile(f.ui, f.files, Path("JOB1.EST"));
  EXPECT_EQ(Last().title, "File Access Error");
  EXPECT_NE(Last().text.find("unable to copy file"), std::string::npos) << Last().text;
  EXPECT_EQ(f.dir.Read("COPY.EST"), "kept");
  f.ui.Type("");  // an empty answer ends
  CopySelectedFile(f.ui, f.files, Path("JOB1.EST"));

  // Rename: onto itself refused; else done, keeping the content.
  f.ui.Type(Path("Job1.est")).Answer(vbOK);
  RenameSelectedFile(f.ui, f.files, Path("JOB1.EST"));
  EXPECT_EQ(Last().text, "Target file is the selected file !");
  f.ui.Type(Path("RENAMED.EST"));
  RenameSelectedFile(f.ui, f.files, Path("JOB1.EST"));
  EXPECT_EQ(f.ui.shown.back().text, "Enter new File name and path to rename this file to");
  EXPECT_EQ(f.dir.Read("RENAMED.EST"), "the estimate");
  EXPECT_FALSE(Exists("JOB1.EST"));

  // Erase asks; No keeps the file, Yes deletes it; a failed erase offers Retry.
  f.ui.Answer(vbNo);
  EraseSelectedFile(f.ui, f.files, Path("RENAMED.EST"));
  EXPECT_EQ(Last().text, "Confirm file erase\r\r" + Path("RENAMED.EST"));
  EXPECT_EQ(Last().title, "File Erase");
  EXPECT_TRUE(Exists("RENAMED.EST"));
  f.files.FailNth(FileOp::Remove, 1, EBUSY);
  f.ui.Answer(vbYes).Answer(vbRetry);
  EraseSelectedFile(f.ui, f.files, Path("RENAMED.EST"));
  EXPECT_FALSE(Exists("RENAMED.EST"));
  EXPECT_TRUE(f.ui.Done());
}

TEST_F(FileOperationsTest, MoveTakesTwoClicksAndAnotherDirectory) {
  view.fileName = "JOB1.EST";
  BuildSelectedFileName(view, memory);
  f.ui.Answer(vbOK);
  MoveSelectedFile(f.ui, f.files, view, memory);
  EXPECT_EQ(Last().text, "Select directory to move file to and click\ror select Move again");
  EXPECT_EQ(Last().title, "Move File");
  EXPECT_EQ(memory.moveStep, 1);

  // The same directory again is refused, and the move waits for another.
  f.ui.Answer(vbOK);
  BuildSelectedFileName(view, memory);
  MoveSelectedFile(f.ui, f.files, view, memory);
  EXPECT_EQ(Last().text, "Target directory is original directory selected !");
  EXPECT_EQ(memory.moveStep, 1);
  EXPECT_TRUE(Exists("JOB1.EST"));

  view.directory = Path("OTHER");
  view.fileName = "";  // whatever the box shows now, the file noted at the first click moves
  BuildSelectedFileName(view, memory);
  MoveSelectedFile(f.ui, f.files, view, memory);
  EXPECT_EQ(memory.moveStep, 0);
  EXPECT_FALSE(Exists("JOB1.EST"));
  EXPECT_EQ(f.dir.Read("OTHER/JOB1.EST"), "the estimate");
  EXPECT_TRUE(f.ui.Done());
}

TEST_F(FileOperationsTest, MakeAndEraseDirectories) {
  f.ui.Type(Path("NEWDIR/"));
  EXPECT_TRUE(MakeDirectory(f.ui, f.files, f.dir.path().string()));
  EXPECT_EQ(f.ui.shown.back().text, "Enter new directory to create");
  EXPECT_EQ(f.ui.shown.back().title, "Make Directory");
  EXPECT_EQ(f.ui.shown.back().defaultText, f.dir.path().string() + "/");
  EXPECT_TRUE(fs::is_directory(f.dir.path() / "NEWDIR"));

  f.ui.Type(Path("NEWDIR")).Answer(vbOK);  // already there
  EXPECT_FALSE(MakeDirectory(f.ui, f.files, "/"));
  EXPECT_EQ(f.ui.shown[f.ui.shown.size() - 2].defaultText, "/");
  EXPECT_EQ(Last().text, "Make directory error !");
  EXPECT_EQ(Last().title, "Dir Error");

  f.dir.Write("OTHER/FILE.EST", "x");
  f.ui.Answer(vbYes).Answer(vbOK);
  EXPECT_FALSE(EraseDirectory(f.ui, f.files, Path("OTHER")));
  EXPECT_EQ(f.ui.shown[f.ui.shown.size() - 2].text,
            "Erase directory ;" + std::string(15, ' ') + "\r\r" + Path("OTHER"));
  EXPECT_EQ(Last().text, "Erase directory error ! may contain files");
  EXPECT_TRUE(Exists("OTHER/FILE.EST"));

  f.ui.Answer(vbNo);
  EXPECT_FALSE(EraseDirectory(f.ui, f.files, Path("NEWDIR/")));
  EXPECT_TRUE(Exists("NEWDIR"));
  f.ui.Answer(vbYes);
  EXPECT_TRUE(EraseDirectory(f.ui, f.files, Path("NEWDIR/")));
  EXPECT_FALSE(Exists("NEWDIR"));
  EXPECT_TRUE(f.ui.Done());
}

// Names are the system's UTF-8 bytes; the boxes show them in code page 437 ("?" for what it
// lacks) and an answer given back as shown still names the file.
TEST_F(FileOperationsTest, NamesBeyondAsciiAreShownInTheBoxesAndStillNameTheirFile) {
  const std::string name = Path("ma\xC3\x9F \xE2\x82\xAC.est");  // "maß €.est"
  f.dir.Write("ma\xC3\x9F \xE2\x82\xAC.est", "euro");
  f.ui.Answer(vbNo);
  EraseSelectedFile(f.ui, f.files, name);
  EXPECT_EQ(Last().text, "Confirm file erase\r\r" + Path("ma\xE1 ?.est"));

  // The rename's answer comes back with the shown name's directory and a new last part.
  f.ui.Type(Path("RENAMED.EST"));
  RenameSelectedFile(f.ui, f.files, name);
  EXPECT_EQ(f.ui.shown.back().defaultText, Path("ma\xE1 ?.est"));
  EXPECT_EQ(f.dir.Read("RENAMED.EST"), "euro");

  // A copy whose target was typed with a code-page-437 letter gets the UTF-8 name.
  f.ui.Type(Path("m\x81ller.est"));  // "müller"
  CopySelectedFile(f.ui, f.files, Path("RENAMED.EST"));
  EXPECT_EQ(f.dir.Read("m\xC3\xBCller.est"), "euro");

  // The start of an answer that comes back unchanged is the file itself.
  f.dir.Write("\xE2\x82\xAC.est", "x");
  f.ui.Type(Path("?.est")).Answer(vbOK);
  RenameSelectedFile(f.ui, f.files, Path("\xE2\x82\xAC.est"));
  EXPECT_EQ(Last().text, "Target file is the selected file !");
  EXPECT_TRUE(f.ui.Done());
}

}  // namespace
}  // namespace korva
