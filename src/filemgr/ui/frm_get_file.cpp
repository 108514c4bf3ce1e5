#include "filemgr/ui/frm_get_file.h"

#include <functional>
#include <iterator>
#include <system_error>

#include "core/cp437.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "platform/error_map.h"
#include "tk/keys.h"

namespace korva {

namespace {

// The dialog's size and where its controls sit in the client area.
constexpr int kWidth = 72;
constexpr int kHeight = 20;
constexpr int kFieldCol = 16;
constexpr int kListsRow = 3;
constexpr int kListRows = 14;
constexpr int kDirCol = 1;
constexpr int kDirWidth = 28;
constexpr int kFileCol = 31;
constexpr int kFileWidth = 24;
constexpr int kButtonCol = 57;
constexpr int kButtonWidth = 12;

// The program's error number for a failed look at `path`, 0 for none.
int ErrorOf(const std::error_code& error, const std::string& path) {
  return error ? ErrorNumberForPath(error.value(), path) : 0;
}

std::string ParentOf(const std::string& dir) {
  const auto slash = dir.find_last_of('/');
  return slash == std::string::npos || slash == 0 ? "/" : dir.substr(0, slash);
}

}  // namespace

// The buttons by index. OK and Cancel close the dialog; the others act on the file named,
// after which the file list is read again.
struct frmGetFile::Bindings {
  using Run = void (*)(frmGetFile& dialog, const FileDialogView& view);
  struct Button {
    const char* caption;
    bool onNamedFile;
    Run run;
  };

