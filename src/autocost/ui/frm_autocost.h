// The AutoCost window: database lists kept in List1, the information panel and the progress
// of a run in Picture1, the list buttons, and the menus of AutoCost and QuickCost.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autocost/autocost_run.h"
#include "autocost/dbase_list.h"
#include "autocost/quick_cost.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/list_box.h"
#include "tk/menu.h"
#include "tk/picture_box.h"
#include "workspace/workspace.h"

namespace korva {

class frmAutoCost : public tk::Form {
 public:
  frmAutoCost(tk::Application& app, Workspace& ws);

  enum TopMenu : int { kFileMenu, kListMenu, kCostMenu, kQuickMenu, kWindowMenu };
  enum FileEntry : int { kLoadList, kSaveList, kUnloadList, kCreateList, kSaveRates, kExit };
  enum ListEntry : int {
    kAddDbase,
    kRemoveDbase,
    kEditDescription,
    kSortOnName,
    kSortOnDescription,
    kCheckDbases,
    kFindDuplicates
  };
  enum CostEntry : int { kAllOfEstimate, kSectionMatching, kSectionAll, kUseLoaded, kMinWords };
  enum QuickEntry : int { kTotalArea, kTypesSubmenu, kEditRates };
  // The building types' submenu, in the order of the types (numbered from 1).
  enum TypesEntry : int { kDomestic, kCommercial, kIndustrial, kOther };
  // The Window entries are the windows' numbers (WindowNumber).
  enum ButtonIndex : int { kAddButton, kRemoveButton, kDescriptionButton, kUnloadButton };

  tk::ListBox& List1;
  tk::PictureBox& Picture1;
  std::vector<tk::CommandButton*> Command1;
  std::vector<tk::MenuItem*> mnuTop;
  std::vector<tk::MenuItem*> mnuFile;
  std::vector<tk::MenuItem*> mnuEditList;
  std::vector<tk::MenuItem*> mnuCost;
  std::vector<tk::MenuItem*> mnuQuick;
  std::vector<tk::MenuItem*> mnuTypes;
  std::vector<tk::MenuItem*> mnuWindow;

  // Called after a run that changed the estimate, so that its window shows the new rates.
  std::function<void()> onEstimateCosted;
  // How often a run shows its numbers and lets input through: steady, however fast it goes.
  std::chrono::milliseconds progressInterval{20};

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Command1_Click(int index);
  void mnuFile_Click(int index);
  void mnuEditList_Click(int index);
  void mnuCost_Click(int index);
  void mnuQuick_Click(int index);
  void mnuTypes_Click(int index);
  void mnuWindow_Click(int index);
  void List1_KeyDown(int& keyCode, int shift);
  void List1_DblClick();
  void Picture1_Click();
  void Picture1_KeyDown(int& keyCode, int shift);

  // The window's shared words.
  bool listLoaded() const { return listLoaded_; }
  int listRecordCount() const { return listRecordCount_; }
  bool stopRequested() const { return stopRequested_; }
  int currentBuildingType() const { return buildingType_; }
  float totalArea() const { return totalArea_; }
  const BuildingTypeRate& rates() const { return rates_; }

  void DrawInfoPanel();
  void LoadDbaseList();
  // Writes record 1 from line 0 and the count; false after Cancel.
  bool SaveListHeader();
  void UnloadDbaseList();
  void CreateDbaseList();
  void AddDbaseToList();
  void RemoveDbaseFromList();
  void EditListDescription();
  void SortDbaseList(bool byDescription);
  void CheckDbaseList();
  void FindDuplicateDbases();
  void ViewListedDbase();
  void StartAutoCost(int index);

 private:
  class Progress;
  void AddMenus();
  std::vector<std::string> Lines() const;
  // List1 in Picture1's place, with the focus: a list is open.
  void ShowList();
  void ShowLines(const std::vector<std::string>& lines, int select);
  // Writes the image over the open list; false after Cancel.
  bool WriteList(const DbaseListFile& image, std::string_view shownName);
  bool RequireList();
  // The file dialog for loading, on `pattern`; false when cancelled.
  bool ChooseFile(const char* extension, const char* pattern);
  void OfferSections();
  void ContinueSectionCost();
  void RunCosting(CostScope scope);
  void FinishStart();

  Workspace& ws_;
  bool listLoaded_ = false;
  int listRecordCount_ = 0;
  bool stopRequested_ = true;
  bool running_ = false;
  std::optional<DbaseListFile> list_;
  int costScope_ = 0;
  int costFirstLine_ = 1;
  int costLastLine_ = 0;
  BuildingTypeRate rates_{};
  int buildingType_ = 1;
  // Kept while the program runs, through closing and opening the window.
  float totalArea_ = 0;
};

}  // namespace korva
