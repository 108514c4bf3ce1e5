// The AutoCost window's database list: List1 shows the open list, and each command of the
// File and List Utilities menus, the buttons and the list's keys calls the list's own
// command and shows what it left.
#include <algorithm>

#include "autocost/ui/frm_autocost.h"
#include "core/messages.h"
#include "filemgr/file_exists.h"
#include "workspace/confirm_save.h"

namespace korva {

namespace {

const std::string kBr(lineBreak);
// kBr must stay defined above this line: objects in one source file are initialised in the order
// of their definitions.
const std::string kBlank = kBr + kBr;

}  // namespace

// A `select` of -1 leaves no line selected. Larger values are held to the last line, so with an
// empty list the result is -1 too.
void frmAutoCost::ShowLines(const std::vector<std::string>& lines, int select) {
  List1.Clear();
  for (const auto& line : lines) List1.AddItem(line);
  List1.SetListIndex(std::min(select, List1.ListCount() - 1));
}

void frmAutoCost::ShowList() {
  Picture1.visible = false;
  List1.visible = true;
  List1.SetFocus();
}

// The dialog takes its input from the workspace and leaves its answer there: callers read
// ws_.selectedFileName after true. The mode is set to kLoad before each call, so a cancel from an
// earlier dialog is not mistaken for a new one.
bool frmAutoCost::ChooseFile(const char* extension, const char* pattern) {
  ws_.selectedFileName = extension;
  ws_.fileFilterList = pattern;
  ws_.fileDialogMode = FileDialogMode::kLoad;
  ws_.windows->ShowFileDialog();
  return ws_.fileDialogMode != FileDialogMode::kCancelled;
}

bool frmAutoCost::RequireList() {
  if (list_) return true;
  ShowNoFileLoaded(ws_.ui, NoFileKind::kListFile);
  return false;
}

// Both functions read list_ when they are called, not when they are made, so the list must stay
// open until the command using them has returned.
ListFollower frmAutoCost::Follower() {
  return {[this](int line) { List1.SetListIndex(line); },
          [this](int line) {
            ShowLines(list_->lines, line);
            ShowList();
          }};
}

// --- File ---

void frmAutoCost::LoadList() {
  // The old list goes before the question, so cancelling the dialog leaves no list open.
  UnloadDbaseList();
  if (!ChooseFile(".LIS", "*.* *.LIS ")) return;
  list_ = LoadDbaseList(ws_.ui, ws_.files, ws_.selectedFileName);
  if (!list_) {
    // The name of a list that did not load is not left behind for later users of the workspace.
    ws_.selectedFileName.clear();
    return;
  }
  ShowLines(list_->lines, -1);
  ShowList();
}

void frmAutoCost::SaveList() {
  if (!RequireList()) return;
  if (!SaveListHeader(ws_.ui, ws_.files, *list_)) return;
  ShowList();
  ShowFileSaved(ws_.ui);
}

void frmAutoCost::UnloadDbaseList() {
  List1.Clear();
  List1.visible = false;
  Picture1.visible = true;
  list_.reset();
}

void frmAutoCost::CreateList() {
  UnloadDbaseList();
  list_ = CreateDbaseList(ws_.ui, ws_.files, ws_.selectedFileName);
  if (!list_) return;
  ShowLines(list_->lines, -1);
  ShowList();
}

// --- List Utilities and the buttons ---

void frmAutoCost::AddDbase() {
  if (!HasRoomForDbase(ws_.ui, *list_)) return;
  if (!ChooseFile(".DBE", "*.* *.DBE ")) return;
  // The outcome is tested first: List1 gets a line once the list itself has taken the new entry,
  // which is then its last.
  if (!AddDbaseToList(ws_.ui, ws_.files, *list_, ws_.selectedFileName,
                      ws_.dbase.dbaseItemLimit - 1))
    return;
  List1.AddItem(list_->lines.back());
  List1.SetListIndex(List1.ListCount() - 1);
  ShowList();
}

void frmAutoCost::RemoveDbase() {
  const int line = List1.listIndex();
  if (!RemoveDbaseFromList(ws_.ui, ws_.files, *list_, line)) return;
  ShowLines(list_->lines, line - 1);
  ShowList();
}

void frmAutoCost::EditDescription() {
  const auto description = AskListDescription(ws_.ui, *list_);
  if (!description) return;
  // Shown at once, and taken back when the file keeps the old one.
  List1.SetList(0, *description);
  List1.SetListIndex(0);
  if (!WriteListDescription(ws_.ui, ws_.files, *list_, *description))
    List1.SetList(0, list_->lines[0]);
}

void frmAutoCost::SortOnName() {
  Sort(false);
}

void frmAutoCost::SortOnDescription() {
  Sort(true);
}

void frmAutoCost::Sort(bool byDescription) {
  if (SortDbaseList(ws_.ui, ws_.files, *list_, byDescription))
    ShowLines(list_->lines, List1.listIndex());
}

void frmAutoCost::CheckDbases() {
  CheckDbaseList(ws_.ui, ws_.files, *list_, Follower());
}

void frmAutoCost::FindDuplicates() {
  FindDuplicateDbases(ws_.ui, ws_.files, *list_, Follower());
}

void frmAutoCost::PressAdd() {
  // Going through the button's handler gives the key the same checks for a run and an open list.
  Command1_Click(kAddButton);
}

void frmAutoCost::PressRemove() {
  Command1_Click(kRemoveButton);
}

// --- the listed database, handed to the materials window ---

void frmAutoCost::ViewListedDbase() {
  const int line = List1.listIndex();
  if (line <= 0 || !list_) return;
  if (ConfirmSaveChanges(ws_, DocKind::kDbase) == vbCancel) return;
  // The state is dropped after the user has agreed, so Cancel keeps the loaded database as it was.
  ws_.dbase.dbaseState = DocState::kNone;
  const std::string name = ListedDbaseName(*list_, line);
  if (FileExists(ws_.ui, ws_.files, name) == FileLookup::kFound) {
    // The phase and the file name must be set before OpenWindow, and the phase holds just for the
    // length of that call.
    ws_.AutoCostState = AutoCostPhase::kHandingOver;
    ws_.selectedFileName = name;
    ws_.windows->OpenWindow(kMaterialsWindow);
    ws_.AutoCostState = AutoCostPhase::kIdle;
    return;
  }
  ws_.ui.MsgBox("Error ! unable to load the file" + kBr + " " + ShownFileName(name) + kBlank +
                    "It may have been moved or erased",
                vbOKOnly + vbExclamation, "View Dbase File");
}

}  // namespace korva
