// Every load and save of the program with each of its file steps failed in turn: Retry then
// completes the operation as if nothing had failed, Cancel leaves the documents in memory as
// each operation promises, and the files on disk exactly as they were, with nothing of ours
// left beside them. New loads and saves add their row to kOperations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "app/exit_program.h"
#include "app/startup.h"
#include "autocost/dbase_list.h"
#include "autocost/quick_cost.h"
#include "autocost/trade_wording.h"
#include "core/errors.h"
#include "core/messages.h"
#include "estimate/csv_import.h"
#include "estimate/estimate_file.h"
#include "estimate/estimate_formats.h"
#include "estimate/password.h"
#include "filemgr/file_exists.h"
#include "filemgr/new_file_name.h"
#include "help/help_load.h"
#include "materials/dbase_file.h"
#include "materials/dbase_formats.h"
#include "materials/materials_view.h"
#include "office/estimate_workbook.h"
#include "platform/program_home.h"
#include "print/estimate_reports.h"
#include "print/quotation.h"
#include "records/record_file.h"
#include "recovery/recovery_files.h"
#include "recovery/recovery_keeper.h"
#include "schedule/schedule.h"
#include "schedule/schedule_csv.h"
#include "settings/settings_file.h"
#include "support/fake_screen.h"
#include "support/fake_system.h"
#include "support/temp_dir.h"
#include "workspace/workspace.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHelpDriveBox = "Unable to Access File";
// The schedule export tells a failure in an OK box of its own, with no Retry.
constexpr std::string_view kExportFailedBox = "Error ! unable to export CSV file";

// The error each step fails with; the two that are no errors are answered by the loops.
int MappedErrno(FileOp op) {
  switch (op) {
    case FileOp::Open:
    case FileOp::Rename:
    case FileOp::Stat:
      return EACCES;
    case FileOp::Write:
      return ENOSPC;
    case FileOp::Link:
      return EDQUOT;
    case FileOp::Chmod:
      return EPERM;
    case FileOp::MakeDir:
      return EROFS;
    case FileOp::Remove:
      return EBUSY;
    default:
      return EIO;
  }
}

// Answers the file-access box with one answer throughout (the help's drive box, OK/Cancel,
// with its like), every question with Yes and every other box with OK; input boxes take the
// queued texts, then "". The export's failure box counts as a file-access box.
class PolicyDialogs : public Dialogs {
 public:
  int MsgBox(std::string_view text, int style, std::string_view title) override {
    titles.emplace_back(title);
    if (title == "File Access Error") return fileAccessAnswer;
    if (text.starts_with(kHelpDriveBox)) {
      titles.back() = "File Access Error";
      return fileAccessAnswer == vbRetry ? vbOK : vbCancel;
    }
    if (text == kExportFailedBox) {
      titles.back() = "File Access Error";
      return vbOK;
    }
    return (style & 7) == vbYesNo || (style & 7) == vbYesNoCancel ? vbYes : vbOK;
  }
  std::string InputBox(std::string_view, std::string_view title, std::string_view) override {
    titles.emplace_back(title);
    if (typed.empty()) return "";
    std::string next = typed.front();
    typed.erase(typed.begin());
    return next;
  }
  int FileAccessBoxes() const {
    return static_cast<int>(std::count(titles.begin(), titles.end(), "File Access Error"));
  }

  int fileAccessAnswer = vbRetry;
  std::vector<std::string> titles;
  std::vector<std::string> typed;
};

// One run of an operation in a fresh directory.
struct Run {
  Run() {
    system.currentDirectory = dir.path().string();
    system.executablePath = (dir.path() / "bin" / "korva").string();
    system.env["KORVA_HOME"] = (dir.path() / "home").string();
    SizeEstimateTable(ws.estimate, 1001);
    ResetToEmptyEstimate(ws.estimate);
    SizeDbaseTable(ws.dbase, 501);
  }
  std::string File(const std::string& name) const { return dir.File(name); }

