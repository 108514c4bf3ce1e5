// The AutoCost menu: what each entry checks first, the choice of a section from the
// estimate's headings, and the run itself.
#include <algorithm>

#include "autocost/trade_wording.h"
#include "autocost/ui/frm_autocost.h"
#include "autocost/ui/frm_match_report.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "settings/settings_file.h"
#include "shell/system_utils.h"
#include "tk/application.h"
#include "workspace/confirm_save.h"
#include "workspace/doc_steps.h"

namespace korva {

namespace {

constexpr std::size_t kSectionNumberWidth = 4;
constexpr std::size_t kSectionNumberChars = 6;
constexpr std::size_t kMinWordsChars = 4;
// Both limits are allowed values, and the prompt's text names them as well, so the two have to
// change together.
constexpr std::int16_t kFewestWords = 2;
constexpr std::int16_t kMostWords = 9;
constexpr int kBytesPerLine = 4;

const std::string kBr(lineBreak);

}  // namespace

// The progress display of a run and its stop: the numbers and the input go through at a
// steady rate, not at every item.
class frmAutoCost::Progress : public CostProgress {
 public:
  explicit Progress(frmAutoCost& form) : form_(form) {}

  void Start() override {
    // The click or key that led to the run has left the stop flag true. It is cleared here, where
    // the run begins, or the first poll would end the run at once.
    form_.Picture1.visible = true;
    form_.Picture1.SetFocus();
    form_.stopRequested_ = false;
  }
  void BeginDatabase(std::string_view fileName, std::string_view description) override {
    form_.ShowCostingDatabase(fileName, description);
    // Input goes through at each database too, and the clock runs on across databases: books
    // that each take less than the interval must not keep a stop from being seen.
    LetInputThrough();
  }
  bool Poll(int item, int line) override {
    const auto now = std::chrono::steady_clock::now();
    // Between two displays this costs a clock reading and a flag test, so it can be called for
    // each item. The flag is still returned, so a stop already seen takes effect without waiting
    // for the interval.
    if (now - last_ < form_.progressInterval) return form_.stopRequested_;
    last_ = now;
    form_.ShowCostingReached(item, line);
    // A click handled in this call can set the flag, so it is read after it, not before.
    LetInputThrough();
    return form_.stopRequested_;
  }
  bool StopRequested() const override { return form_.stopRequested_; }

 private:
  // DoEvents runs the form's own handlers in the middle of a run. This is why they test running_
  // before they start anything.
  void LetInputThrough() {
    form_.app().DoEvents();
    form_.app().Present();
  }

