// What the file dialog's buttons and menus do: accepting a choice for loading or saving, and
// copying, erasing, renaming and moving files and making and erasing directories. "/" parts
// the directories of a name; names keep their letter case, while the tests of a typed name
// against the selection compare without regard to case, as the dialog always has.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/dialogs.h"
#include "platform/files.h"

namespace korva {

// The file dialog's mode, set by its caller (fileDialogMode). The dialog leaves it as it was
// when a choice was made and sets it to kCancelled when the user cancels.
enum class FileDialogMode : std::int16_t {
  kFileManager = 0,
  kLoad = 1,  // the file must exist
  kSave = 2,  // the name is a target to write
  kCancelled = 0,
};

// The dialog as a button finds it.
struct FileDialogView {
  FileDialogMode mode = FileDialogMode::kFileManager;
  std::string fileName;           // the FileName box
  std::string directory;          // the directory list's directory
  std::string requiredExtension;  // ".EST", or "" for none
  // The name was picked from the file list: a file of `directory`, whatever it holds (a ":"
  // is a letter of a name here, not a drive).
  bool listed = false;
};

// What the dialog keeps between its uses.
struct FileDialogMemory {
  std::string lastDirPart;  // put before the typed name by the last BuildSelectedFileName
  int moveStep = 0;         // 0 idle, 1 waiting for the target directory, 2 and on after
  std::string moveFileName;
  std::string moveSourceDir;
};

// The last 4 characters of the incoming selectedFileName (all of it when shorter),
// upper-cased, when they hold a dot (".EST"); otherwise "" (any file will do).
std::string RequiredExtension(std::string_view selectedFileName);

// The full name of the typed one: a name holding neither "/" nor ":", or one picked from the
// file list, gets the directory list's directory in front (lastDirPart, with a "/" after it
// unless it is the root); one that holds its own directory stands as typed (lastDirPart "").
// Trailing spaces go.
std::string BuildSelectedFileName(const FileDialogView& view, FileDialogMemory& memory);

// "&Ok" in load and save mode. True when the dialog may close with `selectedFileName`
// holding the choice: in load mode a file matches it, in save mode none does or the user
// agreed to replace it (the caller's atomic save replaces it; nothing is deleted here). A
// wrong extension, a missing file or a failed lookup keeps the dialog open.
bool AcceptFileChoice(Dialogs& ui, FileLayer& files, const FileDialogView& view,
                      FileDialogMemory& memory, std::string& selectedFileName);

// Whether `name` may be written: it does not exist, or the user agreed to overwrite it. False
// when the lookup failed or the user declined.
bool ConfirmOverwrite(Dialogs& ui, FileLayer& files, const std::string& name);

// The file operations on the selected file, each asking first and reporting its errors with
// the file-access box (Retry repeats the operation, Cancel gives it up). None of them ever
// loses the source: a copy replaces its target only when whole, a rename or move keeps the
// content under the new name.
void CopySelectedFile(Dialogs& ui, FileLayer& files, const std::string& selectedFileName);
void EraseSelectedFile(Dialogs& ui, FileLayer& files, const std::string& selectedFileName);
void RenameSelectedFile(Dialogs& ui, FileLayer& files, const std::string& selectedFileName);
// Two clicks with a change of directory between them (lastDirPart as the click left it).
void MoveSelectedFile(Dialogs& ui, FileLayer& files, const FileDialogView& view,
                      FileDialogMemory& memory);

// Asks for a directory to create, starting from `highlighted` with "/" after it; true when
// one was made (the directory list is then refreshed).
bool MakeDirectory(Dialogs& ui, FileLayer& files, const std::string& highlighted);
// Asks, then removes the empty directory `highlighted`; true when it went.
bool EraseDirectory(Dialogs& ui, FileLayer& files, const std::string& highlighted);

}  // namespace korva