  testing::TempDir dir;
  PolicyDialogs ui;
  testing::FakeScreen screen;
  FileLayer files;
  testing::FakeSystem system;
  Workspace ws{ui, screen, files, system};
};

// Every file below the directory with its bytes.
std::map<std::string, std::string> Disk(const Run& run) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(run.dir.path()))
    if (e.is_regular_file())
      files[fs::relative(e.path(), run.dir.path()).string()] =
          run.dir.Read(fs::relative(e.path(), run.dir.path()).string());
  return files;
}

// A short fingerprint of bytes, so that a failing comparison stays readable.
std::string Fingerprint(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return std::to_string(bytes.size()) + ":" + std::to_string(h % 1000000007);
}

std::string Describe(const EstimateDoc& doc) {
  const auto items = TableItems(doc.items, doc.job.estimateItemCount);
  return "estimate state " + std::to_string(static_cast<int>(doc.estimateState)) + " file " +
         doc.estimateFileName + " password " + doc.job.password + " content " +
         Fingerprint(
             SerializeEstimate(doc.job, std::vector<EstimateItem>(items.begin(), items.end()), ""));
}

std::string Describe(const DbaseDoc& db) {
  const auto items = TableItems(db.items, db.details.dbaseItemCount);
  return "dbase state " + std::to_string(static_cast<int>(db.dbaseState)) + " file " +
         db.details.dbaseFileName + " content " + Fingerprint(SerializeDbase(db.details, items));
}

std::string Describe(const AppSettings& s) {
  return "settings " + Fingerprint(SettingsFileText(s)) + " keys " +
         std::to_string(s.keyboardRateCode) + "/" + std::to_string(s.keyboardDelayCode);
}

void WriteEstimate(Run& run, const std::string& name, int items, const std::string& verifier = "") {
  JobDetails job;
  job.jobTexts[0] = "J-" + name;
  std::vector<EstimateItem> list(static_cast<std::size_t>(items));
  for (int i = 0; i < items; ++i)
    list[static_cast<std::size_t>(i)].description = "Item " + std::to_string(i);
  run.dir.Write(name, SerializeEstimate(job, list, verifier));
}

std::string ListBytes(int databases) {
  std::string bytes = EncodeHeader(MakeHeader("Trades", databases + 1));
  for (int i = 0; i < databases; ++i) {
    DbaseListEntry entry;
    entry.dbaseFile = "D" + std::to_string(i) + ".DBE";
    entry.dbaseDescription = "Trade " + std::to_string(i);
    bytes += EncodeEntry(entry);
  }
  return bytes;
}

void WriteDbase(Run& run, const std::string& name, int items) {
  DbaseDetails details;
  details.description = "Timber";
  std::vector<MaterialItem> list(static_cast<std::size_t>(items));
  for (int i = 0; i < items; ++i)
    list[static_cast<std::size_t>(i)].itemCode = "C" + std::to_string(i);
  run.dir.Write(name, SerializeDbase(details, list));
}

// An estimate held in memory, modified since it was opened from `name`.
void ModifiedEstimate(Run& run, const std::string& name, const std::string& password = "") {
  auto& doc = run.ws.estimate;
  doc.job.jobTexts[0] = "In memory";
  doc.job.estimateItemCount = 3;
  for (int i = 1; i <= 3; ++i)
    doc.items[static_cast<std::size_t>(i)].description = "Line " + std::to_string(i);
  doc.job.password = password;
  doc.estimateFileName = run.File(name);
  doc.estimateState = DocState::kModified;
}

// A database held in memory, modified since it was opened from `name`.
void ModifiedDbase(Run& run, const std::string& name) {
  auto& db = run.ws.dbase;
  db.details.description = "In memory";
  db.details.dbaseItemCount = 2;
  db.items[1].itemCode = "M1";
  db.items[2].itemCode = "M2";
  db.details.dbaseFileName = run.File(name);
  db.dbaseState = DocState::kModified;
}

