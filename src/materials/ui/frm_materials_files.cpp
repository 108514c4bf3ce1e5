// The materials window's File menu: load, save, save as and create a database, and close the
// window.
#include "core/messages.h"
#include "filemgr/file_operations.h"
#include "materials/dbase_file.h"
#include "materials/ui/frm_materials.h"
#include "workspace/confirm_save.h"
#include "workspace/file_choice.h"

namespace korva {

namespace {

constexpr const char* kDbaseFilter = "*.* *.DBE ";
constexpr const char* kDbaseExtension = ".DBE";

}  // namespace

const Command<frmMaterials> frmMaterials::kFileCommands[] = {
    &frmMaterials::LoadFromFile, &frmMaterials::Save, &frmMaterials::SaveAs,
    &frmMaterials::CreateNew, &frmMaterials::Exit};

void frmMaterials::mnuFile_Click(int index) {
  // RunEntry picks the method by the entry's number, so the table has to keep the order of
  // FileEntry; kExit is the last entry, so the table must have kExit + 1 = 5 rows.
  static_assert(std::size(kFileCommands) == kExit + 1);
  RunEntry(*this, kFileCommands, index);
}

void frmMaterials::LoadFromFile() {
  // The question comes before the file dialog, so a Cancel here leaves the open database and the
  // filter list as they were.
  if (ConfirmSaveChanges(ws_, DocKind::kDbase) == vbCancel) return;
  ws_.fileFilterList = kDbaseFilter;
  if (AskFileDialog(ws_, FileDialogMode::kLoad, kDbaseExtension)) {
    // An empty std::function throws when called, so the callback is tested first.
    if (LoadFile(ws_.selectedFileName) && onFileLoaded) onFileLoaded();
    return;
  }
  // Reached when the dialog gave no file; LoadFile does these steps itself.
  SyncScrollRange();
  VScroll1.SetValue(1);
  RefreshMaterialsView();
}

bool frmMaterials::LoadFile(const std::string& path) {
  // The marks, scroll range and grid are brought up to date whether or not the read succeeded.
  const bool loaded = LoadDbaseAfresh(ws_.ui, ws_.files, ws_.dbase, view_, path);
  ShowCopyMoveMarks();
  SyncScrollRange();
  VScroll1.SetValue(1);
  RefreshMaterialsView();
  return loaded;
}

void frmMaterials::Save() {
  if (RequireDatabase()) SaveDbase(ws_.ui, ws_.files, ws_.dbase);
}

void frmMaterials::SaveAs() {
  if (!RequireDatabase()) return;
  ws_.fileFilterList = kDbaseFilter;
  if (AskFileDialog(ws_, FileDialogMode::kSave, ws_.dbase.details.dbaseFileName)) {
    // SaveDbase gets no path, so the chosen name has to be in the details before it runs.
    ws_.dbase.details.dbaseFileName = ws_.selectedFileName;
    SaveDbase(ws_.ui, ws_.files, ws_.dbase);
  }
  RefreshMaterialsView();
  Show();
}

void frmMaterials::CreateNew() {
  if (!AskNewFile(ws_, DocKind::kDbase, kDbaseExtension)) return;
  StartNewDatabase(ws_.dbase, view_, ws_.selectedFileName);
  ShowCopyMoveMarks();
  Form_Resize();
}

}  // namespace korva
