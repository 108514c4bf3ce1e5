// The file dialog by keys alone, as the file manager of the main menu and as the chooser of a
// load and a save: every menu entry, the buttons by their letters and the keys of its name,
// lists and mask, each with the files it leaves and the name it hands back.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/keys_documents.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::Has;
using testing::KeyCase;
using testing::Session;
using Screens = std::vector<std::string>;

// The home holds the documents, NOTES.TXT, an empty directory EMPTY and SUB with X.EST; the
// file manager is open on it.
void Prepare(Session& s) {
  // The cases also count on a JOB.EST, which the lines below do not write.
  testing::StartWithDocuments(s);
  s.home.Write("NOTES.TXT", "notes");
  // The order of the directories matters: the cases reach EMPTY with one Down and SUB with two, so
  // another directory sorting before SUB would shift what their keys pick.
  fs::create_directories(s.home.path() / "EMPTY");
  fs::create_directories(s.home.path() / "SUB");
  // X.EST lies only in SUB, so seeing it in the file list proves that the dialog has changed
  // directory.
  s.home.Write("SUB/X.EST", "x");
}
// NOTES.TXT typed as the selected file.
constexpr const char* kNotes = "{A-U}f{A-F}sNOTES.TXT";

// Each case has a name, its keys and a check. A bar in the keys takes a screen, so screens[0] is
// what stood there at the first bar, while the Session is checked after the last key. Delete
// serves as a probe here: the question it raises tells which list has the focus, and n then leaves
// the files alone.
TEST(FileDialogKeys, FileMenu) {
  const std::vector<KeyCase> cases = {
      {"File > Change Drive", "{A-U}f{A-F}c{Tab}{Del}|n{Esc}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Erase directory ;")) << "the directories come next";
       }},
      {"File > Directory", "{A-U}f{A-F}d{Del}|n{Esc}",
       [](Session&, const Screens& screens) { EXPECT_TRUE(Has(screens[0], "Erase directory ;")); }},
      {"File > File", "{A-U}f{A-F}f{Down}{Del}|n{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Confirm file erase"));
         // The box gives the full path, which shows that one Down landed on JOB.EST, ahead of
         // NOTES.TXT.
         EXPECT_TRUE(Has(screens[0], s.home.File("JOB.EST")));
       }},
      {"File > Select File", "{A-U}f{A-F}d{A-F}sNOTES.TXT{A-E}|n{Esc}",
       [](Session& s, const Screens& screens) {
         // The focus was put in the directories first, so a question about a file, not a
         // directory, shows that the typed name is what Erase acts on.
         EXPECT_TRUE(Has(screens[0], "Confirm file erase"));
         EXPECT_TRUE(Has(screens[0], s.home.File("NOTES.TXT")));
       }},
      {"File > File Mask", "{A-U}f{A-F}m{Down}|{Esc}",
       [](Session&, const Screens& screens) {
         // One Down in the mask picks *.EST, and the file list follows at once: JOB.EST stays and
         // NOTES.TXT drops out.
         EXPECT_TRUE(Has(screens[0], "File Mask    : *.EST"));
         EXPECT_TRUE(Has(screens[0], "JOB.EST"));
         EXPECT_FALSE(Has(screens[0], "NOTES.TXT"));
       }},
      {"File > Exit", "{A-U}f{A-F}x",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.Front(), "KOrva");
         // Exit counts as a cancel and hands back no name, unlike Ok, which leaves the mode at
         // kFileManager.
         EXPECT_EQ(s.ws().fileDialogMode, FileDialogMode::kCancelled);
         EXPECT_EQ(s.ws().selectedFileName, "");
       }},
  };
  testing::RunCases(cases, Prepare);
}

