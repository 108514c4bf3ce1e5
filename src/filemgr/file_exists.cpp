/*
 * Turns a file lookup into 0, 1 or 2; a lookup given up returns before names is tested, so it
 * cannot pass for "no match".
 */
#include "filemgr/file_exists.h"

#include <vector>

#include "core/messages.h"

namespace korva {

std::int16_t FileExists(Dialogs& ui, FileLayer& files, const std::string& pattern) {
  std::vector<std::string> names;
  if (!RetryFileAccess(ui, "access", pattern, [&] { return files.FindMatching(pattern, names); }))
    return 2;
  return names.empty() ? 0 : 1;
}

}  // namespace korva
