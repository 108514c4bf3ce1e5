#include "autocost/ui/frm_autocost.h"

#include <algorithm>

#include "core/messages.h"
#include "core/numtext.h"
#include "filemgr/file_exists.h"
#include "filemgr/file_operations.h"
#include "filemgr/new_file_name.h"
#include "materials/dbase_formats.h"
#include "settings/settings_file.h"
#include "shell/system_utils.h"
#include "tk/application.h"
#include "tk/keys.h"
#include "workspace/confirm_save.h"

namespace korva {

namespace {

constexpr int kListRowsLess = 6;
constexpr int kListColsLess = 2;
constexpr int kButtonWidth = 16;
constexpr const char* kNumberPicture = "#,###,##0.00";
constexpr std::size_t kNumberField = 12;
constexpr std::size_t kSectionNumberWidth = 4;
constexpr std::size_t kSectionNumberChars = 6;
constexpr std::size_t kMinWordsChars = 4;
constexpr std::int16_t kFewestWords = 2;
constexpr std::int16_t kMostWords = 9;
constexpr int kItemRow = 6;
constexpr int kLineRow = 7;
constexpr int kNumberColumn = 30;
constexpr int kBytesPerLine = 4;

const std::string kBr(lineBreak);
const std::string kBlank = kBr + kBr;

std::string Number(float value) {
  return FormatField(value, kNumberPicture, kNumberField).substr(0, kNumberField);
}

// An integer printed with a leading space for the sign and a trailing space.
std::string Printed(int value) {
  return DecimalText(value) + " ";
}

}  // namespace

// The progress display of a run and its stop: the numbers and the input go through at a
// steady rate, not at every item.
class frmAutoCost::Progress : public CostProgress {
 public:
  explicit Progress(frmAutoCost& form) : form_(form) {}

  void Start() override {
    form_.Picture1.visible = true;
    form_.Picture1.SetFocus();
    form_.stopRequested_ = false;
  }
  void BeginDatabase(std::string_view fileName, std::string_view description) override {
    auto& p = form_.Picture1;
    p.Cls();
    const std::string rows[] = {
        "",
        std::string(6, ' ') + "Costing the Estimate - please wait",
        "",
        std::string(7, ' ') + "Current Data Base : " + ShownFileName(fileName),
        std::string(7, ' ') + "Dbase Description : " + std::string(description),
        "",
        std::string(7, ' ') + "Material Item     :",
        std::string(7, ' ') + "Estimate Item     :",
        "",
        std::string(6, ' ') + "Click on this window or press Return key to STOP",
    };
    for (const auto& row : rows) p.PrintLine(row);
    // Input goes through at each database too, and the clock runs on across databases: books
    // that each take less than the interval must not keep a stop from being seen.
    form_.app().DoEvents();
    form_.app().Present();
  }
  bool Poll(int item, int line) override {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < form_.progressInterval) return form_.stopRequested_;
    last_ = now;
    auto& p = form_.Picture1;
    p.currentY = kItemRow;
    p.currentX = kNumberColumn;
    p.Print(Printed(item) + "     ");
    p.currentY = kLineRow;
    p.currentX = kNumberColumn;
    p.Print(Printed(line) + "     ");
    form_.app().DoEvents();
    form_.app().Present();
    return form_.stopRequested_;
  }
  bool StopRequested() const override { return form_.stopRequested_; }

 private:
  frmAutoCost& form_;
  std::chrono::steady_clock::time_point last_{};
};