// The menu cases check the text of each box as well as the files. The letter cases repeat the same
// operations through the buttons and check only what is left on disk or in the mode.
TEST(FileDialogKeys, UtilitiesMenuAndTheButtons) {
  const std::vector<KeyCase> cases = {
      {"Utilities > Copy", std::string(kNotes) + "{A-U}y|$HOME/COPY.TXT{Enter}|{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter File name and path to copy this file to"));
         EXPECT_EQ(s.home.Read("COPY.TXT"), "notes");
         // The second bar stands before the Escape, so this screen still shows the dialog with its
         // list read again after the copy.
         EXPECT_TRUE(Has(screens[1], "COPY.TXT")) << "the list shows it";
       }},
      {"Utilities > Erase", std::string(kNotes) + "{A-U}e|y{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Confirm file erase"));
         EXPECT_TRUE(Has(screens[0], s.home.File("NOTES.TXT")));
         EXPECT_FALSE(s.HomeHas("NOTES.TXT"));
       }},
      {"Utilities > Rename", std::string(kNotes) + "{A-U}r|$HOME/MEMO.TXT{Enter}{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter new File name and path to rename this file to"));
         // Both halves are needed: the old name gone and the bytes under the new one tell a rename
         // from a copy.
         EXPECT_FALSE(s.HomeHas("NOTES.TXT"));
         EXPECT_EQ(s.home.Read("MEMO.TXT"), "notes");
       }},
      {"Utilities > Move, twice",
       std::string(kNotes) + "{A-U}m|{Enter}{A-F}d{Down}{Down}{Enter}{A-U}m{Esc}",
       [](Session& s, const Screens& screens) {
         // Move takes two calls. The first only shows this prompt, which Enter closes; two Downs
         // and Enter then open SUB, and the second call moves the file there.
         EXPECT_TRUE(Has(screens[0], "Select directory to move file to and click"));
         EXPECT_FALSE(s.HomeHas("NOTES.TXT"));
         EXPECT_EQ(s.home.Read("SUB/NOTES.TXT"), "notes");
       }},
      {"Utilities > Make directory", "{A-U}f{A-U}a|$HOME/NEWDIR{Enter}|{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter new directory to create"));
         EXPECT_TRUE(fs::is_directory(s.home.path() / "NEWDIR"));
         EXPECT_TRUE(Has(screens[1], "NEWDIR"));
       }},
      {"Utilities > Erase directory", "{A-U}f{A-F}d{Down}{A-U}d|y{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Erase directory ;"));
         // The screen is taken before the y, so the question must already name the directory that
         // one Down selected.
         EXPECT_TRUE(Has(screens[0], "EMPTY"));
         EXPECT_FALSE(s.HomeHas("EMPTY"));
       }},
      {"Copy by its letter", std::string(kNotes) + "{A-Y}|$HOME/COPY.TXT{Enter}{Esc}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.home.Read("COPY.TXT"), "notes"); }},
      {"Erase by its letter", std::string(kNotes) + "{A-E}|y{Esc}",
       [](Session& s, const Screens&) { EXPECT_FALSE(s.HomeHas("NOTES.TXT")); }},
      {"Rename by its letter", std::string(kNotes) + "{A-R}|$HOME/MEMO.TXT{Enter}{Esc}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.home.Read("MEMO.TXT"), "notes"); }},
      {"Move by its letter, twice",
       std::string(kNotes) + "{A-M}|{Enter}{A-F}d{Down}{Down}{Enter}{A-M}{Esc}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.home.Read("SUB/NOTES.TXT"), "notes"); }},
      {"Ok by its letter", std::string(kNotes) + "{A-O}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.Front(), "KOrva");
         // The mode tells the two ways out apart: Ok keeps kFileManager, Cancel sets kCancelled,
         // though both return to the same window.
         EXPECT_EQ(s.ws().fileDialogMode, FileDialogMode::kFileManager);
       }},
      {"Cancel by its letter", std::string(kNotes) + "{A-C}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.Front(), "KOrva");
         EXPECT_EQ(s.ws().fileDialogMode, FileDialogMode::kCancelled);
         EXPECT_TRUE(s.HomeHas("NOTES.TXT"));
       }},
  };
  // Prepare has to set up every case anew, since several of them erase, rename or move the
  // NOTES.TXT that the next one types.
  testing::RunCases(cases, Prepare);
}

