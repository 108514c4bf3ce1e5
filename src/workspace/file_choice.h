// The file dialog and the new-file prompt as the document windows ask them.
#pragma once

#include <string>

#include "workspace/workspace.h"

namespace korva {

// The file dialog in `mode`, offering `start` (a name, or the extension of the files to
// show): true when a file was chosen, its name in selectedFileName.
bool AskFileDialog(Workspace& ws, FileDialogMode mode, const std::string& start);

// The new-file prompt for a name with `extension`: true with the name in selectedFileName;
// when the user gave up, false with selectedFileName as it was.
bool AskNewFileName(Workspace& ws, const std::string& extension);

}  // namespace korva
