/*
 * Carries out the file dialog's commands, from the name typed or picked to the calls on the file
 * layer. BuildSelectedFileName makes the full name and leaves its directory part in
 * FileDialogMemory, which MoveSelectedFile relies on at both of its clicks. Saving, copying,
 * renaming and moving all pass ConfirmOverwrite before a target may be replaced. File operations
 * run inside RetryFileAccess, which reports their errors, while the two directory commands show a
 * plain message and return false.
 */
#include "filemgr/file_operations.h"

#include "core/cp437.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "filemgr/file_exists.h"

namespace korva {

namespace {

const std::string kBreak(lineBreak);

bool HoldsDirectory(std::string_view name) {
  return name.find_first_of("/:") != std::string_view::npos;
}

// Keeping at least one character preserves the root: "/jobs/" becomes "/jobs", but "/" stays "/".
std::string WithoutTrailingSlash(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

bool Agrees(Dialogs& ui, const std::string& question, std::string_view title) {
  return ui.MsgBox(question, vbYesNo + vbQuestion, title) == vbYes;
}

// Asks for a name, starting from `start`; the answer is typed in code page 437, so it becomes
// the system's name again, and `start` itself when it comes back as it was shown.
std::string AskForName(Dialogs& ui, std::string_view prompt, std::string_view title,
                       const std::string& start) {
  const std::string shown = ShownFileName(start);
  const std::string answer = ui.InputBox(prompt, title, shown);
  if (answer.empty()) return answer;
  // Code page 437 cannot hold every character a file name may have, so converting an unchanged
  // answer back could name a different file. An empty answer has already gone back as it is, and
  // the callers take it as giving up.
  return answer == shown ? start : Cp437ToUtf8(answer);
}

}  // namespace

std::string RequiredExtension(std::string_view selectedFileName) {
  // The size test keeps the subtraction from wrapping for short names. "JOB.EST" starts at 3 and
  // gives ".EST"; "README" gives "ADME", which has no dot, so no extension is required.
  const std::size_t from = selectedFileName.size() > 4 ? selectedFileName.size() - 4 : 0;
  const std::string last = ToUpperAscii(selectedFileName.substr(from));
  return last.find('.') == std::string::npos ? "" : last;
}

std::string BuildSelectedFileName(const FileDialogView& view, FileDialogMemory& memory) {
  // Clearing first is what leaves the part empty for a name with its own directory. Otherwise
  // "/jobs" and "A.EST" give "/jobs/" and "/jobs/A.EST", while the root, which already ends in a
  // slash, gets no second one.
  memory.lastDirPart.clear();
  if (view.listed || !HoldsDirectory(view.fileName)) {
    memory.lastDirPart = view.directory;
    if (!memory.lastDirPart.ends_with('/')) memory.lastDirPart += '/';
  }
  return memory.lastDirPart + TrimRight(view.fileName);
}

bool AcceptFileChoice(Dialogs& ui, FileLayer& files, const FileDialogView& view,
                      FileDialogMemory& memory, std::string& selectedFileName) {
  if (view.fileName.empty()) return false;
  const std::string typed = TrimRight(view.fileName);
  if (!view.requiredExtension.empty() &&
      (typed.size() < 4 || !EqualNoCase(typed.substr(typed.size() - 4), view.requiredExtension))) {
    ui.MsgBox("Incorrect file type selected - the file" + kBreak + "must have a " +
                  view.requiredExtension + " file extension",
              vbOKOnly, "Incorrect File Type");
    return false;
  }
  // The caller's string is overwritten before the checks below, so it may hold a refused name;
  // only a result of true makes it a choice.
  selectedFileName = BuildSelectedFileName(view, memory);
  if (view.mode == FileDialogMode::kSave) return ConfirmOverwrite(ui, files, selectedFileName);
  // Anything but a match, a cancelled lookup included, ends in the message below.
  if (FileExists(ui, files, selectedFileName) == FileLookup::kFound) return true;
  ui.MsgBox("Unable to open selected File", vbOKOnly, "File Error");
  return false;
}

bool ConfirmOverwrite(Dialogs& ui, FileLayer& files, const std::string& name) {
  const auto exists = FileExists(ui, files, name);
  if (exists == FileLookup::kCancelled) return false;
  if (exists == FileLookup::kNoMatch) return true;
  // Agreeing deletes nothing: the file is replaced only once its new content is whole.
  return AgreesToOverwrite(ui, name);
}

void CopySelectedFile(Dialogs& ui, FileLayer& files, const std::string& selectedFileName) {
  const std::string target = AskForName(ui, "Enter File name and path to copy this file to",
                                        "Copy File", selectedFileName);
  if (target.empty()) return;
  // This must come before ConfirmOverwrite. The source exists, so the user would otherwise be
  // asked to overwrite the very file being copied.
  if (EqualNoCase(target, selectedFileName)) {
    ui.MsgBox("Target file is the original file selected !", vbOKOnly, "Select File Error");
    return;
  }
  if (!ConfirmOverwrite(ui, files, target)) return;
  RetryFileAccess(ui, "copy", selectedFileName,
                  [&] { return files.CopyFile(selectedFileName, target); });
}

void EraseSelectedFile(Dialogs& ui, FileLayer& files, const std::string& selectedFileName) {
  if (!Agrees(ui, "Confirm file erase" + kBreak + kBreak + ShownFileName(selectedFileName),
              "File Erase"))
    return;
  RetryFileAccess(ui, "erase", selectedFileName, [&] { return files.Remove(selectedFileName); });
}

void RenameSelectedFile(Dialogs& ui, FileLayer& files, const std::string& selectedFileName) {
  const std::string target = AskForName(ui, "Enter new File name and path to rename this file to",
                                        "Rename File", selectedFileName);
  if (target.empty()) return;
  // Letter case is ignored, so a new name that differs only in case counts as the selected file
  // and is turned down.
  if (EqualNoCase(target, selectedFileName)) {
    ui.MsgBox("Target file is the selected file !", vbOKOnly, "Select File Error");
    return;
  }
  if (!ConfirmOverwrite(ui, files, target)) return;
  RetryFileAccess(ui, "rename", selectedFileName,
                  [&] { return files.Rename(selectedFileName, target); });
}

void MoveSelectedFile(Dialogs& ui, FileLayer& files, const FileDialogView& view,
                      FileDialogMemory& memory) {
  ++memory.moveStep;
  // The first click only remembers the file. Its directory is copied because the next
  // BuildSelectedFileName replaces lastDirPart with the target's.
  if (memory.moveStep == 1) {
    ui.MsgBox("Select directory to move file to and click" + kBreak + "or select Move again",
              vbOKOnly, "Move File");
    memory.moveFileName = TrimRight(view.fileName);
    memory.moveSourceDir = memory.lastDirPart;
    return;
  }
  if (EqualNoCase(memory.moveSourceDir, memory.lastDirPart)) {
    ui.MsgBox("Target directory is original directory selected !", vbOKOnly, "Move File");
    // Back to 1, so the file stays remembered and the next click is again taken as the choice of a
    // target.
    memory.moveStep = 1;
    return;
  }
  // Both directory parts bring their own slash: "/a/" and "/b/" with "J.EST" move "/a/J.EST" to
  // "/b/J.EST".
  const std::string source = memory.moveSourceDir + memory.moveFileName;
  const std::string target = memory.lastDirPart + memory.moveFileName;
  // The step is left above 1 here, and every value above 1 takes this second path, so the
  // remembered file is still the one to move.
  if (!ConfirmOverwrite(ui, files, target)) return;  // the next Move tries again
  RetryFileAccess(ui, "move", source, [&] { return files.Rename(source, target); });
  // The move is over whether it worked or was given up in the box; the next click starts with a
  // new file.
  memory.moveStep = 0;
}

bool MakeDirectory(Dialogs& ui, FileLayer& files, const std::string& highlighted) {
  const std::string start = highlighted.ends_with('/') ? highlighted : highlighted + "/";
  const std::string answer =
      AskForName(ui, "Enter new directory to create", "Make Directory", start);
  if (answer.empty()) return false;
  // The offered text ends in a slash so that a name can be typed straight after it; a slash left
  // at the end is removed before the call. Any result but 0 is a failure.
  if (files.MakeDirectory(WithoutTrailingSlash(answer)) != 0) {
    ui.MsgBox("Make directory error !", vbOKOnly, "Dir Error");
    return false;
  }
  return true;
}

bool EraseDirectory(Dialogs& ui, FileLayer& files, const std::string& highlighted) {
  if (!Agrees(
          ui,
          "Erase directory ;" + std::string(15, ' ') + kBreak + kBreak + ShownFileName(highlighted),
          "Erase Directory"))
    return false;
  if (files.RemoveDirectory(WithoutTrailingSlash(highlighted)) != 0) {
    ui.MsgBox("Erase directory error ! may contain files", vbOKOnly, "Dir Error");
    return false;
  }
  return true;
}

}  // namespace korva
