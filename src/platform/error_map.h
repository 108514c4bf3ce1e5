// Linux errors as the program's error numbers, so that each advice line of the file-access
// box appears in the situation it names.
#pragma once

#include <string>

namespace korva {

int ErrorNumberFromErrno(int errnoValue);
// The same for a failed operation on `path`: a missing file whose directory is missing too
// is "Path not found" rather than "File not found".
int ErrorNumberForPath(int errnoValue, const std::string& path);

}  // namespace korva
