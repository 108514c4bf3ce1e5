/*
 * Builds the client quotation in stages, from an estimate to PDF bytes to a saved file.
 * QuotationFiguresOf walks the estimate's items into sections, takes the totals from the summary
 * and adjusts the sections' quotes to match. QuotationPages turns those figures into rows, places
 * them from the top of the page down and opens a new page when the next rows do not fit.
 * QuotationPdf joins the two steps, and SaveQuotation reports failures and writes the result.
 * Failure travels back as false or as an empty string with an error text, so the figures must
 * succeed before anything is laid out.
 */
#include "print/quotation.h"

#include <algorithm>
#include <cstdio>

#include "core/cp437.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "estimate/line_layout.h"
#include "estimate/summary.h"
#include "platform/file_access.h"

namespace korva {

namespace {

constexpr std::string_view kAmountPicture = "###,###,###,###,##0.00";
constexpr std::string_view kRatePicture = "##0.00";
// SaveQuotation also compares against this text to tell a failed calculation from a failed PDF.
constexpr const char* kSummaryError = "Error calculating Summary !";

// Points: the page's margins and the columns of the table.
constexpr double kMargin = 50;
// Lies 30 points under kBottom, so the page number stays clear of the rows above it.
constexpr double kFooterBaseline = 30;
constexpr double kBottom = 60;  // no row goes below this
// Quantities end here and units start 10 points further right, so the two columns stay apart
// whatever the number's length.
constexpr double kQuantityRight = 390;
constexpr double kUnitsLeft = 400;
constexpr double kValueLeft = 130;        // of the job's details, after their labels
constexpr double kLineIndent = 10;        // a section's lines and total under its heading
constexpr double kTotalsLabelLeft = 250;  // the labels of the closing totals
constexpr double kTitleType = 14;
constexpr double kTextSize = 10;
constexpr double kRowHeight = 14;

// One row of the quotation: its height and its texts.
struct Row {
  double height = kRowHeight;
  std::vector<PdfText> texts;  // y is the baseline's drop below the row's top
  bool rule = false;           // a line across the page under the row
  // How many of the rows after it go on the same page (a heading keeps its first line,
  // the totals keep together).
  std::size_t keepWith = 0;
};

std::string Utf8(std::string_view cp437) {
  return Cp437ToUtf8(Trim(cp437));
}

// The type size also goes in as y, which puts the baseline one type size below the row's top:
// 10-point text in a row whose top is at 700 has its baseline at 690 once Place has run.
PdfText Text(double x, std::string text, PdfFont font = PdfFont::kHelvetica,
             PdfAlign align = PdfAlign::kLeft, double size = kTextSize) {
  return PdfText{x, size, std::move(text), font, size, align};
}

// Day first. std::tm counts months from 0 and years from 1900, so mday 5, mon 2, year 124 gives
// "05-03-2024". The buffer holds even three ints of 11 characters with the dashes and the
// terminator, 36 bytes.
std::string FourDigitDate(const std::tm& date) {
  char text[40];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.tm_mday, date.tm_mon + 1,
                date.tm_year + 1900);
  return text;
}

std::string QuantityText(float quantity) {
  return Trim(FormatPicture(quantity, kAmountPicture));
}

// The rows of the first page's top: company, title, date, job details.
std::vector<Row> HeadRows(const EstimateDoc& doc, const AppSettings& settings, const std::tm& date,
                          double right) {
  std::vector<Row> rows;
  const std::string company = Utf8(settings.companyName.view());
  // Sixty characters of a long name still fit the width of the page.
  const double type = company.size() > 40 ? 12 : company.size() > 28 ? 14 : 18;
  // Without a company name the row is left out and the title moves up to the top margin. The sizes
  // above go by UTF-8 bytes, so a letter outside ASCII counts more than once and the type shrinks
  // sooner.
  if (!company.empty())
    rows.push_back(
        {type + 8, {Text(kMargin, company, PdfFont::kHelveticaBold, PdfAlign::kLeft, type)}});
  rows.push_back(
      {24,
       {Text(kMargin, "Quotation", PdfFont::kHelveticaBold, PdfAlign::kLeft, kTitleType),
        Text(right, "Date: " + FourDigitDate(date), PdfFont::kHelvetica, PdfAlign::kRight)}});
  // Reference, description, client, the job's date and who made it; the remarks are the
  // estimator's own.
  const std::pair<const char*, int> details[] = {
      {"Reference:", 0}, {"Job:", 1}, {"Client:", 2}, {"Job date:", 4}, {"Prepared by:", 5}};
  for (const auto& [label, index] : details) {
    const std::string value = Utf8(doc.job.jobTexts[static_cast<std::size_t>(index)].view());
    // An empty detail takes no row, so the details that follow close up.
    if (value.empty()) continue;
    rows.push_back(
        {kRowHeight, {Text(kMargin, label, PdfFont::kHelveticaBold), Text(kValueLeft, value)}});
  }
  // An empty row, as a gap before the column headings.
  rows.push_back({kRowHeight, {}});
  return rows;
}

// One row serves all pages: QuotationPages places it under the job's details and again at the top
// of each later page.
Row ColumnHeadings(double right) {
  Row row{kRowHeight + 2,
          {Text(kMargin, "Description", PdfFont::kHelveticaBold),
           Text(kQuantityRight, "Quantity", PdfFont::kHelveticaBold, PdfAlign::kRight),
           Text(kUnitsLeft, "Units", PdfFont::kHelveticaBold),
           Text(right, "Amount", PdfFont::kHelveticaBold, PdfAlign::kRight)}};
  row.rule = true;
  return row;
}

std::vector<Row> BodyRows(const QuotationFigures& figures, double right) {
  std::vector<Row> rows;
  for (const QuotationSection& section : figures.sections) {
    // Lines before the first heading form a section without a heading row. The trailing 1 is
    // keepWith, which stops a heading from being left alone at the foot of a page.
    if (!section.heading.empty())
      rows.push_back({kRowHeight + 4,
                      {Text(kMargin, Utf8(section.heading), PdfFont::kHelveticaBold)},
                      false,
                      1});
    for (const QuotationLine& line : section.lines)
      rows.push_back({kRowHeight,
                      {Text(kMargin + kLineIndent, Utf8(line.description)),
                       Text(kQuantityRight, QuantityText(line.quantity), PdfFont::kHelvetica,
                            PdfAlign::kRight),
                       Text(kUnitsLeft, Utf8(line.units))}});
    const std::string name =
        section.heading.empty() ? "Total" : "Total for " + Utf8(section.heading);
    rows.push_back(
        {kRowHeight + 4,
         {Text(kMargin + kLineIndent, name, PdfFont::kHelveticaBold),
          Text(right, QuotationAmount(section.quote), PdfFont::kHelveticaBold, PdfAlign::kRight)}});
  }
  // This gap carries keepWith for the three totals after it: 14 + 3 × 16 = 62 points must be free,
  // or all four rows move to the next page. The totals themselves then need no keepWith.
  rows.push_back({kRowHeight, {}, false, 3});
  const std::pair<std::string, Money> totals[] = {{"Total before tax", figures.beforeTax},
                                                  {figures.taxName, figures.tax},
                                                  {"Total with tax", figures.withTax}};
  for (const auto& [name, value] : totals)
    rows.push_back(
        {kRowHeight + 2,
         {Text(kTotalsLabelLeft, name, PdfFont::kHelveticaBold),
          Text(right, QuotationAmount(value), PdfFont::kHelveticaBold, PdfAlign::kRight)}});
  return rows;
}

// Turns drops below the row's top into page positions, where y grows upwards. Each text is copied,
// because the headings row is placed again on later pages and must keep its drops.
void Place(PdfPage& page, const Row& row, double top, double right) {
  for (PdfText text : row.texts) {
    text.y = top - text.y;
    page.texts.push_back(std::move(text));
  }
  if (row.rule) page.lines.push_back({kMargin, top - row.height, right, top - row.height, 0.5});
}

// A client adds the sections up: each is its share rounded to the cent, and the cents that the
// summary's own rounding leaves over go one at a time to the section whose share rounding moved
// furthest the other way.
void ShareOutTotal(std::vector<QuotationSection>& sections, Money total) {
  // With no section, max_element below would give the end iterator, which must not be
  // dereferenced.
  if (sections.empty()) return;
  Money sum;
  for (QuotationSection& section : sections) {
    section.quote = RoundMoney(section.share);
    sum += section.quote;
  }
  const Money cent = Money::FromCount(Money::kScale / 100);
  // Whole cents still to hand out, negative when the quotes exceed the total. Shares of 3.334,
  // 3.333 and 3.333 round to 3.33 each, 9.99 in all; against a total of 10.00 one cent is left,
  // and the first section, owed 0.004, becomes 3.34. A cent given lowers what that section is
  // owed, so the next one tends to go elsewhere.
  for (std::int64_t left = (total - sum).Count() / cent.Count(); left != 0;) {
    const std::int64_t way = left > 0 ? 1 : -1;
    const auto owed = [way](const QuotationSection& s) {
      return (s.share - s.quote).Count() * way;
    };
    auto most = std::max_element(sections.begin(), sections.end(),
                                 [&](const auto& a, const auto& b) { return owed(a) < owed(b); });
    most->quote += way > 0 ? cent : -cent;
    left -= way;
  }
}

}  // namespace

