// The AutoCost window: database lists kept in List1, the information panel and the progress
// of a run in Picture1, the list buttons, and the menus of AutoCost and QuickCost.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autocost/autocost_run.h"
#include "autocost/dbase_list_commands.h"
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
  enum CostEntry : int {
    kAllOfEstimate,
    kSectionMatching,
    kSectionAll,
    kUseLoaded,
    kMinWords,
    kMatchReport,
    kTradeWording
  };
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
  bool listLoaded() const { return list_.has_value(); }
  int listRecordCount() const { return list_ ? list_->recordCount : 0; }
  bool stopRequested() const { return stopRequested_; }
  int currentBuildingType() const { return buildingType_; }
  float totalArea() const { return totalArea_; }
  const BuildingTypeRate& rates() const { return rates_; }
  // The report of the last run that costed, kept while the program runs.
  const std::optional<MatchReport>& lastReport() const { return lastReport_; }
  bool tradeWording() const { return tradeWording_; }

  void DrawInfoPanel();

 private:
  class Progress;
  // The menus', buttons' and keys' tables of commands (frm_autocost.cpp).
  struct Bindings;
  void AddMenus();

  // --- the list (frm_autocost_list.cpp) ---
  void ShowLines(const std::vector<std::string>& lines, int select);
  // List1 in Picture1's place, with the focus: a list is open.
  void ShowList();
  // The file dialog for loading, on `pattern`; false when cancelled.
  bool ChooseFile(const char* extension, const char* pattern);
  bool RequireList();
  // How List1 follows a command that removes entries between its questions.
  ListFollower Follower();
  void LoadList();
  void SaveList();
  void UnloadDbaseList();
  void CreateList();
  void AddDbase();
  void RemoveDbase();
  void EditDescription();
  void SortOnName();
  void SortOnDescription();
  void Sort(bool byDescription);
  void CheckDbases();
  void FindDuplicates();
  void ViewListedDbase();
  // The keys Insert and Delete press the buttons.
  void PressAdd();
  void PressRemove();

  // --- costing (frm_autocost_run.cpp) ---
  // What every entry of the AutoCost menu does first; false when it goes no further.
  bool BeginCosting(bool asksForList);
  void CostAllOfEstimate();
  void OfferMatchingSection();
  void OfferSectionForAll();
  void OfferSections();
  void CancelSectionChoice();
  void ContinueSectionCost();
  void CostWithLoadedDbase();
  void EditMinWordMatches();
  void ShowMatchReport();
  void ToggleTradeWording();
  void RunCosting(CostScope scope);
  void FinishStart();

  // --- Picture1 and QuickCost (frm_autocost_panel.cpp) ---
  // The heading of a run's progress for the database it has reached, and the item and line.
  void ShowCostingDatabase(std::string_view fileName, std::string_view description);
  void ShowCostingReached(int item, int line);
  void EditArea();
  void EditRates();
  void SaveRates();

  void Exit();  // (frm_autocost.cpp)

  Workspace& ws_;
  bool stopRequested_ = true;
  bool running_ = false;
  std::optional<DbaseList> list_;
  CostScope costScope_ = kScopeAllListed;
  int costFirstLine_ = 1;
  int costLastLine_ = 0;
  BuildingTypeRate rates_{};
  int buildingType_ = 1;
  // Kept while the program runs, through closing and opening the window.
  float totalArea_ = 0;
  std::optional<MatchReport> lastReport_;
  bool tradeWording_ = false;  // for the session only: the settings file's lines are fixed
};

}  // namespace korva
