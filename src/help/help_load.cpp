#include "help/help_load.h"

#include <filesystem>
#include <functional>
#include <new>

#include "core/errors.h"
#include "core/messages.h"

namespace korva {

namespace {

constexpr std::string_view kErrorTitle = "Error";
constexpr std::string_view kHelpTitle = "Help";

bool NotThere(int error) {
  return error == err::kFileNotFound || error == err::kPathNotFound;
}

// Runs a file step until it succeeds or fails in a way the caller answers itself (a file
// that is not there, too little memory); any other failure asks in the drive box, whose OK
// runs the step again. The step's result, or nullopt after Cancel.
std::optional<int> WithDriveBox(Dialogs& ui, const std::function<int()>& step) {
  for (;;) {
    const int error = step();
    if (error == 0 || NotThere(error) || error == err::kOutOfMemory) return error;
    const std::string text =
        "Unable to Access File - insert" + std::string(lineBreak) + "a disk if a floppy drive";
    if (ui.MsgBox(text, vbOKCancel, kErrorTitle) != vbOK) return std::nullopt;
  }
}

// The full name of the help file, "" when it is not there; nullopt after Cancel.
std::optional<std::string> FindHelpFile(Dialogs& ui, FileLayer& files, const std::string& dir,
                                        std::string_view name) {
  if (name.find('/') != std::string_view::npos) {
    const std::string path(name);
    const auto error = WithDriveBox(ui, [&] { return files.Exists(path); });
    if (!error) return std::nullopt;
    return *error == 0 ? path : std::string();
  }
  std::string found;
  const auto error = WithDriveBox(ui, [&] { return files.FindNoCase(dir, name, found); });
  if (!error) return std::nullopt;
  if (*error != 0 || found.empty()) return std::string();
  return (std::filesystem::path(dir) / found).string();
}

void CannotLoad(Dialogs& ui) {
  ui.MsgBox("Unable to Load help File !", vbOKOnly, kHelpTitle);
}

}  // namespace

std::optional<HelpFile> LoadHelpFile(Dialogs& ui, FileLayer& files, const std::string& currentDir,
                                     std::string_view name) {
  if (name.empty()) {
    ui.MsgBox("No Help File specified !", vbOKOnly, kErrorTitle);
    return std::nullopt;
  }
  const auto notFound = [&ui] {
    ui.MsgBox("Unable to find Help File in current directory", vbOKOnly, kErrorTitle);
    return std::nullopt;
  };
  const auto path = FindHelpFile(ui, files, currentDir, name);
  if (!path) return std::nullopt;
  if (path->empty()) return notFound();
  HelpFile file;
  file.fileName = *path;
  const auto error = WithDriveBox(ui, [&] { return files.ReadWhole(file.fileName, file.bytes); });
  if (!error) return std::nullopt;
  if (NotThere(*error)) return notFound();  // gone between the look and the read
  try {
    if (*error == err::kOutOfMemory) throw std::bad_alloc();  // too large to hold
    file.topics = IndexHelpText(file.bytes);
  } catch (const std::bad_alloc&) {
    ui.MsgBox("Not enough memory to display Help", vbOKOnly, kErrorTitle);
    CannotLoad(ui);
    return std::nullopt;
  } catch (const std::exception&) {
    ui.MsgBox("Unknown internal Error occurred !", vbOKOnly, kErrorTitle);
    CannotLoad(ui);
    return std::nullopt;
  }
  if (file.topics.empty()) {
    ui.MsgBox(ShownFileName(file.fileName) + " is not a valid Help file.", vbOKOnly, kHelpTitle);
    CannotLoad(ui);
    return std::nullopt;
  }
  return file;
}

}  // namespace korva
