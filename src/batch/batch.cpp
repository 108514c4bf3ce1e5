/*
 * Turns a command line into one run of a batch command and an exit status. A CLI11 parser is built
 * over a structure of option values, and parsing fills those values in place. The named outputs
 * are then checked against the command's inputs, and a table leads from the parsed subcommand to
 * the function that runs it. Checks that the parser's own rules leave open are made in those
 * functions, just before the work starts. Failures travel as exceptions to RunBatch, which alone
 * turns them into a message and a status.
 */
#include "batch/batch.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "batch/batch_commands.h"
#include "batch/batch_support.h"
#include "core/errors.h"
#include "core/numtext.h"

namespace korva {

namespace {

#ifndef KORVA_VERSION
#error "the build gives KORVA_VERSION and KORVA_COMMIT"
#endif
// The pieces are joined as adjacent string literals, so the build must define both macros as
// quoted strings, not bare words.
constexpr const char* kVersion = "korva " KORVA_VERSION " (commit " KORVA_COMMIT ")";

// A command line that parses but makes no sense. The text carries no "korva: " prefix and no hint
// about --help, since RunBatch adds both and returns kBatchUsageError.
struct UsageError {
  std::string line;
};

// The separator goes in front of a name once the text holds something, so "a" and "b" give "a, b",
// and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// Every command, its options bound to the structures the commands take.
struct Commands {
  ReportCommand report;
  ScheduleCommand schedule;
  ExportCommand exportCsv;
  AutoCostCommand autocost;
  ImportCsvCommand importCsv;
  ConvertCommand convert;
  std::vector<std::string> checkFiles;
  DbaseCommand dbase;
  bool recoverList = false;
  DiffCommand diff;
  // The company, section and minimum words are parsed into these plain values and copied into the
  // command's structure only when their option was given. The zeros here therefore never pass for
  // a choice of the user.
  std::string company;
  int section = 0;
  int minWords = 0;
};

// Owns the CLI11 application; the pointers below refer to subcommands and options that the
// application owns, and stay null until the Add function of their command has run. The options
// write into the Commands given to the constructor, so that object must outlive any parsing.
struct Parser {
  CLI::App app{
      "KORVA, a cost estimator for building works. Without a command it runs "
      "full-screen (the /S switch skips the start-up memory check); with one it "
      "works on files and ends, without a screen.",
      "korva"};
  CLI::App* report = nullptr;
  CLI::App* schedule = nullptr;
  CLI::App* exportCsv = nullptr;
  CLI::App* autocost = nullptr;
  CLI::App* importCsv = nullptr;
  CLI::App* convert = nullptr;
  CLI::App* check = nullptr;
  CLI::App* dbase = nullptr;
  CLI::App* recover = nullptr;
  CLI::App* diff = nullptr;
  // Lets RunBatch recognise a first word that names no command. A new subcommand must be listed
  // here too, or RunBatch refuses it before parsing.
  std::vector<const CLI::App*> commands;
  // The files each command reads and writes, as its options name them.
  struct NamedFile {
    const CLI::App* command;
    const CLI::Option* option;
    // Points at the bound string in Commands, not at a copy, so the entry made while the options
    // are set up shows the name given once parsing is done.
    const std::string* name;
    bool outputMayReplace = false;  // an input that its own output may rewrite in place
  };
  std::vector<NamedFile> inputs;
  std::vector<NamedFile> outputs;
  // These options are kept because the runners must know whether they were given, which the bound
  // value alone does not tell. Dereferenced in a condition, an Option is true when it appeared on
  // the command line.
  CLI::Option* company = nullptr;
  CLI::Option* pdf = nullptr;
  CLI::Option* section = nullptr;
  CLI::Option* minWords = nullptr;
  CLI::Option* list = nullptr;
  CLI::Option* dbaseFile = nullptr;

  explicit Parser(Commands& c);
  // Each command with its options, in the order the help lists them.
  void AddReport(Commands& c);
  void AddAutoCost(Commands& c);
  void AddSchedule(Commands& c);
  void AddExport(Commands& c);
  void AddImportCsv(Commands& c);
  void AddConvert(Commands& c);
  void AddCheck(Commands& c);
  void AddDbase(Commands& c);
  void AddRecover(Commands& c);
  void AddDiff(Commands& c);

