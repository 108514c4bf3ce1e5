// The box for an error that no procedure handled, with the offer to close the program.
#pragma once

#include <exception>
#include <string_view>

#include "core/dialogs.h"
#include "core/errors.h"
#include "core/screen_control.h"

namespace korva {

// Retry/Cancel, "Program Error": description, error number and failing device. On Cancel
// asks whether to close the program, and on Yes leaves through ExitAtOnce, which asks once
// more. Returns vbRetry or vbCancel.
int ShowProgramError(Dialogs& ui, ScreenControl& screen, int errorNumber,
                     std::string_view description, std::string_view device);
int ShowProgramError(Dialogs& ui, ScreenControl& screen, const KorvaError& error);
// Any other exception, under the error number it stands for (ErrorNumberOf).
int ShowProgramError(Dialogs& ui, ScreenControl& screen, const std::exception& error);

// The program's error number for an exception: a KorvaError's own number; out of memory 7;
// a subscript out of range 9; an overflow 6; an operating-system error by its errno; a bad
// argument 5; anything else 51 "Internal error".
int ErrorNumberOf(const std::exception& error);

}  // namespace korva
