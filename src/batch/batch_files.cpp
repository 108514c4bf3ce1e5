// The file commands: import a CSV file, convert an older file, check files, list a database.
#include <algorithm>
#include <iterator>

#include "autocost/dbase_list.h"
#include "autocost/quick_cost.h"
#include "batch/batch_commands.h"
#include "batch/batch_csv.h"
#include "batch/batch_support.h"
#include "core/cp437.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "estimate/csv_import.h"
#include "estimate/estimate_file.h"
#include "estimate/estimate_formats.h"
#include "estimate/password.h"
#include "materials/dbase_formats.h"
#include "print/dbase_report.h"
#include "records/record_file.h"
#include "settings/settings_file.h"

namespace korva {

namespace {

enum class FileKind { Estimate, Dbase, List, Settings, Rates, Unknown };

// The name alone decides and letter case is ignored; the content is judged later by the kind's
// check function.
FileKind KindByName(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  // A point before the last slash belongs to a folder: in "jobs.old/readme" the point is at 4 and
  // the slash at 8, so the file has no extension and its kind is unknown.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return FileKind::Unknown;
  const std::string name = ToUpperAscii(path.substr(slash == std::string::npos ? 0 : slash + 1));
  // The two settings files are known by their whole names, so another .INI file stays unknown.
  if (name == ToUpperAscii(kRatesFileName)) return FileKind::Rates;
  if (name == ToUpperAscii(kSettingsFileName)) return FileKind::Settings;
  const std::string ext = ToUpperAscii(path.substr(dot));
  if (ext == ".EST") return FileKind::Estimate;
  if (ext == ".DBE") return FileKind::Dbase;
  if (ext == ".LIS") return FileKind::List;
  return FileKind::Unknown;
}

std::string FormatName(int format) {
  constexpr struct {
    FileFormat format;
    std::string_view name;
  } kNames[] = {{kOlderTextFormat, "older text format"}, {kCurrentFormat, "current format"}};
  // Formats missing from the table all count as the older binary one, so a new format needs an
  // entry here to be told correctly.
  for (const auto& [known, name] : kNames)
    if (known == format) return std::string(name);
  return "older binary format";
}

std::string Count(std::int64_t n, std::string_view one, std::string_view many) {
  // One takes the singular and all else the plural, zero too: "1 line", "0 lines".
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// One line about a file; `sound` false when it is damaged or would not load whole.
struct CheckLine {
  std::string text;
  bool sound = true;
};

CheckLine CheckEstimate(std::string_view bytes, BatchIo& io) {
  // The reader is given one less than the limit as the most lines to take: a limit of 1000 allows
  // 999. The same holds for the items of a database.
  const auto data = ParseEstimateFile(bytes, io.estimateItemLimit - 1);
  // An empty verifier means no password. One that is there but malformed counts as damage, and no
  // password is asked for to find that out.
  if (!data || (!data->verifier.empty() && !IsWellFormedVerifier(data->verifier)))
    return {"damaged: not an estimate file", false};
  CheckLine line{"estimate, " + FormatName(data->format) + ", " +
                 Count(data->job.estimateItemCount, "line", "lines")};
  if (!data->verifier.empty()) line.text += ", password protected";
  // The file itself can be read, but it would not load whole, so it is reported as not sound while
  // its line still tells format and count.
  if (data->countCut) {
    line.text += ", more lines than the program can hold";
    line.sound = false;
  }
  return line;
}

CheckLine CheckDbase(std::string_view bytes, BatchIo& io) {
  const auto data = ParseDbaseFile(bytes, io.dbaseItemLimit - 1);
  if (!data) return {"damaged: not a materials database file", false};
  CheckLine line{"materials database, " + FormatName(data->format) + ", " +
                 Count(data->details.dbaseItemCount, "item", "items")};
  if (data->countCut) {
    line.text += ", more items than the program can hold";
    line.sound = false;
  }
  return line;
}

CheckLine CheckList(std::string_view bytes, BatchIo& io) {
  const auto data = ParseDbaseList(bytes);
  if (!data) return {"damaged: not a database list file", false};
  CheckLine line{"database list, " +
                 Count(static_cast<std::int64_t>(data->entries.size()), "database", "databases")};
  for (const DbaseListEntry& entry : data->entries) {
    const std::string name = FullName(entry);
    // Exists gives zero for a file that is there, so any other result counts as missing. Blank
    // entries are passed over, and each missing database is added to the same line; the databases
    // themselves are not opened.
    if (!Trim(name).empty() && io.files.Exists(name) != 0) {
      line.text += ", missing " + Cp437ToUtf8(name);
      line.sound = false;
    }
  }
  return line;
}

CheckLine CheckSettings(std::string_view bytes, BatchIo&) {
  // Settings that do not parse are reported as out of date rather than damaged, but still make the
  // whole check come out false.
  if (!ParseSettingsText(bytes))
    return {"settings, out of date: the program replaces it with the defaults", false};
  return {"settings, current version"};
}

CheckLine CheckRates(std::string_view bytes, BatchIo&) {
  std::string line = "building-type rates";
  // The parser gives rates for whatever it reads, so this check never reports a rates file as
  // damaged. Names and rates go by the same index and must keep the same order.
  const BuildingTypeRate rates = ParseRatesFile(bytes);
  for (std::size_t i = 0; i < rates.size(); ++i)
    line += (i == 0 ? ", " : " ") + std::string(kBuildingTypeNames[i]) + DecimalText(rates[i]);
  return {line};
}

void ConvertEstimate(BatchDialogs& ui, BatchIo& io, const ConvertCommand& c) {
  EstimateDoc doc;
  LoadEstimateFile(ui, io, c.file, doc);
  const auto content = EstimateFileContent(ui, doc);
  // Fail has to leave by throwing, for the next line takes the content without a test. Nothing has
  // been written yet at this point.
  if (!content) Fail(ui, "unable to make the estimate file");
  WriteResult(ui, io, c.out, *content);
}

void ConvertDbase(BatchDialogs& ui, BatchIo& io, const ConvertCommand& c) {
  DbaseDoc doc;
  // Saved, the items beyond the table would be lost, as for an estimate.
  if (LoadDbaseFile(ui, io, c.file, doc)) {
    // This command does not expect the box, so ui records it as a failure and the next line throws
    // before the output is written.
    ShowNotAllOfFileLoaded(ui);
    ThrowIfFailed(ui);
  }
  WriteResult(ui, io, c.out,
              SerializeDbase(doc.details, TableItems(doc.items, doc.details.dbaseItemCount)));
}

// Each kind of file the program reads: what a refusal calls it, how check reads it, and how
// convert writes it in the current format (nothing for the kinds that have one format only).
constexpr struct {
  FileKind kind;
  std::string_view text;
  CheckLine (*check)(std::string_view bytes, BatchIo& io);
  // RunConvertCommand refuses a kind whose pointer here is null.
  void (*convert)(BatchDialogs& ui, BatchIo& io, const ConvertCommand& c);
} kKinds[] = {
    {FileKind::Estimate, "an estimate", CheckEstimate, ConvertEstimate},
    {FileKind::Dbase, "a materials database", CheckDbase, ConvertDbase},
    {FileKind::List, "a database list", CheckList, nullptr},
    {FileKind::Settings, "a settings file", CheckSettings, nullptr},
    {FileKind::Rates, "a building-type rates file", CheckRates, nullptr},
};

// The table's struct has no name, so the return type is deduced. An unknown kind has no entry and
// gives null, which callers must test.
const auto* KindEntry(FileKind kind) {
  const auto found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                  [&](const auto& entry) { return entry.kind == kind; });
  return found == std::end(kKinds) ? nullptr : found;
}

// Failures come back as a line that is not sound instead of being thrown, so that one bad file
// does not keep the others from being checked.
CheckLine CheckFile(const std::string& path, BatchIo& io) {
  const auto* kind = KindEntry(KindByName(path));
  // The size is tested before the file is read into memory. A file of unknown kind goes through
  // this and the reading too, so a missing file is told as unreadable and not as unknown.
  if (const auto tooLarge = TooLargeToRead(io, path, kind ? kind->text : "a file of the program"))
    return {*tooLarge, false};
  std::string bytes;
  if (const int e = io.files.ReadWhole(path, bytes); e != 0)
    return {"unable to read: " + ErrorDescription(e), false};
  if (!kind) return {"unknown kind of file (not .EST, .DBE, .LIS, KORVA.INI or ATYPES.INI)", false};
  return kind->check(bytes, io);
}

// Costs and hours are written to at most four decimals with trailing zeros dropped, not rounded to
// cents: 0.125 stays "0.125".
std::string DbaseCsv(const DbaseDoc& doc) {
  std::string text = CsvRow({"Item Code", "Item Description", "Units Measurement", "Cost 1 Unit",
                             "Labour Hours to fix 1 Unit", "Labour Rate Hour"});
  for (const MaterialItem& item : TableItems(doc.items, doc.details.dbaseItemCount))
    text += CsvRow({CsvText(item.itemCode.view()), CsvText(item.description.view()),
                    CsvText(item.units.view()), PlainNumber(item.unitCost),
                    PlainNumber(item.hoursPerUnit), PlainNumber(item.hourlyRate)});
  return text;
}

}  // namespace

void RunImportCsvCommand(const ImportCsvCommand& c, BatchIo& io) {
  BatchDialogs ui;
  RefuseOversized(io, c.file, "a file to import");
  EstimateDoc doc;
  // The table gets its size from the limit and is then emptied, so the import starts from a blank
  // estimate with room for all the lines that one may hold.
  SizeEstimateTable(doc, io.estimateItemLimit);
  ResetToEmptyEstimate(doc);
  const CsvImportResult result = ImportCsvFile(ui, io.files, c.file, doc);
  // A box shown during the import has become a failure of ui and must end the run before the
  // result is used.
  ThrowIfFailed(ui);
  if (!result.complete)
    throw BatchError{"CSV Import Error - may be incorrect file format: line " +
                     std::to_string(result.itemCount) + " of " + c.file +
                     " could not be read, nothing written"};
  // The window imports as many lines as an estimate holds without a word about the rest; a
  // script could not tell, so the rest is never lost unasked.
  const std::string held = std::to_string(result.itemCount);
  // If 999 lines were held of a file of 1200, the command refuses without --cut; with it, the
  // first 999 are written and a warning goes to standard error.
  if (result.linesInFile > result.itemCount) {
    const std::string lines = c.file + " holds " + std::to_string(result.linesInFile) +
                              " lines, more than the " + held + " an estimate holds";
    if (!c.cut) throw BatchError{lines + ": nothing written (--cut writes the first " + held + ")"};
    io.err << "korva: warning: " << lines << ": only the first " << held << " are written\n";
  }
  const auto content = EstimateFileContent(ui, doc);
  if (!content) Fail(ui, "unable to make the estimate file");
  WriteResult(ui, io, c.out, *content);
}

void RunConvertCommand(const ConvertCommand& c, BatchIo& io) {
  BatchDialogs ui;
  SetPasswordSource(ui, io, c.passwordFile);
  // The kind comes from the name, so a file that cannot convert is refused before it is opened.
  const auto* kind = KindEntry(KindByName(c.file));
  if (!kind || !kind->convert)
    throw BatchError{c.file + ": only estimates (.EST) and materials databases (.DBE) convert"};
  kind->convert(ui, io, c);
}

bool RunCheckCommand(const std::vector<std::string>& files, BatchIo& io) {
  bool allSound = true;
  for (const std::string& path : files) {
    // Each file is checked even after one has failed, since the result is joined to allSound
    // afterwards. An empty list counts as sound.
    const CheckLine line = CheckFile(path, io);
    io.out << path << ": " << line.text << "\n";
    allSound = allSound && line.sound;
  }
  // Output may sit in a buffer, so a full disk or a closed pipe can show up only at the flush;
  // testing the stream before it could miss the error.
  io.out.flush();
  if (!io.out) throw BatchError{"unable to write to standard output"};
  return allSound;
}

void RunDbaseCommand(const DbaseCommand& c, BatchIo& io) {
  BatchDialogs ui;
  DbaseDoc doc;
  // A true result means the items were cut. Listing leaves the database file as it is, so a
  // warning is enough here, where convert refuses.
  if (LoadDbaseFile(ui, io, c.file, doc))
    io.err << "korva: warning: " << c.file << " holds more items than the program can hold: "
           << "only the first " << doc.details.dbaseItemCount << " are listed\n";
  if (c.csv) {
    // The CSV is UTF-8 already and is written as it stands; the utf8 option matters to the printed
    // listing below.
    WriteResult(ui, io, c.out, DbaseCsv(doc));
    return;
  }
  const AppSettings settings = HomeSettings(io);
  PrintChannel channel;
  // The listing is printed into memory first, so that a failure during printing throws before any
  // of it reaches the output.
  channel.OpenMemory();
  PrintDbaseListing(doc, settings, {channel, ui, io.system.Now()});
  ThrowIfFailed(ui);
  const std::string bytes = channel.TakeMemory();
  WriteText(ui, io, c.out, bytes, c.utf8);
}

}  // namespace korva
