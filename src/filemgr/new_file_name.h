// The new-file dialog of the File New entries.
#pragma once

#include <cstdint>

#include <string>

#include "core/dialogs.h"
#include "platform/files.h"

namespace korva {

// The caller puts the extension with its dot (".EST", ".DBE", ".LIS") in `selectedFileName`.
// Asks for a name until one is accepted: -1 with `selectedFileName` holding the name plus the
// extension, or 0 when the user gave up (or cancelled a failed lookup). "/" separates the
// directories of the name.
std::int16_t PromptNewFileName(Dialogs& ui, FileLayer& files, std::string& selectedFileName);

}  // namespace korva
