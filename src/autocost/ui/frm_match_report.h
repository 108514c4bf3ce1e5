// The last AutoCost run's match report in a scrollable list, with Print (through the print
// destination dialog) and Close. Shown modally; Escape closes it.
#pragma once

#include <string>
#include <vector>

#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/list_box.h"
#include "workspace/workspace.h"

namespace korva {

class frmMatchReport : public tk::Form {
 public:
  frmMatchReport(tk::Application& app, Workspace& ws, std::vector<std::string> lines);

  tk::ListBox& lstReport;
  tk::CommandButton& cmdPrint;
  tk::CommandButton& cmdClose;

  void Form_Load() override;
  void Form_Resize() override;
  void cmdPrint_Click();
  void cmdClose_Click();

 private:
  Workspace& ws_;
  std::vector<std::string> lines_;
};

}  // namespace korva