// One verifier for every run, so that the files of two runs can be compared.
const VerifierMaker kFixedVerifier = [](std::string_view password) {
  static const std::string verifier = MakeVerifier(password, PwhashCost{8 * 1024, 1});
  return verifier;
};

// The recovery files of the run's home, as the next start reads them (with no fault).
std::string RecoveryListing(Run& r) {
  std::vector<RecoveryEntry> entries;
  FileLayer files;
  const int e = ListRecoveryFiles(files, r.File("recovery"), entries);
  std::string listing = "listing " + std::to_string(e);
  for (const auto& entry : entries)
    listing += " " + entry.stem +
               (entry.info ? " " + RecoveryInfoText(*entry.info) : " unreadable") +
               Fingerprint(r.dir.Read("recovery/" + RecoveryDataName(entry.stem, entry.kind)));
  return listing;
}

// A document's recovery files are written between events, with no box: a failed step is
// tried again at the keeper's next look, which then writes them whole, and leaves nothing
// else. The documents are named outside the run's directory, so that the files' names and
// texts are the same in every run.
std::string KeepRecoveryFiles(Run& r, const std::function<void(Run&, RecoveryKeeper&)>& then = {}) {
  RecoveryKeeper keeper(r.files, r.system, r.ws.estimate, r.ws.dbase, kFixedVerifier);
  keeper.Open(r.File("recovery"));
  keeper.WriteAll();  // the way out of a signal: at once
  r.system.now += RecoveryKeeper::kRetryDelay;
  keeper.Tick();
  if (then) then(r, keeper);
  return Describe(r.ws.estimate) + Describe(r.ws.dbase) + RecoveryListing(r);
}

void ChangedElsewhere(Run& r, const std::string& password = "") {
  ModifiedEstimate(r, "JOB.EST", password);
  r.ws.estimate.estimateFileName = "/korva-fault-table/JOB.EST";
  ModifiedDbase(r, "WOOD.DBE");
  r.ws.dbase.details.dbaseFileName = "/korva-fault-table/WOOD.DBE";
}

struct Operation {
  const char* name;
  std::function<void(Run&)> arrange;     // the files on disk and the documents in memory
  std::function<std::string(Run&)> act;  // runs it; says what it returned and left in memory
  // What a cancelled run must say, from a run arranged but not yet acted on.
  std::function<std::string(Run&)> cancelled;
  // What a run must say whose failed step gave no box (a file read quietly), when that is
  // not the clean result.
  std::function<std::string(Run&)> quiet = nullptr;
  // The failure is told in an OK box that offers no Retry: whatever the answer, the run ends
  // as a cancelled one.
  bool noRetry = false;
};

std::string SchemeOf(const testing::FakeScreen& screen) {
  std::string entries;
  for (const int entry : screen.scheme) entries += std::to_string(entry) + " ";
  return entries;
}

