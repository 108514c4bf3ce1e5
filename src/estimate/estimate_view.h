// What the estimate window shows, as plain state and functions: the view, the cursor in the
// grid, and the texts of the job details view, the item views and the headings. The window
// only draws these and routes its events here.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "estimate/estimate_doc.h"
#include "estimate/line_cache.h"
#include "estimate/line_layout.h"
#include "itemgrid/grid_cursor.h"
#include "itemgrid/grid_page.h"

namespace korva {

struct EstimateView {
  ViewMode viewMode = ViewMode::kJobDetailsView;
  ViewMode savedViewMode = ViewMode::kJobDetailsView;  // the item view before a section view opened
  GridCursor cursor;
  int copySource = 0;  // the item a first Copy or Move marked, 0 none
  int moveSource = 0;
};

// The summary has this many lines; its End shows the last of them on the grid's last row.
inline constexpr int kSummaryLines = 41;

// The empty estimate, and the window back at its start: the job details view, the cursor at
// the top (the first column shown, a pending mark and the saved view stay as they were).
void ClearEstimate(EstimateDoc& doc, EstimateView& view);

// The job details view, from the grid's first row.
std::vector<std::string> JobDetailsLines(const EstimateDoc& doc);

// The two heading lines above the grid, cut to its visible columns.
std::pair<std::string, std::string> Headings(const EstimateView& view, int gridCols);

// An item view's grid: its rows cut to the visible columns (blank below the last item), the
// bar's text and its row. The cursor is brought back among the items first.
GridPage ItemPage(EstimateView& view, const LineContext& lines, int gridRows, int gridCols,
                  LineCache& cache);

// Home, End, Up, Down, PgUp and PgDn in the current view, before the bar is normalised: the
// summary scrolls its lines, the item views move the bar. False for other keys.
bool MoveInView(EstimateView& view, int keyCode, int itemCount, int gridRows);

}  // namespace korva
