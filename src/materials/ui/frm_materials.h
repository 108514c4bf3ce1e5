// The materials window: one database at a time, its file details or the grid of its items
// with the highlight bar, the headings, the buttons of its commands, the scroll bars and the
// menus; and the transfer of the current item into the estimate window's current line.
#pragma once

#include <vector>

#include "itemgrid/copy_marks.h"
#include "materials/materials_view.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/label.h"
#include "tk/menu.h"
#include "tk/picture_box.h"
#include "tk/scroll_bar.h"
#include "workspace/workspace.h"

namespace korva {

class frmMaterials : public tk::Form {
 public:
  // A transfer resizes `estimateWindow` to hand it the item it filled.
  frmMaterials(tk::Application& app, Workspace& ws, tk::Form& estimateWindow);

  // The top menus, by their index.
  enum TopMenu : int {
    kFileMenu,
    kPrintCommand,
    kEditMenu,
    kViewMenu,
    kUtilsMenu,
    kWindowMenu,
    kCopyCommand,
    kMoveCommand
  };
  enum FileEntry : int { kLoad, kSave, kSaveAs, kCreateNew, kExit };
  // The Edit entries carry the numbers of the views they show.
  enum EditEntry : int { kEditDbaseDetails = 0, kEditMaterials = 1 };
  enum ViewEntry : int { kViewDbaseDetails };
  // Entries 0 to 6 are the buttons' commands (DbaseCommand).
  enum UtilsEntry : int {
    kSortOnDescription = 7,
    kSortOnCode,
    kTransferToEstimate,
    kFindDuplicateItems
  };
  // The other Window entries are the windows' numbers (WindowNumber).
  enum WindowEntry : int { kMaximise = 5, kMinimise = 6 };

  std::vector<tk::CommandButton*> Command1;
  tk::Label& Label1;
  tk::Label& Label2;
  tk::PictureBox& Picture1;
  tk::Label& ScrollBar;  // the highlight bar, laid over the grid
  tk::HScrollBar& HScroll1;
  tk::VScrollBar& VScroll1;
  std::vector<tk::MenuItem*> mnuTop;
  std::vector<tk::MenuItem*> mnuFile;
  std::vector<tk::MenuItem*> mnuEdit;
  std::vector<tk::MenuItem*> mnuView;
  std::vector<tk::MenuItem*> mnuUtils;
  std::vector<tk::MenuItem*> mnuWindow;

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;
  void Command1_Click(int index);
  void Picture1_KeyDown(int& keyCode, int shift);
  void Picture1_KeyUp(int& keyCode, int shift);
  void Picture1_MouseDown(int button, int shift, int row, int col);
  void Picture1_MouseWheel(int lines);
  void Picture1_DblClick();
  void Picture1_LostFocus();
  void ScrollBar_Click();
  void ScrollBar_DblClick();
  void VScroll1_Change();
  void HScroll1_Change();
  void mnuFile_Click(int index);
  void mnuTop_Click(int index);
  void mnuEdit_Click(int index);
  void mnuView_Click(int index);
  void mnuUtils_Click(int index);
  void mnuWindow_Click(int index);

  void RefreshMaterialsView();
  void SetColumnHeadings();
  void SyncCurrentItem();
  bool RequireDatabase();
  void MaximiseWindow();
  void MinimiseWindow();
  // The database listing through the print channel.
  void PrintDatabase();

  const MaterialsView& view() const { return view_; }
  int GridRows() const { return Picture1.height; }
  int GridCols() const { return Picture1.width; }

 private:
  void AddControls();
  void AddMenus();
  void Layout();
  void DrawFileDetails();
  void DrawItemList();
  // A command of a button, of its Utilities entry, of its key or of the top-level Copy and
  // Move, with the button's checks; false when they stopped it. The caller redraws.
  bool RunCommand(int index, StepHint hint);
  void DropMarks();
  void ShowCopyMoveMarks();
  // The bar back on the grid after a key or a command, then the redraw.
  void AfterCommand();
  void FollowTopItem();
  void EditItem(EditTarget target);
  void Replicate();
  void Transfer();
  // The estimate window resized to take the transferred item, and this one placed under it.
  void HandOverToEstimate();
  void LoadFromFile();
  void SaveAs();
  void CreateNew();

  Workspace& ws_;
  tk::Form& estimateWindow_;
  MaterialsView view_;
  bool narrowEstimateNext_ = true;  // the hand-over's width change alternates
};

}  // namespace korva
