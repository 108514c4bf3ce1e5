// The estimate window: the grid of the estimate's lines in one of its views, the selection
// bar, the headings, the buttons of the editing commands, the scroll bars and the menus.
#pragma once

#include <vector>

#include "estimate/estimate_view.h"
#include "estimate/section_list.h"
#include "schedule/ui/time_schedule.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/label.h"
#include "tk/list_box.h"
#include "tk/menu.h"
#include "tk/picture_box.h"
#include "tk/scroll_bar.h"
#include "workspace/workspace.h"

namespace korva {

class frmEstimate : public tk::Form {
 public:
  frmEstimate(tk::Application& app, Workspace& ws);

  // The top menus, by their index.
  enum TopMenu : int {
    kFileMenu,
    kPrintMenu,
    kEditMenu,
    kViewMenu,
    kUtilsMenu,
    kWindowMenu,
    kCopyCommand,
    kMoveCommand
  };
  enum FileEntry : int { kLoad, kSave, kSaveAs, kCreateNew, kImportCsv, kPassword, kExit };
  // The Print entries carry the numbers of the views whose reports they print.
  enum PrintEntry : int {
    kPrintJobDetails,
    kPrintSummary,
    kPrintEstimate,
    kPrintEnhancedEstimate,
    kPrintCostPerUnit,
    kPrintClientsCopy,
    kPrintTenderSchedule,
    kPrintProfitLoss,
    kPrintSectionHeadings,
  };
  // The Edit entries carry the numbers of the views they show; there is no entry 1.
  enum EditEntry : int {
    kEditJobDetails = 0,
    kEditEstimateSchedule = 2,
    kEditEnhancedEstimate,
    kEditCostPerUnit,
    kEditClientsCopy,
    kEditTenderSchedule,
    kEditProfitLoss,
  };
  enum ViewEntry : int {
    kViewJobDetails,
    kViewSummary,
    kViewSectionsByValue,  // the four section views carry the numbers of their list kinds
    kViewSectionTotals,
    kViewSectionMaterials,
    kViewSectionLabour,
    kViewSeparator,
    kViewTimeSchedule,
  };
  // The Utilities entries are the editing commands (EditCommand), as the buttons are.
  // The other Window entries are the windows' numbers (WindowNumber).
  enum WindowEntry : int { kMaximise = 5, kMinimise = 6 };

  tk::Label& Label1;
  tk::Label& Label2;
  std::vector<tk::CommandButton*> Command1;
  tk::ListBox& List1;
  tk::PictureBox& Picture1;
  tk::Label& ScrollBar;  // the selection bar, laid over the grid
  tk::HScrollBar& HScroll1;
  tk::VScrollBar& VScroll1;
  std::vector<tk::MenuItem*> mnuTop;
  std::vector<tk::MenuItem*> mnuFile;
  std::vector<tk::MenuItem*> mnuPrint;
  std::vector<tk::MenuItem*> mnuEdit;  // element 1 is no entry
  std::vector<tk::MenuItem*> mnuView;
  std::vector<tk::MenuItem*> mnuUtils;
  std::vector<tk::MenuItem*> mnuWindow;

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;
  void Command1_Click(int index);
  void mnuTop_Click(int index);
  void mnuFile_Click(int index);
  void mnuPrint_Click(int index);
  void mnuEdit_Click(int index);
  void mnuView_Click(int index);
  void mnuUtils_Click(int index);
  void mnuWindow_Click(int index);
  void Picture1_KeyDown(int& keyCode, int shift);
  void Picture1_KeyUp(int& keyCode, int shift);
  void Picture1_MouseDown(int button, int shift, int row, int col);
  void Picture1_MouseWheel(int lines);
  void Picture1_DblClick();
  void Picture1_LostFocus();
  void ScrollBar_Click();
  void ScrollBar_DblClick();
  void HScroll1_Change();
  void VScroll1_Change();
  void List1_KeyDown(int& keyCode, int shift);
  void List1_DblClick();

  void RefreshEstimateView();
  void SetColumnHeadings();
  void SyncCurrentItem();
  void ShowJobDetailsView();
  void ShowItemView();
  void MaximiseWindow();
  void MinimiseWindow();
  bool RequireEstimate();
  // The editing command of a button and of its Utilities entry.
  void RunEditCommand(int index);
  void ShowCopyMoveMarks();
  void BuildSummary();
  void BuildSectionList(SectionListKind kind);
  void ShowSectionList();
  void HideSectionList();
  // The item dialog on the current item, the job details.
  void EditItem(EditTarget target);
  void EditJobDetails();

  const EstimateView& view() const { return view_; }
  TimeSchedule& timeSchedule() { return schedule_; }
  int GridRows() const { return Picture1.height; }
  int GridCols() const { return Picture1.width; }

 private:
  void AddControls();
  void AddMenus();
  void Layout();
  void DrawJobDetails();
  void DrawItemView();
  void DrawSummary();
  void Replicate();
  // The first row shown is `item`, and the vertical scroll bar follows.
  void FollowTopItem();
  void ShowViewEntry(int index);
  void SyncScrollRange();
  // A key of the keyboard table from Insert to Enter: after it the bar is normalised and the
  // window redrawn.
  void AfterCursorKey();
  void LoadFromFile();
  void SaveAs();
  void CreateNew();
  void ImportCsv();
  void SetPassword();
  LineContext Lines() const;

  Workspace& ws_;
  EstimateView view_;
  TimeSchedule schedule_;  // opened from the View menu, closed with this window
};

}  // namespace korva
