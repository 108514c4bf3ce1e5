/*
 * Builds the printed listing as plain strings, without printing anything. The rows come from
 * FormatMaterialRow and the column headings from the constants the materials window uses, so a
 * change to the row layout shows on paper and on screen alike.
 */
#include "materials/dbase_listing.h"

#include "core/numtext.h"
#include "materials/materials_view.h"

namespace korva {

DbaseListing BuildDbaseListing(const DbaseDoc& doc, char separator) {
  const DbaseDetails& d = doc.details;
  const std::string bar(kListingBarWidth, separator);
  DbaseListing listing;
  listing.heading = {bar,
                     "Dbase Description : " + d.description.str(),
                     "Remarks           : " + d.remarks.str(),
                     "Total Items       :" + DecimalText(static_cast<int>(d.dbaseItemCount)) + " ",
                     "Created by        : " + d.createdBy.str(),
                     "Last Updated      : " + d.lastUpdated.str(),
                     "Updated by User   : " + d.updatedByUser.str(),
                     "File Name         : " + ShownDbaseFileName(doc),
                     bar,
                     std::string(kMaterialsHeading1),
                     std::string(kMaterialsHeading2),
                     bar};
  // Starts at 1 to leave out the work record, and stops at the end of the table too, so a count
  // larger than the table reads nothing beyond it.
  for (int i = 1; i <= d.dbaseItemCount && static_cast<std::size_t>(i) < doc.items.size(); ++i)
    listing.rows.push_back(FormatMaterialRow(doc.items[static_cast<std::size_t>(i)]));
  return listing;
}

}  // namespace korva
