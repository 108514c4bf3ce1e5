// Loading and saving the estimate, with the file-access box, the memory warning and the
// password prompt.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/dialogs.h"
#include "estimate/estimate_doc.h"
#include "platform/files.h"

namespace korva {

// Reads the file `path`; estimateFileName takes that name. estimateState
// is kNone from the start and kUnchanged only when the estimate was opened. A file that cannot be
// read (Cancel in the file-access box), is damaged, or whose password was not given leaves the job
// details and the items in memory as they were, with estimateState kNone; the password is emptied
// whenever the file could be read. True when opened.
bool LoadEstimate(Dialogs& ui, FileLayer& files, EstimateDoc& doc, const std::string& path);

// Writes the estimate to estimateFileName in the current format, replacing the file only once
// the new content is safely written. The descriptions in memory stay plain. On success
// estimateState is kUnchanged and "File was Saved" is shown; after Cancel in the file-access box
// nothing changes. True when saved.
// A protected estimate gets a fresh verifier from `makeVerifier` (MakeVerifier when empty);
// "" from it means there was not enough memory, offered Retry like a file error.
using VerifierMaker = std::function<std::string(std::string_view lowerPassword)>;
bool SaveEstimate(Dialogs& ui, FileLayer& files, EstimateDoc& doc,
                  const VerifierMaker& makeVerifier = {});

// The bytes SaveEstimate writes for the estimate (the password lower-cased first, a protected
// estimate encrypted with a fresh verifier); nothing after Cancel when no verifier could be
// made.
std::optional<std::string> EstimateFileContent(Dialogs& ui, EstimateDoc& doc,
                                               const VerifierMaker& makeVerifier = {});

}  // namespace korva