// Two tables with different starts: the first works in the file manager, the second in the chooser
// that the estimate window opens for a load or a save.
TEST(FileDialogKeys, KeysOfTheNameAndTheLists) {
  const std::vector<KeyCase> manager = {
      {"Return in the directories", "{A-U}f{A-F}d{Down}{Down}{Enter}|{Esc}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "X.EST"));
         EXPECT_FALSE(Has(screens[0], "NOTES.TXT"));
       }},
      {"Escape in the directories", "{A-U}f{A-F}d{Esc}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.Front(), "KOrva");
         EXPECT_EQ(s.ws().fileDialogMode, FileDialogMode::kCancelled);
       }},
      {"Delete in the directories", "{A-U}f{A-F}d{Down}{Del}|n{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Erase directory ;"));
         // The n must leave EMPTY in place; the erase itself is checked with the Utilities menu.
         EXPECT_TRUE(s.HomeHas("EMPTY"));
       }},
      {"Delete in the files", "{A-U}f{A-F}f{Down}{Del}|y{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Confirm file erase"));
         EXPECT_TRUE(Has(screens[0], s.home.File("JOB.EST")));
         EXPECT_FALSE(s.HomeHas("JOB.EST"));
       }},
      {"Escape in the files", "{A-U}f{A-F}f{Esc}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.ws().fileDialogMode, FileDialogMode::kCancelled);
       }},
      {"Return in the name", std::string(kNotes) + "{Enter}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.Front(), "KOrva");
         EXPECT_EQ(s.ws().fileDialogMode, FileDialogMode::kFileManager);
       }},
  };
  testing::RunCases(manager, Prepare);

  // The estimate window's File > Load and File > Save As.
  const std::vector<KeyCase> chooser = {
      {"a name of the wrong type", "{A-F}l|JOB{Enter}|{Enter}{Esc}",
       [](Session& s, const Screens& screens) {
         // JOB has no extension, so it is refused although JOB.EST exists. Enter closes the box
         // and Escape then leaves the chooser, with no estimate loaded.
         EXPECT_TRUE(Has(screens[1], "Incorrect file type selected - the file"));
         EXPECT_TRUE(Has(screens[1], "must have a .EST file extension"));
         EXPECT_EQ(s.estimate().estimateState, DocState::kNone);
       }},
      {"a file that is not there", "{A-F}l|NONE.EST{Enter}|{Enter}{Esc}",
       [](Session&, const Screens& screens) {
         // NONE.EST has the right extension, so it gets past the type check and fails only because
         // no such file exists.
         EXPECT_TRUE(Has(screens[1], "Unable to open selected File"));
       }},
      {"Return in the files takes the file", "{A-F}l|{A-F}f{Down}{Enter}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.estimate().estimateFileName, s.home.File("JOB.EST"));
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
       }},
      {"Save onto a file that is there", "{A-F}lJOB.EST{Enter}{A-F}a|PRICE.EST{Enter}|y|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Save File As"));
         EXPECT_TRUE(Has(screens[1], "There is already a file called"));
         EXPECT_TRUE(Has(screens[1], "Do you want to overwrite it"));
         EXPECT_TRUE(Has(screens[2], "File was Saved"));
         // The estimate was not changed after its load, so saving it under another name must give
         // the same bytes as JOB.EST, replacing what the set-up wrote.
         EXPECT_EQ(s.home.Read("PRICE.EST"), s.home.Read("JOB.EST"));
       }},
  };
  testing::RunCases(chooser, [](Session& s) {
    Prepare(s);
    // This file must exist before the keys run, or Save As would have nothing to ask about
    // overwriting.
    s.WriteEstimate("PRICE.EST", JobDetails{}, {});
    // Opens the estimate window, so that the {A-F} starting each case reaches its File menu.
    s.Type("{A-E}");
  });
}

}  // namespace
}  // namespace korva