  // An option naming a file that the command reads.
  CLI::Option* AddInput(CLI::App* sub, const std::string& flags, std::string& name,
                        const std::string& what, bool outputMayReplace = false) {
    auto* option = sub->add_option(flags, name, what);
    // The option and its record share one string. An input added with add_option alone is unknown
    // to CheckOutputs, which matters as soon as its command also has an output.
    inputs.push_back({sub, option, &name, outputMayReplace});
    return option;
  }
  void AddPasswordFile(CLI::App* sub, std::string& passwordFile) {
    // Registered as an input like the estimate, so that an output naming the password file is held
    // against it as well.
    AddInput(sub, "--password-file", passwordFile,
             "read the password of a protected estimate from the first line of this file or "
             "pipe (otherwise it is asked on the terminal)");
  }
  CLI::Option* AddOutput(CLI::App* sub, std::string& out, const std::string& what,
                         bool required = false, const std::string& flags = "-o,--output") {
    auto* option = sub->add_option(flags, out, what + "; - for standard output");
    if (required) option->required();
    // Registering the option here is what puts it under CheckOutputs and FilesWrittenBy; an output
    // added directly with add_option would escape both.
    outputs.push_back({sub, option, &out});
    return option;
  }
  // Every output named goes through here before the command runs: an empty name is no
  // file, and an output that is one of the command's inputs would destroy it.
  void CheckOutputs() const;
  // The files the parsed options of `command` write, standard output left out.
  std::vector<std::string> FilesWrittenBy(const CLI::App* command) const;
};

// "-o" for -o,--output; "--pdf" for an option with a long name only.
std::string ShortestFlag(const CLI::Option& option) {
  const auto& shorts = option.get_snames();
  // Needs an option that has at least one flag: a positional has neither short nor long names, and
  // front() on the empty list would be undefined. The outputs are all added with flags.
  return shorts.empty() ? "--" + option.get_lnames().front() : "-" + shorts.front();
}

void Parser::CheckOutputs() const {
  for (const NamedFile& out : outputs) {
    // The list holds the outputs of all subcommands, so those of commands that were not called are
    // passed over, and so are options left out, whose empty name is no error.
    if (!out.command->parsed() || out.option->count() == 0) continue;
    if (out.name->empty())
      throw UsageError{out.command->get_name() + ": " + ShortestFlag(*out.option) +
                       " needs a file name (- for standard output)"};
    // Standard output replaces no file, so there is nothing to compare with the inputs.
    if (*out.name == "-") continue;
    // An empty input name is an option that was not given, such as --password-file. Every
    // remaining pair is compared: autocost with both -o and --report has each of them held against
    // the estimate, the list, the database and the password file.
    for (const NamedFile& in : inputs)
      if (in.command == out.command && !in.outputMayReplace && !in.name->empty())
        RefuseOutputOverInput(*out.name, *in.name);
  }
}

std::vector<std::string> Parser::FilesWrittenBy(const CLI::App* command) const {
  std::vector<std::string> files;
  // Outputs of other commands and options left out are skipped, so the result is empty when the
  // command writes to standard output alone.
  for (const NamedFile& out : outputs)
    if (out.command == command && out.option->count() > 0 && *out.name != "-")
      files.push_back(*out.name);
  return files;
}

Parser::Parser(Commands& c) {
  app.set_version_flag("--version", kVersion);
  // Exactly one command is needed; CLI11 reports none as a parse error.
  app.require_subcommand(1);
  app.footer(
      "Exit status: 0 done, 1 a file could not be read or written, is damaged or was "
      "refused, 2 the command line is wrong (an output that is one of the inputs too). "
      "Nothing is written to an output file unless the whole result is good. Settings "
      "(KORVA.INI) come from the program's home.");
  AddReport(c);
  AddAutoCost(c);
  AddSchedule(c);
  AddExport(c);
  AddImportCsv(c);
  AddConvert(c);
  AddCheck(c);
  AddDbase(c);
  AddRecover(c);
  AddDiff(c);
  // Filled after the Add functions, because the pointers copied here are null before them.
  commands = {report, autocost, schedule, exportCsv, importCsv, convert, check, dbase, recover};
  commands.push_back(diff);
}

void Parser::AddReport(Commands& c) {
  report = app.add_subcommand("report", "print a report of an estimate, as Print to a file does");
  AddInput(report, "FILE", c.report.file, "the estimate (.EST)")->required();
  // One list serves both the help text and the membership check, so the names shown and the names
  // accepted cannot drift apart. The quotation is added by hand because it is produced as a PDF, a
  // rule that Report enforces.
  std::vector<std::string> layouts = ReportLayoutNames();
  layouts.emplace_back(kQuotationLayout);
  report->add_option("--layout", c.report.layout, "one of " + Joined(layouts))
      ->check(CLI::IsMember(layouts));
  auto* text = AddOutput(report, c.report.out, "the report file (default standard output)");
  pdf = AddOutput(report, c.report.pdf,
                  "write the report as a PDF file instead (the quotation is only a PDF)", false,
                  "--pdf");
  // A report goes to one place: giving both -o and --pdf is a parse error.
  pdf->excludes(text);
  report->add_flag("--utf8", c.report.utf8, "write UTF-8 instead of code page 437");
  report->add_flag("--no-date", c.report.noDate, "leave the date and time out of the heading");
  company = report->add_option("--company", c.company, "print this company name in the heading");
  AddPasswordFile(report, c.report.passwordFile);
}

void Parser::AddAutoCost(Commands& c) {
  autocost = app.add_subcommand(
      "autocost", "price an estimate from materials databases, as the AutoCost window does");
  // Added without outputMayReplace, so CheckOutputs holds -o and --report against the estimate;
  // that guards the promise in the help text.
  AddInput(autocost, "FILE", c.autocost.file, "the estimate (.EST); it is never changed")
      ->required();
  list = AddInput(autocost, "--list", c.autocost.list,
                  "the database list (.LIS) whose databases price the estimate");
  dbaseFile = AddInput(autocost, "--dbase", c.autocost.dbase,
                       "price the whole estimate from this one database (.DBE)");
  // The parser refuses both sources together, but not the absence of both; AutoCost checks for
  // that.
  list->excludes(dbaseFile);
  section = autocost
                ->add_option("--section", c.section,
                             "price only the section whose heading is this line number")
                ->check(CLI::Range(1, 32767).description("a line number from 1"));
  // A section can be chosen only for a run from a list. Since --matching needs --section, this
  // also rules out --matching together with --dbase.
  section->excludes(dbaseFile);
  autocost
      ->add_flag("--matching", c.autocost.matching,
                 "with --section: only the listed database whose description the heading holds")
      ->needs(section);
  autocost->add_flag("--keep-rates", c.autocost.keepRates,
                     "fill only empty rates instead of replacing them");
  autocost->add_flag("--skip-zero-quantity", c.autocost.skipZeroQuantity,
                     "leave lines without a quantity as they are");
  // The option is kept so that AutoCost can tell a given number from none; without it the run
  // falls back on the setting.
  minWords = autocost
                 ->add_option("--min-words", c.minWords,
                              "words a database item must share with a line (2 to 9; default "
                              "the setting)")
                 ->check(CLI::Range(2, 9));
  AddOutput(autocost, c.autocost.out, "the priced estimate (.EST)", true);
  AddPasswordFile(autocost, c.autocost.passwordFile);
  // The match report and trade wording.
  AddOutput(autocost, c.autocost.report,
            "write the match report, a CSV row for each line of the run: what priced it and "
            "what it replaced (with -, the statistics go to standard error)",
            false, "--report");
  autocost->add_flag("--trade-wording", c.autocost.tradeWording,
                     "leave out the words of STOPWORD.TXT in the home and fold plurals when "
                     "matching words");
}

void Parser::AddSchedule(Commands& c) {
  schedule = app.add_subcommand(
      "schedule", "the time schedule of an estimate: its table, or the chart or the CSV export");
  AddInput(schedule, "FILE", c.schedule.file, "the estimate (.EST)")->required();
  auto* chart =
      schedule->add_flag("--chart", c.schedule.chart, "the bar chart, as the schedule prints it");
  auto* csv = schedule->add_flag("--csv", c.schedule.csv,
                                 "the comma-separated lines of Export to CSV file");
  // With neither flag the command gives the table; the two flags name different forms of output
  // and cannot be combined.
  chart->excludes(csv);
  schedule->add_flag("--utf8", c.schedule.utf8, "write UTF-8 instead of code page 437");
  AddOutput(schedule, c.schedule.out, "the output file (default standard output)");
  AddPasswordFile(schedule, c.schedule.passwordFile);
}

void Parser::AddExport(Commands& c) {
  exportCsv = app.add_subcommand(
      "export", "an item view as a spreadsheet file (CSV), with a last row of totals");
  AddInput(exportCsv, "FILE", c.exportCsv.file, "the estimate (.EST)")->required();
  // As with the report layouts, the help text and the check draw on the same function for the
  // names.
  auto* view =
      exportCsv->add_option("--view", c.exportCsv.view, "one of " + Joined(ExportViewNames()))
          ->check(CLI::IsMember(ExportViewNames()));
  auto* csvOut = AddOutput(exportCsv, c.exportCsv.out, "the CSV file (default standard output)");
  AddPasswordFile(exportCsv, c.exportCsv.passwordFile);
  // The office's outputs: the totals with profit and tax, and the workbook.
  auto* withTotals = exportCsv->add_flag(
      "--with-totals", c.exportCsv.withTotals,
      "after the totals, rows for the profit, the tax at its rate, the total with tax and the "
      "job reference");
  // The workbook replaces the CSV output altogether, so it excludes the CSV's file, its choice of
  // view and its extra rows of totals.
  AddOutput(exportCsv, c.exportCsv.xlsx,
            "instead of CSV, the spreadsheet workbook (.xlsx) with live formulas: sheets "
            "Estimate, Summary and Sections",
            false, "--xlsx")
      ->excludes(view)
      ->excludes(csvOut)
      ->excludes(withTotals);
}

void Parser::AddImportCsv(Commands& c) {
  importCsv = app.add_subcommand("import-csv",
                                 "make an estimate of a comma-separated file, seven fields a line");
  AddInput(importCsv, "IN", c.importCsv.file, "the CSV file")->required();
  importCsv->add_flag("--cut", c.importCsv.cut,
                      "write the first lines that an estimate holds of a longer file (with a "
                      "warning) instead of refusing it");
  AddOutput(importCsv, c.importCsv.out, "the new estimate (.EST)", true);
}

void Parser::AddConvert(Commands& c) {
  convert = app.add_subcommand(
      "convert",
      "write an estimate or a materials database of any older format in the current one");
  // Rewriting a file in the current format in place is what a conversion is for.
  AddInput(convert, "FILE", c.convert.file, "the estimate (.EST) or database (.DBE)", true)
      ->required();
  AddOutput(convert, c.convert.out, "the file in the current format", true);
  // Only the converted file may be rewritten in place; the password file is registered without
  // that permission, so -o is still held against it.
  AddPasswordFile(convert, c.convert.passwordFile);
}

void Parser::AddCheck(Commands& c) {
  check = app.add_subcommand(
      "check", "read each file and tell its format, counts and any damage, one line each");
  // Bound to a vector, so one call takes several files. They are not registered as inputs, as this
  // command has no output option that could overwrite them.
  check->add_option("FILE", c.checkFiles, "estimates, databases, lists and settings files")
      ->required();
}

void Parser::AddDbase(Commands& c) {
  dbase = app.add_subcommand(
      "dbase", "a materials database: its printed listing, or its items as a CSV file");
  AddInput(dbase, "FILE", c.dbase.file, "the database (.DBE)")->required();
  dbase->add_flag("--csv", c.dbase.csv, "the items as comma-separated values");
  dbase->add_flag("--utf8", c.dbase.utf8, "write the listing in UTF-8 instead of code page 437");
  AddOutput(dbase, c.dbase.out, "the output file (default standard output)");
}

void Parser::AddRecover(Commands& c) {
  recover = app.add_subcommand(
      "recover", "unsaved work that the full-screen program will offer to recover at its start");
  // The parser does not require this flag; Recover refuses the command without it, with a message
  // of its own.
  recover->add_flag("--list", c.recoverList,
                    "list what waits: each document's name, the time of its last change and "
                    "whether it is offered (the files are only read)");
}

void Parser::AddDiff(Commands& c) {
  diff = app.add_subcommand(
      "diff", "what changed between two versions of an estimate, and its quote totals");
  // CLI11 fills positionals in the order they are added, so OLD must be added before NEW or the
  // comparison would run backwards.
  diff->add_option("OLD", c.diff.older, "the older estimate (.EST)")->required();
  diff->add_option("NEW", c.diff.newer, "the newer estimate (.EST)")->required();
  diff->add_flag("--csv", c.diff.csv,
                 "one spreadsheet row per difference: kind, old line, new line, description, "
                 "field, old, new");
  diff->add_flag("--utf8", c.diff.utf8, "write UTF-8 instead of code page 437");
  // Gathers the names in the order given, which decides which file serves OLD and which NEW. Diff
  // limits them to two.
  diff->add_option("--password-file", c.diff.passwordFiles,
                   "read the password of a protected estimate from the first line of this file "
                   "or pipe; given twice, the first serves OLD and the second NEW (otherwise it "
                   "is asked on the terminal)");
  diff->footer(
      "Exit status, as diff has it: 0 the estimates are the same, 1 they differ, 2 trouble "
      "(a file that cannot be read or is damaged, a wrong password, a wrong command line).");
}

// What each command runs, with what its options need first; it returns the exit status.
using Runner = int (*)(const Parser& p, Commands& c, BatchIo& io);

// A command that runs on its options as they were parsed.
template <auto options, auto run>
int AsParsed(const Parser&, Commands& c, BatchIo& io) {
  // Both the member of Commands and the function are template arguments, so each use becomes an
  // ordinary function that fits Runner. The command's return value is not looked at: a failure has
  // to arrive as an exception, and a plain return means status 0.
  run(c.*options, io);
  return 0;
}

int Report(const Parser& p, Commands& c, BatchIo& io) {
  // The dereference asks whether the option was given, not whether the pointer is set.
  if (*p.company) c.report.company = c.company;
  // Checked before the command runs, since the parser accepts the layout name without knowing that
  // it needs --pdf.
  if (c.report.layout == kQuotationLayout && !*p.pdf)
    throw UsageError{"report: the quotation is a PDF: give --pdf FILE"};
  RunReportCommand(c.report, io);
  return 0;
}

// Makes the checks that span several options, then moves the optional numbers over. With --section
// 12 the run gets section 12; without it the command's field stays unset and the run covers the
// whole estimate.
int AutoCost(const Parser& p, Commands& c, BatchIo& io) {
  if (!*p.list && !*p.dbaseFile) throw UsageError{"autocost: give --list or --dbase"};
  if (*p.section) c.autocost.section = c.section;
  if (*p.minWords) c.autocost.minWords = c.minWords;
  // Must come before the comparison below, which two dashes would also satisfy and then be
  // reported as the same file.
  if (c.autocost.report == "-" && c.autocost.out == "-")
    throw UsageError{"autocost: --report - and -o - cannot both use standard output"};
  // An empty report name means that no match report was asked for. Otherwise the two results would
  // be written to one file, the second over the first.
  if (!c.autocost.report.empty() && c.autocost.report == c.autocost.out)
    throw UsageError{"autocost: --report and -o name the same file"};
  RunAutoCostCommand(c.autocost, io);
  return 0;
}

int Recover(const Parser&, Commands& c, BatchIo& io) {
  if (!c.recoverList) throw UsageError{"recover: give --list"};
  // A false result gives status 1, though no exception was thrown and no message is added here.
  return RunRecoverListCommand(io) ? 0 : kBatchDataError;
}

int Diff(const Parser&, Commands& c, BatchIo& io) {
  if (c.diff.passwordFiles.size() > 2)
    throw UsageError{"diff: --password-file is given once, or twice (OLD's, then NEW's)"};
  // The status comes from the command itself, because for this command 1 can mean that the
  // estimates differ and not only that something failed.
  return RunDiffCommand(c.diff, io);
}

int Check(const Parser&, Commands& c, BatchIo& io) {
  return RunCheckCommand(c.checkFiles, io) ? 0 : kBatchDataError;
}

// Stores pointers to members of Parser, not the subcommands themselves, so the table can be a
// compile-time constant although the subcommands exist only once a Parser is built. Each command
// needs a row: one without it would parse, do nothing and return 0. The order of the rows does not
// matter, as only one subcommand can have been parsed.
constexpr struct {
  CLI::App* Parser::*command;
  Runner run;
} kRunners[] = {
    {&Parser::report, Report},
    {&Parser::autocost, AutoCost},
    {&Parser::schedule, AsParsed<&Commands::schedule, RunScheduleCommand>},
    {&Parser::exportCsv, AsParsed<&Commands::exportCsv, RunExportCommand>},
    {&Parser::importCsv, AsParsed<&Commands::importCsv, RunImportCsvCommand>},
    {&Parser::convert, AsParsed<&Commands::convert, RunConvertCommand>},
    {&Parser::check, Check},
    {&Parser::dbase, AsParsed<&Commands::dbase, RunDbaseCommand>},
    {&Parser::recover, Recover},
    {&Parser::diff, Diff},
};

int Dispatch(const Parser& p, Commands& c, BatchIo& io) {
  for (const auto& runner : kRunners)
    if ((p.*runner.command)->parsed()) return runner.run(p, c, io);
  return 0;
}

}  // namespace

// No arguments, or /S in either case and however often, mean the full-screen program. A mixture
// such as "/S report" counts as a command line, and RunBatch then explains that the switch does
// not belong there.
bool IsBatchCommandLine(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string& arg) { return ToUpperAscii(arg) != "/S"; });
}

