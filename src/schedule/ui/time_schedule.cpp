#include "schedule/ui/time_schedule.h"

#include <algorithm>

#include "core/messages.h"
#include "core/screen_control.h"
#include "print/ui/print_to.h"
#include "schedule/schedule_csv.h"
#include "schedule/schedule_edit.h"
#include "schedule/schedule_print.h"
#include "shell/program_error.h"
#include "tk/keys.h"
#include "tk/screen.h"

namespace korva {

namespace {

constexpr int kWindowTop = 1;  // below the main window's strip
constexpr int kGridTop = 2;    // below the two heading lines
// The client rows that are not grid: the two heading lines and the horizontal scroll bar.
constexpr int kRowsBesideGrid = 3;

// Counts the window's own boxes while they are up.
class OwnBoxes {
 public:
  explicit OwnBoxes(int& count) : count_(count) { ++count_; }
  ~OwnBoxes() { --count_; }
  OwnBoxes(const OwnBoxes&) = delete;
  OwnBoxes& operator=(const OwnBoxes&) = delete;

 private:
  int& count_;
};

}  // namespace

TimeSchedule::TimeSchedule(tk::Application& app, Workspace& ws)
    : Form(app, "TimeSchedule"),
      Label1(Add<tk::Label>("Label1")),
      Label2(Add<tk::Label>("Label2")),
      Picture1(Add<tk::PictureBox>("Picture1")),
      ScrollBar(Add<tk::Label>("ScrollBar")),
      HScroll1(Add<tk::HScrollBar>("HScroll1")),
      VScroll1(Add<tk::VScrollBar>("VScroll1")),
      ws_(ws) {
  caption = "Time Schedule";
  Move(0, kWindowTop, kScreenColumns, tk::kDefaultRows - 1);
  AddControls();
  AddMenus();
  Layout();
}

void TimeSchedule::AddControls() {
  Picture1.onKeyDown = [this](int& keyCode, int shift) { Picture1_KeyDown(keyCode, shift); };
  Picture1.onKeyUp = [this](int& keyCode, int shift) { Picture1_KeyUp(keyCode, shift); };
  Picture1.onMouseDown = [this](int button, int shift, int row, int col) {
    Picture1_MouseDown(button, shift, row, col);
  };
  Picture1.onDblClick = [this] { Picture1_DblClick(); };
  Picture1.onGotFocus = [this] { Picture1_GotFocus(); };
  // The wheel over the grid, or over the bar laid on it, scrolls the grid.
  Picture1.onMouseWheel = [this](int lines) { Picture1_MouseWheel(lines); };
  ScrollBar.onMouseWheel = Picture1.onMouseWheel;
  ScrollBar.textEntry = kHighlightText;
  ScrollBar.backEntry = kHighlightBack;
  ScrollBar.onClick = [this] { ScrollBar_Click(); };
  ScrollBar.onDblClick = [this] { ScrollBar_DblClick(); };
  HScroll1.SetRange(kFirstColumn, kLastFirstColumn);
  HScroll1.SetValue(kFirstColumn);
  HScroll1.smallChange = 1;
  HScroll1.largeChange = 10;
  HScroll1.onChange = [this] { HScroll1_Change(); };
  VScroll1.SetRange(1, 0);
  VScroll1.smallChange = 1;
  VScroll1.largeChange = 10;
  VScroll1.onChange = [this] { VScroll1_Change(); };
  // The grid holds the focus; the scroll bars take only the mouse.
  HScroll1.tabStop = VScroll1.tabStop = false;
}

void TimeSchedule::AddMenus() {
  mnuTop.push_back(&menuBar.Add("&File"));
  mnuTop.push_back(&menuBar.Add("&Edit", [this] { mnuTop_Click(kEditMenu); }));
  mnuTop.push_back(&menuBar.Add("&View", [this] { mnuTop_Click(kViewMenu); }));
  mnuTop.push_back(&menuBar.Add("&Window"));
  tk::AddEntries(*mnuTop[kFileMenu], mnuFile, {"&Print", "&Export to CSV file", "E&xit"},
                 [this](int i) { mnuFile_Click(i); });
  tk::AddEntries(*mnuTop[kWindowMenu], mnuWindow,
                 {"&Main Menu", "&Estimate", "Material &Dbase", "&Auto Cost", "&Help"},
                 [this](int i) { mnuWindow_Click(i); });
}

// --- life cycle ---

void TimeSchedule::Form_Load() {
  Move(0, kWindowTop, kScreenColumns, ws_.settings.screenLines - 1);
  sections_ = {};
  lines_.clear();
  cursor_ = GridCursor{0, 0, kFirstColumn};
  barView_ = ScheduleView::kScheduleBarView;
  rebuildLines_ = true;
  HScroll1.SetValue(kFirstColumn);  // its Change draws at once when it moves
  RedrawSchedule();
}

void TimeSchedule::Layout() {
  const int gridCols = std::max(1, ClientWidth() - 1);  // a column for the vertical scroll bar
  const int gridRows = std::max(1, ClientHeight() - kRowsBesideGrid);
  Label1.Move(0, 0, gridCols, 1);
  Label2.Move(0, 1, gridCols, 1);
  Picture1.Move(0, kGridTop, gridCols, gridRows);
  ScrollBar.Move(0, kGridTop + std::clamp(cursor_.barRow, 0, gridRows - 1), gridCols, 1);
  VScroll1.Move(gridCols, kGridTop, 1, gridRows);
  HScroll1.Move(0, kGridTop + gridRows, gridCols, 1);
}

void TimeSchedule::Form_Resize() {
  Layout();
  RedrawSchedule();
}

// --- the lines and the grid ---

std::span<EstimateItem> TimeSchedule::Items() {
  auto& doc = ws_.estimate;
  if (doc.items.empty()) return {};  // no table yet: element 0 is the work record
  const auto count = static_cast<std::size_t>(
      std::clamp<int>(doc.job.estimateItemCount, 0, static_cast<int>(doc.items.size()) - 1));
  return std::span<EstimateItem>(doc.items).subspan(1, count);
}

// Retry skips the failing step and the building goes on; Cancel ends it there.
StepErrorHandler TimeSchedule::BuildErrors() {
  return [this](const KorvaError& error) {
    const OwnBoxes boxes(ownBoxes_);
    return ShowProgramError(ws_.ui, ws_.screen, error) == vbRetry;
  };
}

bool TimeSchedule::BuildScheduleLines() {
  ScheduleDisplay display =
      korva::BuildScheduleLines(barView_, Items(), ws_.estimate.job.numberOfMen,
                                static_cast<char>(ws_.settings.separatorChar), BuildErrors());
  sections_ = std::move(display.sections);
  lines_ = std::move(display.lines);
  rebuildLines_ = false;
  return display.complete;
}

void TimeSchedule::RedrawSchedule() {
  if (rebuildLines_) BuildScheduleLines();
  const SchedulePage page = SchedulePageOf(cursor_, lines_, GridRows(), GridCols());
  Picture1.Cls();
  for (const std::string& row : page.rows) Picture1.PrintLine(row);
  ScrollBar.visible = true;
  ScrollBar.caption = page.bar;
  ScrollBar.Move(0, kGridTop + std::clamp(page.barRow, 0, GridRows() - 1), GridCols(), 1);
  Picture1.currentX = 0;
  Picture1.currentY = page.barRow;
}

void TimeSchedule::SetScheduleHeadings() {
  const auto [first, second] = ScheduleHeadings(barView_);
  Label1.caption = VisiblePart(first, cursor_.hOffset, GridCols());
  Label2.caption = VisiblePart(second, cursor_.hOffset, GridCols());
}

// --- keys, mouse and scroll bars ---

void TimeSchedule::Picture1_KeyDown(int& keyCode, int /*shift*/) {
  const int key = keyCode;
  if (key == tk::key::kRight) {
    if (HScroll1.value() < HScroll1.max()) HScroll1.SetValue(HScroll1.value() + 1);
  } else if (key == tk::key::kLeft) {
    if (HScroll1.value() > kFirstColumn) HScroll1.SetValue(HScroll1.value() - 1);
  } else if (key == tk::key::kF1) {
    ws_.windows->OpenWindow(kHelpWindow);
  } else if (MoveCursor(cursor_, key, LineTotal(), GridRows(), kMaterialsGrid)) {
    AfterCursorKey();
  } else if (key == tk::key::kReturn) {
    EditSection();
  }
}

void TimeSchedule::AfterCursorKey() {
  NormaliseBar(cursor_, GridRows());
  RedrawSchedule();
}

void TimeSchedule::EditSection() {
  const int line = CurrentItem(cursor_, LineTotal());
  if (barView_ == ScheduleView::kScheduleTableView && line >= 1 && line <= sections_.count()) {
    const int item = sections_.sectionItem[static_cast<std::size_t>(line - 1)];
    const std::span<EstimateItem> items = Items();
    // The estimate may have changed behind the window since its last building.
    if (item < 1 || item > static_cast<int>(items.size())) return;
    bool edited = false;
    {
      const OwnBoxes boxes(ownBoxes_);
      edited = EditSectionDays(ws_.ui, items[static_cast<std::size_t>(item - 1)]);
    }
    if (!edited) return;  // the first box cancelled: not even a redraw
    ws_.estimate.estimateState = DocState::kModified;
    rebuildLines_ = true;
  }
  AfterCursorKey();
}

void TimeSchedule::Picture1_KeyUp(int& /*keyCode*/, int /*shift*/) {
  if (VScroll1.max() != LineTotal()) VScroll1.SetMax(LineTotal());
  if (const auto value = ScrollValue(cursor_, LineTotal(), kEstimateGrid))
    VScroll1.SetValue(*value);
}

void TimeSchedule::Picture1_MouseDown(int /*button*/, int /*shift*/, int row, int /*col*/) {
  cursor_.barRow = row;
  RedrawSchedule();
}

// As clicks on the vertical scroll bar's arrows: the bar keeps its row.
void TimeSchedule::Picture1_MouseWheel(int lines) {
  VScroll1.ClickArrows(lines);
}

void TimeSchedule::Picture1_DblClick() {
  int enter = tk::key::kReturn;
  Picture1_KeyDown(enter, 0);
}

void TimeSchedule::ScrollBar_Click() {
  Picture1_DblClick();
}

void TimeSchedule::ScrollBar_DblClick() {
  Picture1_DblClick();
}

// One building computes the schedule into the headings and makes the lines, so that an error
// in it is told once; the lines of an estimate left without headings go with it.
void TimeSchedule::Picture1_GotFocus() {
  if (ownBoxes_ > 0) return;
  const bool complete = BuildScheduleLines();
  RedrawSchedule();
  VScroll1.SetMax(LineTotal());
  if (sections_.count() > 0) {
    SetScheduleHeadings();
  } else if (complete) {  // a building the user ended has been told already
    const OwnBoxes boxes(ownBoxes_);
    ShowNoSectionHeadings(ws_.ui);
  }
}

void TimeSchedule::VScroll1_Change() {
  if (VScroll1.value() == cursor_.topItem) return;
  cursor_.topItem = VScroll1.value();
  RedrawSchedule();
}

void TimeSchedule::HScroll1_Change() {
  cursor_.hOffset = HScroll1.value();
  SetScheduleHeadings();
  RedrawSchedule();
}

// --- menus ---

void TimeSchedule::mnuTop_Click(int index) {
  barView_ = index == kEditMenu ? ScheduleView::kScheduleTableView : ScheduleView::kScheduleBarView;
  rebuildLines_ = true;
  RedrawSchedule();
  SetScheduleHeadings();
}

void TimeSchedule::mnuFile_Click(int index) {
  switch (index) {
    case kPrint:
      PrintSchedule();
      Show();
      break;
    case kExportCsv:
      ExportScheduleCsv();
      break;
    case kExit:
      Unload();
      ws_.windows->OpenWindow(kEstimateWindow);
      break;
    default:
      break;
  }
}

void TimeSchedule::mnuWindow_Click(int index) {
  ws_.windows->OpenWindow(static_cast<WindowNumber>(index));
}

void TimeSchedule::PrintSchedule() {
  const OwnBoxes boxes(ownBoxes_);
  PrintTo destination(app(), ws_);
  destination.Show(tk::ShowMode::Modal);
  PrintScheduleChart(ws_.printChannel, ws_.ui, ws_.settings, Items(), sections_, BuildErrors());
}

void TimeSchedule::ExportScheduleCsv() {
  const OwnBoxes boxes(ownBoxes_);
  korva::ExportScheduleCsv(ws_.ui, ws_.files, ws_.system.CurrentDirectory(), Items(), sections_,
                           ws_.estimate.job.profitPercent);
}

}  // namespace korva
