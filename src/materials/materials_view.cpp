/*
 * Clears, loads and starts the materials database together with the window state that depends on
 * it, and builds the texts the window shows. Loading and starting anew both go through
 * ClearDatabase first, so the bar and the marks do not carry over from the previous database. The
 * grid page takes its rows through a cache, which formats an item with FormatMaterialRow when it
 * needs the text.
 */
#include "materials/materials_view.h"

#include "core/messages.h"
#include "core/numtext.h"
#include "materials/dbase_file.h"
#include "materials/dbase_history.h"

namespace korva {

namespace {

constexpr const char* kNumberPicture = "#####0.00";
constexpr std::size_t kNumberWidth = 9;

std::string Number(float value) {
  return FormatField(value, kNumberPicture, kNumberWidth);
}

}  // namespace

void ClearDatabase(DbaseDoc& doc, MaterialsView& view) {
  view.viewMode = MaterialsViewMode::kFileDetailsView;
  view.cursor.barRow = 0;
  view.copySource = 0;
  view.moveSource = 0;
  doc.currentDbaseItem = 1;
  ResetToEmptyDbase(doc);
}

bool LoadDbaseAfresh(Dialogs& ui, FileLayer& files, DbaseDoc& doc, MaterialsView& view,
                     const std::string& path) {
  ClearDatabase(doc, view);
  return LoadDbase(ui, files, doc, path);
}

void StartNewDatabase(DbaseDoc& doc, MaterialsView& view, const std::string& fileName) {
  ClearDatabase(doc, view);
  // A table sized for less (very little memory at start-up) still takes the new items.
  if (doc.items.size() < static_cast<std::size_t>(kNewDbaseItems) + 1) {
    // Entry 0 is the work record, so items 1 to 10 need 11 entries. The reset is repeated because
    // the one in ClearDatabase ran before the added entries existed.
    doc.items.resize(static_cast<std::size_t>(kNewDbaseItems) + 1);
    ResetToEmptyDbase(doc);
  }
  doc.details.dbaseItemCount = kNewDbaseItems;
  doc.details.dbaseFileName = fileName;
  doc.details.description = kEmptyDbaseDescription;
  doc.dbaseState = DocState::kModified;
  // This must follow the change of state: an emptied history takes the database as it stands for
  // the saved one only when it is unchanged, and a new database is not.
  ResetHistory(doc);
}

// The widths are 12+1+30+1+5+1+9+1+9+9 = 78, with no space between the last two numbers. The
// duplicate question cuts 47 characters from offset 12 of this text, so a change of column widths
// must be made there too.
std::string FormatMaterialRow(const MaterialItem& item) {
  return item.itemCode.str() + " " + item.description.str() + " " + item.units.str() + " " +
         Number(item.unitCost) + " " + Number(item.hoursPerUnit) + Number(item.hourlyRate);
}

std::string ShownDbaseFileName(const DbaseDoc& doc) {
  return ToUpperAscii(ShownFileName(doc.details.dbaseFileName));
}

std::vector<std::string> FileDetailsLines(const DbaseDoc& doc) {
  const DbaseDetails& d = doc.details;
  return {"",
          " Dbase Description : " + d.description.str(),
          " Remarks           : " + d.remarks.str(),
          " Total Items       :" + DecimalText(static_cast<int>(d.dbaseItemCount)) + " ",
          " Created by        : " + d.createdBy.str(),
          " Last Updated      : " + d.lastUpdated.str(),
          " Updated by User   : " + d.updatedByUser.str(),
          " File Name         : " + ShownDbaseFileName(doc)};
}

std::pair<std::string, std::string> MaterialsHeadings(const MaterialsView& view, int gridCols) {
  if (view.viewMode == MaterialsViewMode::kFileDetailsView) return {" File Details", ""};
  // Both lines are cut at the cursor's horizontal offset, so the headings scroll sideways with the
  // columns.
  return {VisiblePart(kMaterialsHeading1, view.cursor.hOffset, gridCols),
          VisiblePart(kMaterialsHeading2, view.cursor.hOffset, gridCols)};
}

GridPage MaterialsPage(MaterialsView& view, const DbaseDoc& doc, int gridRows, int gridCols,
                       MaterialRowCache& cache) {
  return BuildGridPage(view.cursor, doc.details.dbaseItemCount, gridRows, gridCols,
                       [&doc, &cache](int i) {
                         const auto index = static_cast<std::size_t>(i);
                         const MaterialItem& item = doc.items[index];
                         return cache.Row(index, item, [&item] { return FormatMaterialRow(item); });
                       });
}

void SyncCurrentDbaseItem(DbaseDoc& doc, const MaterialsView& view) {
  doc.currentDbaseItem =
      static_cast<std::int16_t>(CurrentItem(view.cursor, doc.details.dbaseItemCount));
}

}  // namespace korva
