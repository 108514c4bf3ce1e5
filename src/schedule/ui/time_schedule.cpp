#include "schedule/ui/time_schedule.h"

#include <algorithm>

#include "core/messages.h"
#include "core/numtext.h"
#include "core/screen_control.h"
#include "print/ui/print_to.h"
#include "schedule/schedule_csv.h"
#include "schedule/schedule_edit.h"
#include "schedule/schedule_print.h"
#include "shell/program_error.h"
#include "tk/screen.h"
#include "workspace/doc_steps.h"

namespace korva {

namespace {

constexpr int kGridTop = 2;  // below the two heading lines
// The client rows that are not grid: the two heading lines and the horizontal scroll bar.
constexpr int kRowsBesideGrid = 3;

// Counts the window's own boxes while they are up.
class OwnBoxes {
 public:
  // A count and not a flag, since these can nest: PrintSchedule holds one while an error box in
  // the chart adds another through BuildErrors.
  explicit OwnBoxes(int& count) : count_(count) { ++count_; }
  ~OwnBoxes() { --count_; }
  OwnBoxes(const OwnBoxes&) = delete;
  OwnBoxes& operator=(const OwnBoxes&) = delete;

 private:
  int& count_;
};

}  // namespace

const Command<TimeSchedule> TimeSchedule::kFileCommands[] = {
    &TimeSchedule::PrintAndShow, &TimeSchedule::ExportScheduleCsv, &TimeSchedule::ExitToEstimate};

TimeSchedule::TimeSchedule(tk::Application& app, Workspace& ws)
    : GridWindow(app, "TimeSchedule", kScheduleGrid), ws_(ws) {
  caption = "Time Schedule";
  Move(0, kWindowTop, kScreenColumns, tk::kDefaultRows - 1);
  Picture1.onGotFocus = [this] { Picture1_GotFocus(); };
  AddMenus();
  Layout();
}

void TimeSchedule::AddMenus() {
  // Edit and View show the table and the chart at once.
  constexpr TopEntry kTops[] = {
      {"&File"}, {"&Edit", TopKind::kCommand}, {"&View", TopKind::kCommand}, {"&Window"}};
  AddTopMenus(kTops, [this](int i) { mnuTop_Click(i); });
  tk::AddEntries(*mnuTop[kFileMenu], mnuFile, {"&Print", "&Export to CSV file", "E&xit"},
                 [this](int i) { mnuFile_Click(i); });
  AddWindowMenu(*mnuTop[kWindowMenu], WindowMenu::kWindows);
}

// --- life cycle ---

void TimeSchedule::Form_Load() {
  Move(0, kWindowTop, kScreenColumns, ws_.screen.TextRows() - 1);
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
  PlaceGrid(0, kGridTop, gridRows, gridCols);
}

void TimeSchedule::Form_Resize() {
  Layout();
  RedrawSchedule();
}

// --- the lines and the grid ---

std::span<EstimateItem> TimeSchedule::Items() {
  auto& doc = ws_.estimate;
  if (doc.items.empty()) return {};  // no table yet: element 0 is the work record
  // The stored count is held to what the table has. With 10 elements and a count of 12 the result
  // is 9, and the span covers elements 1 to 9, so its index 0 is item 1.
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
  // Kept even when the user ended the building, so the lines made so far are shown. Clearing the
  // mark keeps the next redraw from running into the same error again.
  sections_ = std::move(display.sections);
  lines_ = std::move(display.lines);
  rebuildLines_ = false;
  return display.complete;
}

void TimeSchedule::RedrawSchedule() {
  if (rebuildLines_) BuildScheduleLines();
  SchedulePage page = SchedulePageOf(cursor_, lines_, GridRows(), GridCols());
  ShowPage(GridPage{std::move(page.rows), std::move(page.bar), page.barRow});
}

void TimeSchedule::SetScheduleHeadings() {
  const auto [first, second] = ScheduleHeadings(barView_);
  // The headings are cut with the grid's own offset and width, so that they stay above their
  // columns when the grid is scrolled sideways.
  Label1.caption = VisiblePart(first, cursor_.hOffset, GridCols());
  Label2.caption = VisiblePart(second, cursor_.hOffset, GridCols());
}

void TimeSchedule::ShowColumns() {
  SetScheduleHeadings();
  RedrawSchedule();
}

bool TimeSchedule::EditAtBar() {
  const int line = CurrentItem(cursor_, RowCount());
  if (barView_ == ScheduleView::kScheduleTableView && line >= 1 && line <= sections_.count()) {
    const int item = sections_.sectionItem[static_cast<std::size_t>(line - 1)];
    const std::span<EstimateItem> items = Items();
    // The estimate may have changed behind the window since its last building.
    if (item < 1 || item > static_cast<int>(items.size())) return false;
    bool edited = false;
    {
      const OwnBoxes boxes(ownBoxes_);
      edited = EditSectionDays(ws_.ui, items[static_cast<std::size_t>(item - 1)]);
    }
    if (!edited) return false;  // the first box cancelled: not even a redraw
    ws_.estimate.estimateState = DocState::kModified;
    RecordEstimateStep(ws_, kScheduleStep, EstimatePlace(ws_));
    rebuildLines_ = true;
  }
  return true;
}

// One building computes the schedule into the headings and makes the lines, so that an error
// in it is told once; the lines of an estimate left without headings go with it.
void TimeSchedule::Picture1_GotFocus() {
  if (ownBoxes_ > 0) return;
  const bool complete = BuildScheduleLines();
  RedrawSchedule();
  VScroll1.SetMax(RowCount());
  if (sections_.count() > 0) {
    SetScheduleHeadings();
  } else if (complete) {  // a building the user ended has been told already
    const OwnBoxes boxes(ownBoxes_);
    ShowNoSectionHeadings(ws_.ui);
  }
}

// --- menus ---

void TimeSchedule::mnuTop_Click(int index) {
  barView_ = index == kEditMenu ? ScheduleView::kScheduleTableView : ScheduleView::kScheduleBarView;
  rebuildLines_ = true;
  RedrawSchedule();
  SetScheduleHeadings();
}

void TimeSchedule::mnuFile_Click(int index) {
  static_assert(std::size(kFileCommands) == kExit + 1);
  RunEntry(*this, kFileCommands, index);
}

void TimeSchedule::OpenWindow(int number) {
  ws_.windows->OpenWindow(static_cast<WindowNumber>(number));
}

void TimeSchedule::PrintAndShow() {
  PrintSchedule();
  Show();
}

void TimeSchedule::ExitToEstimate() {
  Unload();
  ws_.windows->OpenWindow(kEstimateWindow);
}

void TimeSchedule::PrintSchedule() {
  const OwnBoxes boxes(ownBoxes_);
  ShowModal<PrintTo>(ws_);
  ws_.printChannel.jobReference = TrimRight(ws_.estimate.job.jobTexts[0].view());
  PrintScheduleChart(ws_.printChannel, ws_.ui, ws_.settings, Items(), sections_, BuildErrors());
}

void TimeSchedule::ExportScheduleCsv() {
  const OwnBoxes boxes(ownBoxes_);
  korva::ExportScheduleCsv(ws_.ui, ws_.files, ws_.system.CurrentDirectory(), Items(), sections_,
                           ws_.estimate.job.profitPercent);
}

}  // namespace korva
