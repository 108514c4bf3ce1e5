/*
 * Lays out a code page 437 report on a grid of equal character cells and turns it into PDF pages.
 * ReportPages first cuts the report's bytes into pages of lines; ReportPdfPages then places those
 * lines, drawing box and block characters as strokes and filled rectangles. One Grid, sized by
 * GridOf for the widest line and the longest page, serves the whole report, so type size and
 * columns stay the same from page to page. ReportPitch gives the cell width of that same grid and
 * therefore needs the same pages and paper.
 */
#include "pdf/report_pdf.h"

#include <algorithm>
#include <array>

#include "core/cp437.h"

namespace korva {

namespace {

constexpr double kMargin = 36;        // half an inch round the page
constexpr double kFooterRoom = 24;    // between the last line and the footer's baseline
constexpr double kLargestType = 10;   // points
constexpr double kLineSpacing = 1.2;  // of the type size
constexpr double kFooterType = 8;
constexpr std::size_t kNarrowestPage = 80;  // columns the type leaves room for at least
constexpr double kStrokeOfType = 0.08;      // a drawn line's width, of the type size
constexpr double kDoubleGapOfCell = 0.18;   // half the gap of a double line, of the cell width

constexpr double kCourierAscent = 0.8;  // of the type size, above the baseline

// The arms of a box-drawing character from the middle of its cell: none, single or double.
enum Arm : std::uint8_t { kNone, kSingle, kDouble };
// The table below fills these by position, so the order up, down, left, right must stay as it is.
struct Arms {
  Arm up, down, left, right;
};

// Code page 437's box-drawing characters, 179 to 218, in order.
constexpr std::array<Arms, 40> kBoxArms = {{
    {kSingle, kSingle, kNone, kNone},     {kSingle, kSingle, kSingle, kNone},
    {kSingle, kSingle, kDouble, kNone},   {kDouble, kDouble, kSingle, kNone},
    {kNone, kDouble, kSingle, kNone},     {kNone, kSingle, kDouble, kNone},
    {kDouble, kDouble, kDouble, kNone},   {kDouble, kDouble, kNone, kNone},
    {kNone, kDouble, kDouble, kNone},     {kDouble, kNone, kDouble, kNone},
    {kDouble, kNone, kSingle, kNone},     {kSingle, kNone, kDouble, kNone},
    {kNone, kSingle, kSingle, kNone},     {kSingle, kNone, kNone, kSingle},
    {kSingle, kNone, kSingle, kSingle},   {kNone, kSingle, kSingle, kSingle},
    {kSingle, kSingle, kNone, kSingle},   {kNone, kNone, kSingle, kSingle},
    {kSingle, kSingle, kSingle, kSingle}, {kSingle, kSingle, kNone, kDouble},
    {kDouble, kDouble, kNone, kSingle},   {kDouble, kNone, kNone, kDouble},
    {kNone, kDouble, kNone, kDouble},     {kDouble, kNone, kDouble, kDouble},
    {kNone, kDouble, kDouble, kDouble},   {kDouble, kDouble, kNone, kDouble},
    {kNone, kNone, kDouble, kDouble},     {kDouble, kDouble, kDouble, kDouble},
    {kSingle, kNone, kDouble, kDouble},   {kDouble, kNone, kSingle, kSingle},
    {kNone, kSingle, kDouble, kDouble},   {kNone, kDouble, kSingle, kSingle},
    {kDouble, kNone, kNone, kSingle},     {kSingle, kNone, kNone, kDouble},
    {kNone, kSingle, kNone, kDouble},     {kNone, kDouble, kNone, kSingle},
    {kDouble, kDouble, kSingle, kSingle}, {kSingle, kSingle, kDouble, kDouble},
    {kSingle, kNone, kSingle, kNone},     {kNone, kSingle, kNone, kSingle},
}};

constexpr unsigned char kFirstBox = 179;
constexpr unsigned char kLastBox = 218;
constexpr unsigned char kLightShade = 176;
constexpr unsigned char kDarkShade = 178;
constexpr unsigned char kFullBlock = 219;
constexpr unsigned char kLowerHalf = 220;
constexpr unsigned char kLeftHalf = 221;
constexpr unsigned char kRightHalf = 222;
constexpr unsigned char kUpperHalf = 223;
constexpr unsigned char kSmallSquare = 254;

// The grey of the three shades, lightest first.
constexpr double kShadeGrey[] = {0.75, 0.5, 0.25};

// Where a page's characters sit.
struct Grid {
  double left = kMargin;  // whole cells, so that text extracted at the pitch keeps its columns
  double top = 0;         // the top of the first line's cell
  double type = kLargestType;
  double leading = kLargestType * kLineSpacing;
  double cell() const { return type * kCourierAdvance; }
  // The type is centred in its line's height, then lowered by the ascent. At 10 points with a
  // leading of 12, the first baseline is 1 + 8 = 9 points below `top`.
  double baseline(std::size_t row) const {
    return top - static_cast<double>(row) * leading - (leading - type) / 2 - type * kCourierAscent;
  }
  double cellTop(std::size_t row) const { return top - static_cast<double>(row) * leading; }
};

// Picks the largest type, up to 10 points, at which both the columns and the rows fit. On A4 the
// room is 523.276 by 745.89 points: 132 columns bring the type down to about 6.6, and 66 rows
// alone to about 9.4.
Grid GridFor(PaperSize paper, std::size_t columns, std::size_t rows) {
  const PageSize size = SizeOf(paper);
  const double width = size.width - 2 * kMargin;
  const double height = size.height - 2 * kMargin - kFooterRoom;
  Grid grid;
  grid.top = size.height - kMargin;
  const double cols = static_cast<double>(std::max(columns, kNarrowestPage));
  // At least one row, so that a report without lines does not divide by zero; the minimum of
  // columns does the same for the width.
  const double lines = static_cast<double>(std::max<std::size_t>(rows, 1));
  grid.type =
      std::min({kLargestType, width / (cols * kCourierAdvance), height / (lines * kLineSpacing)});
  // Spacing in proportion to the type, as readers (and text extraction) expect of lines.
  grid.leading = grid.type * kLineSpacing;
  // cell() depends on the type, so this must follow its choice. At 10 points the cell is 6 wide
  // and the text starts at 36; smaller type moves it further left.
  grid.left = kReportMarginCells * grid.cell();
  return grid;
}

// Adds one arm from the cell's middle (cx, cy) to the end (ex, ey). A double arm becomes two
// parallel strokes, each `gap` away from the middle line.
void AddArm(PdfPage& page, double cx, double cy, double ex, double ey, Arm arm, double gap,
            double stroke) {
  if (arm == kNone) return;
  // The exact comparison works because DrawGlyph passes the very same `cx` for both ends of an
  // upright arm.
  const bool vertical = cx == ex;
  if (arm == kSingle) {
    page.lines.push_back({cx, cy, ex, ey, stroke});
    return;
  }
  for (const double side : {-gap, gap}) {
    if (vertical)
      page.lines.push_back({cx + side, cy, ex + side, ey, stroke});
    else
      page.lines.push_back({cx, cy + side, ex, ey + side, stroke});
  }
}

// Draws one character inside its cell, which is as high as the leading rather than the type, so
// that shapes in neighbouring rows touch. y grows upwards, so `bottom` is less than `top`.
void DrawGlyph(PdfPage& page, const Grid& grid, std::size_t row, std::size_t column,
               unsigned char code) {
  const double x = grid.left + static_cast<double>(column) * grid.cell();
  const double top = grid.cellTop(row);
  const double w = grid.cell();
  const double h = grid.leading;
  const double bottom = top - h;
  if (code >= kFirstBox && code <= kLastBox) {
    // Code 218 gives index 39, single arms down and right: a top left corner.
    const Arms arms = kBoxArms[code - kFirstBox];
    const double cx = x + w / 2;
    const double cy = bottom + h / 2;
    const double gap = w * kDoubleGapOfCell;
    const double stroke = grid.type * kStrokeOfType;
    // The arms run right to the cell's edges, where they meet those of the neighbouring cells.
    AddArm(page, cx, cy, cx, top, arms.up, gap, stroke);
    AddArm(page, cx, cy, cx, bottom, arms.down, gap, stroke);
    AddArm(page, cx, cy, x, cy, arms.left, gap, stroke);
    AddArm(page, cx, cy, x + w, cy, arms.right, gap, stroke);
  } else if (code >= kLightShade && code <= kDarkShade) {
    page.boxes.push_back({x, bottom, w, h, kShadeGrey[code - kLightShade]});
  } else if (code == kFullBlock) {
    page.boxes.push_back({x, bottom, w, h, 0});
  } else if (code == kLowerHalf) {
    page.boxes.push_back({x, bottom, w, h / 2, 0});
  } else if (code == kUpperHalf) {
    page.boxes.push_back({x, bottom + h / 2, w, h / 2, 0});
  } else if (code == kLeftHalf) {
    page.boxes.push_back({x, bottom, w / 2, h, 0});
  } else if (code == kRightHalf) {
    page.boxes.push_back({x + w / 2, bottom, w / 2, h, 0});
  } else if (code == kSmallSquare) {
    // A centred square half a cell wide: 3 points a side in a cell of 6 by 12.
    page.boxes.push_back({x + w / 4, bottom + h / 2 - w / 4, w / 2, w / 2, 0});
  }
}

// The line as text, drawn characters as spaces and the other control codes too.
std::string LineText(std::string_view line) {
  std::string text(line);
  for (char& c : text) {
    const auto code = static_cast<unsigned char>(c);
    // Each byte is replaced by exactly one space, which keeps later characters in their columns.
    // This has to happen before the conversion, while one byte is still one column.
    if (IsDrawnGlyph(code) || code < 32 || code == 127) c = ' ';
  }
  return Cp437ToUtf8(text);
}

// Line lengths can be counted in bytes because a code page 437 character is a single byte.
Grid GridOf(const std::vector<std::vector<std::string>>& pages, PaperSize paper) {
  std::size_t columns = 0;
  std::size_t rows = 0;
  for (const auto& page : pages) {
    rows = std::max(rows, page.size());
    for (const std::string& line : page) columns = std::max(columns, line.size());
  }
  return GridFor(paper, columns, rows);
}

}  // namespace

// Shades, box drawing and blocks form one unbroken range, 176 to 223. LineText blanks whatever is
// accepted here, so DrawGlyph needs a branch for each such code or the character disappears from
// the page.
bool IsDrawnGlyph(unsigned char code) {
  return (code >= kLightShade && code <= kUpperHalf) || code == kSmallSquare;
}

// Rounds down to whole lines: 745.89 / 12 gives 62 on A4, and 696 / 12 gives 58 on Letter.
int ContinuousPageLines(PaperSize paper) {
  const double height = SizeOf(paper).height - 2 * kMargin - kFooterRoom;
  return static_cast<int>(height / (kLargestType * kLineSpacing));
}

std::vector<std::vector<std::string>> ReportPages(std::string_view cp437, int linesPerPage,
                                                  PaperSize paper) {
  const std::size_t perPage =
      static_cast<std::size_t>(linesPerPage > 0 ? linesPerPage : ContinuousPageLines(paper));
  // Starts with one page, so pages.back() is valid from the outset and even an empty report yields
  // a page.
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  bool lineOpen = false;  // something of the line was written (an empty line ended counts)
  const auto endLine = [&] {
    // A new page is opened only when a further line needs it. A form feed right after a full page
    // therefore starts the next page without leaving a blank one between.
    if (pages.back().size() >= perPage) pages.emplace_back();
    pages.back().push_back(line);
    line.clear();
    lineOpen = false;
  };
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    const char c = cp437[i];
    // Only a CR directly before LF is dropped; any other stays in the line and LineText shows it
    // as a space.
    if (c == '\r' && i + 1 < cp437.size() && cp437[i + 1] == '\n') continue;
    if (c == '\n') {
      endLine();
    } else if (c == kFormFeed) {
      // Text before the form feed without a line end still belongs to the old page. Two form feeds
      // in a row leave an empty page, which is kept unless it is at the end.
      if (lineOpen) endLine();
      pages.emplace_back();
    } else {
      line += c;
      lineOpen = true;
    }
  }
  // Keeps a last line that has no line end.
  if (lineOpen) endLine();
  while (pages.size() > 1 && pages.back().empty()) pages.pop_back();
  return pages;
}

