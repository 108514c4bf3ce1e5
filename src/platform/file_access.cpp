/*
 * Passes a whole-file read and an atomic save to RetryFileAccess as lambdas, so that Retry repeats
 * the complete operation from its start and never resumes a half-done one.
 */
#include "platform/file_access.h"

#include "core/messages.h"

namespace korva {

bool ReadFileRetrying(Dialogs& ui, FileLayer& files, std::string_view operation,
                      const std::string& path, std::string& bytes) {
  return RetryFileAccess(ui, operation, path, [&] { return files.ReadWhole(path, bytes); });
}

bool WriteFileRetrying(Dialogs& ui, FileLayer& files, std::string_view operation,
                       const std::string& path, std::string_view bytes) {
  return RetryFileAccess(ui, operation, path, [&] { return files.WriteAtomic(path, bytes); });
}

}  // namespace korva
