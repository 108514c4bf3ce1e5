// The program's home directory: where its settings, help text and new files live.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/system.h"

namespace korva {

// Which directory is home: `korvaHome` when set and not empty; else `xdgDataHome`/korva when
// it is an absolute path (the only kind the XDG rule accepts); else `userHome`/.local/share/
// korva; else `currentDir`, the one place left with neither variable. Never the program's own
// folder: an installed program would write among its own files.
std::string ChooseProgramHome(const std::optional<std::string>& korvaHome,
                              const std::optional<std::string>& xdgDataHome,
                              const std::optional<std::string>& userHome,
                              const std::string& currentDir);

// The folder of the files delivered with the program: share/korva beside the bin/ folder of
// an installed program, else the "data" folder beside the program in a build folder.
std::string DeliveredDataFolder(FileLayer& files, const std::string& executableDir);

// The help text as delivered in data/: the program's own, replaced with each new delivery.
inline constexpr const char* kDeliveredHelpFile = "korva.hlp";

// Copies every file of `from` (and its folders) that `to` does not have yet; what `to`
// already holds is kept, except the files of `from` named in `followDelivery`, which are
// copied again whenever they differ. Each copy is whole or missing. A missing `from` copies
// nothing. Returns false on an I/O failure.
bool SeedDirectory(FileLayer& files, const std::string& from, const std::string& to,
                   const std::vector<std::string>& followDelivery = {});

// Which directory is home, from KORVA_HOME, XDG_DATA_HOME and HOME, without making or
// filling it.
std::string FindProgramHome(const System& system, FileLayer& files);

// Finds home as FindProgramHome does, creates it when missing and gives it the delivered
// files (DeliveredDataFolder) that it lacks.
std::string PrepareProgramHome(const System& system, FileLayer& files);

// Earlier versions kept their home in the program's own folder. Before a start without
// KORVA_HOME makes the home, that folder when it holds an estimate (.EST) or KORVA.INI, in any
// letter case: its files stay there, and the start names the folder once.
std::optional<std::string> FormerHomeToName(const System& system, FileLayer& files);

}  // namespace korva
