// The autocost command: the AutoCost window's run, its two questions answered by options,
// its progress on standard error when that is a terminal and its statistics at the end.
#include <chrono>

#include "autocost/autocost_run.h"
#include "batch/batch_commands.h"
#include "batch/batch_support.h"
#include "core/cp437.h"
#include "estimate/estimate_file.h"
#include "platform/file_access.h"

namespace korva {

namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(100);

// One line, rewritten in place: the database, the item and line reached, the share done.
class TerminalProgress : public CostProgress {
 public:
  TerminalProgress(BatchIo& io, const DbaseDoc& dbase) : io_(io), dbase_(dbase) {}
  ~TerminalProgress() override { Clear(); }

  void BeginDatabase(std::string_view fileName, std::string_view) override {
    name_ = Cp437ToUtf8(fileName);
    last_ = {};
  }
  bool Poll(int item, int line) override {
    if (!io_.errIsTerminal) return false;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < kProgressInterval) return false;
    last_ = now;
    const int items = std::max<int>(dbase_.details.dbaseItemCount, 1);
    io_.err << "\r" << name_ << ": item " << item << " of " << items << ", line " << line << ", "
            << item * 100 / items << "%\x1b[K" << std::flush;
    shown_ = true;
    return false;
  }

 private:
  void Clear() {
    if (shown_) io_.err << "\r\x1b[K" << std::flush;
  }

  BatchIo& io_;
  const DbaseDoc& dbase_;
  std::string name_;
  std::chrono::steady_clock::time_point last_{};
  bool shown_ = false;
};

int ScopeOf(const AutoCostCommand& c) {
  if (!c.dbase.empty()) return kScopeLoaded;
  if (!c.section) return kScopeAllListed;
  return c.matching ? kScopeSectionMatch : kScopeSectionAll;
}

}  // namespace

void RunAutoCostCommand(const AutoCostCommand& c, BatchIo& io) {
  BatchDialogs ui;
  SetPasswordSource(ui, io, c.passwordFile);
  const AppSettings settings = HomeSettings(io);
  EstimateDoc estimate;
  LoadEstimateFile(ui, io, c.file, estimate);
  DbaseDoc dbase;
  SizeDbaseTable(dbase, io.dbaseItemLimit);
  ResetToEmptyDbase(dbase);
  if (!c.dbase.empty()) LoadDbaseFile(ui, io, c.dbase, dbase);

  AutoCostRun run;
  run.scope = ScopeOf(c);
  run.range = {1, estimate.job.estimateItemCount};
  if (c.section) {
    if (!IsCostSectionHeading(estimate, *c.section))
      throw BatchError{"line " + std::to_string(*c.section) + " of " + c.file +
                       " is no section heading"};
    run.range = SectionCostRange(estimate, *c.section);
  }
  run.minWordMatches = static_cast<std::int16_t>(c.minWords.value_or(settings.minWordMatches));
  std::string selectedFileName = c.list;
  run.selectedFileName = &selectedFileName;

  ui.Answer("Replace Rates", c.keepRates ? vbNo : vbYes);
  ui.Answer("Cost Zero Quantity", c.skipZeroQuantity ? vbNo : vbYes);
  ui.Keep("Statistics");
  // The list itself must be there; a listed database that cannot be read is passed over, as
  // the window passes over it after Cancel, and told on standard error.
  if (!c.list.empty()) {
    std::string listBytes;
    ReadFileRetrying(ui, io.files, "load AutoCost .LIS", c.list, listBytes);
    ThrowIfFailed(ui);
  }
  ui.Warn("File Access Error");
  AutoCostResult result;
  {
    TerminalProgress progress(io, dbase);
    result = RunAutoCost(ui, io.files, io.system, estimate, dbase, run, progress);
  }
  for (const std::string& warning : ui.warnings()) io.err << "korva: warning: " << warning << "\n";
  ThrowIfFailed(ui);
  if (!result.ran) throw BatchError{"AutoCost did not run"};

  const auto content = EstimateFileContent(ui, estimate);
  if (!content) Fail(ui, "unable to make the estimate file");
  WriteResult(ui, io, c.out, *content);
  // The statistics box's lines; on standard error when the estimate went to standard output.
  std::ostream& report = c.out.empty() || c.out == "-" ? io.err : io.out;
  std::string text = ui.Kept("Statistics");
  for (char& ch : text)
    if (ch == lineBreak[0]) ch = '\n';
  report << ReportTextToUtf8(text) << "\n" << std::flush;
}

}  // namespace korva
