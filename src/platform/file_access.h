// Whole-file reads and saves that offer the file-access box's Retry and Cancel on failure.
#pragma once

#include <string>
#include <string_view>

#include "core/dialogs.h"
#include "platform/files.h"

namespace korva {

// Reads a whole file; a failure shows the file-access box with `operation`, and Retry reads
// again. False after Cancel.
bool ReadFileRetrying(Dialogs& ui, FileLayer& files, std::string_view operation,
                      const std::string& path, std::string& bytes);

// Writes a whole file atomically; a failure shows the file-access box, and Retry writes
// again. False after Cancel.
bool WriteFileRetrying(Dialogs& ui, FileLayer& files, std::string_view operation,
                       const std::string& path, std::string_view bytes);

}  // namespace korva
