// The AutoCost window itself: its controls, what each menu entry, button and key runs, its
// life cycle, and the events that pass the tables' commands on.
#include "autocost/ui/frm_autocost.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "tk/application.h"
#include "tk/keys.h"

namespace korva {

namespace {

// The list is kept this many rows and columns smaller than the whole window; Form_Resize subtracts
// them from the outer size, not from the client area.
constexpr int kListRowsLess = 6;
constexpr int kListColsLess = 2;
constexpr int kButtonWidth = 16;
constexpr int kFewestPanelRows = 12;

}  // namespace

// Each table lists its entries in the order of the entries' enum.
struct frmAutoCost::Bindings {
  using Run = void (frmAutoCost::*)();
  struct Entry {
    const char* caption;
    Run run;  // nothing for an entry that only opens a submenu
  };
  // mnuCost_Click reads the two flags: with `costs` set, BeginCosting has to succeed before `run`
  // is called, and `asksForList` is handed to it. An entry without `costs` runs even when no
  // estimate is loaded.
  struct CostEntry {
    const char* caption;
    bool costs;        // an estimate and the checks of a run come first
    bool asksForList;  // the .LIS file is chosen before anything else
    Run run;
  };
  struct Key {
    int keyCode;
    Run run;
  };

  static constexpr const char* kTop[] = {"&File", "&List Utilities", "&AutoCost", "&QuickCost",
                                         "&Window"};
  static constexpr Entry kFile[] = {
      {"&Load Dbase List", &frmAutoCost::LoadList},
      {"&Save Dbase List", &frmAutoCost::SaveList},
      {"&Unload Dbase List", &frmAutoCost::UnloadDbaseList},
      {"&Create New List", &frmAutoCost::CreateList},
      {"Save &Building Rates", &frmAutoCost::SaveRates},
      {"E&xit", &frmAutoCost::Exit},
  };
  // The first three are the buttons' commands too.
  static constexpr Entry kList[] = {
      {"&Add Dbase to List", &frmAutoCost::AddDbase},
      {"&Remove Dbase", &frmAutoCost::RemoveDbase},
      {"&Edit Description", &frmAutoCost::EditDescription},
      {"Sort on File &Name", &frmAutoCost::SortOnName},
      {"Sort on &Description", &frmAutoCost::SortOnDescription},
      {"&Check Data Bases", &frmAutoCost::CheckDbases},
      {"Find D&uplicate Dbases", &frmAutoCost::FindDuplicates},
  };
  // The entries that need a list file ask for it through BeginCosting, so their commands can take
  // ws_.selectedFileName as already chosen.
  static constexpr CostEntry kCost[] = {
      {"&All of Estimate", true, true, &frmAutoCost::CostAllOfEstimate},
      {"&Section only Matches Dbase", true, true, &frmAutoCost::OfferMatchingSection},
      {"S&ection using All Dbases", true, true, &frmAutoCost::OfferSectionForAll},
      {"&Use Loaded Dbase", true, false, &frmAutoCost::CostWithLoadedDbase},
      {"&Minimum Word Matches", true, false, &frmAutoCost::EditMinWordMatches},
      {"Match &Report", false, false, &frmAutoCost::ShowMatchReport},
      {"&Trade Wording", false, false, &frmAutoCost::ToggleTradeWording},
  };
  static constexpr Entry kQuick[] = {
      {"&Total Area of Works", &frmAutoCost::EditArea},
      {"&Building Type Rates", nullptr},
      {"&Edit Building Type Rates", &frmAutoCost::EditRates},
  };
  static constexpr const char* kTypes[] = {"&Domestic", "&Commercial", "&Industrial", "&Other"};
  static constexpr const char* kWindow[] = {"&Main Menu", "&Estimate", "Material &Dbase",
                                            "&Auto Cost", "&Help"};
  static constexpr Entry kButtons[] = {
      {"Add Dbase", &frmAutoCost::AddDbase},
      {"Remove Dbase", &frmAutoCost::RemoveDbase},
      {"Description", &frmAutoCost::EditDescription},
      {"Unload List", &frmAutoCost::UnloadDbaseList},
  };
  // List1's keys while it shows the list, and while it shows the section headings.
  static constexpr Key kListKeys[] = {
      {tk::key::kInsert, &frmAutoCost::PressAdd},
      {tk::key::kDelete, &frmAutoCost::PressRemove},
      {tk::key::kReturn, &frmAutoCost::ViewListedDbase},
  };
  static constexpr Key kSectionKeys[] = {
      {tk::key::kReturn, &frmAutoCost::List1_DblClick},
      {tk::key::kEscape, &frmAutoCost::CancelSectionChoice},
  };

