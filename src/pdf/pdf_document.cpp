/*
 * Turns placed texts, lines and boxes into the bytes of a PDF through libharu, held in memory
 * throughout. WritePdf creates the document, has DrawPage paint the pages in turn and reads the
 * finished stream back into a string. Texts go through Windows1252 on the way, because the fonts
 * are opened with WinAnsiEncoding. The library reports trouble through OnLibraryError into one
 * LibraryError owned by WritePdf, which looks at it after drawing and again after reading, so the
 * drawing code checks no return values.
 */
#include "pdf/pdf_document.h"

#include <hpdf.h>

#include <cstdio>
#include <memory>

namespace korva {

namespace {

// The points of a page in portrait.
constexpr PageSize kA4{595.276, 841.89};
constexpr PageSize kLetter{612, 792};

// libharu reports its errors through a callback; the first one is kept.
struct LibraryError {
  HPDF_STATUS number = HPDF_OK;
  HPDF_STATUS detail = HPDF_OK;
};

// Runs inside libharu calls; `data` is the pointer handed to HPDF_New. A later error may merely
// follow from the first, so overwriting would hide the cause.
void OnLibraryError(HPDF_STATUS number, HPDF_STATUS detail, void* data) {
  auto* error = static_cast<LibraryError*>(data);
  if (error->number == HPDF_OK) *error = {number, detail};
}

struct DocFree {
  void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};
using Doc = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocFree>;

// The Windows-1252 places of the characters between 0x80 and 0x9F.
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Codes 0x20 to 0x7E and 0xA0 to 0xFF are the same in both sets and pass through. Others are
// looked up and their index added to 0x80: U+2013 at index 22 becomes 0x96. Control characters,
// tab included, give "?".
char ToWindows1252(char32_t ch) {
  if ((ch >= 0x20 && ch < 0x7F) || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<char>(ch);
  // A zero entry is a place without a character; the test on `ch` keeps U+0000 from matching the
  // one at index 1.
  for (int i = 0; i < 32; ++i)
    if (kWindows1252High[i] == ch && ch != 0) return static_cast<char>(0x80 + i);
  return '?';
}

// UTF-8 to Windows-1252; a broken sequence counts as one character that has no place.
std::string Windows1252(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // The mask leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // E2 82 AC starts as 0x2, grows to 0x82 and ends as 0x20AC, the euro sign.
    char32_t ch = length == 1 ? lead : lead & (0x3F >> (length - 1));
    // The length test must precede the loop, which reads up to utf8[i + length - 1].
    bool good = lead < 0x80 || (lead >= 0xC2 && i + length <= utf8.size());
    for (std::size_t k = 1; good && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      good = (next & 0xC0) == 0x80;
      ch = (ch << 6) | (next & 0x3F);
    }
    out += good ? ToWindows1252(ch) : '?';
    // After a bad sequence only its lead is skipped, so a good character right behind it is still
    // read.
    i += good ? length : 1;
  }
  return out;
}

const char* FontName(PdfFont font) {
  switch (font) {
    case PdfFont::kHelvetica:
      return "Helvetica";
    case PdfFont::kHelveticaBold:
      return "Helvetica-Bold";
    case PdfFont::kCourier:
      break;
  }
  return "Courier";
}

// Paints in layers, boxes first, so that lines and texts land on top of the shading.
void DrawPage(HPDF_Doc doc, HPDF_Page page, const PdfPage& content) {
  for (const PdfBox& box : content.boxes) {
    HPDF_Page_SetGrayFill(page, static_cast<HPDF_REAL>(box.grey));
    HPDF_Page_Rectangle(page, static_cast<HPDF_REAL>(box.x), static_cast<HPDF_REAL>(box.y),
                        static_cast<HPDF_REAL>(box.width), static_cast<HPDF_REAL>(box.height));
    HPDF_Page_Fill(page);
  }
  // Texts are painted with the fill colour too, and would otherwise take the last box's grey.
  HPDF_Page_SetGrayFill(page, 0);
  for (const PdfLine& line : content.lines) {
    HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(line.width));
    HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(line.x0), static_cast<HPDF_REAL>(line.y0));
    HPDF_Page_LineTo(page, static_cast<HPDF_REAL>(line.x1), static_cast<HPDF_REAL>(line.y1));
    HPDF_Page_Stroke(page);
  }
  for (const PdfText& text : content.texts) {
    const std::string bytes = Windows1252(text.text);
    if (bytes.empty()) continue;
    HPDF_Font font = HPDF_GetFont(doc, FontName(text.font), "WinAnsiEncoding");
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(text.size));
    double x = text.x;
    // The width is measured in the page's current font and size, so this must come after
    // SetFontAndSize.
    if (text.align == PdfAlign::kRight) x -= HPDF_Page_TextWidth(page, bytes.c_str());
    HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(text.y),
                      bytes.c_str());
    HPDF_Page_EndText(page);
  }
}

std::string ErrorText(const LibraryError& error) {
  char text[64];
  std::snprintf(text, sizeof text, "PDF library error 0x%04X (%u)",
                static_cast<unsigned>(error.number), static_cast<unsigned>(error.detail));
  return text;
}

}  // namespace

PageSize SizeOf(PaperSize paper) {
  return paper == PaperSize::kLetter ? kLetter : kA4;
}

std::string WritePdf(const std::vector<PdfPage>& pages, PaperSize paper, std::string_view title,
                     std::string& error) {
  // Declared before `doc` so that it outlives it: the library holds this address until HPDF_Free
  // returns.
  LibraryError failure;
  Doc doc(HPDF_New(OnLibraryError, &failure));
  if (!doc) {
    error = "the PDF library could not start (out of memory)";
    return {};
  }
  HPDF_SetCompressionMode(doc.get(), HPDF_COMP_ALL);
  HPDF_SetInfoAttr(doc.get(), HPDF_INFO_TITLE, Windows1252(title).c_str());
  HPDF_SetInfoAttr(doc.get(), HPDF_INFO_CREATOR, "KORVA");
  const PageSize size = SizeOf(paper);
  for (const PdfPage& content : pages) {
    HPDF_Page page = HPDF_AddPage(doc.get());
    if (page == nullptr) break;
    HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(size.width));
    HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(size.height));
    DrawPage(doc.get(), page, content);
  }
  if (failure.number == HPDF_OK) HPDF_SaveToStream(doc.get());
  std::string bytes;
  if (failure.number == HPDF_OK) {
    bytes.resize(HPDF_GetStreamSize(doc.get()));
    auto got = static_cast<HPDF_UINT32>(bytes.size());
    HPDF_ReadFromStream(doc.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &got);
    // `got` goes in as the room available and comes back as the number of bytes read.
    bytes.resize(got);
  }
  // An empty result counts as a failure too, so "" reliably means that `error` was set; on success
  // `error` is left untouched.
  if (failure.number != HPDF_OK || bytes.empty()) {
    error = ErrorText(failure);
    return {};
  }
  return bytes;
}

}  // namespace korva
