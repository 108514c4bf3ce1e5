// The autocost command: the AutoCost window's run, its two questions answered by options,
// its progress on standard error when that is a terminal and its statistics at the end.
#include <chrono>
#include <filesystem>
#include <optional>

#include "autocost/autocost_run.h"
#include "autocost/dbase_list.h"
#include "autocost/trade_wording.h"
#include "batch/batch_commands.h"
#include "batch/batch_support.h"
#include "core/cp437.h"
#include "core/numtext.h"
#include "estimate/estimate_file.h"
#include "platform/file_access.h"
#include "platform/program_home.h"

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

// A listed name without a folder is taken from the current folder, as the window takes it
// from the home; one that is not there is looked for beside the list, so that a list and its
// databases can travel together.
std::string ListedFile(BatchIo& io, const std::string& list, const std::string& name) {
  if (name.find('/') != std::string::npos || io.files.Exists(name) == 0) return name;
  const std::string folder = std::filesystem::path(list).parent_path().string();
  if (folder.empty()) return name;
  const std::string beside = folder + "/" + name;
  return io.files.Exists(beside) == 0 ? beside : name;
}

// The list must be there and sound; the databases it names are inputs, which no output
// must replace.
void CheckList(BatchDialogs& ui, BatchIo& io, const AutoCostCommand& c) {
  RefuseOversized(io, c.list, "a database list");
  const auto list = OpenDbaseList(ui, io.files, c.list);
  ThrowIfFailed(ui);
  if (!list) throw BatchError{"unable to read the list " + c.list};
  if (c.outputs.empty()) return;
  const auto data = ParseDbaseList(list->bytes());
  for (const DbaseListEntry& entry : data->entries)
    if (const std::string name = FullName(entry); !Trim(name).empty())
      for (const std::string& out : c.outputs)
        RefuseOutputOverInput(out, ListedFile(io, c.list, name));
}

CostScope ScopeOf(const AutoCostCommand& c) {
  if (!c.dbase.empty()) return kScopeLoaded;
  if (!c.section) return kScopeAllListed;
  return c.matching ? kScopeSectionMatch : kScopeSectionAll;
}

// The run the options ask for; `selectedFileName` is the run's list file.
AutoCostRun RunOf(const AutoCostCommand& c, BatchIo& io, const EstimateDoc& estimate,
                  const AppSettings& settings, std::string& selectedFileName) {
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
  selectedFileName = c.list;
  run.selectedFileName = &selectedFileName;
  run.locateListed = [&io, &c](const std::string& name) { return ListedFile(io, c.list, name); };
  return run;
}

// The home's STOPWORD.TXT; in a home that only commands have used, which the program has not
// given its delivered files, the delivered list.
std::string StopWordFolder(BatchIo& io) {
  const std::string home = FindProgramHome(io.system, io.files);
  std::string found;
  if (io.files.FindNoCase(home, kStopWordFile, found) == 0 && !found.empty()) return home;
  const std::string programDir =
      std::filesystem::path(io.system.ExecutablePath()).parent_path().string();
  return DeliveredDataFolder(io.files, programDir);
}

// The statistics box's lines; on standard error when the estimate or the match report went
// to standard output.
void ReportStatistics(const BatchDialogs& ui, BatchIo& io, const AutoCostCommand& c) {
  const bool toStandardError =
      IsStandardOutput(c.out) || (!c.report.empty() && IsStandardOutput(c.report));
  std::ostream& report = toStandardError ? io.err : io.out;
  std::string text = ui.Kept("Statistics");
  for (char& ch : text)
    if (ch == lineBreak[0]) ch = '\n';
  report << ReportTextToUtf8(text) << "\n" << std::flush;
  if (!toStandardError && !report) throw BatchError{"unable to write to standard output"};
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
  std::string selectedFileName;
  AutoCostRun run = RunOf(c, io, estimate, settings, selectedFileName);
  std::optional<StopWords> stopWords;
  if (c.tradeWording) {
    stopWords = LoadStopWords(ui, io.files, StopWordFolder(io));
    ThrowIfFailed(ui);
    if (!stopWords) throw BatchError{std::string("unable to read ") + kStopWordFile};
    run.tradeWording = &*stopWords;
  }

  ui.Answer("Replace Rates", c.keepRates ? vbNo : vbYes);
  ui.Answer("Cost Zero Quantity", c.skipZeroQuantity ? vbNo : vbYes);
  ui.Keep("Statistics");
  if (!c.list.empty()) CheckList(ui, io, c);
  // A listed database that cannot be read, or is damaged, is passed over as the window
  // passes over it, and told on standard error.
  ui.Warn("File Access Error");
  ui.Warn("File Error");
  AutoCostResult result;
  {
    TerminalProgress progress(io, dbase);
    result = RunAutoCost(ui, io.files, io.system, estimate, dbase, run, progress);
  }
  for (const std::string& warning : ui.warnings()) io.err << "korva: warning: " << warning << "\n";
  ThrowIfFailed(ui);
  if (!result.ran) throw BatchError{"AutoCost did not run"};
  // Priced from nothing, the output would be the input as it was, taken for a priced one.
  if (run.scope != kScopeLoaded && result.stats.validDbases == 0)
    throw BatchError{"none of the databases listed in " + c.list +
                     " could be read: nothing written"};

  const auto content = EstimateFileContent(ui, estimate);
  if (!content) Fail(ui, "unable to make the estimate file");
  WriteResult(ui, io, c.out, *content);
  for (const std::string& warning : UnitsWarnings(result.report))
    io.err << "korva: warning: " << warning << "\n";
  if (!c.report.empty()) WriteResult(ui, io, c.report, MatchReportCsv(result.report));
  ReportStatistics(ui, io, c);
}

}  // namespace korva