const Operation kOperations[] = {
    {"load estimate",
     [](Run& r) {
       WriteEstimate(r, "JOB.EST", 40);
       ModifiedEstimate(r, "OLD.EST");
     },
     [](Run& r) {
       const bool loaded = LoadEstimate(r.ui, r.files, r.ws.estimate, r.File("JOB.EST"));
       return std::to_string(loaded) + Describe(r.ws.estimate);
     },
     [](Run& r) {
       r.ws.estimate.estimateState = DocState::kNone;
       r.ws.estimate.estimateFileName = r.File("JOB.EST");
       return "0" + Describe(r.ws.estimate);
     }},
    {"import CSV",
     [](Run& r) {
       r.dir.Write("house.csv", "Dig,1,m,2,3,4,5\r\nWall,2,m2,3,4,5,6\r\n");
       ResetToEmptyEstimate(r.ws.estimate);
     },
     [](Run& r) {
       const CsvImportResult got = ImportCsvFile(r.ui, r.files, r.File("house.csv"), r.ws.estimate);
       return std::to_string(got.itemCount) + std::to_string(got.complete) +
              Describe(r.ws.estimate);
     },
     [](Run& r) { return "00" + Describe(r.ws.estimate); }},
    {"save estimate over an older one",
     [](Run& r) {
       WriteEstimate(r, "JOB.EST", 2);
       ModifiedEstimate(r, "JOB.EST");
     },
     [](Run& r) {
       const bool saved = SaveEstimate(r.ui, r.files, r.ws.estimate);
       return std::to_string(saved) + Describe(r.ws.estimate);
     },
     [](Run& r) { return "0" + Describe(r.ws.estimate); }},
    {"save a protected estimate as a new file",
     [](Run& r) { ModifiedEstimate(r, "NEW.EST", "pw"); },
     [](Run& r) {
       const bool saved = SaveEstimate(r.ui, r.files, r.ws.estimate, kFixedVerifier);
       return std::to_string(saved) + Describe(r.ws.estimate);
     },
     [](Run& r) { return "0" + Describe(r.ws.estimate); }},
    {"load database",
     [](Run& r) {
       WriteDbase(r, "WOOD.DBE", 30);
       r.ws.dbase.details.dbaseItemCount = 2;
       r.ws.dbase.dbaseState = DocState::kUnchanged;
     },
     [](Run& r) {
       const bool loaded = LoadDbase(r.ui, r.files, r.ws.dbase, r.File("WOOD.DBE"));
       return std::to_string(loaded) + Describe(r.ws.dbase);
     },
     [](Run& r) {
       r.ws.dbase.details.dbaseItemCount = 0;
       r.ws.dbase.details.dbaseFileName = r.File("WOOD.DBE");
       return "0" + Describe(r.ws.dbase);
     }},
    {"save database",
     [](Run& r) {
       WriteDbase(r, "WOOD.DBE", 1);
       r.ws.dbase.details.dbaseFileName = r.File("WOOD.DBE");
       r.ws.dbase.details.dbaseItemCount = 2;
       r.ws.dbase.dbaseState = DocState::kModified;
     },
     [](Run& r) {
       const bool saved = SaveDbase(r.ui, r.files, r.ws.dbase);
       return std::to_string(saved) + Describe(r.ws.dbase);
     },
     [](Run& r) { return "0" + Describe(r.ws.dbase); }},
    {"load a database into the materials window",
     [](Run& r) {
       WriteDbase(r, "WOOD.DBE", 30);
       ModifiedDbase(r, "OLD.DBE");
     },
     [](Run& r) {
       MaterialsView view;
       const bool loaded = LoadDbaseAfresh(r.ui, r.files, r.ws.dbase, view, r.File("WOOD.DBE"));
       return std::to_string(loaded) + Describe(r.ws.dbase);
     },
     [](Run& r) {
       // The database in memory was cleared before the file was read: none is left.
       MaterialsView view;
       ClearDatabase(r.ws.dbase, view);
       r.ws.dbase.details.dbaseFileName = r.File("WOOD.DBE");
       return "0" + Describe(r.ws.dbase);
     }},
    {"save a new database",
     [](Run& r) {
       MaterialsView view;
       StartNewDatabase(r.ws.dbase, view, r.File("NEW.DBE"));
     },
     [](Run& r) {
       const bool saved = SaveDbase(r.ui, r.files, r.ws.dbase);
       return std::to_string(saved) + Describe(r.ws.dbase);
     },
     [](Run& r) { return "0" + Describe(r.ws.dbase); }},
    {"format of a database", [](Run& r) { WriteDbase(r, "WOOD.DBE", 3); },
     [](Run& r) { return std::to_string(DetectFileFormat(r.ui, r.files, r.File("WOOD.DBE"))); },
     [](Run&) { return std::string("0"); }},
    {"load database list", [](Run& r) { r.dir.Write("TRADES.LIS", ListBytes(3)); },
     [](Run& r) {
       const auto list = OpenDbaseList(r.ui, r.files, r.File("TRADES.LIS"));
       return list ? "1 " + Fingerprint(list->bytes()) : std::string("0");
     },
     [](Run&) { return std::string("0"); }},
    {"PDF report at the end of its job",
     [](Run& r) {
       ModifiedEstimate(r, "JOB.EST");
       r.dir.Write("R.PDF", "old");
     },
     [](Run& r) {
       r.ws.printChannel.OpenPdf(r.files, {r.File("R.PDF"), 0, PaperSize::kA4});
       EstimateReportData data{r.ws.estimate,     r.ws.settings,     600000,
                               r.ws.summaryLines, r.ws.summaryStale, r.ws.profitFactor};
       PrintEstimateReport(ViewMode::kEstimateScheduleView, data,
                           {r.ws.printChannel, r.ui, r.system.now});
       return "written " + std::to_string(r.dir.Read("R.PDF").starts_with("%PDF-"));
     },
     [](Run&) { return std::string("written 0"); }},
    {"quotation PDF",
     [](Run& r) {
       ModifiedEstimate(r, "JOB.EST");
       r.dir.Write("Q.PDF", "old");
     },
     [](Run& r) {
       const bool saved = SaveQuotation(r.ui, r.files, r.File("Q.PDF"), r.ws.estimate,
                                        r.ws.settings, std::tm{}, PaperSize::kA4);
       return std::to_string(saved) + " " +
              std::to_string(r.dir.Read("Q.PDF").starts_with("%PDF-"));
     },
     [](Run&) { return std::string("0 0"); }},
    {"save database list", [](Run& r) { r.dir.Write("TRADES.LIS", ListBytes(2)); },
     [](Run& r) {
       DbaseListFile list(r.File("TRADES.LIS"), r.dir.Read("TRADES.LIS"));
       DbaseListFile image = list;
       image.SetRecord(1, EncodeHeader(MakeHeader("Trades", 2)));
       image.SetRecord(3, std::string(kListRecordSize, ' '));
       const bool saved = WriteDbaseList(r.ui, r.files, list, image, "");
       return std::to_string(saved) + " " + Fingerprint(list.bytes());
     },
     [](Run& r) { return "0 " + Fingerprint(r.dir.Read("TRADES.LIS")); }},
    {"building rates at first use", [](Run&) {},
     [](Run& r) {
       const auto rates = LoadBuildingRates(r.ui, r.files, r.dir.path().string());
       return RatesFileText(rates);
     },
     // Cancel of the lookup leaves the rates 0 and writes nothing; Cancel of the save within
     // keeps the default rates in memory.
     nullptr},
    {"building rates read", [](Run& r) { r.dir.Write("atypes.ini", "1,2,3,4\r\n"); },
     [](Run& r) { return RatesFileText(LoadBuildingRates(r.ui, r.files, r.dir.path().string())); },
     [](Run&) {
       return RatesFileText({0, 0, 0, 0});
     }},
    {"trade wording's stop words", [](Run& r) { r.dir.Write("stopword.txt", "To\r\nof\r\n"); },
     [](Run& r) {
       const auto words = LoadStopWords(r.ui, r.files, r.dir.path().string());
       if (!words) return std::string("none");
       std::vector<std::string> sorted(words->begin(), words->end());
       std::sort(sorted.begin(), sorted.end());
       std::string text;
       for (const auto& w : sorted) text += w + " ";
       return text;
     },
     [](Run&) { return std::string("none"); }},
    {"building rates saved", [](Run& r) { r.dir.Write("ATYPES.INI", "1,2,3,4\r\n"); },
     [](Run& r) {
       return std::to_string(SaveBuildingRates(r.ui, r.files, r.dir.path().string(), {5, 6, 7, 8}));
     },
     [](Run&) { return std::string("0"); }},
    {"settings at start",
     [](Run& r) {
       AppSettings s;
       s.companyName = "Builders";
       s.keyboardAccelerator = 0;
       r.dir.Write("Korva.ini", SettingsFileText(s));
     },
     [](Run& r) {
       InitialiseWorkspace(r.ws);
       return Describe(r.ws.settings) + " fill " + std::to_string(r.screen.scheme[kDesktopFill]);
     },
     [](Run&) {
       // The defaults, without the ranges and the keyboard rate a read file gets.
       return Describe(AppSettings{}) + " fill 0";
     }},
    {"colours at start", [](Run& r) { r.dir.Write("VIDEOSET.INI", "1 2 3 4"); },
     [](Run& r) {
       InitialiseWorkspace(r.ws);
       return "colours " + SchemeOf(r.screen);
     },
     nullptr,
     // The colour file is another program's: one that cannot be read leaves the colours.
     [](Run& r) { return "colours " + SchemeOf(r.screen); }},
    {"old settings file replaced", [](Run& r) { r.dir.Write("KORVA.INI", " 95.1 \r\nold\r\n"); },
     [](Run& r) {
       LoadSettings(r.ui, r.files, r.screen, r.dir.path().string(), r.ws.settings);
       return Describe(r.ws.settings);
     },
     nullptr},  // a failed replacement is Cancel of the save within: the defaults all the same
    {"settings at exit",
     [](Run& r) {
       r.dir.Write("KORVA.INI", SettingsFileText(AppSettings{}));
       r.ws.settings.companyName = "Changed";
     },
     [](Run& r) {
       try {
         ExitProgram(r.ws, true);
       } catch (const ProgramEnd& end) {
         return "ended " + std::to_string(end.exitCode) + Describe(r.ws.settings);
       }
       return std::string("went on");
     },
     [](Run& r) { return "ended 0" + Describe(r.ws.settings); }},
    {"file exists", [](Run& r) { r.dir.Write("A.EST", "x"); },
     [](Run& r) {
       const auto byName = static_cast<int>(FileExists(r.ui, r.files, r.File("A.EST")));
       const auto byPattern = static_cast<int>(FileExists(r.ui, r.files, r.File("*.EST")));
       return std::to_string(byName) + std::to_string(byPattern);
     },
     nullptr},  // each lookup answers kCancelled on its own Cancel
    {"help file", [](Run& r) { r.dir.Write("KORVA.HLP", ".TOPIC:\r\nContents\r\nWelcome\r\n"); },
     [](Run& r) {
       const auto file = LoadHelpFile(r.ui, r.files, r.dir.path().string(), "korva.hlp");
       if (!file) return std::string("not loaded");
       return std::to_string(file->topics.size()) + " " + file->fileName + " " +
              Fingerprint(file->bytes);
     },
     [](Run&) { return std::string("not loaded"); }},
    {"time schedule export over an older one",
     [](Run& r) {
       r.dir.Write("RADORER.CSV", "Old,1 \r\n");
       auto& doc = r.ws.estimate;
       doc.items[1].description = " Walls, outer";
       doc.items[2].description = "Bricks";
       doc.items[2].totalHours = 70;
       doc.items[2].hourlyRate = 10;
       doc.job.estimateItemCount = 2;
     },
     [](Run& r) {
       const auto items = std::span<EstimateItem>(r.ws.estimate.items).subspan(1, 2);
       const ScheduleSections sections = ComputeSchedule(items, 2);
       const bool exported = ExportScheduleCsv(r.ui, r.files, r.dir.path().string(), items,
                                               sections, r.ws.estimate.job.profitPercent);
       return std::to_string(exported);
     },
     [](Run&) { return std::string("0"); }, nullptr, true},
    {"spreadsheet export over an older one",
     [](Run& r) {
       r.dir.Write("JOB.XLSX", "old workbook");
       ModifiedEstimate(r, "JOB.EST");
       r.ws.estimate.items[2].quantity = 3;
       r.ws.estimate.items[2].unitCost = 4.5f;
     },
     [](Run& r) {
       const bool exported =
           ExportWorkbook(r.ui, r.files, r.ws.estimate, "", r.system.Now(), r.File("JOB.XLSX"));
       return std::to_string(exported) + Describe(r.ws.estimate);
     },
     [](Run& r) { return "0" + Describe(r.ws.estimate); }},
    {"recovery files of both documents", [](Run& r) { ChangedElsewhere(r); },
     [](Run& r) { return KeepRecoveryFiles(r); }, nullptr},
    {"recovery file of a protected estimate", [](Run& r) { ChangedElsewhere(r, "pw"); },
     [](Run& r) { return KeepRecoveryFiles(r); }, nullptr},
    {"recovery files removed after the saves", [](Run& r) { ChangedElsewhere(r); },
     [](Run& r) {
       return KeepRecoveryFiles(r, [](Run& run, RecoveryKeeper& keeper) {
         run.ws.estimate.estimateState = DocState::kUnchanged;
         run.ws.dbase.dbaseState = DocState::kUnchanged;
         keeper.Tick();
         keeper.Tick();  // a removal that failed, again
       });
     },
     nullptr},
    {"new file name",
     [](Run& r) {
       r.ws.selectedFileName = ".EST";
       r.ui.typed = {r.File("FRESH")};
     },
     [](Run& r) {
       const int answer = PromptNewFileName(r.ui, r.files, r.ws.selectedFileName);
       return std::to_string(answer) + " " + r.ws.selectedFileName;
     },
     [](Run&) { return std::string("0 .EST"); }},
};

