// The client quotation: a PDF that a contractor sends as it is. The company name at the top,
// the job's details, each section with its lines' descriptions, quantities and units and the
// section's quote, then the total before tax, the tax and the total with tax, in two decimals
// with thousands separators; the date with a four-digit year; "Page N of M" on every page.
#pragma once

#include <ctime>
#include <span>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/money.h"
#include "estimate/estimate_doc.h"
#include "pdf/pdf_document.h"
#include "platform/files.h"
#include "settings/app_settings.h"

namespace korva {

// The figures a quotation shows.
struct QuotationLine {
  std::string description;  // code page 437, trimmed
  float quantity = 0;
  std::string units;
};
struct QuotationSection {
  std::string heading;  // empty for the lines before the first heading
  std::vector<QuotationLine> lines;
  Money share;  // its lines at the summary's rules (credits count), times the profit factor
  Money quote;  // its share to the cent; the sections' quotes add up to the total before tax
};
struct QuotationFigures {
  std::vector<QuotationSection> sections;  // those with costed lines
  Money beforeTax;                         // the summary's total cost
  Money tax;
  Money withTax;
  std::string taxName;  // the tax description, or "Tax at N.NN %"
};

// The figures of the estimate, as the summary computes them. False when the summary cannot
// be computed (an overflow, a tax description too long).
bool QuotationFiguresOf(const EstimateDoc& doc, const AppSettings& settings,
                        QuotationFigures& figures);

// "1,234,567.89".
std::string QuotationAmount(Money value);

std::vector<PdfPage> QuotationPages(const EstimateDoc& doc, const AppSettings& settings,
                                    const QuotationFigures& figures, const std::tm& date,
                                    PaperSize paper);

// The whole PDF, or "" with `error` saying why ("Error calculating Summary !" when the
// figures cannot be computed).
std::string QuotationPdf(const EstimateDoc& doc, const AppSettings& settings, const std::tm& date,
                         PaperSize paper, std::string& error);

// Writes the quotation to `path`, replaced atomically: "Error calculating Summary !" (OK
// only) when the figures cannot be computed, and the file-access box (Retry, Cancel) when
// the file cannot be written. True when the file is there.
bool SaveQuotation(Dialogs& ui, FileLayer& files, const std::string& path, const EstimateDoc& doc,
                   const AppSettings& settings, const std::tm& date, PaperSize paper);

}  // namespace korva
