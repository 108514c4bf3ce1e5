// The program's home directory: where its settings, help text and new files live.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/system.h"

namespace korva {

// Which directory is home: `korvaHome` when set and not empty; else the executable's
// directory when it is writable; else `userHome`/.local/share/korva; the executable's
// directory when there is no user home either.
std::string ChooseProgramHome(const std::optional<std::string>& korvaHome,
                              const std::string& executableDir, bool executableDirWritable,
                              const std::optional<std::string>& userHome);

// The help text as delivered in data/: the program's own, replaced with each new delivery.
inline constexpr const char* kDeliveredHelpFile = "korva.hlp";

// Copies every file of `from` (and its folders) that `to` does not have yet; what `to`
// already holds is kept, except the files of `from` named in `followDelivery`, which are
// copied again whenever they differ. Each copy is whole or missing. A missing `from` copies
// nothing. Returns false on an I/O failure.
bool SeedDirectory(FileLayer& files, const std::string& from, const std::string& to,
                   const std::vector<std::string>& followDelivery = {});

// Which directory is home, from KORVA_HOME, HOME and the executable's path (whose directory
// counts as writable when a file can be created there), without making or filling it.
std::string FindProgramHome(const System& system, FileLayer& files);

// Finds home from KORVA_HOME, HOME and the executable's path (whose directory counts as
// writable when a file can be created there), creates it when missing and gives it the files
// of the "data" directory beside the executable that it lacks.
std::string PrepareProgramHome(const System& system, FileLayer& files);

}  // namespace korva
