// The calculator window: the readout, the buttons, and the key trap that holds the focus so
// that the keyboard works the buttons. Modeless; its sums restart each time it is opened.
#pragma once

#include <vector>

#include "calc/calculator.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/label.h"
#include "tk/menu.h"
#include "tk/picture_box.h"
#include "workspace/workspace.h"

namespace korva {

class frmCalc : public tk::Form {
 public:
  frmCalc(tk::Application& app, Workspace& ws);

  static constexpr int kWidth = 30;
  static constexpr int kHeight = 18;
  enum FileEntry : int { kMainMenu, kExit };

  tk::Label& lblReadout;
  std::vector<tk::CommandButton*> cmdNumber;    // element i has caption i
  std::vector<tk::CommandButton*> cmdOperator;  // the captions of kCalcOperators
  tk::CommandButton& cmdDecimal;
  tk::CommandButton& cmdPercent;
  tk::CommandButton& cmdCancel;
  tk::CommandButton& cmdCancelEntry;
  tk::PictureBox& pctKeyTrap;
  std::vector<tk::MenuItem*> mnuTop;
  std::vector<tk::MenuItem*> mnuFile;

  void Form_Load() override;
  void cmdNumber_Click(int index);
  void cmdDecimal_Click();
  void cmdOperator_Click(int index);
  void cmdPercent_Click();
  void cmdCancel_Click();
  void cmdCancelEntry_Click();
  void pctKeyTrap_KeyPress(int& ch);
  void mnuFile_Click(int index);

  const Calculator& calculator() const { return calc_; }

 private:
  void AddButtons();
  tk::CommandButton& AddButton(const char* name, int index, const char* text, int row, int col);
  // A button's work: the division box when it is due, the program-error box with Retry and
  // Cancel for an overflow, the readout shown, the focus back on the key trap.
  void Act(CalcKey key);

  Workspace& ws_;
  Calculator calc_;
};

}  // namespace korva
