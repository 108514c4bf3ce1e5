// The setup dialog: printer options, wallpaper, window sizing, keyboard and screen rows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "settings/app_settings.h"
#include "tk/check_box.h"
#include "tk/combo_box.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/label.h"
#include "tk/menu.h"
#include "tk/option_button.h"
#include "tk/text_box.h"
#include "workspace/workspace.h"

namespace korva {

// The entries of the lists and what they stand for.
int SeparatorEntry(std::int16_t separatorChar);  // 45, 95, 196, 205 -> 0..3
std::int16_t SeparatorFromEntry(int entry);
int WallpaperEntry(std::int16_t wallpaperChar);   // the code itself; 0 outside 0..255
std::int16_t WallpaperFromEntry(int entry);       // 176 for entry 0 or none
std::int16_t LinesPerPageFromEntry(int entry);    // at most 199
int ScreenLinesOption(std::int16_t screenLines);  // 43 -> 1, 50 -> 2, else 0
std::int16_t ScreenLinesFromOption(int option);

class frmSetup : public tk::Form {
 public:
  frmSetup(tk::Application& app, Workspace& ws);

  enum SetupEntry : int { kSave, kExitNoSave };
  enum Button : int { kOk, kCancel };

  std::vector<tk::Label*> Label1;  // elements 0 to 14 (12 unused)
  tk::Label& Label2;
  tk::TextBox& Text1;
  tk::ComboBox& Combo1;
  tk::ComboBox& Combo2;
  tk::ComboBox& Combo3;
  std::vector<tk::CheckBox*> Check1;
  std::vector<tk::OptionButton*> Option1;
  std::vector<tk::CommandButton*> Command1;
  std::vector<tk::MenuItem*> mnuSetup;

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Combo3_Click();
  void Command1_Click(int index);
  void mnuSetup_Click(int index);

 private:
  void AddLabels();
  void AddFields();
  void FillLists();
  void StoreSettings();
  void Close(bool store);

  Workspace& ws_;
  std::int16_t wallpaperOnLoad_ = 176;
};

}  // namespace korva
