// The file dialog: the program's file selection for loading and saving, and the File
// Manager. Callers set selectedFileName, fileFilterList and fileDialogMode in the workspace
// and show it modally; fileDialogMode kCancelled afterwards means Cancel.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "filemgr/file_operations.h"
#include "tk/combo_box.h"
#include "tk/command_button.h"
#include "tk/dir_list_box.h"
#include "tk/drive_list_box.h"
#include "tk/file_list_box.h"
#include "tk/form.h"
#include "tk/label.h"
#include "tk/menu.h"
#include "tk/text_box.h"
#include "workspace/workspace.h"

namespace korva {

class frmGetFile : public tk::Form {
 public:
  frmGetFile(tk::Application& app, Workspace& ws);

  // The buttons, and the menus' entries, in the order of their index.
  enum Button : int { kOk, kCancel, kCopy, kErase, kRename, kMove };
  enum FileEntry : int {
    kChangeDrive,
    kDirectory,
    kFile,
    kSelectFile,
    kFileMask,
    kExitEntry,
  };
  enum UtilsEntry : int {
    kCopyEntry,
    kEraseEntry,
    kRenameEntry,
    kMoveEntry,
    kMakeDirectory,
    kEraseDirectory,
  };

  tk::DriveListBox& Drive1;
  tk::DirListBox& Dir1;
  tk::FileListBox& File1;
  tk::Label& lblFileAction;
  tk::TextBox& FileName;
  tk::Label& Label2;
  tk::ComboBox& Combo1;
  std::vector<tk::CommandButton*> Command1;
  std::vector<tk::MenuItem*> mnuSetOptions;
  std::vector<tk::MenuItem*> mnuUtils;

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Drive1_Change();
  void Dir1_Change();
  void Dir1_DblClick();
  void Dir1_KeyDown(int& keyCode, int shift);
  void File1_Click();
  void File1_DblClick();
  void File1_KeyDown(int& keyCode, int shift);
  void FileName_KeyDown(int& keyCode, int shift);
  void Combo1_Change();
  void Command1_Click(int index);
  void mnuSetOptions_Click(int index);
  void mnuUtils_Click(int index);

  // What the dialog keeps between its uses (the Move under way, the last directory part).
  const FileDialogMemory& memory() const { return memory_; }

 private:
  struct Bindings;  // what each button does

  void AddControls();
  void AddMenus();
  void FillMasks();
  // The FileName box as a name of the system.
  std::string TypedName() const;
  // Shows `name` in the FileName box; TypedName gives it back whole while the box shows it.
  // A name `listed` is one of the file list's, a file of the directory shown.
  void PutName(const std::string& name, bool listed);
  FileDialogView View() const;
  void OpenDirectory(const std::string& dir);
  void ListKeyDown(int& keyCode, const std::function<void()>& enter,
                   const std::function<void()>& erase);
  void RefreshFiles();
  void RefreshDirectories();
  void TakeChoice(const FileDialogView& view);
  void Close(bool cancelled);

  Workspace& ws_;
  FileDialogMemory memory_;
  std::string requiredExtension_;
  std::string boxName_;     // the name last put in the FileName box
  std::string boxShown_;    // and how the box showed it
  bool boxListed_ = false;  // and whether it came from the file list
  std::string drive_;       // the drive chosen before, to go back to
  bool closing_ = false;    // closed by its own buttons, not otherwise
  bool loading_ = false;    // Form_Load sets the lists up itself, in its own order
};

}  // namespace korva
