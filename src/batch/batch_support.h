// What the commands share: their failure, loading the files they read, the settings of the
// program's home and writing a result whole.
#pragma once

#include <optional>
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

// Ends a command whose output names one of its inputs, with one line and kBatchUsageError,
// before anything is written.
struct RefusedOutput {
  std::string line;
};

// Refuses the output `out` when it is the file `input` that the command reads: the same
// device and inode, or the same path once resolved.
void RefuseOutputOverInput(const std::string& out, const std::string& input);
// Whether `out` stands for standard output: no -o, "-", or one of its names (/dev/stdout,
// /dev/fd/1, /proc/self/fd/1).
bool IsStandardOutput(const std::string& out);
// For a file beyond the largest that the program reads, "too large to be " + `what` ("an
// estimate") and its size; nothing for any other.
std::optional<std::string> TooLargeToRead(BatchIo& io, const std::string& path,
                                          std::string_view what);
// Refuses such a file, naming it.
void RefuseOversized(BatchIo& io, const std::string& path, std::string_view what);

// The dialogs of a run, reading a password from `passwordFile` (when not empty) or from
// the terminal, asking with `prompt`.
void SetPasswordSource(BatchDialogs& ui, BatchIo& io, const std::string& passwordFile,
                       std::string prompt = "Password: ");
// The first line of a password file or pipe, without its line end, in code page 437;
// nothing when it cannot be read (the failure is then set).
std::optional<std::string> ReadPasswordFile(BatchDialogs& ui, BatchIo& io, const std::string& path);

// Throws the dialogs' failure, or `otherwise` when there was none.
[[noreturn]] void Fail(const BatchDialogs& ui, std::string otherwise);
void ThrowIfFailed(const BatchDialogs& ui);

// Loads with the windows' own loaders; any box on the way is the failure.
void LoadEstimateFile(BatchDialogs& ui, BatchIo& io, const std::string& path, EstimateDoc& doc);
// True when the database holds more items than the table takes: only the first ones are there.
bool LoadDbaseFile(BatchDialogs& ui, BatchIo& io, const std::string& path, DbaseDoc& doc);

// KORVA.INI of the program's home, as the full-screen program loads it at start-up.
AppSettings HomeSettings(BatchIo& io);

// Writes a result to where `out` says: standard output for "" and "-"; a name of one of the
// standard streams through that stream (never replacing the file it may stand for); a
// device or a pipe as it is; else the file, replaced atomically only now that the whole
// result is there. A symbolic link is followed, and one that leads nowhere is refused.
void WriteResult(BatchDialogs& ui, BatchIo& io, const std::string& out, std::string_view bytes);
// Printed text in code page 437, written as WriteResult writes: as it is to a file, a pipe or
// a printer; in UTF-8 with `utf8`, and always to a terminal, so that no byte of a file
// reaches a terminal as a control code.
void WriteText(BatchDialogs& ui, BatchIo& io, const std::string& out, std::string_view cp437,
               bool utf8);
// What a report writes, from code page 437 to UTF-8; line ends and form feeds as they are,
// every other code by its glyph.
std::string ReportTextToUtf8(std::string_view cp437);

}  // namespace korva
