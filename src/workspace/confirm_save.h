// The question that protects unsaved changes before a step would discard them.
#pragma once

#include <cstdint>

#include "workspace/workspace.h"

namespace korva {

// kind 1 the estimate, any other the materials database. 0 at once when that document is not
// modified; otherwise asks Yes/No/Cancel and saves on Yes. Returns vbYes, vbNo or vbCancel;
// a Yes whose save did not complete returns vbCancel, so that the caller keeps the document.
std::int16_t ConfirmSaveChanges(Workspace& ws, int kind);

}  // namespace korva