  static constexpr Button kButtons[] = {
      {"&Ok", false, [](frmGetFile& d, const FileDialogView& view) { d.TakeChoice(view); }},
      {"&Cancel", false, [](frmGetFile& d, const FileDialogView&) { d.Close(true); }},
      {"Cop&y", true,
       [](frmGetFile& d, const FileDialogView&) {
         CopySelectedFile(d.ws_.ui, d.ws_.files, d.ws_.selectedFileName);
       }},
      {"&Erase", true,
       [](frmGetFile& d, const FileDialogView&) {
         EraseSelectedFile(d.ws_.ui, d.ws_.files, d.ws_.selectedFileName);
       }},
      {"&Rename", true,
       [](frmGetFile& d, const FileDialogView&) {
         RenameSelectedFile(d.ws_.ui, d.ws_.files, d.ws_.selectedFileName);
       }},
      {"&Move", true,
       [](frmGetFile& d, const FileDialogView& view) {
         MoveSelectedFile(d.ws_.ui, d.ws_.files, view, d.memory_);
       }},
  };
  static_assert(std::size(kButtons) == kMove + 1);
};

frmGetFile::frmGetFile(tk::Application& app, Workspace& ws)
    : Form(app, "frmGetFile"),
      Drive1(Add<tk::DriveListBox>("Drive1")),
      Dir1(Add<tk::DirListBox>("Dir1")),
      File1(Add<tk::FileListBox>("File1")),
      lblFileAction(Add<tk::Label>("lblFileAction")),
      FileName(Add<tk::TextBox>("FileName")),
      Label2(Add<tk::Label>("Label2")),
      Combo1(Add<tk::ComboBox>("Combo1")),
      ws_(ws) {
  caption = "File Manager";
  borderStyle = tk::BorderStyle::Double;
  Move(0, 0, kWidth, kHeight);
  AddControls();
  AddMenus();
}

void frmGetFile::AddControls() {
  lblFileAction.caption = "Selected File:";
  lblFileAction.Move(1, 0, kFieldCol - 2, 1);
  FileName.Move(kFieldCol, 0, kWidth - 2 - kFieldCol - 1, 1);
  FileName.selectOnFocus = true;  // typing a name replaces the one shown
  FileName.onKeyDown = [this](int& keyCode, int shift) { FileName_KeyDown(keyCode, shift); };
  Label2.caption = "File Mask    :";
  Label2.Move(1, 1, kFieldCol - 2, 1);
  Combo1.Move(kFieldCol, 1, 14, 1);
  Combo1.onChange = [this] { Combo1_Change(); };
  Combo1.onClick = [this] { Combo1_Change(); };
  Combo1.onKeyPress = [this](int& ch) {
    if (ch == tk::key::kReturn) Combo1_Change();
  };
  Drive1.Move(kDirCol, kListsRow - 1, kDirWidth, 1);
  Drive1.onChange = [this] { Drive1_Change(); };
  Dir1.Move(kDirCol, kListsRow, kDirWidth, kListRows - 1);
  Dir1.onChange = [this] { Dir1_Change(); };
  Dir1.onDblClick = [this] { Dir1_DblClick(); };
  Dir1.onKeyDown = [this](int& keyCode, int shift) { Dir1_KeyDown(keyCode, shift); };
  File1.Move(kFileCol, kListsRow - 1, kFileWidth, kListRows);
  File1.onClick = [this] { File1_Click(); };
  File1.onDblClick = [this] { File1_DblClick(); };
  File1.onKeyDown = [this](int& keyCode, int shift) { File1_KeyDown(keyCode, shift); };
  for (int i = 0; i < static_cast<int>(std::size(Bindings::kButtons)); ++i) {
    auto& button = Add<tk::CommandButton>("Command1", i);
    button.caption = Bindings::kButtons[i].caption;
    button.Move(kButtonCol, kListsRow - 1 + 2 * i, kButtonWidth, 1);
    button.isCancel = i == kCancel;
    button.onClick = [this, i] { Command1_Click(i); };
    Command1.push_back(&button);
  }
  // Tab runs from the name down the dialog as it reads.
  std::vector<tk::Control*> order = {&FileName, &Combo1, &Drive1, &Dir1, &File1};
  order.insert(order.end(), Command1.begin(), Command1.end());
  for (std::size_t i = 0; i < order.size(); ++i) order[i]->tabIndex = static_cast<int>(i);
}

void frmGetFile::AddMenus() {
  tk::AddEntries(menuBar.Add("&File"), mnuSetOptions,
                 {"&Change Drive", "&Directory", "&File", "&Select File", "File &Mask", "E&xit"},
                 [this](int i) { mnuSetOptions_Click(i); });
  tk::AddEntries(menuBar.Add("&Utilities"), mnuUtils,
                 {"Cop&y", "&Erase", "&Rename", "&Move", "M&ake directory", "Erase &directory"},
                 [this](int i) { mnuUtils_Click(i); });
}

void frmGetFile::Form_Load() {
  closing_ = false;
  loading_ = true;
  PutName(ws_.selectedFileName, false);
  requiredExtension_ = RequiredExtension(ws_.selectedFileName);
  FillMasks();
  caption = "File Manager";
  lblFileAction.caption = "Selected File:";
  switch (ws_.fileDialogMode) {
    case FileDialogMode::kFileManager:
      lblFileAction.caption = "File Name    :";
      break;
    case FileDialogMode::kLoad:
      lblFileAction.caption = "Load File    :";
      caption = "Load File";
      break;
    case FileDialogMode::kSave:
      lblFileAction.caption = "Save File as :";
      caption = "Save File As";
      break;
    default:
      break;
  }
  // The first mask that holds the name's last three characters (".LIS" opens on "*.LIS").
  const std::string name = ToUpperAscii(ws_.selectedFileName);
  const std::string last3 = name.size() > 3 ? name.substr(name.size() - 3) : name;
  Combo1.SetText(Combo1.List(0));
  for (int i = 0; i < Combo1.ListCount(); ++i) {
    if (ToUpperAscii(Combo1.List(i)).find(last3) != std::string::npos) {
      Combo1.SetText(Combo1.List(i));
      break;
    }
  }
  drive_ = Drive1.drive();
  File1.SetPath(ws_.system.CurrentDirectory());
  File1.SetPattern(Combo1.text());
  loading_ = false;
  Drive1_Change();
  Centre();
  FocusControl(&FileName);
}

void frmGetFile::FillMasks() {
  const std::string list = ws_.fileFilterList.empty() ? "*.* " : ws_.fileFilterList;
  Combo1.Clear();
  std::size_t start = 0;
  while (start < list.size()) {
    const std::size_t space = list.find(' ', start);
    const std::size_t end = space == std::string::npos ? list.size() : space;
    if (end > start) Combo1.AddItem(list.substr(start, end - start));
    start = end + 1;
  }
}

void frmGetFile::Form_Unload(int& /*cancel*/) {
  // Closing in any way but by the dialog's own buttons counts as Cancel.
  if (!closing_) {
    ws_.fileDialogMode = FileDialogMode::kCancelled;
    ws_.selectedFileName.clear();
  }
  closing_ = false;
}

std::string frmGetFile::TypedName() const {
  // The box holds code-page-437 text; a name shown from the lists stands for itself, so that
  // a name the code page cannot show still names its file.
  return FileName.text() == boxShown_ ? boxName_ : Cp437ToUtf8(FileName.text());
}

void frmGetFile::PutName(const std::string& name, bool listed) {
  boxName_ = name;
  boxListed_ = listed;
  boxShown_ = ShownFileName(name);
  FileName.SetText(boxShown_);
}

FileDialogView frmGetFile::View() const {
  const bool listed = boxListed_ && FileName.text() == boxShown_;
  return FileDialogView{ws_.fileDialogMode, TypedName(), Dir1.path(), requiredExtension_, listed};
}

void frmGetFile::Drive1_Change() {
  if (loading_) return;
  // The drive's current directory; a drive that cannot be read sends the list back to the
  // drive chosen before, without a word.
  const std::string current = ws_.system.CurrentDirectory();
  if (Dir1.SetPath(current.empty() ? Drive1.drive() : current)) {
    Drive1.SetDrive(drive_);
    return;
  }
  drive_ = Drive1.drive();
  Dir1_Change();  // the same directory as before sends no Change of its own
}

void frmGetFile::Dir1_Change() {
  if (loading_) return;
  const std::string dir = Dir1.path();
  RetryFileAccess(ws_.ui, "access", dir, [&] { return ErrorOf(File1.SetPath(dir), dir); });
}

void frmGetFile::OpenDirectory(const std::string& dir) {
  if (dir.empty()) return;
  RetryFileAccess(ws_.ui, "access", dir, [&] { return ErrorOf(Dir1.SetPath(dir), dir); });
}

void frmGetFile::Dir1_DblClick() {
  // The list opens a row it was double-clicked on itself; one it could not open is tried
  // again here, where the failure can be told.
  const std::string clicked = Dir1.EntryPath(Dir1.listIndex());
  if (!clicked.empty() && clicked != Dir1.path()) OpenDirectory(clicked);
}

// The keys the two lists share: Enter takes the row, Esc cancels, Delete erases.
void frmGetFile::ListKeyDown(int& keyCode, const std::function<void()>& enter,
                             const std::function<void()>& erase) {
  const int key = keyCode;
  if (key != tk::key::kReturn && key != tk::key::kEscape && key != tk::key::kDelete) return;
  keyCode = 0;
  if (key == tk::key::kReturn) enter();
  if (key == tk::key::kEscape) Command1_Click(kCancel);
  if (key == tk::key::kDelete) erase();
}

void frmGetFile::Dir1_KeyDown(int& keyCode, int /*shift*/) {
  ListKeyDown(
      keyCode, [this] { OpenDirectory(Dir1.EntryPath(Dir1.listIndex())); },
      [this] { mnuUtils_Click(kEraseDirectory); });
}

void frmGetFile::File1_Click() {
  const std::string name = File1.FileName();
  if (!name.empty()) PutName(name, true);
}

void frmGetFile::File1_DblClick() {
  File1_Click();
  if (ws_.fileDialogMode != FileDialogMode::kLoad && ws_.fileDialogMode != FileDialogMode::kSave)
    return;
  if (AcceptFileChoice(ws_.ui, ws_.files, View(), memory_, ws_.selectedFileName)) Close(false);
}

void frmGetFile::File1_KeyDown(int& keyCode, int /*shift*/) {
  ListKeyDown(
      keyCode, [this] { File1_DblClick(); }, [this] { Command1_Click(kErase); });
}

void frmGetFile::FileName_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != tk::key::kReturn) return;
  keyCode = 0;
  Command1_Click(kOk);
}

