// The print destination dialog: a printer port, a report file or a PDF file, the page length
// and the printer's enhanced options. OK opens the print job on the workspace's print channel;
// after it closes the channel is open only if a report is to print.
#pragma once

#include <vector>

#include "print/print_destination.h"
#include "tk/check_box.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/frame.h"
#include "tk/label.h"
#include "tk/option_button.h"
#include "tk/text_box.h"
#include "workspace/workspace.h"

namespace korva {

class PrintTo : public tk::Form {
 public:
  PrintTo(tk::Application& app, Workspace& ws);

  // The elements of Check1.
  enum Option : int { kLetterQuality, kCondensedOn, kCondensedOff, kElite12, kPica10 };

  tk::Frame& Frame1;  // "Print To"
  tk::OptionButton& Option1;
  tk::OptionButton& Option2;
  tk::OptionButton& Option3;
  tk::OptionButton& Option4;
  tk::TextBox& Text1;
  tk::OptionButton& Option5;  // "PDF file"
  tk::TextBox& Text3;         // its name
  tk::Frame& Frame3;          // "Enhanced Options"
  std::vector<tk::CheckBox*> Check1;
  tk::Frame& Frame2;  // "Miscellany"
  tk::Label& Label1;
  tk::TextBox& Text2;
  tk::Label& Label2;
  tk::CommandButton& Command1;
  tk::CommandButton& Command2;

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Command1_Click();
  void Command2_Click();

 private:
  void AddDestinationControls();
  void AddOptionControls();
  void AddButtons();
  PrinterOptions CheckedOptions() const;
  int SelectedPort() const;

  Workspace& ws_;
};

}  // namespace korva
