// The question that protects unsaved changes before a step would discard them.
#pragma once

#include <cstdint>

#include "workspace/workspace.h"

namespace korva {

// The document ConfirmSaveChanges asks about: any kind but kEstimate means the database.
enum class DocKind : int { kEstimate = 1, kDbase = 2 };
// What ConfirmSaveChanges answers when the document is not modified and nothing was asked.
inline constexpr std::int16_t kNothingToSave = 0;

// kNothingToSave at once when that document is not modified; otherwise asks Yes/No/Cancel
// and saves on Yes. Returns vbYes, vbNo or vbCancel; a Yes whose save did not complete
// returns vbCancel, so that the caller keeps the document.
std::int16_t ConfirmSaveChanges(Workspace& ws, DocKind kind);

}  // namespace korva
