// The file dialog and the new-file prompt as the document windows ask them.
#pragma once

#include <string>

#include "workspace/confirm_save.h"
#include "workspace/workspace.h"

namespace korva {

// The file dialog in `mode`, offering `start` (a name, or the extension of the files to
// show): true when a file was chosen, its name in selectedFileName.
bool AskFileDialog(Workspace& ws, FileDialogMode mode, const std::string& start);

// Create New's questions: the changes to the document of `kind` saved or dropped as the user
// answers (ConfirmSaveChanges), then the new-file prompt for a name with `extension`. True
// with the name in selectedFileName; when the user cancelled or gave up, false with
// selectedFileName as it was.
bool AskNewFile(Workspace& ws, DocKind kind, const std::string& extension);

}  // namespace korva
