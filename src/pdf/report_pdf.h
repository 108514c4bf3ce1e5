// A printed report as a PDF: the lines a report file receives, page by page, in a monospaced
// font, the box-drawing and block characters of code page 437 drawn, and a footer on every
// page with the job's reference and the page number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pdf/pdf_document.h"

namespace korva {

// The lines (code page 437, without line ends) of each page of a report's bytes: a page
// holds `linesPerPage` lines (a sheet's worth of `paper` when it is 0), and a form feed
// begins a new one. Printer line ends (CR LF) and plain LF both end a line; an empty page at
// the end (the job's closing form feed) is left out.
std::vector<std::vector<std::string>> ReportPages(std::string_view cp437, int linesPerPage,
                                                  PaperSize paper);

// The lines of a page that fit a sheet of `paper` at the largest type of 10 points or less,
// in the monospaced font, when the sheet's length is not set.
int ContinuousPageLines(PaperSize paper);

// Whether the code-page-437 character is drawn rather than written (no standard font has it).
bool IsDrawnGlyph(unsigned char code);

// The pages' character cells are this wide (points), and their text begins this many cells
// from the left edge of the sheet.
double ReportPitch(const std::vector<std::vector<std::string>>& pages, PaperSize paper);
inline constexpr int kReportMarginCells = 6;

// The PDF pages: the texts of the lines as selectable text, a drawn character's place being
// a space there; the footer's reference at the left and "Page N" at the right.
std::vector<PdfPage> ReportPdfPages(const std::vector<std::vector<std::string>>& pages,
                                    PaperSize paper, std::string_view reference);

}  // namespace korva