std::string QuotationAmount(Money value) {
  return Trim(FormatPicture(value, kAmountPicture));
}

bool QuotationFiguresOf(const EstimateDoc& doc, const AppSettings& settings,
                        QuotationFigures& figures) {
  const auto count = static_cast<std::size_t>(std::max<int>(doc.job.estimateItemCount, 0));
  // Items start at index 1; slot 0 is passed over. subspan does not check its range, so the count
  // may be at most the size of doc.items less one.
  const std::span<const EstimateItem> items = std::span(doc.items).subspan(1, count);
  const Summary summary = BuildSummary(doc.job, items, static_cast<char>(settings.separatorChar),
                                       settings.taxDescription);
  if (!summary.complete) return false;
  // Cleared so that sections from an earlier call do not pile up. A failure before this point
  // leaves the caller's figures untouched; one after it can leave them partly filled.
  figures = {};
  try {
    const Money profitFactor = ComputeProfitFactor(doc.job.profitPercent);
    // The order of the items decides the sections: a heading opens one, and costed lines go to the
    // latest. Other kinds are skipped.
    for (const EstimateItem& item : items) {
      const LineKind kind = KindOf(item);
      if (kind == LineKind::SectionHeading) {
        figures.sections.push_back({Trim(item.description.view()), {}, Money(), Money()});
        continue;
      }
      if (kind != LineKind::CostedItem) continue;
      if (figures.sections.empty()) figures.sections.emplace_back();
      QuotationSection& section = figures.sections.back();
      section.lines.push_back(
          {Trim(item.description.view()), item.quantity, Trim(item.units.view())});
      // Material plus labour, times profit, unrounded until ShareOutTotal. Quantity 4 at 12.50 and
      // 2 hours at 30 make 110, which a factor of 1.1 turns into 121.
      section.share += (Money::FromProduct(item.quantity, item.unitCost) +
                        Money::FromProduct(item.totalHours, item.hourlyRate)) *
                       profitFactor;
    }
    figures.beforeTax = summary.estimated;
    figures.withTax = summary.withTax;
    // Taken as a difference, so that the three printed totals agree with one another.
    figures.tax = summary.withTax - summary.estimated;
  } catch (const KorvaError&) {
    return false;
  }
  // Must come before the sharing out: a leftover cent given to a section without lines would
  // vanish with it, and the quotes would fall short of the total.
  std::erase_if(figures.sections, [](const QuotationSection& s) { return s.lines.empty(); });
  ShareOutTotal(figures.sections, figures.beforeTax);
  const std::string description = Trim(settings.taxDescription);
  figures.taxName = !description.empty()
                        ? description
                        : "Tax at " + Trim(FormatPicture(doc.job.taxRate, kRatePicture)) + " %";
  return true;
}

