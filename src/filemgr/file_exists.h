// Whether any file matches a name or a pattern, with the file-access box on a failed lookup.
#pragma once

#include <cstdint>
#include <string>

#include "core/dialogs.h"
#include "platform/files.h"

namespace korva {

// 0 no file matches (* and ? are allowed in the last part), 1 at least one matches, 2 the
// lookup failed and the user chose Cancel in the file-access box; Retry looks again.
std::int16_t FileExists(Dialogs& ui, FileLayer& files, const std::string& pattern);

}  // namespace korva
