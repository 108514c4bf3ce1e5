// The item dialog: edits the estimate's current item, the database's current item, the job
// details or the database details, as EditMode says. The caller sets EditMode and, for the
// two items, the current index, constructs the dialog and shows it modally; afterwards the
// index stands at the last item shown and EditMode is kClosed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "itemgrid/ui/command_table.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/frame.h"
#include "tk/label.h"
#include "tk/text_box.h"
#include "workspace/workspace.h"

namespace korva {

class Estiedit : public tk::Form {
 public:
  Estiedit(tk::Application& app, Workspace& ws);

  static constexpr int kModeCount = 4;
  // The targets with a page of their own, in the order of the pages.
  static constexpr std::array<EditTarget, kModeCount> kModes = {
      EditTarget::kEstimateItem, EditTarget::kMaterialItem, EditTarget::kJobDetails,
      EditTarget::kDbaseDetails};
  enum Button : int { kOk, kCancel, kNext, kPrevious };
  enum CostFigure : int { kMaterialCost, kLabourCost, kNetCost, kQuoteCost };

  // The pages, one per mode, with their fields and labels.
  tk::Frame& Picture1;
  tk::Frame& Picture2;
  tk::Frame& Picture3;
  tk::Frame& Picture4;
  std::vector<tk::TextBox*> Text1;
  std::vector<tk::TextBox*> Text2;
  std::vector<tk::TextBox*> Text3;
  std::vector<tk::TextBox*> Text4;
  std::vector<tk::Label*> Label1;
  std::vector<tk::Label*> Label2;
  std::vector<tk::Label*> Label3;
  std::vector<tk::Label*> Label4;
  std::vector<tk::Label*> lblCost;  // the four figures of the estimate item's page
  std::vector<tk::CommandButton*> Command1;

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Command1_Click(int index);
  void Command1_KeyDown(int index, int& keyCode, int shift);
  void Text1_KeyDown(int index, int& keyCode, int shift);
  void Text1_KeyPress(int index, int& ch);
  void Text1_KeyUp(int index, int& keyCode, int shift);
  void Text2_KeyDown(int index, int& keyCode, int shift);
  void Text2_KeyPress(int index, int& ch);
  void Text3_KeyDown(int index, int& keyCode, int shift);
  void Text3_KeyPress(int index, int& ch);
  void Text4_KeyDown(int index, int& keyCode, int shift);
  void Text4_KeyPress(int index, int& ch);

 private:
  void AddPage(EditTarget mode);
  void WireFields(EditTarget mode);
  void AddCostFigures();
  void AddButtons();
  void LayOutButtons(int row);
  // By mode, the pages numbered from 1 as the modes are.
  static std::size_t PageOf(EditTarget mode) { return static_cast<std::size_t>(mode) - 1; }
  std::vector<tk::TextBox*>& Fields(EditTarget mode) const { return *fields_[PageOf(mode)]; }
  std::vector<tk::Label*>& Labels(EditTarget mode) const { return *labels_[PageOf(mode)]; }
  tk::Frame& Page(EditTarget mode) const { return *pages_[PageOf(mode)]; }
  std::span<const std::size_t> MaxLengths(EditTarget mode) const;
  // Whether the mode has a page of its own (any other gets the estimate item's size and no page).
  bool HasPage() const;
  bool Steps() const {
    return mode_ == EditTarget::kEstimateItem || mode_ == EditTarget::kMaterialItem;
  }
  int LastField() const;

  // The keys every field shares, and the length rule of typing.
  struct FieldKey {
    int keyCode;
    void (Estiedit::*run)(int field);
    bool takesKey;  // the field does not see the key
  };
  static const FieldKey kFieldKeys[];
  void FieldKeyDown(int index, int& keyCode);
  void StepForwardFrom(int field);
  void StepBackFrom(int field);
  void CancelFrom(int field);
  void FocusNextField(int field);
  void FocusPreviousField(int field);
  void FieldKeyPress(tk::TextBox& field, std::size_t maxLength, int& ch);
  void FocusField(int n);
  void Step(int direction);
  // The buttons' commands, by Button.
  static const Command<Estiedit> kButtons[];
  void Accept();
  void Cancel();
  void StepNext();
  void StepPrevious();

  // The caption of an item's page names the line shown among the `count` of its document; a
  // document without lines has none to name.
  void ShowLineCaption(std::int16_t line, std::int16_t count);
  void ShowRecord();
  void StoreRecord();
  void ShowEstimateItem();
  void StoreEstimateItem();
  void ShowMaterialItem();
  void StoreMaterialItem();
  void ShowItemCosts();
  template <std::size_t N>
  std::array<std::string, N> FieldTexts(EditTarget mode) const;
  void PutFieldTexts(EditTarget mode, std::span<const std::string> texts);

  std::array<tk::Frame*, kModeCount> pages_;
  std::array<std::vector<tk::TextBox*>*, kModeCount> fields_{&Text1, &Text2, &Text3, &Text4};
  std::array<std::vector<tk::Label*>*, kModeCount> labels_{&Label1, &Label2, &Label3, &Label4};
  Workspace& ws_;
  EditTarget mode_ = EditTarget::kClosed;
  std::string snapshot_;  // FieldSnapshot: the item's texts as shown
};

}  // namespace korva
