/*
 * Records what a costing run does to a range of estimate lines and turns that into report text.
 * MatchRecorder copies the lines before the run, takes notes while each database is costed, and in
 * Finish sets the copies against the estimate as it then stands. BeginDatabase and EndDatabase
 * must enclose the notes of one database, because a note holds just an item number of that
 * database. MatchReportLines makes the finished report into text, and PrintMatchReport sends such
 * text to a print job that is already open.
 */
#include "autocost/match_report.h"

#include <algorithm>
#include <charconv>

#include "core/numtext.h"
#include "materials/units.h"

namespace korva {

namespace {

constexpr int kReportBarWidth = 79;
constexpr std::size_t kNumberWidth = 5;
constexpr std::string_view kIndent = "      ";

// The shortest decimal that reads back as the same single.
std::string Figure(float value) {
  char text[32];
  // Without a format or precision to_chars gives 12.5 as "12.5", with no trailing zeros. It writes
  // no terminating null, so the string is cut at `end`.
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("?");
}

std::string Change(std::string_view name, float before, float after) {
  return std::string(name) + " " + Figure(before) + " -> " + Figure(after);
}

// The order of the window's view: what is left to price first, then what was matched,
// then the lines that are never priced.
int ViewGroup(MatchOutcome outcome) {
  switch (outcome) {
    case MatchOutcome::kNoMatch:
    case MatchOutcome::kZeroQuantity:
      return 0;
    case MatchOutcome::kHeading:
    case MatchOutcome::kBlank:
      return 2;
    // Takes priced, partly filled and kept lines; an outcome added to the enum falls in this group
    // unless it gets a case.
    default:
      return 1;
  }
}

std::vector<std::string> RowLines(const MatchRow& row) {
  std::string number = std::to_string(row.line);
  // Right-aligns the number: 42 gets three blanks in front. A number of more than five digits is
  // kept whole and pushes the columns to the right.
  if (number.size() < kNumberWidth) number.insert(0, kNumberWidth - number.size(), ' ');
  std::vector<std::string> lines{TrimRight(number + " " + PadRight(row.description, 30) + " " +
                                           PadRight(row.lineUnits, 5) + " " + OutcomeText(row))};
  // An unmatched row is one line of text, a matched one three.
  if (!row.matched) return lines;
  lines.push_back(std::string(kIndent) + row.database + "  " + row.code + "  " +
                  row.itemDescription + "  " + row.itemUnits);
  std::string detail = std::string(kIndent) + (row.exact ? "exact, " : "") +
                       std::to_string(row.words) + (row.words == 1 ? " word" : " words") +
                       ", matches " + std::to_string(row.matches) +
                       (row.unitsDiffer ? ", UNITS DIFFER" : "");
  lines.push_back(detail);
  lines.push_back(std::string(kIndent) + Change("cost", row.oldCost, row.newCost) + "  " +
                  Change("hours", row.oldHours, row.newHours) + "  " +
                  Change("rate", row.oldRate, row.newRate));
  return lines;
}

}  // namespace

std::string OutcomeText(const MatchRow& row) {
  switch (row.outcome) {
    case MatchOutcome::kPriced:
      return "priced";
    case MatchOutcome::kPartlyFilled: {
      constexpr struct {
        unsigned bit;
        const char* name;
      } kFields[] = {{kFilledUnits, "units"},
                     {kFilledCost, "cost"},
                     {kFilledRate, "rate"},
                     {kFilledHours, "hours"}};
      // Joined in the table's order: `filled` of 10, which is 2 + 8, gives "partly filled (cost,
      // hours)".
      std::string names;
      for (const auto& f : kFields)
        if (row.filled & f.bit) names += (names.empty() ? "" : ", ") + std::string(f.name);
      return "partly filled (" + names + ")";
    }
    case MatchOutcome::kKept:
      return "kept";
    case MatchOutcome::kNoMatch:
      return "no match";
    case MatchOutcome::kHeading:
      return "heading";
    case MatchOutcome::kBlank:
      return "blank";
    case MatchOutcome::kZeroQuantity:
      return "zero quantity";
  }
  // Reached only by a value that is none of the enumerators, as each of them returns above.
  return {};
}

std::string_view WordingText(const MatchReport& report) {
  return report.tradeWording ? "trade wording" : "standard";
}

int LinesPriced(const MatchReport& report) {
  return static_cast<int>(std::count_if(report.rows.begin(), report.rows.end(), [](const auto& r) {
    // Kept lines matched an item but took nothing from it, so they are not counted here.
    return r.outcome == MatchOutcome::kPriced || r.outcome == MatchOutcome::kPartlyFilled;
  }));
}

int LinesToPrice(const MatchReport& report) {
  return static_cast<int>(std::count_if(report.rows.begin(), report.rows.end(), [](const auto& r) {
    // Kept, unmatched and zero quantity lines all count. Ten rows with two headings and one blank
    // line, four of them priced, read "4 of 7".
    return r.outcome != MatchOutcome::kHeading && r.outcome != MatchOutcome::kBlank;
  }));
}

int LinesUnitsDiffer(const MatchReport& report) {
  return static_cast<int>(std::count_if(report.rows.begin(), report.rows.end(),
                                        [](const auto& r) { return r.unitsDiffer; }));
}

std::vector<std::string> MatchReportLines(const MatchReport& report) {
  std::vector<std::string> lines{"Lines priced " + std::to_string(LinesPriced(report)) + " of " +
                                     std::to_string(LinesToPrice(report)) + ", units differ on " +
                                     std::to_string(LinesUnitsDiffer(report)),
                                 "Words matched: " + std::string(WordingText(report)), ""};
  // Pointers are sorted so that the report's own rows stay in line order.
  std::vector<const MatchRow*> order;
  for (const MatchRow& row : report.rows) order.push_back(&row);
  // The sort must be stable to keep line order within a group: heading 1, priced 2, priced 3 and
  // unmatched 5 come out as 5, 2, 3, 1.
  std::stable_sort(order.begin(), order.end(), [](const MatchRow* a, const MatchRow* b) {
    return ViewGroup(a->outcome) < ViewGroup(b->outcome);
  });
  for (const MatchRow* row : order)
    for (std::string& line : RowLines(*row)) lines.push_back(std::move(line));
  return lines;
}

void PrintMatchReport(const std::vector<std::string>& lines, const AppSettings& settings,
                      ReportOutput out) {
  PrintChannel& channel = out.channel;
  if (!channel.isOpen()) return;
  // Whatever escapes the printout must not leave the job open.
  struct AbandonOnExit {
    PrintChannel& channel;
    // Runs on each way out from here on, the normal one after EndPrintJob included.
    ~AbandonOnExit() { channel.Abandon(); }
  } guard{channel};
  if (!PrintPageHeader(channel, out.ui, settings, out.now)) return;
  for (const std::string& line : lines) {
    if (!channel.PrintLine(out.ui, line)) return;
    // Cancel at a pause ends only the lines; the job is still closed with its bar below. A line
    // that fails to print returns without the bar.
    if (PagePause(channel, out.ui, settings.linesPerPage) == vbCancel) break;
  }
  EndPrintJob(channel, out.ui, static_cast<char>(settings.separatorChar), kReportBarWidth);
}

unsigned FieldsToFill(const EstimateItem& line, const CostOptions& options) {
  // When rates are replaced, all four fields count, whatever the line holds.
  if (options.replaceRates) return kFilledAll;
  unsigned fields = 0;
  if (Trim(line.units.view()).empty()) fields |= kFilledUnits;
  // Zero and negative figures count as empty. A line with units and a rate but no cost or hours
  // gives 2 + 8 = 10.
  if (line.unitCost <= 0) fields |= kFilledCost;
  if (line.hourlyRate <= 0) fields |= kFilledRate;
  if (line.totalHours <= 0) fields |= kFilledHours;
  return fields;
}

MatchRecorder::MatchRecorder(const EstimateDoc& estimate, CostRange range) : range_(range) {
  // The range is fitted to the estimate, and item 0 is never part of it. Of 10 items, a range of 0
  // to 50 becomes 1 to 9. When nothing is left, `last` is set to `first` - 1, which makes the
  // count 0.
  range_.first = std::max(range_.first, 1);
  const int last = std::min<int>(range_.last, static_cast<int>(estimate.items.size()) - 1);
  range_.last = std::max(last, range_.first - 1);
  const auto count = static_cast<std::size_t>(range_.last - range_.first + 1);
  // Copied because the run writes into the estimate itself. Index k here, in `noted_` and in
  // `standing_` means line `first` + k.
  before_.assign(estimate.items.begin() + range_.first,
                 estimate.items.begin() + range_.first + static_cast<std::ptrdiff_t>(count));
  noted_.resize(count);
  standing_.resize(count);
}

void MatchRecorder::BeginDatabase(std::string_view fileName) {
  // The file's name: its folder is the list's business.
  const auto slash = fileName.find_last_of('/');
  // A name without a slash is taken whole. Each database adds an entry even if nothing in it
  // matches, so the last index is that of the database being costed.
  databases_.emplace_back(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
}

void MatchRecorder::EndDatabase(std::span<const MaterialItem> items) {
  const auto database = static_cast<std::uint16_t>(databases_.empty() ? 0 : databases_.size() - 1);
  // In line order: the notes and the standing items are walked from front to back.
  for (std::size_t k = 0; k < noted_.size(); ++k) {
    Noted& n = noted_[k];
    // Nothing of this database was applied to the line, so the item standing from an earlier one
    // remains.
    if (n.pendingItem < 0) continue;
    const auto t = static_cast<std::size_t>(n.pendingItem);
    if (t < items.size()) {
      const MaterialItem& item = items[t];
      Standing& s = standing_[k];
      s.database = database;
      s.words = n.pendingWords;
      s.exact = n.pendingExact;
      // The texts are copied, since `items` is only a view of the caller's data and Finish runs
      // later.
      s.code = item.itemCode;
      s.description = item.description;
      s.units = item.units;
    }
    // Cleared so that the number is not taken for an item of the next database: a 4 left over here
    // would there copy that database's item 4.
    n.pendingItem = -1;
  }
}

MatchReport MatchRecorder::Finish(const EstimateDoc& estimate, const CostOptions& options,
                                  bool tradeWording) const {
  MatchReport report;
  report.tradeWording = tradeWording;
  for (int i = range_.first; i <= range_.last; ++i) {
    const auto k = static_cast<std::size_t>(i - range_.first);
    const EstimateItem& was = before_[k];
    // Read by the same index as the copy, so lines must not be inserted, removed or moved between
    // the constructor and Finish.
    const EstimateItem& now = estimate.items[static_cast<std::size_t>(i)];
    const Noted& n = noted_[k];
    const Standing& s = standing_[k];
    MatchRow row;
    row.line = i;
    row.description = TrimRight(was.description.view());
    row.lineUnits = Trim(was.units.view());
    row.matches = n.matches;
    // Judged on the line as it was before the run. The order of the tests matters: headings and
    // blank lines are named as such before their quantity or any match is looked at.
    const LineKind kind = KindOf(was);
    if (kind == LineKind::SectionHeading) {
      row.outcome = MatchOutcome::kHeading;
    } else if (kind == LineKind::BlankLine) {
      row.outcome = MatchOutcome::kBlank;
    } else if (!options.costZeroQuantity && was.quantity == 0) {
      row.outcome = MatchOutcome::kZeroQuantity;
    } else if (!n.applied) {
      row.outcome = MatchOutcome::kNoMatch;
    } else {
      // The bits gather over all items applied to the line: units from one and cost from a later
      // one give 1 + 2 = 3, partly filled. 15 is priced, and 0 means an item matched but filled
      // nothing.
      const unsigned fields = n.fields & kFilledAll;
      row.outcome = fields == kFilledAll ? MatchOutcome::kPriced
                    : fields == 0        ? MatchOutcome::kKept
                                         : MatchOutcome::kPartlyFilled;
      if (row.outcome == MatchOutcome::kPartlyFilled) row.filled = fields;
    }
    // Depends on the match and not on the outcome, so a kept line names its item too. The old
    // figures come from the copy, the new ones from the estimate.
    if (n.applied) {
      row.matched = true;
      row.database = s.database < databases_.size() ? databases_[s.database] : std::string();
      row.code = Trim(s.code.view());
      row.itemDescription = Trim(s.description.view());
      row.itemUnits = Trim(s.units.view());
      row.words = s.words;
      row.exact = s.exact;
      row.oldCost = was.unitCost;
      row.newCost = now.unitCost;
      row.oldHours = was.totalHours;
      row.newHours = now.totalHours;
      row.oldRate = was.hourlyRate;
      row.newRate = now.hourlyRate;
      // Compared with the units held before the run, not with any the run has filled in since.
      row.unitsDiffer = UnitsDiffer(was.units.view(), s.units.view());
    }
    report.rows.push_back(std::move(row));
  }
  return report;
}

}  // namespace korva
