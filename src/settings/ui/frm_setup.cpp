/*
 * Builds the setup dialog in code and carries the program's settings into its controls and back.
 * Form_Load fills the lists and selects what ws_.settings holds; Ok and Save both end in Close,
 * which has StoreSettings write the controls back to the same settings in memory. The free
 * functions translate between stored codes and list positions, putting a default in place of a
 * value that has no entry. The wallpaper alone takes effect while the dialog is open, so leaving
 * without saving has to put back the code noted at load.
 */
#include "settings/ui/frm_setup.h"

#include <string>

#include "core/numtext.h"

namespace korva {

namespace {

// The position here is the list position in Combo1, so this order must match the items FillLists
// adds: entry 2 is 196, the \xC4 shown in its text.
constexpr std::array<std::int16_t, 4> kSeparatorCodes = {45, 95, 196, 205};
constexpr std::int16_t kDefaultWallpaper = 176;

struct LabelPlace {
  int index;
  int row;
  int col;
  const char* caption;
};

// The index is the slot in Label1, so the rows may stand in any order; 12 has no row and its slot
// stays null.
constexpr LabelPlace kLabels[] = {
    {1, 1, 2, "Company Name"},
    {0, 3, 1, "Printer Options"},
    {2, 4, 2, "Character to use as Separator Bar"},
    {3, 5, 2, "Print Lines each Page"},
    {4, 7, 2, "Letter Quality"},
    {5, 8, 2, "Condensed"},
    {6, 9, 2, "Pica 10 cpi"},
    {7, 7, 31, "Elite 12 cpi"},
    {8, 8, 31, "Print Date"},
    {9, 9, 31, "Print Company Name"},
    {10, 11, 1, "Miscellany"},
    {13, 13, 2, "Windows automatically re-sized"},
    {14, 14, 2, "Keyboard accelerator"},
    {11, 15, 2, "Screen Lines (requires VGA)"},
};

struct Place {
  int row;
  int col;
};

// Element i places Check1[i], so the order must agree with the fields in CheckSetting: 6 and 7 are
// window sizing and the accelerator, set apart from the six printer boxes.
constexpr Place kChecks[] = {{7, 23}, {8, 23}, {9, 23},  {7, 56},
                             {8, 56}, {9, 56}, {13, 36}, {14, 36}};

// Returning a reference lets one table serve both loading and storing. The index is not checked
// and must be 0 to 7.
std::int16_t& CheckSetting(AppSettings& s, int index) {
  std::int16_t* fields[] = {&s.letterQuality,  &s.condensed,          &s.pica10,
                            &s.elite12,        &s.printDate,          &s.printCompanyName,
                            &s.windowsResized, &s.keyboardAccelerator};
  return *fields[index];
}

}  // namespace

// The search starts at 1 because entry 0 is also the answer for an unknown code: 45 and 46 both
// give 0, and storing that entry writes 45.
int SeparatorEntry(std::int16_t separatorChar) {
  for (int i = 1; i < static_cast<int>(kSeparatorCodes.size()); ++i)
    if (kSeparatorCodes[static_cast<std::size_t>(i)] == separatorChar) return i;
  return 0;
}

std::int16_t SeparatorFromEntry(int entry) {
  return entry >= 1 && entry <= 3 ? kSeparatorCodes[static_cast<std::size_t>(entry)]
                                  : kSeparatorCodes[0];
}

// The way back is not exact at the edges: a stored 300 selects entry 0, which WallpaperFromEntry
// turns into 176, while a stored 176 selects entry 176.
int WallpaperEntry(std::int16_t wallpaperChar) {
  return wallpaperChar >= 0 && wallpaperChar <= 255 ? wallpaperChar : 0;
}

std::int16_t WallpaperFromEntry(int entry) {
  return entry >= 1 && entry <= 255 ? static_cast<std::int16_t>(entry) : kDefaultWallpaper;
}

// An entry is its own line count, because entry 0 is continuous feed. A negative entry counts as
// continuous feed too, and 200 or more becomes 199.
std::int16_t LinesPerPageFromEntry(int entry) {
  if (entry < 0) return 0;
  return static_cast<std::int16_t>(entry >= 200 ? 199 : entry);
}

int ScreenLinesOption(std::int16_t screenLines) {
  if (screenLines == 43) return 1;
  if (screenLines == 50) return 2;
  return 0;
}

std::int16_t ScreenLinesFromOption(int option) {
  if (option == 1) return 43;
  if (option == 2) return 50;
  return 25;
}

// The single controls are reference members and so must be bound in the initialiser list; the
// control arrays are filled in the body. `ws` is held by reference and must outlive the form.
frmSetup::frmSetup(tk::Application& app, Workspace& ws)
    : Form(app, "frmSetup"),
      Label2(Add<tk::Label>("Label2")),
      Text1(Add<tk::TextBox>("Text1")),
      Combo1(Add<tk::ComboBox>("Combo1", tk::ComboBox::Style::DropDownList)),
      Combo2(Add<tk::ComboBox>("Combo2", tk::ComboBox::Style::DropDownList)),
      Combo3(Add<tk::ComboBox>("Combo3", tk::ComboBox::Style::DropDownList)),
      ws_(ws) {
  caption = "Setup";
  borderStyle = tk::BorderStyle::Double;
  Move(8, 2, 64, 20);
  AddLabels();
  AddFields();
  auto& top = menuBar.Add("&Setup");
  for (const char* entry : {"&Save", "E&xit No Save"}) {
    // Taken before the push, the size is the new item's position: 0 for Save and 1 for the exit,
    // matching kSave and kExitNoSave.
    const int index = static_cast<int>(mnuSetup.size());
    mnuSetup.push_back(&top.Add(entry, [this, index] { mnuSetup_Click(index); }));
  }
}

void frmSetup::AddLabels() {
  Label1.assign(15, nullptr);
  for (const LabelPlace& l : kLabels) {
    auto& label = Add<tk::Label>("Label1", l.index);
    label.caption = l.caption;
    label.Move(l.col, l.row, static_cast<int>(std::string_view(l.caption).size()), 1);
    Label1[static_cast<std::size_t>(l.index)] = &label;
  }
  Label2.caption = "Background wallpaper character";
  Label2.Move(2, 12, static_cast<int>(Label2.caption.size()), 1);
}

void frmSetup::AddFields() {
  Text1.Move(16, 1, 44, 1);
  Text1.maxLength = 60;
  Combo1.Move(36, 4, 22, 1);
  Combo2.Move(36, 5, 22, 1);
  for (int i = 0; i < 8; ++i) {
    auto& box = Add<tk::CheckBox>("Check1", i);
    box.Move(kChecks[i].col, kChecks[i].row, 3, 1);
    Check1.push_back(&box);
  }
  Combo3.Move(36, 12, 22, 1);
  Combo3.onClick = [this] { Combo3_Click(); };
  for (int i = 0; i < 3; ++i) {
    auto& option = Add<tk::OptionButton>("Option1", i);
    option.caption = std::array{"25", "43", "50"}[static_cast<std::size_t>(i)];
    option.Move(36 + 8 * i, 15, 6, 1);
    Option1.push_back(&option);
  }
  for (int i = 0; i < 2; ++i) {
    auto& button = Add<tk::CommandButton>("Command1", i);
    button.caption = i == 0 ? "&Ok" : "&Cancel";
    button.Move(i == 0 ? 13 : 34, 16, i == 0 ? 8 : 12, 1);
    // Button 0 answers Enter and button 1 Esc; the same numbers are kOk and kCancel in
    // Command1_Click.
    button.isDefault = i == 0;
    button.isCancel = i == 1;
    button.onClick = [this, i] { Command1_Click(i); };
    Command1.push_back(&button);
  }
  // Tab runs down the dialog as it reads, whatever the order the controls were made in.
  std::vector<tk::Control*> order = {&Text1, &Combo1, &Combo2};
  // The check boxes are split because the wallpaper list stands on row 12, between the printer
  // boxes and the last two.
  for (int i = 0; i < 6; ++i) order.push_back(Check1[static_cast<std::size_t>(i)]);
  order.insert(order.end(), {&Combo3, Check1[6], Check1[7]});
  order.insert(order.end(), Option1.begin(), Option1.end());
  order.insert(order.end(), Command1.begin(), Command1.end());
  for (std::size_t i = 0; i < order.size(); ++i) order[i]->tabIndex = static_cast<int>(i);
}

// The other methods read list positions as values, so an item added or moved here changes what
// gets stored. Clearing first keeps a repeated load from doubling the items.
void frmSetup::FillLists() {
  Combo1.Clear();
  Combo1.AddItem("Negative sign ---");
  Combo1.AddItem("Underscore    ___");
  Combo1.AddItem("Single bar    \xC4\xC4\xC4");
  Combo1.AddItem("Double bar    \xCD\xCD\xCD");
  Combo2.Clear();
  Combo2.AddItem(" Continuous Feed");
  for (int n = 1; n <= 199; ++n) Combo2.AddItem(DecimalText(n));
  Combo3.Clear();
  Combo3.AddItem("Character 176 \xB0");
  // Starting at 1 after the default item makes each entry equal its character code; code 0 has no
  // entry of its own.
  for (int i = 1; i <= 255; ++i)
    Combo3.AddItem("Character" + DecimalText(i) + " " + std::string(1, static_cast<char>(i)));
}

void frmSetup::Form_Load() {
  const AppSettings& s = ws_.settings;
  Centre();
  Text1.SetText(TrimRight(s.companyName.view()));
  FillLists();
  // The wallpaper is noted before its list is selected, since selecting it shows it.
  wallpaperOnLoad_ = s.wallpaperChar;
  Combo1.SetListIndex(SeparatorEntry(s.separatorChar));
  // A count outside 0 to 199 shows as continuous feed, and saving then stores 0.
  Combo2.SetListIndex(s.linesPerPage >= 0 && s.linesPerPage <= 199 ? s.linesPerPage : 0);
  for (int i = 0; i < 6; ++i)
    Check1[static_cast<std::size_t>(i)]->SetValue(CheckSetting(ws_.settings, i) != 0);
  Combo3.SetListIndex(WallpaperEntry(s.wallpaperChar));
  Check1[6]->SetValue(s.windowsResized != 0);
  Check1[7]->SetValue(s.keyboardAccelerator != 0);
  Option1[static_cast<std::size_t>(ScreenLinesOption(s.screenLines))]->SetValue(true);
  FocusControl(&Text1);
}

// Changes only the colour scheme, as a preview; settings.wallpaperChar waits for StoreSettings.
void frmSetup::Combo3_Click() {
  ws_.screen.SetSchemeEntry(kDesktopFill, WallpaperFromEntry(Combo3.listIndex()));
}

void frmSetup::StoreSettings() {
  AppSettings& s = ws_.settings;
  s.companyName = Text1.text();
  s.separatorChar = SeparatorFromEntry(Combo1.listIndex());
  s.linesPerPage = LinesPerPageFromEntry(Combo2.listIndex());
  // Form_Load ticks a box for any non-zero value, but only 1 or 0 is stored, so a 5 comes back as
  // 1.
  for (int i = 0; i < 8; ++i)
    CheckSetting(s, i) = static_cast<std::int16_t>(Check1[static_cast<std::size_t>(i)]->value() ==
                                                   tk::CheckBox::kChecked);
  s.wallpaperChar = WallpaperFromEntry(Combo3.listIndex());
  // Option 0, 25 lines, stands if no button is set. Only the setting changes here, not the rows of
  // the display.
  int option = 0;
  for (int i = 0; i < 3; ++i)
    if (Option1[static_cast<std::size_t>(i)]->value()) option = i;
  s.screenLines = ScreenLinesFromOption(option);
}

void frmSetup::Close(bool store) {
  if (store) {
    StoreSettings();
  } else {
    // This must come before Unload, since Form_Unload redraws the screen with whatever fill the
    // scheme then holds.
    ws_.screen.SetSchemeEntry(kDesktopFill, wallpaperOnLoad_);
  }
  Unload();
}

void frmSetup::Command1_Click(int index) {
  Close(index == kOk);
}

void frmSetup::mnuSetup_Click(int index) {
  Close(index == kSave);
}

void frmSetup::Form_Unload(int& /*cancel*/) {
  ws_.screen.Redraw();
}

}  // namespace korva
