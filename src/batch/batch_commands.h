// The commands, each on the options its command line gave. A failure throws BatchError.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "autocost/match_report.h"
#include "batch/batch.h"
#include "estimate/estimate_doc.h"

namespace korva {

// The report layouts by the Print menu's entries, in menu order (the view numbers).
const std::vector<std::string>& ReportLayoutNames();
// The item views an export can take.
const std::vector<std::string>& ExportViewNames();

// The layout of the client quotation, which is printed only as a PDF.
inline constexpr const char* kQuotationLayout = "quotation";

struct ReportCommand {
  std::string file;
  std::string layout = "estimate";
  std::string out;
  std::string pdf;  // the PDF file, when the report is one
  bool utf8 = false;
  bool noDate = false;
  std::optional<std::string> company;
  std::string passwordFile;
};
void RunReportCommand(const ReportCommand& c, BatchIo& io);

struct ScheduleCommand {
  std::string file;
  bool chart = false;
  bool csv = false;
  bool utf8 = false;
  std::string out;
  std::string passwordFile;
};
void RunScheduleCommand(const ScheduleCommand& c, BatchIo& io);

struct ExportCommand {
  std::string file;
  std::string view = "estimate";
  std::string out;
  std::string passwordFile;
  // After the totals: profit, tax, total with tax and the job reference.
  bool withTotals = false;
  // The workbook with live formulas instead of the CSV text, when named.
  std::string xlsx;
};
void RunExportCommand(const ExportCommand& c, BatchIo& io);
// The export's text for the view of that name (one of ExportViewNames).
std::string ExportText(const EstimateDoc& doc, const std::string& viewName);
// The rows --with-totals adds after the totals: profit, tax at its rate, total with tax, and
// the job's reference.
std::string ExportTotalsRows(const EstimateDoc& doc);

struct AutoCostCommand {
  std::string file;
  std::string list;
  std::string dbase;
  std::optional<int> section;
  bool matching = false;
  bool keepRates = false;
  bool skipZeroQuantity = false;
  std::optional<int> minWords;
  std::string out;
  std::string passwordFile;
  std::vector<std::string> outputs;  // every file an output option names, filled by the parser
  std::string report;                // the match report's CSV; empty for none
  bool tradeWording = false;
};
void RunAutoCostCommand(const AutoCostCommand& c, BatchIo& io);
// The match report as CSV: a header row naming the columns, then a row for each line.
std::string MatchReportCsv(const MatchReport& report);
// One warning (UTF-8) for each line whose units differ from its item's.
std::vector<std::string> UnitsWarnings(const MatchReport& report);

struct ImportCsvCommand {
  std::string file;
  std::string out;
  bool cut = false;  // a file longer than an estimate holds: its first lines, not a refusal
};
void RunImportCsvCommand(const ImportCsvCommand& c, BatchIo& io);

struct ConvertCommand {
  std::string file;
  std::string out;
  std::string passwordFile;
};
void RunConvertCommand(const ConvertCommand& c, BatchIo& io);

// True when every file is sound.
bool RunCheckCommand(const std::vector<std::string>& files, BatchIo& io);

struct DbaseCommand {
  std::string file;
  bool csv = false;
  bool utf8 = false;
  std::string out;
};
void RunDbaseCommand(const DbaseCommand& c, BatchIo& io);

// The diff command tells its result by its status as diff(1) does: trouble is 2, for 1 says
// that the estimates differ.
inline constexpr int kDiffSame = 0;
inline constexpr int kDiffDiffer = 1;
inline constexpr int kDiffTrouble = 2;
struct DiffCommand {
  std::string older;
  std::string newer;
  bool csv = false;
  bool utf8 = false;
  // None: each protected estimate asks on the terminal; one: its first line serves both;
  // two: the old estimate's, then the new one's.
  std::vector<std::string> passwordFiles;
};
// Prints the differences, or a failure's one line on standard error; returns the status.
int RunDiffCommand(const DiffCommand& c, BatchIo& io);

// Lists the unsaved work waiting in the home's recovery folder, one line each; true when
// every entry could be read.
bool RunRecoverListCommand(BatchIo& io);

}  // namespace korva
