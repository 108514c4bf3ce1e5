// Opening the help file for the viewer: finding it, reading it and indexing its topics.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/dialogs.h"
#include "help/help_file.h"
#include "platform/files.h"

namespace korva {

// The help file `name` (selectedFileName as the viewer gets it) read and indexed; a name
// without a directory is found in `currentDir` in any letter case and stored with it. Each
// failure shows its box and gives nullopt: no name, no such file, a file that cannot be read
// (OK in the drive box tries again, Cancel gives up), or one that is no help file or cannot
// be indexed, which is then also "Unable to Load help File !".
std::optional<HelpFile> LoadHelpFile(Dialogs& ui, FileLayer& files, const std::string& currentDir,
                                     std::string_view name);

}  // namespace korva
