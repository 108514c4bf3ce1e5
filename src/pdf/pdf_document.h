// A PDF built from pages of placed texts, lines and filled boxes, in the standard fonts every
// PDF reader has (nothing is embedded), written to bytes in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva {

enum class PaperSize { kA4, kLetter };

// The page in points (1/72 inch), portrait.
struct PageSize {
  double width = 0;
  double height = 0;
};
PageSize SizeOf(PaperSize paper);

enum class PdfFont { kCourier, kHelvetica, kHelveticaBold };
enum class PdfAlign { kLeft, kRight };

// A text (UTF-8) on one line; y is its baseline, from the bottom of the page, and x its left
// end (kLeft) or its right end (kRight). A character
// that the fonts' Windows-1252 encoding has no place for is shown as "?".
struct PdfText {
  double x = 0;
  double y = 0;
  std::string text;
  PdfFont font = PdfFont::kCourier;
  double size = 10;
  PdfAlign align = PdfAlign::kLeft;
};

struct PdfLine {
  double x0 = 0;
  double y0 = 0;
  double x1 = 0;
  double y1 = 0;
  double width = 0.5;
};

// A rectangle filled in grey: 0 black, 1 white.
struct PdfBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double grey = 0;
};

struct PdfPage {
  std::vector<PdfText> texts;
  std::vector<PdfLine> lines;
  std::vector<PdfBox> boxes;
};

// Courier's characters are all this many times the font size wide.
inline constexpr double kCourierAdvance = 0.6;

// The whole file, or "" when the library failed (out of memory): `error` then says why.
std::string WritePdf(const std::vector<PdfPage>& pages, PaperSize paper, std::string_view title,
                     std::string& error);

}  // namespace korva
