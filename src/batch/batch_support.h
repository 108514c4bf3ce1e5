// What the commands share: their failure, loading the files they read, the settings of the
// program's home and writing a result whole.
#pragma once

#include <string>
#include <string_view>

#include "batch/batch.h"
#include "batch/batch_dialogs.h"
#include "estimate/estimate_doc.h"
#include "materials/dbase_doc.h"
#include "settings/app_settings.h"

namespace korva {

// Ends a command with one line on standard error and kBatchDataError.
struct BatchError {
  std::string line;
};

// The dialogs of a run, reading a password from `passwordFile` (when not empty) or from
// the terminal.
void SetPasswordSource(BatchDialogs& ui, BatchIo& io, const std::string& passwordFile);

// Throws the dialogs' failure, or `otherwise` when there was none.
[[noreturn]] void Fail(const BatchDialogs& ui, std::string otherwise);
void ThrowIfFailed(const BatchDialogs& ui);

// Loads with the windows' own loaders; any box on the way is the failure.
void LoadEstimateFile(BatchDialogs& ui, BatchIo& io, const std::string& path, EstimateDoc& doc);
void LoadDbaseFile(BatchDialogs& ui, BatchIo& io, const std::string& path, DbaseDoc& doc);

// KORVA.INI of the program's home, as the full-screen program loads it at start-up.
AppSettings HomeSettings(BatchIo& io);

// Standard output for "" and "-", else the file, replaced atomically only now that the whole
// result is there.
void WriteResult(BatchDialogs& ui, BatchIo& io, const std::string& out, std::string_view bytes);
// What a report writes, from code page 437 to UTF-8; line ends and form feeds as they are,
// every other code by its glyph.
std::string ReportTextToUtf8(std::string_view cp437);

}  // namespace korva