double ReportPitch(const std::vector<std::vector<std::string>>& pages, PaperSize paper) {
  return GridOf(pages, paper).cell();
}

std::vector<PdfPage> ReportPdfPages(const std::vector<std::vector<std::string>>& pages,
                                    PaperSize paper, std::string_view reference) {
  const Grid grid = GridOf(pages, paper);
  const PageSize size = SizeOf(paper);
  std::vector<PdfPage> out;
  for (std::size_t n = 0; n < pages.size(); ++n) {
    // The reference holds only until the next emplace_back, which may move the pages.
    PdfPage& page = out.emplace_back();
    for (std::size_t row = 0; row < pages[n].size(); ++row) {
      const std::string& line = pages[n][row];
      // The whole line is one text: Courier's advance equals the cell width, so its characters
      // fall into the same columns as the drawn ones.
      page.texts.push_back({grid.left, grid.baseline(row), LineText(line), PdfFont::kCourier,
                            grid.type, PdfAlign::kLeft});
      for (std::size_t column = 0; column < line.size(); ++column) {
        const auto code = static_cast<unsigned char>(line[column]);
        if (IsDrawnGlyph(code)) DrawGlyph(page, grid, row, column, code);
      }
    }
    // The footer keeps its own type size and sits on the bottom margin. GridFor leaves kFooterRoom
    // above it, so the longest page's last line does not reach it.
    page.texts.push_back({grid.left, kMargin, Cp437ToUtf8(reference), PdfFont::kCourier,
                          kFooterType, PdfAlign::kLeft});
    page.texts.push_back({size.width - kMargin, kMargin, "Page " + std::to_string(n + 1),
                          PdfFont::kCourier, kFooterType, PdfAlign::kRight});
  }
  return out;
}

}  // namespace korva
