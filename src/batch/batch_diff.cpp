// The diff command: what changed between two versions of an estimate, one difference a line
// (or a spreadsheet row), then the quote total and each section's quote before and after.
#include "batch/batch_commands.h"
#include "batch/batch_csv.h"
#include "batch/batch_support.h"
#include "core/cp437.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "estimate/estimate_diff.h"
#include "estimate/line_layout.h"
#include "print/estimate_reports.h"
#include "records/record_file.h"

namespace korva {

namespace {

// An amount of money to at least two decimals ("12.50", "0.125").
std::string Amount(float value) {
  std::string text = PlainNumber(value);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text + ".00";
  // "12.5" has size 4 and its point at 2, so the difference of 2 means a single decimal and a zero
  // is added; "0.125" gives 4 and stays as it is.
  if (text.size() - point == 2) text += '0';
  return text;
}

// A value with a number is formatted here, as money or as a plain number by its field; a text is
// returned untouched, still in code page 437, so the CSV side converts it afterwards.
std::string ValueText(const DiffValue& value, DiffField field) {
  if (!value.number) return value.text;
  return IsMoneyField(field) ? Amount(*value.number) : PlainNumber(*value.number);
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// What an added costed line holds: "24 m2 at 12.50"; nothing for a heading or a blank line.
std::string Holding(const EstimateItem& item) {
  if (IsHeading(item)) return "";
  const std::string units = Trim(item.units.view());
  return PlainNumber(item.quantity) + (units.empty() ? "" : " " + units) + " at " +
         Amount(item.unitCost);
}

// The line number is the index itself, with no one taken off and no range check, so it must come
// from the same document: the callers pair newLine with the newer estimate.
const EstimateItem& LineOf(const EstimateDoc& doc, int line) {
  return doc.items[static_cast<std::size_t>(line)];
}

// The line of text of one difference, code page 437, without its line end.
std::string DifferenceLine(const EstimateDifference& d, const EstimateDoc& newer) {
  const std::string n = std::to_string(d.newLine);
  const std::string field = DiffFieldName(d.field);
  std::string line;
  switch (d.kind) {
    case DiffKind::kJob:
      // A job difference returns at once: it has no line number or description, and both its
      // values stand in quotes, numbers too.
      return "job " + field + ": " + Quoted(ValueText(d.oldValue, d.field)) + " -> " +
             Quoted(ValueText(d.newValue, d.field));
    case DiffKind::kAdded: {
      const std::string holding = Holding(LineOf(newer, d.newLine));
      // A costed line reads "+ 12  Paint walls  (24 m2 at 12.50)"; a heading has nothing to hold,
      // and its brackets are left out.
      line = "+ " + n + "  " + d.description + (holding.empty() ? "" : "  (" + holding + ")");
      break;
    }
    case DiffKind::kRemoved:
      line = "- " + std::to_string(d.oldLine) + "  " + d.description;
      break;
    case DiffKind::kMoved:
      line = "> " + std::to_string(d.oldLine) + " -> " + n + "  " + d.description;
      break;
    case DiffKind::kChanged: {
      // Texts stand in quotes, so that an empty one shows.
      const auto shown = [&](const DiffValue& v) {
        return v.number ? ValueText(v, d.field) : Quoted(v.text);
      };
      line = "~ " + n + "  " + d.description + "  " + field + " " + shown(d.oldValue) + " -> " +
             shown(d.newValue);
      break;
    }
  }
  return TrimRight(line);  // a blank line's empty description
}

// The sign is added by hand for a rise, while PlainDecimal brings the minus of a fall: 100.00 to
// 112.50 gives "(+12.50)", the other way round "(-12.50)".
std::string Change(Money before, Money after) {
  const Money change = after - before;
  if (change == Money()) return "(no change)";
  return "(" + std::string(change > Money() ? "+" : "") + PlainDecimal(change, 2) + ")";
}

// A section that one of the estimates lacks shows "-" here, but counts as zero in Change: a new
// section of 500.00 reads "- -> 500.00 (+500.00)".
std::string Figure(const std::optional<Money>& value) {
  return value ? PlainDecimal(*value, 2) : "-";
}

// The reports' Quote Total of an estimate, to the cent.
Money QuoteTotal(const EstimateDoc& doc) {
  // ExportText gets its Quote total by the same steps, so a change to one belongs in the other
  // too, or the two commands would give different totals for one estimate.
  const auto items = TableItems(doc.items, doc.job.estimateItemCount);
  return Money::FromDouble(
      ItemReportTotals(items, ComputeProfitFactor(doc.job.profitPercent)).quote);
}

std::string TotalsText(const EstimateDoc& older, const EstimateDoc& newer) {
  const Money before = QuoteTotal(older);
  const Money after = QuoteTotal(newer);
  std::string text = "quote total: " + Figure(before) + " -> " + Figure(after) + " " +
                     Change(before, after) + "\n";
  for (const SectionQuoteChange& s : DiffSectionQuotes(older, newer))
    text += "section " + Trim(s.description) + ": " + Figure(s.before) + " -> " + Figure(s.after) +
            " " + Change(s.before.value_or(Money()), s.after.value_or(Money())) + "\n";
  return text;
}

std::string DiffText(const std::vector<EstimateDifference>& differences, const EstimateDoc& older,
                     const EstimateDoc& newer) {
  std::string text;
  for (const EstimateDifference& d : differences) text += DifferenceLine(d, newer) + "\n";
  // The empty line parts the differences from the totals; with no differences the text starts at
  // the quote total, which is printed either way.
  if (!text.empty()) text += "\n";
  return text + TotalsText(older, newer);
}

const char* KindName(DiffKind kind) {
  switch (kind) {
    case DiffKind::kJob:
      return "job";
    case DiffKind::kAdded:
      return "added";
    case DiffKind::kRemoved:
      return "removed";
    case DiffKind::kMoved:
      return "moved";
    case DiffKind::kChanged:
      // A changed line leaves the switch for the return below it, so a new DiffKind without a case
      // of its own would also be written as "changed".
      break;
  }
  return "changed";
}

std::string LineNumber(int line) {
  // Lines count from 1, so zero stands for no line and leaves the cell empty.
  return line > 0 ? std::to_string(line) : "";
}

// The rows hold the differences alone, without the totals that the text form ends with.
std::string DiffCsv(const std::vector<EstimateDifference>& differences, const EstimateDoc& newer) {
  std::string text = CsvRow({"kind", "old line", "new line", "description", "field", "old", "new"});
  for (const EstimateDifference& d : differences) {
    std::string before = ValueText(d.oldValue, d.field);
    std::string after = ValueText(d.newValue, d.field);
    // An added line has no single field that changed, so its "new" cell tells what the line holds,
    // as in the text form.
    if (d.kind == DiffKind::kAdded) after = Holding(LineOf(newer, d.newLine));
    text += CsvRow({KindName(d.kind), LineNumber(d.oldLine), LineNumber(d.newLine),
                    Cp437ToUtf8(d.description),
                    d.field == DiffField::kNone ? "" : DiffFieldName(d.field), Cp437ToUtf8(before),
                    Cp437ToUtf8(after)});
  }
  return text;
}

// A password file named once serves both estimates, read once: a pipe gives its line once.
struct SharedPassword {
  std::string file;
  // Empty until a protected estimate first asks; the second one then gets the kept line instead of
  // reading the file again.
  std::optional<std::string> line;
};

void LoadCompared(BatchIo& io, const std::string& path, const std::string& passwordFile,
                  SharedPassword& shared, EstimateDoc& doc) {
  BatchDialogs ui;
  // This test has to come first: shared.file is empty too unless exactly one password file was
  // given, and the next branch would then match and try to read a file without a name.
  if (passwordFile.empty()) {
    SetPasswordSource(ui, io, "", "Password of " + path + ": ");
  } else if (passwordFile == shared.file) {
    // The source runs when a password box comes up, so the file stays unread if neither estimate
    // is protected. It captures by reference, which holds because ui lasts as long as this call
    // and shared belongs to the caller.
    ui.SetPasswordSource([&]() {
      if (!shared.line) shared.line = ReadPasswordFile(ui, io, shared.file);
      return shared.line;
    });
  } else {
    SetPasswordSource(ui, io, passwordFile);
  }
  LoadEstimateFile(ui, io, path, doc);
}

int CompareEstimates(const DiffCommand& c, BatchIo& io) {
  const auto& files = c.passwordFiles;
  // With two password files the shared name stays empty, so each estimate reads its own; front and
  // back are the same file when there is one, and the old and the new estimate's when there are
  // two.
  SharedPassword shared{files.size() == 1 ? files[0] : "", std::nullopt};
  EstimateDoc older;
  EstimateDoc newer;
  LoadCompared(io, c.older, files.empty() ? "" : files.front(), shared, older);
  LoadCompared(io, c.newer, files.empty() ? "" : files.back(), shared, newer);

  const std::vector<EstimateDifference> differences = DiffEstimates(older, newer);
  BatchDialogs ui;
  if (c.csv) {
    WriteResult(ui, io, "-", DiffCsv(differences, newer));
  } else {
    WriteText(ui, io, "-", DiffText(differences, older, newer), c.utf8);
  }
  // The status rests on the list of differences, not on the totals, and is reached after the
  // output has been written.
  return differences.empty() ? kDiffSame : kDiffDiffer;
}

}  // namespace

// Both kinds of failure are caught here rather than passed on as the other commands do, so that
// trouble keeps a status apart from "the estimates differ".
int RunDiffCommand(const DiffCommand& c, BatchIo& io) {
  try {
    return CompareEstimates(c, io);
  } catch (const BatchError& e) {
    io.err << "korva: " << e.line << "\n";
  } catch (const KorvaError& e) {
    io.err << "korva: " << ErrorDescription(e.number()) << "\n";
  }
  return kDiffTrouble;
}

}  // namespace korva
