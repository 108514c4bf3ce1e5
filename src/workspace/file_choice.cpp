/*
 * Both questions use ws.selectedFileName both ways: it goes in as a start name or extension and
 * comes out as the choice.
 */
#include "workspace/file_choice.h"

#include "core/dialogs.h"
#include "filemgr/new_file_name.h"

namespace korva {

bool AskFileDialog(Workspace& ws, FileDialogMode mode, const std::string& start) {
  ws.selectedFileName = start;
  ws.fileDialogMode = mode;
  ws.windows->ShowFileDialog();
  // A dialog left without a choice is recognised by its having changed the mode.
  return ws.fileDialogMode == mode;
}

bool AskNewFile(Workspace& ws, DocKind kind, const std::string& extension) {
  if (ConfirmSaveChanges(ws, kind) == vbCancel) return false;
  const std::string kept = ws.selectedFileName;
  ws.selectedFileName = extension;
  if (PromptNewFileName(ws.ui, ws.files, ws.selectedFileName) == -1) return true;
  ws.selectedFileName = kept;
  return false;
}

}  // namespace korva