  // Each enum's last value plus one must equal its table's length, so an entry added on one side
  // alone does not compile. Two entries swapped in a table still pass this check, so the order has
  // to be kept by hand.
  static_assert(std::size(kTop) == kWindowMenu + 1 && std::size(kFile) == kExit + 1 &&
                std::size(kList) == kFindDuplicates + 1 && std::size(kCost) == kTradeWording + 1 &&
                std::size(kQuick) == kEditRates + 1 && std::size(kTypes) == kOther + 1 &&
                std::size(kWindow) == kHelpWindow + 1 && std::size(kButtons) == kUnloadButton + 1);

  // The entry `index` of a table; nothing for an index it does not have.
  template <class T, std::size_t N>
  static const T* At(const T (&table)[N], int index) {
    // The sign is tested before the cast, because -1 as std::size_t would be a huge number.
    // Callers test the pointer, so an index outside the table runs nothing.
    return index >= 0 && static_cast<std::size_t>(index) < N ? &table[index] : nullptr;
  }

  // Adds one menu item for each table entry and gives its handler the position as index. The index
  // is the size of `entries` before the item is added, so `entries` must be empty at the start for
  // the indexes to match the table and its enum. The Caption overloads let plain strings and both
  // entry structs share this code.
  template <class T, std::size_t N>
  static void AddTo(tk::MenuItem& parent, std::vector<tk::MenuItem*>& entries, const T (&table)[N],
                    const std::function<void(int)>& onClick) {
    for (const T& entry : table) {
      const int index = static_cast<int>(entries.size());
      entries.push_back(&parent.Add(Caption(entry), [onClick, index] { onClick(index); }));
    }
  }
  static const char* Caption(const char* caption) { return caption; }
  static const char* Caption(const Entry& entry) { return entry.caption; }
  static const char* Caption(const CostEntry& entry) { return entry.caption; }
};

// Builds the controls and connects their events to the methods of the form; sizes and positions
// are left to Form_Resize. The handlers capture `this`, so they are valid for as long as the form
// itself.
frmAutoCost::frmAutoCost(tk::Application& app, Workspace& ws)
    : Form(app, "AutoCost"),
      List1(Add<tk::ListBox>("List1")),
      Picture1(Add<tk::PictureBox>("Picture1")),
      ws_(ws) {
  caption = "Auto Cost";
  keyPreview = true;
  for (int i = 0; i < static_cast<int>(std::size(Bindings::kButtons)); ++i) {
    auto& button = Add<tk::CommandButton>("Command1", i);
    button.caption = Bindings::kButtons[i].caption;
    // `i` is captured by value, so each button keeps its own index after the loop has moved on.
    button.onClick = [this, i] { Command1_Click(i); };
    Command1.push_back(&button);
  }
  List1.visible = false;
  List1.onKeyDown = [this](int& keyCode, int shift) { List1_KeyDown(keyCode, shift); };
  List1.onDblClick = [this] { List1_DblClick(); };
  Picture1.onClick = [this] { Picture1_Click(); };
  Picture1.onKeyDown = [this](int& keyCode, int shift) { Picture1_KeyDown(keyCode, shift); };
  AddMenus();
}

void frmAutoCost::AddMenus() {
  using B = Bindings;
  // Opening a top menu counts as input during a run: it asks for a stop before an entry has been
  // picked.
  for (const char* top : B::kTop)
    mnuTop.push_back(&menuBar.Add(top, [this] { stopRequested_ = true; }));
  // The top items must exist by now, as each is the parent of its submenu; mnuTop is filled in the
  // order of TopMenu, which makes these subscripts valid.
  B::AddTo(*mnuTop[kFileMenu], mnuFile, B::kFile, [this](int i) { mnuFile_Click(i); });
  B::AddTo(*mnuTop[kListMenu], mnuEditList, B::kList, [this](int i) { mnuEditList_Click(i); });
  B::AddTo(*mnuTop[kCostMenu], mnuCost, B::kCost, [this](int i) { mnuCost_Click(i); });
  B::AddTo(*mnuTop[kQuickMenu], mnuQuick, B::kQuick, [this](int i) { mnuQuick_Click(i); });
  // The building types are a submenu: the entry that holds them opens it.
  mnuQuick[kTypesSubmenu]->onClick = nullptr;
  // mnuQuick has to be filled before this line, since one of its items is the parent here.
  B::AddTo(*mnuQuick[kTypesSubmenu], mnuTypes, B::kTypes, [this](int i) { mnuTypes_Click(i); });
  B::AddTo(*mnuTop[kWindowMenu], mnuWindow, B::kWindow, [this](int i) { mnuWindow_Click(i); });
}

// --- life cycle ---

void frmAutoCost::Form_Load() {
  // Row 0 is left free above the window. A screen of 25 text rows gives a height of 24, and one of
  // 10 rows still gives 12.
  Move(0, 1, kScreenColumns, std::max(kFewestPanelRows, ws_.screen.TextRows() - 1));
  // The rates are read again at every load, so edits that were not saved give way to the file's
  // rates, while totalArea_ is left as it was.
  rates_ = LoadBuildingRates(ws_.ui, ws_.files, ws_.system.CurrentDirectory());
  buildingType_ = 1;
  List1.visible = false;
  DrawInfoPanel();
}

void frmAutoCost::Form_Resize() {
  const int cw = ClientWidth();
  const int ch = ClientHeight();
  // The bottom row holds the buttons.
  Picture1.Move(0, 0, cw, std::max(1, ch - 1));
  // With a height of 6 or less nothing would remain after the subtraction, so List1 then keeps its
  // earlier place. Otherwise it gets the smaller of the client area and the reduced window size,
  // and at least one row.
  if (height() > kListRowsLess && width() > kListColsLess + 2)
    List1.Move(0, 0, std::min(cw, width() - kListColsLess),
               std::max(1, std::min(ch - 1, height() - kListRowsLess)));
  // The buttons start at columns 1, 19, 37 and 55: each is 16 wide with a gap of 2.
  for (int i = 0; i < static_cast<int>(Command1.size()); ++i)
    Command1[static_cast<std::size_t>(i)]->Move(1 + i * (kButtonWidth + 2), ch - 1, kButtonWidth,
                                                1);
  // The panel is drawn for the picture's new size, unless the picture shows something else.
  if (!running_ && !listLoaded() && ws_.AutoCostState != AutoCostPhase::kChoosingSection)
    DrawInfoPanel();
}

// The stop is requested before the list is dropped. `cancel` is left untouched, so this handler
// does not hold the window open.
void frmAutoCost::Form_Unload(int& /*cancel*/) {
  stopRequested_ = true;
  UnloadDbaseList();
}

void frmAutoCost::Exit() {
  Unload();
}

void frmAutoCost::Form_KeyDown(int& /*keyCode*/, int /*shift*/) {
  stopRequested_ = true;
}

// --- events: a click or a key during a run only stops it ---

void frmAutoCost::Command1_Click(int index) {
  stopRequested_ = true;
  if (running_) return;
  // The list commands dereference list_ without a test of their own, so this check has to come
  // before them.
  if (!RequireList()) return;
  if (const auto* button = Bindings::At(Bindings::kButtons, index)) (this->*button->run)();
}

void frmAutoCost::mnuFile_Click(int index) {
  stopRequested_ = true;
  if (running_) return;
  // Leaving the idle phase unset here would keep List1's keys on the section choice while a File
  // command works with a list.
  ws_.AutoCostState = AutoCostPhase::kIdle;
  if (const auto* entry = Bindings::At(Bindings::kFile, index)) (this->*entry->run)();
}

void frmAutoCost::mnuEditList_Click(int index) {
  stopRequested_ = true;
  if (running_) return;
  if (!RequireList()) return;
  if (const auto* entry = Bindings::At(Bindings::kList, index)) (this->*entry->run)();
}

void frmAutoCost::mnuCost_Click(int index) {
  stopRequested_ = true;
  if (running_) return;
  const auto* entry = Bindings::At(Bindings::kCost, index);
  // A failed BeginCosting has already told the user or was cancelled, so the entry is dropped
  // without another message.
  if (entry && (!entry->costs || BeginCosting(entry->asksForList))) (this->*entry->run)();
}

void frmAutoCost::mnuQuick_Click(int index) {
  stopRequested_ = true;
  if (running_) return;
  // QuickCost shows its figures in Picture1, which an open list covers; unloading the list brings
  // the picture back.
  UnloadDbaseList();
  ws_.AutoCostState = AutoCostPhase::kIdle;
  const auto* entry = Bindings::At(Bindings::kQuick, index);
  // The submenu's entry has no command, so the pointer is tested before the call.
  if (entry && entry->run) (this->*entry->run)();
}

void frmAutoCost::mnuTypes_Click(int index) {
  stopRequested_ = true;
  if (running_) return;
  UnloadDbaseList();
  ws_.AutoCostState = AutoCostPhase::kIdle;
  // Menu positions count from 0 and types from 1: "Industrial" is position 2 and becomes type 3.
  buildingType_ = index - kDomestic + 1;
  DrawInfoPanel();
}

void frmAutoCost::mnuWindow_Click(int index) {
  stopRequested_ = true;
  if (running_) return;
  // The position is cast without a lookup, so kWindow must list the windows in the numbering of
  // WindowNumber.
  ws_.windows->OpenWindow(static_cast<WindowNumber>(index));
}

// The same control shows either the database list or the section headings, and AutoCostState
// decides which key table applies. A key found in neither keeps its code, so it is left for the
// control's own handling.
void frmAutoCost::List1_KeyDown(int& keyCode, int /*shift*/) {
  using Keys = std::span<const Bindings::Key>;
  const Keys keys = ws_.AutoCostState == AutoCostPhase::kChoosingSection
                        ? Keys(Bindings::kSectionKeys)
                        : Keys(Bindings::kListKeys);
  const auto bound = std::find_if(keys.begin(), keys.end(),
                                  [&](const Bindings::Key& key) { return key.keyCode == keyCode; });
  if (bound == keys.end()) return;
  // The caller's key code is cleared before the command runs, as the command may change the state
  // or what List1 shows; `bound` points into the static table and is not affected.
  keyCode = 0;
  (this->*bound->run)();
}

void frmAutoCost::Picture1_Click() {
  stopRequested_ = true;
}

void frmAutoCost::Picture1_KeyDown(int& keyCode, int /*shift*/) {
  stopRequested_ = true;
  // During a run F1 acts as a stop like the other keys and opens nothing.
  if (keyCode == tk::key::kF1 && !running_) ws_.windows->OpenWindow(kHelpWindow);
}

}  // namespace korva