  frmAutoCost& form_;
  std::chrono::steady_clock::time_point last_{};
};

// Checks from the estimate onwards and asks the user's questions; any refusal returns false before
// the phase and the range are set. The list is unloaded after the save question, so Cancel there
// keeps it open.
bool frmAutoCost::BeginCosting(bool asksForList) {
  stopRequested_ = true;
  if (ws_.estimate.estimateState == DocState::kNone) {
    ShowNoFileLoaded(ws_.ui, NoFileKind::kEstimate);
    return false;
  }
  if (ConfirmSaveChanges(ws_, DocKind::kDbase) == vbCancel) return false;
  UnloadDbaseList();
  const std::int16_t lines = ws_.estimate.job.estimateItemCount;
  // One element more than there are lines, as lines are numbered from 1: 100 lines make 404 bytes.
  if (CheckFeatureMemory(ws_.ui, ws_.system, kBytesPerLine * (lines + 1)) != 0) return false;
  if (asksForList) {
    ws_.ui.MsgBox("Select a .LiS file for use when Auto Costing" + kBr +
                      "(.LiS files hold lists of Material Dbases)",
                  vbOKOnly + vbInformation, "Select LiS File");
    if (!ChooseFile(".LIS", "*.* *.LIS ")) return false;
  }
  ws_.AutoCostState = AutoCostPhase::kStarting;
  // The range starts as the whole estimate. A section choice replaces it later, while the other
  // commands use it as it is.
  costFirstLine_ = 1;
  costLastLine_ = lines;
  return true;
}

// Ends what BeginCosting started. The commands call it on their failure paths too, or the phase
// would stay at kStarting; a section choice reaches it through ContinueSectionCost.
void frmAutoCost::FinishStart() {
  ws_.AutoCostState = AutoCostPhase::kIdle;
  DrawInfoPanel();
}

// --- the entries ---

void frmAutoCost::CostAllOfEstimate() {
  RunCosting(kScopeAllListed);
  FinishStart();
}

void frmAutoCost::OfferMatchingSection() {
  // The scope is kept in a member because the choice comes in a later event, when
  // ContinueSectionCost passes it to the run.
  costScope_ = kScopeSectionMatch;
  OfferSections();
}

void frmAutoCost::OfferSectionForAll() {
  costScope_ = kScopeSectionAll;
  OfferSections();
}

void frmAutoCost::CostWithLoadedDbase() {
  if (ws_.dbase.dbaseState != DocState::kNone) {
    RunCosting(kScopeLoaded);
  } else {
    ShowNoFileLoaded(ws_.ui, NoFileKind::kDbase);
  }
  FinishStart();
}

void frmAutoCost::EditMinWordMatches() {
  const std::string answer = ws_.ui.InputBox(
      "Enter Minimum Number of Words in a Material Dbase item that are in an "
      "Estimate item for it to be a valid match - 2 min, 9 max." +
          kBr +
          "Use a high number for less matches and more accuracy, "
          "use a low number for the opposite of this.",
      "Minimum Word Matches", DecimalText(ws_.settings.minWordMatches));
  const double value = LeadingNumber(answer, kMinWordsChars);
  // The first test bounds the number before it is cast to 16 bits; the second one checks the
  // rounded result, since 9.5 could become 10. An answer outside the limits leaves the setting as
  // it was.
  if (value >= kFewestWords - 0.5 && value <= kMostWords + 0.5) {
    const auto words = static_cast<std::int16_t>(RoundToInteger(value));
    if (words >= kFewestWords && words <= kMostWords) ws_.settings.minWordMatches = words;
  }
  FinishStart();
}

void frmAutoCost::ShowMatchReport() {
  if (!lastReport_) {
    ws_.ui.MsgBox("No AutoCost run to report on yet", vbOKOnly + vbInformation, "Match Report");
    return;
  }
  // The view is a local object, so it is shown as modal: it has to live until the user has
  // finished with it.
  frmMatchReport view(app(), ws_, MatchReportLines(*lastReport_));
  view.Show(tk::ShowMode::Modal);
}

void frmAutoCost::ToggleTradeWording() {
  // Takes effect at the next run, as RunCosting reads the flag when it starts.
  tradeWording_ = !tradeWording_;
  mnuCost[kTradeWording]->checked = tradeWording_;
}

// --- the section: List1 shows the headings until one is chosen or Escape ---

void frmAutoCost::OfferSections() {
  std::vector<std::string> headings;
  const auto& doc = ws_.estimate;
  // Estimate lines count from 1, so the last one is included.
  for (int d = 1; d <= doc.job.estimateItemCount; ++d) {
    if (IsCostSectionHeading(doc, d)) {
      std::string number = DecimalText(d);
      if (number.size() < kSectionNumberWidth) number = PadRight(number, kSectionNumberWidth);
      // The line number in front is the link back to the estimate: List1_DblClick reads it from
      // the text again, so it must stay first.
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
  // From here List1's Return and Escape mean choose and cancel. The method returns to the event
  // loop, and a later event carries on.
  ws_.AutoCostState = AutoCostPhase::kChoosingSection;
}

void frmAutoCost::List1_DblClick() {
  if (ws_.AutoCostState != AutoCostPhase::kChoosingSection) {
    ViewListedDbase();
    return;
  }
  // Without a chosen heading the list waits for one.
  if (List1.listIndex() < 0) return;
  const std::string line = List1.Text();
  costFirstLine_ = static_cast<int>(RoundToInteger(LeadingNumber(line, kSectionNumberChars))) + 1;
  ContinueSectionCost();
}

void frmAutoCost::CancelSectionChoice() {
  // Zero marks a cancel. A real choice cannot give it, since headings are numbered from 1 and the
  // first line is one more.
  costFirstLine_ = 0;
  ContinueSectionCost();
}

void frmAutoCost::ContinueSectionCost() {
  ws_.AutoCostState = AutoCostPhase::kIdle;
  // The chosen number has been read from List1 by now, as this clears the headings.
  UnloadDbaseList();
  if (costFirstLine_ > 0) {
    // Taking off 1 gives the heading's own line again, from which the end of the section is found.
    costLastLine_ = SectionCostRange(ws_.estimate, costFirstLine_ - 1).last;
    RunCosting(costScope_);
  }
  FinishStart();
}

// --- the run ---

void frmAutoCost::RunCosting(CostScope scope) {
  if (ws_.settings.keyboardAccelerator != 0) ApplyKeyboardRate(ws_.settings);
  AutoCostRun run;
  run.scope = scope;
  run.range = {costFirstLine_, costLastLine_};
  run.minWordMatches = ws_.settings.minWordMatches;
  run.selectedFileName = &ws_.selectedFileName;
  // `run` keeps a pointer to this set, so it is declared out here to live until RunAutoCost has
  // returned.
  std::optional<StopWords> stopWords;
  if (tradeWording_) {
    stopWords = LoadStopWords(ws_.ui, ws_.files, ws_.system.CurrentDirectory());
    if (!stopWords) return;  // Cancel at the file's error: no run
    run.tradeWording = &*stopWords;
  }
  Progress progress(*this);
  // The whole run is one step of the estimate, also when it was stopped or failed part-way.
  const StepPlace where = EstimatePlace(ws_);
  // Called on both ways out of the run, so the form accepts commands again and the step is
  // recorded even when an exception passes through. `where` is taken before the run, while the
  // estimate is unchanged.
  const auto finish = [&] {
    running_ = false;
    stopRequested_ = true;
    ws_.stopAutoCostRun = nullptr;
    RecordEstimateStep(ws_, kAutoCostStep, where);
  };
  running_ = true;
  // Lets code outside the form stop the run. The function captures `this`, so `finish` takes it
  // away again.
  ws_.stopAutoCostRun = [this] { stopRequested_ = true; };
  AutoCostResult result;
  try {
    result = RunAutoCost(ws_.ui, ws_.files, ws_.system, ws_.estimate, ws_.dbase, run, progress);
  } catch (...) {
    finish();
    throw;
  }
  finish();
  // A run without a report leaves the earlier one available to ShowMatchReport.
  if (result.reported) lastReport_ = std::move(result.report);
  if (result.changed) {
    // Marked before the callback, so a window that redraws there already finds the summary out of
    // date.
    ws_.summaryStale = true;
    if (onEstimateCosted) onEstimateCosted();
  }
}

}  // namespace korva
