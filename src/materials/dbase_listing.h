// The printed listing of the database: a heading with the database's details and the column
// headings, then one grid row per item.
#pragma once

#include <string>
#include <vector>

#include "materials/dbase_doc.h"

namespace korva {

// The width of the listing's separator bars, and of the bar that ends the job.
inline constexpr int kListingBarWidth = 79;
// What the heading adds to the count of lines on the sheet.
inline constexpr int kListingHeadingLines = 13;

struct DbaseListing {
  std::vector<std::string> heading;
  std::vector<std::string> rows;  // items 1 to the count
};

// `separator` draws the bars.
DbaseListing BuildDbaseListing(const DbaseDoc& doc, char separator);

}  // namespace korva