void frmGetFile::Combo1_Change() {
  if (loading_) return;
  // The mask may name a directory: the directory list follows the file list there. A mask
  // that leads nowhere leaves both lists as they were.
  if (File1.SetPattern(Combo1.text())) return;
  Dir1.SetPath(File1.path());
}

void frmGetFile::Command1_Click(int index) {
  const FileDialogView view = View();
  ws_.selectedFileName = BuildSelectedFileName(view, memory_);
  if (index != kMove) memory_.moveStep = 0;
  if (index < 0 || index >= static_cast<int>(std::size(Bindings::kButtons))) return;
  const Bindings::Button& button = Bindings::kButtons[index];
  if (!button.onNamedFile) {
    button.run(*this, view);
    return;
  }
  if (FileName.text().empty()) return;
  const int at = File1.listIndex();
  button.run(*this, view);
  RefreshFiles();
  if (at >= 0 && at < File1.ListCount()) File1.SetListIndex(at);
}

// Loading and saving take only a name that passes; the File Manager's OK only closes.
void frmGetFile::TakeChoice(const FileDialogView& view) {
  if ((ws_.fileDialogMode != FileDialogMode::kLoad &&
       ws_.fileDialogMode != FileDialogMode::kSave) ||
      AcceptFileChoice(ws_.ui, ws_.files, view, memory_, ws_.selectedFileName))
    Close(false);
}