// Runs `op` once in a fresh directory, with `fault` failed when given.
struct Outcome {
  std::string result;
  std::map<std::string, std::string> before;
  std::map<std::string, std::string> after;
  std::string expectedCancel;
  std::string expectedQuiet;
  int boxes = 0;
};
Outcome RunOnce(const Operation& op, std::optional<std::pair<FileOp, int>> fault, int answer) {
  Run run;
  op.arrange(run);
  Outcome out;
  out.before = Disk(run);
  // Runs lie in directories of their own: their results are compared without them.
  const auto relative = [](const Run& r, std::string text) {
    const std::string dir = r.dir.path().string();
    for (auto at = text.find(dir); at != std::string::npos; at = text.find(dir, at))
      text.replace(at, dir.size(), "$DIR");
    return text;
  };
  if (op.cancelled) {
    Run copy;  // the same arrangement, to work out what a cancel leaves
    op.arrange(copy);
    out.expectedCancel = relative(copy, op.cancelled(copy));
  }
  if (op.quiet) {
    Run copy;
    op.arrange(copy);
    out.expectedQuiet = relative(copy, op.quiet(copy));
  }
  run.ui.fileAccessAnswer = answer;
  if (fault) run.files.FailNth(fault->first, fault->second, MappedErrno(fault->first));
  out.result = relative(run, op.act(run));
  out.after = Disk(run);
  out.boxes = run.ui.FileAccessBoxes();
  return out;
}

