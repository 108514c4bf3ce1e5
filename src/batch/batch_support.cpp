/*
 * Carries a command from its input files to its output, turning whatever goes wrong on the way
 * into a BatchError. A command sets the password source first, then loads, then hands its finished
 * bytes to WriteResult. Boxes raised by the loaders are recorded in the BatchDialogs, and Fail and
 * ThrowIfFailed throw that record, so the first recorded message is the one reported.
 */
#include "batch/batch_support.h"

#include <sys/stat.h>

#include <fstream>

#include "core/cp437.h"
#include "estimate/estimate_file.h"
#include "materials/dbase_file.h"
#include "platform/file_access.h"
#include "platform/program_home.h"
#include "settings/settings_file.h"

namespace korva {

namespace {

// The first line of a password file, without its line end.
std::optional<std::string> ReadPasswordFile(BatchDialogs& ui, BatchIo& io,
                                            const std::string& path) {
  std::string bytes;
  if (!ReadFileRetrying(ui, io.files, "read password", path, bytes)) return std::nullopt;
  // Without a line end find_first_of gives npos and the whole file is taken; "abc\r\nnote" gives
  // "abc". An empty file gives an empty password, not a missing one.
  const std::string line = bytes.substr(0, bytes.find_first_of("\r\n"));
  return Utf8ToCp437(line);
}

}  // namespace

// A password file wins over the terminal. Nothing is read here: the source runs only when a
// password is asked for. It refers to `ui` and `io`, which must outlive its use, but holds its own
// copy of the path.
void SetPasswordSource(BatchDialogs& ui, BatchIo& io, const std::string& passwordFile) {
  if (!passwordFile.empty()) {
    ui.SetPasswordSource(
        [&ui, &io, passwordFile] { return ReadPasswordFile(ui, io, passwordFile); });
    return;
  }
  // With no way to ask, no source is set at all.
  if (!io.askPassword) return;
  ui.SetPasswordSource([&ui, &io]() -> std::optional<std::string> {
    auto answer = io.askPassword("Password: ");
    if (!answer) {
      ui.Fail(
          "File is password protected and no password could be read from the terminal (give "
          "--password-file)");
      return std::nullopt;
    }
    return Utf8ToCp437(*answer);
  });
}

void Fail(const BatchDialogs& ui, std::string otherwise) {
  throw BatchError{ui.failure().value_or(std::move(otherwise))};
}

void ThrowIfFailed(const BatchDialogs& ui) {
  if (ui.failure()) throw BatchError{*ui.failure()};
}

// The table must be sized and emptied before the loader fills it. A loader may return true after
// raising a box, so the recorded failure is tested as well.
void LoadEstimateFile(BatchDialogs& ui, BatchIo& io, const std::string& path, EstimateDoc& doc) {
  SizeEstimateTable(doc, io.estimateItemLimit);
  ResetToEmptyEstimate(doc);
  if (!LoadEstimate(ui, io.files, doc, path) || ui.failure())
    Fail(ui, "unable to load Estimate file " + path);
}

// Same order and same double test as LoadEstimateFile.
void LoadDbaseFile(BatchDialogs& ui, BatchIo& io, const std::string& path, DbaseDoc& doc) {
  SizeDbaseTable(doc, io.dbaseItemLimit);
  ResetToEmptyDbase(doc);
  if (!LoadDbase(ui, io.files, doc, path) || ui.failure())
    Fail(ui, "unable to load Dbase file " + path);
}

// A missing settings file is no error and LoadedSettings is called without text. One that is found
// but cannot be read ends the command, rather than running with settings the user did not choose.
AppSettings HomeSettings(BatchIo& io) {
  const std::string home = FindProgramHome(io.system, io.files);
  std::string name;
  if (io.files.FindNoCase(home, kSettingsFileName, name) != 0 || name.empty())
    return LoadedSettings(std::nullopt);
  std::string text;
  const std::string path = home + "/" + name;
  if (io.files.ReadWhole(path, text) != 0)
    throw BatchError{"unable to read the settings file " + path};
  return LoadedSettings(text);
}

void WriteResult(BatchDialogs& ui, BatchIo& io, const std::string& out, std::string_view bytes) {
  if (out.empty() || out == "-") {
    io.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    io.out.flush();
    if (!io.out) throw BatchError{"unable to write to standard output"};
    return;
  }
  // A device, a pipe or a terminal named as the output (/dev/stdout, a FIFO) takes the bytes
  // as they come: it cannot be replaced, and it holds no old content to keep whole.
  struct stat st {};
  // Regular files, directories and names that do not exist yet all go on to WriteFileRetrying
  // below.
  if (::stat(out.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    std::ofstream stream(out, std::ios::binary | std::ios::app);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.flush();
    if (!stream) Fail(ui, "unable to write to " + out);
    return;
  }
  if (!WriteFileRetrying(ui, io.files, "save", out, bytes)) Fail(ui, "unable to save file " + out);
}

std::string ReportTextToUtf8(std::string_view cp437) {
  std::string text;
  std::size_t start = 0;
  // Runs one step past the end so that the last stretch is converted too. For "AB\nC", i = 2
  // converts "AB" and copies the newline, and i = 4, the end, converts "C"; the size test must
  // come first to keep the index in range.
  for (std::size_t i = 0; i <= cp437.size(); ++i) {
    // The line ends and the page break stay what they are; every other code is a glyph.
    if (i < cp437.size() && cp437[i] != '\r' && cp437[i] != '\n' && cp437[i] != kFormFeed) continue;
    text += Cp437ToUtf8(cp437.substr(start, i - start));
    if (i < cp437.size()) text += cp437[i];
    start = i + 1;
  }
  return text;
}

}  // namespace korva
