/*
 * Produces the estimate window's texts and cursor moves from the document and the view state, and
 * draws nothing itself. The view mode selects the headings and decides whether End, Up and Down
 * scroll the page or go to the shared grid cursor. Item lines are fetched through the caller's
 * cache.
 */
#include "estimate/estimate_view.h"

#include <algorithm>

#include "core/messages.h"
#include "core/numtext.h"

namespace korva {

namespace {

// Paired with jobTexts by index, so the order here must follow the order there.
constexpr const char* kJobLabels[] = {" Job Ref    : ", " Description: ", " Client     : ",
                                      " Remark     : ", " Date       : ", " Created by : "};
// Spaced by hand to stand over kFigureColumns; moving a heading means moving its column too.
constexpr const char* kFigureHeadings =
    " Profit %    VAT/Tax Rate       Number Men     Total Items";
// The columns (from 1) where the profit, tax rate, men and item count start.
constexpr int kFigureColumns[] = {3, 18, 36, 52};
constexpr const char* kFigurePicture = "###0.00";

std::string FiguresLine(const JobDetails& job) {
  // The two counts are whole numbers well inside a single's 7 digits.
  const float figures[] = {job.profitPercent, job.taxRate, static_cast<float>(job.numberOfMen),
                           static_cast<float>(job.estimateItemCount)};
  std::string line;
  for (int i = 0; i < 4; ++i) {
    // Pads up to the column before the figure: 17 characters for the tax rate, which then starts
    // in column 18. A figure that ran past that point would be cut by the same call.
    line.resize(static_cast<std::size_t>(kFigureColumns[i] - 1), ' ');
    line += FormatPicture(figures[i], kFigurePicture);
  }
  return line;
}

}  // namespace

void ClearEstimate(EstimateDoc& doc, EstimateView& view) {
  // The first column shown stays: it is the horizontal scroll bar's, which a new estimate
  // does not move.
  view.viewMode = ViewMode::kJobDetailsView;
  view.cursor.topItem = 0;
  view.cursor.barRow = 0;
  ResetToEmptyEstimate(doc);
}

std::vector<std::string> JobDetailsLines(const EstimateDoc& doc) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < doc.job.jobTexts.size(); ++i)
    lines.push_back(kJobLabels[i] + doc.job.jobTexts[i].str());
  lines.push_back(" File Name  : " + ShownFileName(doc.estimateFileName));
  lines.emplace_back();
  lines.emplace_back(kFigureHeadings);
  lines.push_back(FiguresLine(doc.job));
  return lines;
}

std::pair<std::string, std::string> Headings(const EstimateView& view, int gridCols) {
  switch (view.viewMode) {
    case ViewMode::kJobDetailsView:
      return {" Job Details", ""};
    case ViewMode::kSummaryView:
      return {"  Summary", ""};
    // Item headings are cut at the same horizontal offset as the view keeps for its rows, so they
    // stay above their columns.
    default:
      return {VisiblePart(ColumnHeading(view.viewMode, 0), view.cursor.hOffset, gridCols),
              VisiblePart(ColumnHeading(view.viewMode, 1), view.cursor.hOffset, gridCols)};
  }
}

GridPage ItemPage(EstimateView& view, const LineContext& lines, int gridRows, int gridCols,
                  LineCache& cache) {
  return BuildGridPage(view.cursor, lines.itemCount, gridRows, gridCols,
                       [&lines, &cache](int i) { return cache.Line(lines, i); });
}

bool MoveInView(EstimateView& view, int keyCode, int itemCount, int gridRows) {
  if (view.viewMode != ViewMode::kSummaryView)
    return MoveCursor(view.cursor, keyCode, itemCount, gridRows, kEstimateGrid);
  // The summary scrolls its lines where the item views move the bar.
  GridCursor& cursor = view.cursor;
  switch (keyCode) {
    case kGridEnd:
      cursor.topItem = kSummaryLines - gridRows;
      return true;
    case kGridUp:
      // Not held at the top here: Up from 0 gives -1, which the later normalising has to bring
      // back.
      --cursor.topItem;
      return true;
    case kGridDown:
      ++cursor.topItem;
      return true;
    default:
      return MoveCursor(cursor, keyCode, itemCount, gridRows, kEstimateGrid);
  }
}

}  // namespace korva
