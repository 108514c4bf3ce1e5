// The materials window: one database at a time, its file details or the grid of its items
// with the highlight bar, the headings, the buttons of its commands, the scroll bars and the
// menus; and the transfer of the current item into the estimate window's current line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "itemgrid/copy_marks.h"
#include "itemgrid/ui/command_table.h"
#include "itemgrid/ui/item_window.h"
#include "materials/dbase_operations.h"
#include "materials/materials_view.h"
#include "tk/form.h"
#include "tk/menu.h"
#include "workspace/workspace.h"

namespace korva {

class frmMaterials : public ItemWindow {
 public:
  // A transfer resizes `estimateWindow` to hand it the item it filled.
  frmMaterials(tk::Application& app, Workspace& ws, tk::Form& estimateWindow);
  ~frmMaterials() override;

  // The top menus are ItemWindow's; Print lists the database at once.
  static constexpr int kPrintCommand = kPrintMenu;
  enum FileEntry : int { kLoad, kSave, kSaveAs, kCreateNew, kExit };
  // The Edit entries carry the numbers of the views they show.
  enum EditEntry : int { kEditDbaseDetails = 0, kEditMaterials = 1 };
  enum ViewEntry : int { kViewDbaseDetails };
  // Entries 0 to 6 are the buttons' commands (DbaseCommand).
  enum UtilsEntry : int {
    kSortOnDescription = 7,
    kSortOnCode,
    kTransferToEstimate,
    kFindDuplicateItems,
    kUndo,
    kRedo
  };
  // The Window entries are GridWindow's.

  std::vector<tk::MenuItem*> mnuFile;
  std::vector<tk::MenuItem*> mnuEdit;
  std::vector<tk::MenuItem*> mnuView;

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;
  void Picture1_LostFocus();
  void mnuEdit_Click(int index);
  void mnuView_Click(int index);

  void RefreshMaterialsView();
  void SetColumnHeadings();
  void SyncCurrentItem();
  bool RequireDatabase();
  const MaterialsView& view() const { return view_; }
  // Where the window stands: its view and the cursor.
  StepPlace PlaceNow() const;

  // --- the commands (frm_materials_commands.cpp) ---
  void Command1_Click(int index);
  void mnuTop_Click(int index);
  void mnuUtils_Click(int index);
  // The database listing through the print channel.
  void PrintDatabase();

  // --- the file commands (frm_materials_files.cpp) ---
  void mnuFile_Click(int index);
  // Reads the file `path` as Load reads the file chosen, without asking first (so does work
  // recovered from an earlier run). True when it was read.
  bool LoadFile(const std::string& path);
  // Called after Load has read a file.
  std::function<void()> onFileLoaded;

 private:
  void AddControls();
  void AddMenus();
  void Layout() override;
  void DrawFileDetails();
  void DrawItemList();
  bool RetryAfter(const std::exception& error) override;
  void EditItem(EditTarget target);
  bool DocumentModified() const override { return ws_.dbase.dbaseState == DocState::kModified; }

  // The window's side of the grid.
  GridCursor& Cursor() override { return view_.cursor; }
  int RowCount() const override { return ws_.dbase.details.dbaseItemCount; }
  GridShows Shows() const override;
  void RedrawGrid() override { RefreshMaterialsView(); }
  void ShowColumns() override { SetColumnHeadings(); }
  void EditDetails() override { mnuEdit_Click(kEditDbaseDetails); }
  void OpenWindow(int number) override;

  // The grid's keys, Enter and the commands.
  std::optional<bool> RunGridKey(int keyCode) override;
  bool EditAtBar() override;
  // The bar back on the grid after a key or a command, the current item taken from it, then
  // the redraw.
  void AfterGridKey() override;
  // A command of a button, of its Utilities entry, of its key or of the top-level Copy and
  // Move, with the button's checks; false when they stopped it. The caller redraws.
  bool RunCommand(int index, StepHint hint);
  void TakeStep(int index, StepHint hint);
  void DropMarks();
  void ShowCopyMoveMarks();
  void AddOne();
  void AddSeveral();
  void Erase();
  void Find();
  void Replicate();
  void Sort();  // the Sort button: on the description
  void Transfer();
  // The estimate window resized to take the transferred item, and this one placed under it.
  void HandOverToEstimate();
  // The Utilities entries after the buttons' commands.
  void SortFromMenu(SortKey key);
  void SortFromMenuOnDescription() { SortFromMenu(SortKey::kDescription); }
  void SortFromMenuOnCode() { SortFromMenu(SortKey::kCode); }
  void TransferFromMenu() { Command1_Click(kDbaseTransfer); }
  void FindDuplicateItems();
  void UndoFromMenu() { TakeHistoryStep(HistoryMove::kUndo); }
  void RedoFromMenu() { TakeHistoryStep(HistoryMove::kRedo); }
  // The step of a command, named for its Utilities entry `entry`, made at `where`.
  void RecordCommandStep(int entry, const StepPlace& where);
  void ShowStepEntries() override;
  void TakeHistoryStep(HistoryMove move) override;
  // The view and the bar where a step was made.
  void GoToPlace(const StepPlace& place);

  void LoadFromFile();
  void Save();
  void SaveAs();
  void CreateNew();
  void Exit() { Unload(); }

  // The commands by their number (DbaseCommand); Copy and Move take their step instead.
  static const Command<frmMaterials> kCommands[];
  static const Command<frmMaterials> kOwnUtilities[];  // from kSortOnDescription on
  static const Command<frmMaterials> kFileCommands[];

  Workspace& ws_;
  tk::Form& estimateWindow_;
  MaterialsView view_;
  MaterialRowCache rowCache_;       // the items' texts, kept while the items stay as they were
  bool narrowEstimateNext_ = true;  // the hand-over's width change alternates
};

}  // namespace korva
