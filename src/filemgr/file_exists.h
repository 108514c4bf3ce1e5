// Whether any file matches a name or a pattern, with the file-access box on a failed lookup.
#pragma once

#include <cstdint>
#include <string>

#include "core/dialogs.h"
#include "platform/files.h"

namespace korva {

// What FileExists finds: no file matches (* and ? are allowed in the last part), at least one
// matches, or the lookup failed and the user chose Cancel in the file-access box (Retry looks
// again).
enum class FileLookup : std::int16_t { kNoMatch = 0, kFound = 1, kCancelled = 2 };

FileLookup FileExists(Dialogs& ui, FileLayer& files, const std::string& pattern);

}  // namespace korva