int RunBatch(const std::vector<std::string>& args, BatchIo& io) {
  // Declared before the parser, which keeps references into it, so that it is also destroyed after
  // it.
  Commands commands;
  Parser parser(commands);
  try {
    // A first word that names no command is told as such, not as a missing command.
    if (!args.empty() && !args.front().starts_with("-") &&
        std::none_of(parser.commands.begin(), parser.commands.end(),
                     [&](const CLI::App* sub) { return sub->get_name() == args.front(); }))
      throw UsageError{ToUpperAscii(args.front()) == "/S"
                           ? "the /S switch belongs to the full-screen program alone"
                           : "no such command: " + args.front()};
    // An empty list or one that opens with an option, such as --version, gets here without the
    // check of the first word. CLI11 takes arguments from the back of the vector, so "report
    // A.EST" is passed as "A.EST", "report".
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // as CLI11 takes them
    parser.app.parse(reversed);
    // Only after parsing are the names and counts filled in, and it must come before Dispatch, so
    // that a refused output stops the command before it has read or written anything.
    parser.CheckOutputs();
    // The databases a list names are known only once it is read: each output is held
    // against them then.
    commands.autocost.outputs = parser.FilesWrittenBy(parser.autocost);
    return Dispatch(parser, commands, io);
  } catch (const CLI::ParseError& e) {
    // CLI11 also throws for --help and --version, with a success code, so this is not yet an
    // error. Other parse errors go on to the message below and the usage status at the end.
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
      // The help and the version are the output asked for: one that could not be written
      // fails as any command's output does.
      const int status = parser.app.exit(e, io.out, io.err);
      // Flushed before the stream is tested, since a failed write may show only when the buffer is
      // emptied.
      io.out.flush();
      if (io.out) return status;
      io.err << "korva: unable to write to standard output\n";
      return kBatchDataError;
    }
    io.err << "korva: " << e.what() << " (korva --help shows the usage)\n";
  } catch (const UsageError& e) {
    io.err << "korva: " << e.line << " (korva --help shows the usage)\n";
  } catch (const RefusedOutput& e) {
    // No usage hint, as the options themselves were well formed, but the status is still that of a
    // wrong command line: control falls through to the end.
    io.err << "korva: " << e.line << "\n";
  } catch (const BatchError& e) {
    io.err << "korva: " << e.line << "\n";
    return kBatchDataError;
  } catch (const KorvaError& e) {
    // This exception carries a number, which is turned into its text here.
    io.err << "korva: " << ErrorDescription(e.number()) << "\n";
    return kBatchDataError;
  } catch (const std::exception& e) {
    // The general handler must stay last: CLI11's parse errors derive from std::exception too and
    // would end here with status 1 instead of 2.
    io.err << "korva: " << e.what() << "\n";
    return kBatchDataError;
  }
  io.err.flush();
  // Reached only from the handlers that do not return: parse errors, UsageError and RefusedOutput.
  return kBatchUsageError;
}

}  // namespace korva
