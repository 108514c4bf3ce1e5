/*
 * Looks a pattern up through the file layer, letting the user retry a failure, and reduces the
 * outcome to found, not found or cancelled.
 */
#include "filemgr/file_exists.h"

#include <vector>

#include "core/messages.h"

namespace korva {

FileLookup FileExists(Dialogs& ui, FileLayer& files, const std::string& pattern) {
  std::vector<std::string> names;
  if (!RetryFileAccess(ui, "access", pattern, [&] { return files.FindMatching(pattern, names); }))
    return FileLookup::kCancelled;
  return names.empty() ? FileLookup::kNoMatch : FileLookup::kFound;
}

}  // namespace korva