void frmGetFile::RefreshFiles() {
  File1.Refresh();  // a directory gone meanwhile keeps the rows it had
}

void frmGetFile::RefreshDirectories() {
  // The opened directory itself may be the one erased: its nearest parent still there opens.
  std::string dir = Dir1.path();
  if (!Dir1.Refresh()) return;
  while (dir != "/") {
    dir = ParentOf(dir);
    if (!Dir1.SetPath(dir)) return;
  }
}

void frmGetFile::mnuSetOptions_Click(int index) {
  // By entry, from kChangeDrive to kFileMask.
  tk::Control* const targets[] = {&Drive1, &Dir1, &File1, &FileName, &Combo1};
  if (index >= kChangeDrive && index <= kFileMask) {
    FocusControl(targets[index]);
  } else if (index == kExitEntry) {
    Command1_Click(kCancel);
  }
}

void frmGetFile::mnuUtils_Click(int index) {
  // Copy to Move are the buttons' commands, in the same order.
  if (index >= kCopyEntry && index <= kMoveEntry) {
    Command1_Click(kCopy + index - kCopyEntry);
    return;
  }
  const int row = Dir1.listIndex();
  const std::string highlighted = row >= 0 ? Dir1.EntryPath(row) : Dir1.path();
  if (index == kMakeDirectory && MakeDirectory(ws_.ui, ws_.files, highlighted))
    RefreshDirectories();
  if (index == kEraseDirectory && EraseDirectory(ws_.ui, ws_.files, highlighted))
    RefreshDirectories();
}

void frmGetFile::Close(bool cancelled) {
  if (cancelled) {
    ws_.fileDialogMode = FileDialogMode::kCancelled;
    ws_.selectedFileName.clear();
  }
  closing_ = true;
  Unload();
}

}  // namespace korva