frmAutoCost::frmAutoCost(tk::Application& app, Workspace& ws)
    : Form(app, "AutoCost"),
      List1(Add<tk::ListBox>("List1")),
      Picture1(Add<tk::PictureBox>("Picture1")),
      ws_(ws) {
  caption = "Auto Cost";
  keyPreview = true;
  const char* captions[] = {"Add Dbase", "Remove Dbase", "Description", "Unload List"};
  for (int i = 0; i < 4; ++i) {
    auto& button = Add<tk::CommandButton>("Command1", i);
    button.caption = captions[i];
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
  for (const char* top : {"&File", "&List Utilities", "&AutoCost", "&QuickCost", "&Window"})
    mnuTop.push_back(&menuBar.Add(top, [this] { stopRequested_ = true; }));
  tk::AddEntries(*mnuTop[kFileMenu], mnuFile,
                 {"&Load Dbase List", "&Save Dbase List", "&Unload Dbase List", "&Create New List",
                  "Save &Building Rates", "E&xit"},
                 [this](int i) { mnuFile_Click(i); });
  tk::AddEntries(*mnuTop[kListMenu], mnuEditList,
                 {"&Add Dbase to List", "&Remove Dbase", "&Edit Description", "Sort on File &Name",
                  "Sort on &Description", "&Check Data Bases", "Find D&uplicate Dbases"},
                 [this](int i) { mnuEditList_Click(i); });
  tk::AddEntries(*mnuTop[kCostMenu], mnuCost,
                 {"&All of Estimate", "&Section only Matches Dbase", "S&ection using All Dbases",
                  "&Use Loaded Dbase", "&Minimum Word Matches"},
                 [this](int i) { mnuCost_Click(i); });
  tk::AddEntries(*mnuTop[kQuickMenu], mnuQuick,
                 {"&Total Area of Works", "&Building Type Rates", "&Edit Building Type Rates"},
                 [this](int i) { mnuQuick_Click(i); });
  // The building types are a submenu: the entry that holds them opens it.
  mnuQuick[kTypesSubmenu]->onClick = nullptr;
  tk::AddEntries(*mnuQuick[kTypesSubmenu], mnuTypes,
                 {"&Domestic", "&Commercial", "&Industrial", "&Other"},
                 [this](int i) { mnuTypes_Click(i); });
  tk::AddEntries(*mnuTop[kWindowMenu], mnuWindow,
                 {"&Main Menu", "&Estimate", "Material &Dbase", "&Auto Cost", "&Help"},
                 [this](int i) { mnuWindow_Click(i); });
}

// --- life cycle ---

void frmAutoCost::Form_Load() {
  Move(0, 1, kScreenColumns, std::max(12, ws_.screen.TextRows() - 1));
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
  if (height() > kListRowsLess && width() > kListColsLess + 2)
    List1.Move(0, 0, std::min(cw, width() - kListColsLess),
               std::max(1, std::min(ch - 1, height() - kListRowsLess)));
  for (int i = 0; i < static_cast<int>(Command1.size()); ++i)
    Command1[static_cast<std::size_t>(i)]->Move(1 + i * (kButtonWidth + 2), ch - 1, kButtonWidth,
                                                1);
  // The panel is drawn for the picture's new size, unless the picture shows something else.
  if (!running_ && !listLoaded_ && ws_.AutoCostState != AutoCostPhase::kChoosingSection)
    DrawInfoPanel();
}

void frmAutoCost::Form_Unload(int& /*cancel*/) {
  stopRequested_ = true;
  UnloadDbaseList();
}

void frmAutoCost::Form_KeyDown(int& /*keyCode*/, int /*shift*/) {
  stopRequested_ = true;
}

// --- the information panel ---

void frmAutoCost::DrawInfoPanel() {
  Picture1.visible = true;
  Picture1.Cls();
  const auto type = static_cast<std::size_t>(std::clamp(buildingType_, 1, kBuildingTypes) - 1);
  const float rate = rates_[type];
  const float cost = rate * totalArea_;
  const std::string lines[] = {
      " Auto Cost Info",
      "  Minimum Word Matches  :" + Printed(ws_.settings.minWordMatches),
      "  Loaded Estimate File  : " + ShownFileName(ws_.estimate.estimateFileName),
      "  Estimate Reference    : " + ws_.estimate.job.jobTexts[0].str(),
      "  Loaded Dbase File     : " + ShownFileName(ws_.dbase.details.dbaseFileName),
      "  Data Base Description : " + ws_.dbase.details.description.str(),
      "",
      " Quick Cost Info",
      "  Current Building Type : " + std::string(kBuildingTypeNames[type]),
      "  Total area for Works  : " + Number(totalArea_),
      "  Cost per 1 Unit\xFD      : " + Number(rate),
      "  Approx Project Cost   : " + Number(cost),
  };
  for (const auto& line : lines) Picture1.PrintLine(line);
}

// --- the list ---

std::vector<std::string> frmAutoCost::Lines() const {
  std::vector<std::string> lines;
  for (int i = 0; i < List1.ListCount(); ++i) lines.push_back(List1.List(i));
  return lines;
}

void frmAutoCost::ShowLines(const std::vector<std::string>& lines, int select) {
  List1.Clear();
  for (const auto& line : lines) List1.AddItem(line);
  List1.SetListIndex(std::min(select, List1.ListCount() - 1));
}

bool frmAutoCost::WriteList(const DbaseListFile& image, std::string_view shownName) {
  return WriteDbaseList(ws_.ui, ws_.files, *list_, image, shownName);
}

bool frmAutoCost::RequireList() {
  if (listLoaded_ && list_) return true;
  ShowNoFileLoaded(ws_.ui, NoFileKind::kListFile);
  return false;
}

bool frmAutoCost::ChooseFile(const char* extension, const char* pattern) {
  ws_.selectedFileName = extension;
  ws_.fileFilterList = pattern;
  ws_.fileDialogMode = FileDialogMode::kLoad;
  ws_.windows->ShowFileDialog();
  return ws_.fileDialogMode != FileDialogMode::kCancelled;
}

void frmAutoCost::LoadDbaseList() {
  UnloadDbaseList();
  if (!ChooseFile(".LIS", "*.* *.LIS ")) return;
  auto opened = OpenDbaseList(ws_.ui, ws_.files, ws_.selectedFileName);
  if (!opened) {
    ws_.selectedFileName.clear();
    return;
  }
  const auto data = ParseDbaseList(opened->bytes());
  list_ = std::move(opened);
  listRecordCount_ = data->recordCount;
  std::vector<std::string> lines{data->header.listDescription.str()};
  for (const auto& entry : data->entries) lines.push_back(ListEntryText(entry));
  ShowLines(lines, -1);
  ShowList();
}

bool frmAutoCost::SaveListHeader() {
  if (!list_) return false;
  DbaseListFile image = *list_;
  PutListHeader(image, List1.List(0), listRecordCount_);
  if (!WriteList(image, "")) return false;
  ShowList();
  return true;
}

void frmAutoCost::ShowList() {
  listLoaded_ = true;
  Picture1.visible = false;
  List1.visible = true;
  List1.SetFocus();
}

void frmAutoCost::UnloadDbaseList() {
  List1.Clear();
  List1.visible = false;
  Picture1.visible = true;
  list_.reset();
  listLoaded_ = false;
}

void frmAutoCost::CreateDbaseList() {
  UnloadDbaseList();
  ws_.selectedFileName = ".LIS";
  if (PromptNewFileName(ws_.ui, ws_.files, ws_.selectedFileName) == 0) return;
  // Created whole, header and count together: there is never a list of no records.
  DbaseListFile empty(ws_.selectedFileName, "");
  DbaseListFile image = empty;
  PutListHeader(image, kNewListDescription, 1);
  list_ = empty;
  if (!WriteList(image, ws_.selectedFileName)) {
    list_.reset();
    return;
  }
  ShowLines({PadRight(kNewListDescription, 78)}, -1);
  listRecordCount_ = 1;
  ShowList();
}

void frmAutoCost::AddDbaseToList() {
  if (!ChooseFile(".DBE", "*.* *.DBE ")) return;
  const std::string name = ws_.selectedFileName;
  std::string bytes;
  const auto data = ws_.files.ReadWhole(name, bytes) == 0
                        ? ParseDbaseFile(bytes, ws_.dbase.dbaseItemLimit - 1)
                        : std::nullopt;
  if (!data) {
    ws_.ui.MsgBox(
        "Unable to add Materials Dbase to List," + kBr + "may be old or invalid file type",
        vbOKOnly + vbExclamation, "File Error");
    return;
  }
  std::string why;
  const auto entry = EntryForName(name, data->details.description.view(), why);
  if (!entry) {
    ws_.ui.MsgBox("Unable to add Materials Dbase to List:" + kBr + ShownFileName(name) + kBr + why +
                      " and would not fit the list file",
                  vbOKOnly + vbExclamation, "File Error");
    return;
  }
  DbaseListFile image = *list_;
  const int count = listRecordCount_ + 1;
  image.SetRecord(static_cast<std::size_t>(count), EncodeEntry(*entry));
  PutListHeader(image, List1.List(0), count);
  // The entry and the count go to the file together.
  if (!WriteList(image, list_->path())) return;
  listRecordCount_ = count;
  List1.AddItem(ListEntryText(*entry));
  List1.SetListIndex(List1.ListCount() - 1);
  ShowList();
}

void frmAutoCost::RemoveDbaseFromList() {
  const int s = List1.listIndex();
  if (s == 0) {
    ws_.ui.MsgBox("Description can not be erased !", vbOKOnly + vbExclamation, "Erase Dbase");
    return;
  }
  if (List1.ListCount() <= 1) {
    ws_.ui.MsgBox("No Material Dbases in List !", vbOKOnly + vbExclamation, "Erase Dbase");
    return;
  }
  if (s < 0) return;  // nothing chosen
  DbaseListFile image = *list_;
  auto lines = Lines();
  int count = listRecordCount_;
  RemoveListEntry(image, lines, count, s);
  PutListHeader(image, lines[0], count);
  // The entries moved up and the count go to the file together.
  if (!WriteList(image, list_->path())) return;
  listRecordCount_ = count;
  ShowLines(lines, s - 1);
  ShowList();
}

void frmAutoCost::EditListDescription() {
  const std::string answer = ws_.ui.InputBox("Enter new List Description, 50 characters maximum",
                                             "Edit Description", TrimRight(List1.List(0)));
  if (answer.empty()) return;
  const std::string before = List1.List(0);
  List1.SetList(0, answer.substr(0, std::min(answer.size(), kListDescriptionChars)));
  List1.SetListIndex(0);
  DbaseListFile image = *list_;
  PutListHeader(image, List1.List(0), listRecordCount_);
  if (!WriteList(image, "")) List1.SetList(0, before);
}

void frmAutoCost::SortDbaseList(bool byDescription) {
  DbaseListFile image = *list_;
  auto lines = Lines();
  // Sorted in memory and written once: the file holds the old order or the new, never half.
  if (!SortDbaseLines(image, lines, byDescription)) return;
  if (!WriteList(image, list_->path())) return;
  ShowLines(lines, List1.listIndex());
}

void frmAutoCost::CheckDbaseList() {
  for (int k = 1; k < List1.ListCount();) {
    const std::string name = FullName(DecodeEntry(list_->Record(static_cast<std::size_t>(k + 1))));
    if (FileExists(ws_.ui, ws_.files, name) == FileLookup::kFound) {
      ++k;
      continue;
    }
    const int answer =
        ws_.ui.MsgBox("Unable to find the file" + kBlank + " " + ShownFileName(name) + kBlank +
                          "Remove this file from the List",
                      vbYesNo + vbQuestion, "File not Found");
    const int before = List1.ListCount();
    if (answer == vbYes) {
      List1.SetListIndex(k);
      RemoveDbaseFromList();
    }
    if (List1.ListCount() == before) ++k;  // kept: the next one
  }
  ws_.ui.MsgBox("Finished List File Validation", vbOKOnly + vbInformation, "List Check");
}

void frmAutoCost::FindDuplicateDbases() {
  const auto key = [this](int line) {
    return DuplicateKey(DecodeEntry(list_->Record(static_cast<std::size_t>(line + 1))));
  };
  for (int a = 1; a < List1.ListCount(); ++a) {
    for (int b = a + 1; b < List1.ListCount();) {
      if (!EqualNoCase(key(a), key(b))) {
        ++b;
        continue;
      }
      const int answer =
          ws_.ui.MsgBox("Found Duplicate entry - " + kBr + " " + ShownFileName(key(a)) + kBr + " " +
                            ShownFileName(key(b)) + kBlank + "Erase second entry from list ?",
                        vbYesNo + vbQuestion, "Find Duplicate");
      const int before = List1.ListCount();
      if (answer == vbYes) {
        List1.SetListIndex(b);
        RemoveDbaseFromList();
      }
      if (List1.ListCount() == before) ++b;
    }
  }
  ws_.ui.MsgBox("Finished Duplicate Entry Check", vbOKOnly + vbInformation, "Find Duplicate");
}

void frmAutoCost::ViewListedDbase() {
  const int s = List1.listIndex();
  if (s <= 0 || !list_) return;
  if (ConfirmSaveChanges(ws_, DocKind::kDbase) == vbCancel) return;
  ws_.dbase.dbaseState = DocState::kNone;
  const std::string name = FullName(DecodeEntry(list_->Record(static_cast<std::size_t>(s + 1))));
  if (FileExists(ws_.ui, ws_.files, name) == FileLookup::kFound) {
    ws_.AutoCostState = AutoCostPhase::kHandingOver;
    ws_.selectedFileName = name;
    ws_.windows->OpenWindow(kMaterialsWindow);
    ws_.AutoCostState = AutoCostPhase::kIdle;
    return;
  }
  ws_.ui.MsgBox("Error ! unable to load the file" + kBr + " " + ShownFileName(name) + kBlank +
                    "It may have been moved or erased",
                vbOKOnly + vbExclamation, "View Dbase File");
}

// --- AutoCost ---

void frmAutoCost::StartAutoCost(int index) {
  stopRequested_ = true;
  if (ws_.estimate.estimateState == DocState::kNone) {
    ShowNoFileLoaded(ws_.ui, NoFileKind::kEstimate);
    return;
  }
  if (ConfirmSaveChanges(ws_, DocKind::kDbase) == vbCancel) return;
  UnloadDbaseList();
  const std::int16_t lines = ws_.estimate.job.estimateItemCount;
  if (CheckFeatureMemory(ws_.ui, ws_.system, kBytesPerLine * (lines + 1)) != 0) return;
  costScope_ = index;
  if (index <= kSectionAll) {
    ws_.ui.MsgBox("Select a .LiS file for use when Auto Costing" + kBr +
                      "(.LiS files hold lists of Material Dbases)",
                  vbOKOnly + vbInformation, "Select LiS File");
    if (!ChooseFile(".LIS", "*.* *.LIS ")) return;
  }
  ws_.AutoCostState = AutoCostPhase::kStarting;
  costFirstLine_ = 1;
  costLastLine_ = lines;
  switch (index) {
    case kAllOfEstimate:
      RunCosting(kScopeAllListed);
      break;
    case kSectionMatching:
    case kSectionAll:
      OfferSections();
      return;
    case kUseLoaded:
      if (ws_.dbase.dbaseState != DocState::kNone) {
        RunCosting(kScopeLoaded);
      } else {
        ShowNoFileLoaded(ws_.ui, NoFileKind::kDbase);
      }
      break;
    case kMinWords: {
      const std::string answer = ws_.ui.InputBox(
          "Enter Minimum Number of Words in a Material Dbase item that are in an "
          "Estimate item for it to be a valid match - 2 min, 9 max." +
              kBr +
              "Use a high number for less matches and more accuracy, "
              "use a low number for the opposite of this.",
          "Minimum Word Matches", DecimalText(ws_.settings.minWordMatches));
      const double value = LeadingNumber(answer, kMinWordsChars);
      if (value >= kFewestWords - 0.5 && value <= kMostWords + 0.5) {
        const auto words = static_cast<std::int16_t>(RoundToInteger(value));
        if (words >= kFewestWords && words <= kMostWords) ws_.settings.minWordMatches = words;
      }
      break;
    }
    default:
      break;
  }
  FinishStart();
}

void frmAutoCost::FinishStart() {
  ws_.AutoCostState = AutoCostPhase::kIdle;
  DrawInfoPanel();
}

void frmAutoCost::OfferSections() {
  std::vector<std::string> headings;
  const auto& doc = ws_.estimate;
  for (int d = 1; d <= doc.job.estimateItemCount; ++d) {
    if (IsCostSectionHeading(doc, d)) {
      std::string number = DecimalText(d);
      if (number.size() < kSectionNumberWidth) number = PadRight(number, kSectionNumberWidth);
      headings.push_back(number + doc.items[static_cast<std::size_t>(d)].description.str());
    }
  }
  if (headings.empty()) {
    ShowNoSectionHeadings(ws_.ui);
    ws_.AutoCostState = AutoCostPhase::kIdle;
    return;
  }
  ws_.ui.MsgBox("Place scroll bar on Section Heading, press Return" + kBr +
                    "or double click mouse button to select heading." + kBr +
                    "Press ESCape to cancel",
                vbOKOnly + vbInformation, "Select Section to Cost");
  ShowLines(headings, 0);
  Picture1.visible = false;
  List1.visible = true;
  List1.SetFocus();
  ws_.AutoCostState = AutoCostPhase::kChoosingSection;
}

void frmAutoCost::ContinueSectionCost() {
  ws_.AutoCostState = AutoCostPhase::kIdle;
  UnloadDbaseList();
  if (costFirstLine_ > 0) {
    costLastLine_ = SectionCostRange(ws_.estimate, costFirstLine_ - 1).last;
    RunCosting(costScope_ == kSectionMatching ? kScopeSectionMatch : kScopeSectionAll);
  }
  FinishStart();
}

void frmAutoCost::RunCosting(CostScope scope) {
  if (ws_.settings.keyboardAccelerator != 0) ApplyKeyboardRate(ws_.settings);
  AutoCostRun run;
  run.scope = scope;
  run.range = {costFirstLine_, costLastLine_};
  run.minWordMatches = ws_.settings.minWordMatches;
  run.selectedFileName = &ws_.selectedFileName;
  Progress progress(*this);
  running_ = true;
  AutoCostResult result;
  try {
    result = RunAutoCost(ws_.ui, ws_.files, ws_.system, ws_.estimate, ws_.dbase, run, progress);
  } catch (...) {
    running_ = false;
    stopRequested_ = true;
    throw;
  }
  running_ = false;
  stopRequested_ = true;
  if (result.changed) {
    ws_.summaryStale = true;
    if (onEstimateCosted) onEstimateCosted();
  }
}

// --- events ---

void frmAutoCost::Command1_Click(int index) {
  stopRequested_ = true;
  if (running_) return;
  if (!RequireList()) return;
  switch (index) {
    case kAddButton:
      if (List1.ListCount() >= MaxListLines) {
        ws_.ui.MsgBox("Unable to add Material Dbase as will exceed Limit", vbOKOnly + vbExclamation,
                      "Error");
        return;
      }
      AddDbaseToList();
      break;
    case kRemoveButton:
      RemoveDbaseFromList();
      break;
    case kDescriptionButton:
      EditListDescription();
      break;
    case kUnloadButton:
      UnloadDbaseList();
      break;
    default:
      break;
  }
}

void frmAutoCost::mnuFile_Click(int index) {
  stopRequested_ = true;
  if (running_) return;  // a click during a run only stops it
  ws_.AutoCostState = AutoCostPhase::kIdle;
  switch (index) {
    case kLoadList:
      LoadDbaseList();
      break;
    case kSaveList:
      if (!list_) {
        ShowNoFileLoaded(ws_.ui, NoFileKind::kListFile);
        return;
      }
      if (SaveListHeader()) ShowFileSaved(ws_.ui);
      break;
    case kUnloadList:
      UnloadDbaseList();
      break;
    case kCreateList:
      CreateDbaseList();
      break;
    case kSaveRates:
      if (SaveBuildingRates(ws_.ui, ws_.files, ws_.system.CurrentDirectory(), rates_))
        ShowFileSaved(ws_.ui);
      break;
    case kExit:
      Unload();
      break;
    default:
      break;
  }
}

void frmAutoCost::mnuEditList_Click(int index) {
  stopRequested_ = true;
  if (running_) return;
  if (index == kAddDbase || index == kRemoveDbase || index == kEditDescription) {
    Command1_Click(index);
    return;
  }
  if (!RequireList()) return;
  switch (index) {
    case kSortOnName:
      SortDbaseList(false);
      break;
    case kSortOnDescription:
      SortDbaseList(true);
      break;
    case kCheckDbases:
      CheckDbaseList();
      break;
    case kFindDuplicates:
      FindDuplicateDbases();
      break;
    default:
      break;
  }
}

void frmAutoCost::mnuCost_Click(int index) {
  stopRequested_ = true;
  if (running_) return;
  StartAutoCost(index);
}

void frmAutoCost::mnuQuick_Click(int index) {
  stopRequested_ = true;
  if (running_) return;
  UnloadDbaseList();
  ws_.AutoCostState = AutoCostPhase::kIdle;
  if (index == kTotalArea) {
    if (EditTotalArea(ws_.ui, totalArea_)) DrawInfoPanel();
  } else if (index == kEditRates) {
    const int type = buildingType_;
    if (EditBuildingRates(ws_.ui, rates_)) {
      buildingType_ = type;
      DrawInfoPanel();
    }
  }
}

void frmAutoCost::mnuTypes_Click(int index) {
  stopRequested_ = true;
  if (running_) return;
  UnloadDbaseList();
  ws_.AutoCostState = AutoCostPhase::kIdle;
  buildingType_ = index - kDomestic + 1;
  DrawInfoPanel();
}

void frmAutoCost::mnuWindow_Click(int index) {
  stopRequested_ = true;
  if (running_) return;
  ws_.windows->OpenWindow(static_cast<WindowNumber>(index));
}

void frmAutoCost::List1_KeyDown(int& keyCode, int /*shift*/) {
  if (ws_.AutoCostState == AutoCostPhase::kChoosingSection) {
    if (keyCode == tk::key::kReturn) {
      keyCode = 0;
      List1_DblClick();
    } else if (keyCode == tk::key::kEscape) {
      keyCode = 0;
      costFirstLine_ = 0;
      ContinueSectionCost();
    }
    return;
  }
  if (keyCode == tk::key::kInsert) {
    keyCode = 0;
    Command1_Click(kAddButton);
  } else if (keyCode == tk::key::kDelete) {
    keyCode = 0;
    Command1_Click(kRemoveButton);
  } else if (keyCode == tk::key::kReturn) {
    keyCode = 0;
    ViewListedDbase();
  }
}

void frmAutoCost::List1_DblClick() {
  if (ws_.AutoCostState == AutoCostPhase::kChoosingSection) {
    // Without a chosen heading the list waits for one.
    if (List1.listIndex() < 0) return;
    const std::string line = List1.Text();
    costFirstLine_ = static_cast<int>(RoundToInteger(LeadingNumber(line, kSectionNumberChars))) + 1;
    ContinueSectionCost();
    return;
  }
  ViewListedDbase();
}

void frmAutoCost::Picture1_Click() {
  stopRequested_ = true;
}

void frmAutoCost::Picture1_KeyDown(int& keyCode, int /*shift*/) {
  stopRequested_ = true;
  if (keyCode == tk::key::kF1 && !running_) ws_.windows->OpenWindow(kHelpWindow);
}

}  // namespace korva
