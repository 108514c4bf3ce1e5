// The estimate window's views: the job details, the summary, the item views and the section
// lists, drawn into the grid's place, with the Edit and View menus that choose them.
#include <span>

#include "core/errors.h"
#include "core/messages.h"
#include "estimate/estimate_view.h"
#include "estimate/section_list.h"
#include "estimate/summary.h"
#include "estimate/ui/frm_estimate.h"
#include "itemgrid/ui/grid_controls.h"
#include "records/record_file.h"
#include "shell/program_error.h"
#include "shell/system_utils.h"
#include "tk/keys.h"

namespace korva {

namespace {

// The Edit entries carry the numbers of the views they show, the section entries of the View
// menu those of their list kinds.
ViewMode ViewOfEntry(int index) {
  // The cast checks no range, so index must be a real entry. The asserts below tie the named
  // entries to the enum: renumbering either side stops the build instead of opening a different
  // view.
  return static_cast<ViewMode>(index);
}
static_assert(frmEstimate::kEditJobDetails == static_cast<int>(ViewMode::kJobDetailsView));
static_assert(frmEstimate::kEditEstimateSchedule ==
              static_cast<int>(ViewMode::kEstimateScheduleView));
static_assert(frmEstimate::kEditProfitLoss == static_cast<int>(ViewMode::kProfitLossView));
SectionListKind SectionListOfEntry(int index) {
  return static_cast<SectionListKind>(index);
}
static_assert(frmEstimate::kViewSectionsByValue ==
              static_cast<int>(SectionListKind::kSectionsByValue));
static_assert(frmEstimate::kViewSectionLabour == static_cast<int>(SectionListKind::kSectionLabour));

constexpr const char* kSummaryError = "Error calculating Summary !";
constexpr const char* kSectionsCut = "Not enough memory to show all Sections";
// The feature memory the time schedule window asks for.
constexpr std::int32_t kScheduleMemory = 400;

}  // namespace

// Indexed by View entry: 0 shows the job details, 1 the summary and 7 the time schedule.
// ShowViewEntry takes the section entries itself before it looks here, so those need no command,
// and a new command must stand at the number of its menu entry.
const Command<frmEstimate> frmEstimate::kViewCommands[] = {&frmEstimate::ShowJobDetailsView,
                                                           &frmEstimate::ShowSummary,
                                                           nullptr,
                                                           nullptr,
                                                           nullptr,
                                                           nullptr,
                                                           nullptr,
                                                           &frmEstimate::ShowTimeSchedule};

// --- the grid ---

int frmEstimate::RowCount() const {
  // The summary has a fixed number of lines; in the other modes, the job details and section lists
  // included, the count is that of the estimate's items.
  return view_.viewMode == ViewMode::kSummaryView ? kSummaryLines
                                                  : ws_.estimate.job.estimateItemCount;
}

GridShows frmEstimate::Shows() const {
  if (view_.viewMode == ViewMode::kJobDetailsView) return GridShows::kDetails;
  if (view_.viewMode == ViewMode::kSummaryView) return GridShows::kLines;
  // With the details and the summary dealt with, a mode that is no item view can only be a section
  // list.
  return IsItemView(view_.viewMode) ? GridShows::kItems : GridShows::kList;
}

// The summary scrolls its lines where the item views move the bar.
bool frmEstimate::MoveBar(int keyCode) {
  return MoveInView(view_, keyCode, ws_.estimate.job.estimateItemCount, GridRows());
}

void frmEstimate::ShowColumns() {
  SetColumnHeadings();
  RefreshEstimateView();
}

// --- drawing ---

LineContext frmEstimate::Lines() const {
  const auto& doc = ws_.estimate;
  // The span borrows the estimate's items instead of copying them, so a context must not outlive
  // them. DrawItemView makes a new one for each page.
  return LineContext{std::span<const EstimateItem>(doc.items), doc.job.estimateItemCount,
                     view_.viewMode, ws_.profitFactor,
                     static_cast<char>(ws_.settings.separatorChar)};
}

void frmEstimate::RefreshEstimateView() {
  ShowStepEntries();  // every command ends with a redraw
  // The lambda captures only this and reads viewMode when it runs, so a repeated draw follows the
  // mode as it stands then, not the one current at the first attempt.
  Redraw([this] {
    if (view_.viewMode == ViewMode::kJobDetailsView) {
      DrawJobDetails();
    } else if (view_.viewMode == ViewMode::kSummaryView) {
      BuildSummary();
    } else if (IsItemView(view_.viewMode)) {
      DrawItemView();
    } else {
      ShowSectionList();
    }
  });
}

// A failing step offers Retry, which draws it again, or Cancel, which ends the redraw.
bool frmEstimate::RetryAfter(const std::exception& error) {
  // An answer other than Retry counts as giving up.
  return ShowProgramError(ws_.ui, ws_.screen, error) == vbRetry;
}

void frmEstimate::DrawJobDetails() {
  ShowDetails(" Job Details", JobDetailsLines(ws_.estimate));
  NarrowForDetails(ws_.settings.windowsResized != 0);
}

void frmEstimate::DrawItemView() {
  ShowPage(ItemPage(view_, Lines(), GridRows(), GridCols(), lineCache_));
}

void frmEstimate::SetColumnHeadings() {
  const auto [first, second] = Headings(view_, GridCols());
  Label1.caption = first;
  Label2.caption = second;
}

// This goes straight to the redraw and not through ShowItemView, which would widen the window that
// DrawJobDetails then narrows.
void frmEstimate::ShowJobDetailsView() {
  ScrollBar.visible = false;
  view_.viewMode = ViewMode::kJobDetailsView;
  RefreshEstimateView();
}

void frmEstimate::ShowItemView() {
  WidenForGrid(ws_.settings.windowsResized != 0);
  SetColumnHeadings();
  // The summary and the section lists come through here too, but only an item view takes its
  // scroll range from this call; DrawSummary sets its own maximum.
  if (IsItemView(view_.viewMode)) SyncScrollRange();
  RefreshEstimateView();
}

// --- the Edit and View menus ---

void frmEstimate::mnuEdit_Click(int index) {
  if (!RequireEstimate()) return;
  // The mode is set before the list is hidden. HideSectionList puts the saved view back only while
  // the mode is past kProfitLossView, so setting it afterwards would first redraw the old view for
  // nothing.
  view_.viewMode = ViewOfEntry(index);
  HideSectionList();
  if (index == kEditJobDetails) {
    EditJobDetails();
  } else {
    ShowItemView();
  }
}

void frmEstimate::mnuView_Click(int index) {
  try {
    ShowViewEntry(index);
  } catch (const KorvaError&) {
    // A figure too large for a view ends the command quietly; the estimate is untouched.
  }
}

void frmEstimate::ShowViewEntry(int index) {
  if (!RequireEstimate()) return;
  // Hiding comes first so that a list still on screen gives the mode back to an ordinary view.
  // When one section list is chosen from another, BuildSectionList then saves that view, not the
  // mode of the first list, as the one to return to.
  HideSectionList();
  if (index <= kViewSectionsByValue) ScrollBar.visible = false;
  if (index < kViewSectionsByValue || index > kViewSectionLabour) {
    RunEntry(*this, kViewCommands, index);
    return;
  }
  BuildSectionList(SectionListOfEntry(index));
  // Without section headings BuildSectionList has already switched to the job details and drawn
  // them, and this test keeps the empty list from covering them. Otherwise ShowItemView sets the
  // headings for the list's mode.
  if (view_.viewMode > ViewMode::kProfitLossView) {
    ShowSectionList();
    ShowItemView();
  }
}

void frmEstimate::ShowSummary() {
  view_.cursor.topItem = 1;
  view_.viewMode = ViewMode::kSummaryView;
  VScroll1.SetValue(1);
  ShowItemView();
}

void frmEstimate::ShowTimeSchedule() {
  // Only an answer of 0 opens the window.
  if (CheckFeatureMemory(ws_.ui, ws_.system, kScheduleMemory) == 0) schedule_.Show();
}

// --- the summary and the section views ---

void frmEstimate::BuildSummary() {
  const auto& doc = ws_.estimate;
  // The figures are worked out only when something has marked them stale. Scrolling redraws from
  // ws_.summaryLines, which keeps the text between draws.
  if (ws_.summaryStale) {
    ws_.summaryStale = false;
    view_.cursor.topItem = 1;
    // The factor is shared through the workspace: Lines and BuildSectionList read the value stored
    // here.
    ws_.profitFactor = ComputeProfitFactor(doc.job.profitPercent);
    // The korva:: is needed, because the member of the same name hides the free function inside
    // this class.
    const Summary summary = korva::BuildSummary(
        doc.job, TableItems(doc.items, doc.job.estimateItemCount),
        static_cast<char>(ws_.settings.separatorChar), ws_.settings.taxDescription);
    ws_.summaryLines = summary.lines;
    // An incomplete summary is still kept and drawn; the message only tells the user about it.
    if (!summary.complete) ws_.ui.MsgBox(kSummaryError, vbOKOnly, "Error");
  }
  DrawSummary();
}

void frmEstimate::DrawSummary() {
  ScrollBar.visible = false;
  SetColumnHeadings();
  VScroll1.SetMax(kSummaryLines);
  const SummaryPage page = SummaryRows(ws_.summaryLines, view_.cursor.topItem, view_.cursor.hOffset,
                                       GridRows(), GridCols());
  // SummaryRows decides which line really comes first, and its answer goes back into the cursor so
  // that the next scroll starts from what is on screen.
  view_.cursor.topItem = page.topLine;
  Picture1.Cls();
  for (const std::string& row : page.rows) Picture1.PrintLine(row);
  Picture1.currentX = Picture1.currentY = 0;
}

void frmEstimate::BuildSectionList(SectionListKind kind) {
  const auto& doc = ws_.estimate;
  const SectionList list = korva::BuildSectionList(
      kind, TableItems(doc.items, doc.job.estimateItemCount), ws_.profitFactor,
      static_cast<char>(ws_.settings.separatorChar), ws_.system.FreeMemory());
  // This path returns before savedViewMode is touched, so the view to go back to is recorded only
  // when there is a list to leave.
  if (list.noHeadings) {
    ShowNoSectionHeadings(ws_.ui);
    view_.viewMode = ViewMode::kJobDetailsView;
    RefreshEstimateView();
    return;
  }
  view_.savedViewMode = view_.viewMode;
  view_.viewMode = list.viewMode;
  List1.Clear();
  for (const std::string& line : list.lines) List1.AddItem(line);
  if (list.cutForMemory) ws_.ui.MsgBox(kSectionsCut, vbOKOnly, "Low memory");
}

void frmEstimate::ShowSectionList() {
  HScroll1.SetValue(kFirstColumn);
  // The list fills the window beside its borders: a width of 80 gives 78. A window too small for
  // the subtraction leaves the list its present size, so Move never gets a width or height of zero
  // or less from it.
  List1.Move(0, kGridTop, width() > 2 ? width() - 2 : List1.width,
             height() > 9 ? height() - kRowsBesideGrid : List1.height);
  List1.visible = true;
  Picture1.visible = false;
  ScrollBar.visible = false;
  // Focus comes last, when the list is already visible and can take the keys.
  List1.SetFocus();
}

// Commands call this whether or not a list is showing. With none visible it only empties the box
// and returns, without a redraw.
void frmEstimate::HideSectionList() {
  List1.Clear();
  if (!List1.visible) return;
  List1.visible = false;
  Picture1.visible = true;
  // Only a list's mode is replaced. A list opened from an item view returns to that view; one
  // opened from the summary or the job details returns to the estimate schedule, since neither is
  // an item view.
  if (view_.viewMode > ViewMode::kProfitLossView)
    view_.viewMode =
        IsItemView(view_.savedViewMode) ? view_.savedViewMode : ViewMode::kEstimateScheduleView;
  SetColumnHeadings();
  RefreshEstimateView();
}

void frmEstimate::List1_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != tk::key::kReturn && keyCode != tk::key::kEscape) return;
  keyCode = 0;
  const auto& doc = ws_.estimate;
  // The chosen line must be read before HideSectionList, which clears the list. Return and Escape
  // both lead here, so either key moves to the highlighted section. A result of 0 or less means no
  // item, and the old position stays.
  const int item = SectionLineItem(TableItems(doc.items, doc.job.estimateItemCount), List1.Text());
  if (item > 0) view_.cursor.topItem = item;
  // Row 0 puts the bar on the top row, where the section's item now stands.
  view_.cursor.barRow = 0;
  HideSectionList();
  RefreshEstimateView();
}

void frmEstimate::List1_DblClick() {
  // The handler takes the key by reference and sets it to 0, so it needs a variable, not the
  // constant.
  int enter = tk::key::kReturn;
  List1_KeyDown(enter, 0);
}

}  // namespace korva
