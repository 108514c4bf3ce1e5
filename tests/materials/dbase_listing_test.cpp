// The printed listing of a database.
#include "materials/dbase_listing.h"

#include <gtest/gtest.h>

#include "materials/materials_view.h"
#include "support/sample_records.h"

namespace korva {
namespace {

TEST(DbaseListingTest, TheHeadingThenARowPerItem) {
  DbaseDoc doc;
  SizeDbaseTable(doc, 10);
  // Items start at index 1; record 0 is left blank and must not appear among the rows.
  doc.items[1] = testing::MaterialLine("R1", "Roof tile", "No", 0.85f, 0.02f, 16);
  doc.items[2] = testing::MaterialLine("R2", "Ridge tile", "No", 4.2f, 0.1f, 16);
  doc.details.dbaseItemCount = 2;
  doc.details.description = "Roofing";
  doc.details.dbaseFileName = "roof.dbe";
  const DbaseListing listing = BuildDbaseListing(doc, '=');
  const std::string bar(79, '=');
  // Twelve lines: a bar, seven details, a bar, two column headings and a closing bar.
  ASSERT_EQ(listing.heading.size(), 12u);
  EXPECT_EQ(listing.heading[0], bar);
  // The description is printed at its full width of 30, so the 7 letters of Roofing are followed
  // by 23 spaces.
  EXPECT_EQ(listing.heading[1], "Dbase Description : Roofing" + std::string(23, ' '));
  EXPECT_EQ(listing.heading[2], "Remarks           : " + std::string(60, ' '));
  EXPECT_EQ(listing.heading[3], "Total Items       : 2 ");
  EXPECT_EQ(listing.heading[4].substr(0, 20), "Created by        : ");
  EXPECT_EQ(listing.heading[5].substr(0, 20), "Last Updated      : ");
  EXPECT_EQ(listing.heading[6].substr(0, 20), "Updated by User   : ");
  // The file name is put in capitals for printing, whatever its case in the details.
  EXPECT_EQ(listing.heading[7], "File Name         : ROOF.DBE");
  EXPECT_EQ(listing.heading[8], bar);
  EXPECT_EQ(listing.heading[9], kMaterialsHeading1);
  EXPECT_EQ(listing.heading[10], kMaterialsHeading2);
  EXPECT_EQ(listing.heading[11], bar);
  // Rows come from the same formatter as the window's grid, so a change to its columns reaches the
  // listing too.
  EXPECT_EQ(listing.rows, (std::vector<std::string>{FormatMaterialRow(doc.items[1]),
                                                    FormatMaterialRow(doc.items[2])}));
}

}  // namespace
}  // namespace korva