// The steps a clean run of `op` takes, by kind.
std::vector<std::pair<FileOp, int>> Steps(const Operation& op) {
  Run run;
  op.arrange(run);
  run.files.ResetCounts();
  op.act(run);
  std::vector<std::pair<FileOp, int>> steps;
  for (int k = 0; k < kFileOpCount; ++k)
    for (int nth = 1; nth <= run.files.Calls(static_cast<FileOp>(k)); ++nth)
      steps.emplace_back(static_cast<FileOp>(k), nth);
  return steps;
}

TEST(FaultTableTest, EveryStepOfEveryLoadAndSave) {
  int walked = 0;
  for (const Operation& op : kOperations) {
    SCOPED_TRACE(op.name);
    const Outcome clean = RunOnce(op, std::nullopt, vbRetry);
    ASSERT_EQ(clean.boxes, 0);
    ASSERT_NE(clean.result, clean.expectedQuiet) << "a clean run reads what a quiet failure drops";
    const auto steps = Steps(op);
    ASSERT_FALSE(steps.empty());
    for (const auto& step : steps) {
      SCOPED_TRACE("step " + std::to_string(static_cast<int>(step.first)) + " #" +
                   std::to_string(step.second));
      ++walked;
      // A step that fails without a box is ridden out: the clean result, or the quiet one.
      const auto riddenOut = [&](const Outcome& o) {
        EXPECT_TRUE(o.result == clean.result ||
                    (!o.expectedQuiet.empty() && o.result == o.expectedQuiet))
            << o.result;
        EXPECT_EQ(o.after, clean.after);
      };
      const auto endedUnchanged = [](const Outcome& o) {
        EXPECT_EQ(o.boxes, 1);
        EXPECT_EQ(o.after, o.before) << "a run that ends at its failure changes no file";
        if (!o.expectedCancel.empty()) {
          EXPECT_EQ(o.result, o.expectedCancel);
        }
      };
      const Outcome retried = RunOnce(op, step, vbRetry);
      EXPECT_LE(retried.boxes, 1);
      if (retried.boxes == 0) {
        riddenOut(retried);
      } else if (op.noRetry) {
        endedUnchanged(retried);
      } else {
        EXPECT_EQ(retried.result, clean.result);
        EXPECT_EQ(retried.after, clean.after);
      }

      const Outcome cancelled = RunOnce(op, step, vbCancel);
      if (cancelled.boxes == 0) {
        riddenOut(cancelled);
        continue;
      }
      endedUnchanged(cancelled);
    }
  }
  RecordProperty("injected faults", walked * 2);
  std::printf("fault table: %d steps, each failed with Retry and with Cancel\n", walked);
}

