// The replicate dialog: chosen fields of the selected item copied into the items after it,
// in the estimate (EditMode kEstimateItem) or in the materials database (any other EditMode).
// The caller sets EditMode, constructs the dialog and shows it modally; EditMode is kClosed
// once it closed.
#pragma once

#include <vector>

#include "tk/check_box.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/label.h"
#include "tk/menu.h"
#include "tk/text_box.h"
#include "workspace/workspace.h"

namespace korva {

class Replicate : public tk::Form {
 public:
  Replicate(tk::Application& app, Workspace& ws);

  // The File entries are the buttons', in the same order.
  enum Button : int { kOk, kCancel };
  // The check boxes: one per field in the order of the item's fields, then the one that lets
  // headings and blank lines of the estimate be filled too.
  enum Box : int {
    kDescriptionBox,
    kQuantityBox,  // the item code in the database
    kUnitsBox,
    kUnitCostBox,
    kHoursBox,
    kRateBox,
    kFillEmptyBox,
    kBoxCount
  };

  tk::Label& Label1;
  tk::TextBox& Text2;
  tk::Label& Label2;
  tk::TextBox& Text1;
  tk::Label& Label3;
  std::vector<tk::CheckBox*> Check1;
  std::vector<tk::CommandButton*> Command1;
  std::vector<tk::MenuItem*> mnuFile;

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Command1_Click(int index);
  void mnuFile_Click(int index);
  void Text1_KeyDown(int& keyCode, int shift);

 private:
  void AddControls();
  bool EstimateMode() const;
  bool Checked(Box box) const;
  void ReplicateChecked(int n);

  Workspace& ws_;
};

}  // namespace korva
