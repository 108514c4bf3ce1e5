// The match report of the autocost command as CSV, and its warnings.
#include "batch/batch_commands.h"
#include "batch/batch_csv.h"
#include "core/cp437.h"

namespace korva {

namespace {

const char* YesNo(bool yes) {
  return yes ? "yes" : "no";
}

}  // namespace

std::string MatchReportCsv(const MatchReport& report) {
  std::string csv =
      CsvRow({"line", "description", "line units", "outcome", "database", "code",
              "item description", "item units", "words", "exact", "old cost", "new cost",
              "old hours", "new hours", "old rate", "new rate", "units differ", "matches", "mode"});
  // The mode belongs to the report as a whole, so it is worked out once and repeated as the last
  // field of each row.
  const std::string mode(WordingText(report));
  for (const MatchRow& r : report.rows) {
    std::vector<std::string> fields{std::to_string(r.line), CsvText(r.description),
                                    CsvText(r.lineUnits), OutcomeText(r)};
    // An unmatched row has no item to show, but its fields from "database" to "units differ" must
    // still be there, or "matches" and "mode" would slide left under the wrong headings.
    if (r.matched) {
      for (std::string field :
           {CsvText(r.database), CsvText(r.code), CsvText(r.itemDescription), CsvText(r.itemUnits),
            std::to_string(r.words), std::string(YesNo(r.exact)), PlainNumber(r.oldCost),
            PlainNumber(r.newCost), PlainNumber(r.oldHours), PlainNumber(r.newHours),
            PlainNumber(r.oldRate), PlainNumber(r.newRate), std::string(YesNo(r.unitsDiffer))})
        fields.push_back(std::move(field));
    } else {
      // Four fields are in place and 13 empty ones make 17; the two pushed below give the 19 of
      // the heading row. The 13 must change together with the list above.
      fields.resize(fields.size() + 13);
    }
    fields.push_back(std::to_string(r.matches));
    fields.push_back(mode);
    csv += CsvRow(fields);
  }
  return csv;
}

// A row is judged by its unitsDiffer flag alone, and a report without such rows gives an empty
// list.
std::vector<std::string> UnitsWarnings(const MatchReport& report) {
  std::vector<std::string> warnings;
  for (const MatchRow& r : report.rows)
    if (r.unitsDiffer)
      warnings.push_back("line " + std::to_string(r.line) + " \"" + Cp437ToUtf8(r.description) +
                         "\": units differ: line " + Cp437ToUtf8(r.lineUnits) + ", item " +
                         Cp437ToUtf8(r.itemUnits) + " (" + Cp437ToUtf8(r.code) + " of " +
                         Cp437ToUtf8(r.database) + ")");
  return warnings;
}

}  // namespace korva