std::vector<PdfPage> QuotationPages(const EstimateDoc& doc, const AppSettings& settings,
                                    const QuotationFigures& figures, const std::tm& date,
                                    PaperSize paper) {
  const PageSize size = SizeOf(paper);
  const double right = size.width - kMargin;
  const double top = size.height - kMargin;
  std::vector<PdfPage> pages(1);
  double y = top;
  for (const Row& row : HeadRows(doc, settings, date, right)) {
    Place(pages.back(), row, y, right);
    y -= row.height;
  }
  const Row headings = ColumnHeadings(right);
  Place(pages.back(), headings, y, right);
  y -= headings.height;
  const std::vector<Row> body = BodyRows(figures, right);
  for (std::size_t i = 0; i < body.size(); ++i) {
    const Row& row = body[i];
    double needed = 0;
    // The height of this row and those it must stay with. A heading of 18 and its line of 14 need
    // 32 points: at y = 90 they would end at 58, below kBottom, so both go to a new page, while a
    // lone line would still fit.
    for (std::size_t k = i; k < body.size() && k <= i + row.keepWith; ++k) needed += body[k].height;
    if (y - needed < kBottom) {
      pages.emplace_back();
      y = top;
      Place(pages.back(), headings, y, right);
      y -= headings.height;
    }
    Place(pages.back(), row, y, right);
    y -= row.height;
  }
  // The page count is known once all rows are placed, so the footers are added last.
  const std::size_t total = pages.size();
  for (std::size_t n = 0; n < total; ++n)
    pages[n].texts.push_back({right, kFooterBaseline,
                              "Page " + std::to_string(n + 1) + " of " + std::to_string(total),
                              PdfFont::kHelvetica, 8, PdfAlign::kRight});
  return pages;
}

std::string QuotationPdf(const EstimateDoc& doc, const AppSettings& settings, const std::tm& date,
                         PaperSize paper, std::string& error) {
  QuotationFigures figures;
  if (!QuotationFiguresOf(doc, settings, figures)) {
    error = kSummaryError;
    return {};
  }
  const std::string title = "Quotation " + Utf8(doc.job.jobTexts[0].view());
  return WritePdf(QuotationPages(doc, settings, figures, date, paper), paper, title, error);
}

bool SaveQuotation(Dialogs& ui, FileLayer& files, const std::string& path, const EstimateDoc& doc,
                   const AppSettings& settings, const std::tm& date, PaperSize paper) {
  std::string pdf;
  // An empty result means failure, and `error` says which kind.
  for (std::string error; (pdf = QuotationPdf(doc, settings, date, paper, error)).empty();) {
    // The same estimate would fail again, so no Retry is offered here.
    if (error == kSummaryError) {
      ui.MsgBox(error, vbOKOnly, "Error");
      return false;
    }
    // Short of memory: Retry may find it.
    if (ShowFileAccessError(ui, "write PDF", path, err::kOutOfMemory) != vbRetry) return false;
  }
  // The path is first written to here, with the whole PDF in memory, so a failure above leaves an
  // existing file as it was.
  return WriteFileRetrying(ui, files, "write PDF", path, pdf);
}

}  // namespace korva
