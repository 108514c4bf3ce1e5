/*
 * Looks for regular files matching a pattern, yielding 1 for a match, 0 for none and 2 once an
 * error isn't retried.
 */
#include "platform/file_exists.h"

#include <vector>

#include "core/messages.h"

namespace korva {

std::int16_t FileExists(Dialogs& ui, FileLayer& files, const std::string& pattern) {
  std::vector<std::string> names;
  for (;;) {
    const int error = files.FindMatching(pattern, names);
    if (error == 0) return names.empty() ? 0 : 1;
    if (ShowFileAccessError(ui, "access", pattern, error) != vbRetry) return 2;
  }
}

}  // namespace korva
