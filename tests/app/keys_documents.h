// The documents the keyboard tests work on, the ways to open them by keys, and what the
// selection bar of a grid shows.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/keys_fixture.h"
#include "support/sample_records.h"

namespace korva::testing {

inline constexpr int kJobLines = 40;
inline constexpr int kWoodItems = 30;

// "Item 008" and the like: the lines and items the documents are filled up with.
inline std::string NumberedItem(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "Item %03d", i);
  return text;
}

// JOB.EST: a heading, an item, one without a cost, one without hours, a blank line, a second
// heading and its item, then "Item 008" to "Item 040".
inline void WriteJob(Session& s) {
  JobDetails job;
  job.jobTexts[0] = "J-42";
  std::vector<EstimateItem> items = {EstimateLine(" WALLS", 0, "", 0, 0, 0, 0),
                                     EstimateLine("Brickwork to walls", 10, "m2", 5, 2, 15, 99),
                                     EstimateLine("Blockwork", 4, "m2", 0, 1, 15, 0),
                                     EstimateLine("Render", 2, "m2", 3, 0, 12, 0),
                                     EstimateLine("  ", 0, "", 0, 0, 0, 0),
                                     EstimateLine(" ROOF", 0, "", 0, 0, 0, 0),
                                     EstimateLine("Tiles", 20, "m2", 1.5f, 3, 15, 0)};
  for (int i = 8; i <= kJobLines; ++i)
    items.push_back(EstimateLine(NumberedItem(i), 1, "nr", 2, 1, 10, 0));
  s.WriteEstimate("JOB.EST", job, items);
}

// WOOD.DBE: two timbers, nails, a brick listed twice in different letter case, aggregate,
// then "Item 007" to "Item 030".
inline void WriteWood(Session& s) {
  DbaseDetails details;
  details.description = "Timber";
  details.remarks = "Sawn";
  std::vector<MaterialItem> items = {
      MaterialLine("TIM-100", "Sawn softwood 100x50", "m", 2.5f, 0.1f, 14),
      MaterialLine("TIM-075", "Sawn softwood 75x50", "m", 1.9f, 0.1f, 14),
      MaterialLine("NAIL", "Nails", "kg", 3, 0, 0),
      MaterialLine("BRK-01", "Red Brick", "nr", 0.5f, 0.02f, 15),
      MaterialLine("brk-01", "red brick", "nr", 0.6f, 0.02f, 15),
      MaterialLine("AGG", "Aggregate", "t", 30, 0.5f, 15)};
  for (int i = 7; i <= kWoodItems; ++i)
    items.push_back(
        MaterialLine("C" + NumberedItem(i).substr(5), NumberedItem(i), "nr", 1, 0.1f, 10));
  s.WriteDbase("WOOD.DBE", details, items);
}

// Both documents and a help text in the home, the program started.
inline void StartWithDocuments(Session& s) {
  WriteJob(s);
  WriteWood(s);
  s.home.Write("korva.hlp", ".TOPIC:\r\nContents\r\nWelcome to KORVA.\r\n");
  s.Start();
}

// The estimate window open, nothing loaded.
inline void OpenEstimateWindow(Session& s) {
  StartWithDocuments(s);
  s.Type("{A-E}");
}
// JOB.EST loaded, its job details shown.
inline void OpenJob(Session& s) {
  OpenEstimateWindow(s);
  s.Type("{A-F}lJOB.EST{Enter}");
}
// JOB.EST in the estimate schedule, the bar on line 1.
inline void OpenSchedule(Session& s) {
  OpenJob(s);
  s.Type("{A-E}e");
}

// The materials window open, nothing loaded.
inline void OpenMaterialsWindow(Session& s) {
  StartWithDocuments(s);
  s.Type("{A-M}");
}
// WOOD.DBE loaded, its file details shown.
inline void OpenWood(Session& s) {
  OpenMaterialsWindow(s);
  s.Type("{A-F}lWOOD.DBE{Enter}");
}
// WOOD.DBE's item list, the bar on item 1.
inline void OpenWoodItems(Session& s) {
  OpenWood(s);
  s.Type("{A-E}m");
}

// In the print destination dialog, reached at the "|": File, named OUT.DOC in the home, OK.
inline const std::string kPrintToOutDoc = "|{Down}{Down}{Down}{Tab}$HOME/OUT.DOC{Enter}";

inline std::string Repeat(std::string_view keys, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += keys;
  return out;
}

// Row `n` of the screen (0 the main window's strip).
inline std::string ScreenRow(const std::string& screen, int n) {
  std::size_t at = 0;
  for (int i = 0; i < n && at != std::string::npos; ++i) at = screen.find('\n', at) + 1;
  return screen.substr(at, screen.find('\n', at) - at);
}

// What follows `text` on the first row of the screen that has it just inside a window's
// left edge.
inline std::string RowAfterFrame(const std::string& screen, std::string_view text) {
  const std::string start = "│" + std::string(text);
  const std::size_t at = screen.find(start);
  if (at == std::string::npos) return "";
  const std::size_t from = at + start.size();
  const std::size_t end = screen.find('\n', from);
  return screen.substr(from, end == std::string::npos ? end : end - from);
}

// The selection bar shows `text`: the grid row whose first cell is ►.
inline ::testing::AssertionResult BarOn(const std::string& screen, std::string_view text) {
  const std::string bar = RowAfterFrame(screen, "►");
  if (bar.find(text) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the bar shows \"" << bar << "\", not \"" << text << "\", on\n"
         << screen;
}

}  // namespace korva::testing