// The home is filled silently; a failed step leaves each delivered file whole or missing, and
// the next start fills in what is missing.
TEST(FaultTableTest, EveryStepOfTheHomeSetUp) {
  const auto arrange = [](testing::TempDir& dir, testing::FakeSystem& system) {
    fs::create_directories(dir.path() / "bin" / "data" / "samples");
    dir.Write("bin/data/korva.hlp", std::string(5000, 'h'));
    dir.Write("bin/data/samples/HOUSE.EST", std::string(3000, 'e'));
    system.executablePath = (dir.path() / "bin" / "korva").string();
    system.env["KORVA_HOME"] = (dir.path() / "home").string();
  };
  int steps = 0;
  {
    testing::TempDir dir;
    testing::FakeSystem system;
    arrange(dir, system);
    FileLayer files;
    PrepareProgramHome(system, files);
    for (int k = 0; k < kFileOpCount; ++k) steps += files.Calls(static_cast<FileOp>(k));
  }
  for (int k = 0; k < kFileOpCount; ++k) {
    for (int nth = 1;; ++nth) {
      testing::TempDir dir;
      testing::FakeSystem system;
      arrange(dir, system);
      FileLayer files;
      files.FailNth(static_cast<FileOp>(k), nth, MappedErrno(static_cast<FileOp>(k)));
      PrepareProgramHome(system, files);
      if (files.Calls(static_cast<FileOp>(k)) < nth) break;  // no such step
      SCOPED_TRACE("step " + std::to_string(k) + " #" + std::to_string(nth));
      for (const auto& e : fs::recursive_directory_iterator(dir.path() / "home")) {
        if (!e.is_regular_file()) continue;
        const auto rel = fs::relative(e.path(), dir.path() / "home").string();
        EXPECT_EQ(dir.Read("home/" + rel), dir.Read("bin/data/" + rel)) << rel;
      }
      FileLayer again;
      PrepareProgramHome(system, again);
      EXPECT_EQ(dir.Read("home/korva.hlp"), std::string(5000, 'h'));
      EXPECT_EQ(dir.Read("home/samples/HOUSE.EST"), std::string(3000, 'e'));
    }
  }
  EXPECT_GT(steps, 0);
}

}  // namespace
}  // namespace korva
