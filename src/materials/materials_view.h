// What the materials window shows, as plain state and functions: the view, the cursor in the
// grid, the marks of Copy and Move, and the texts of the file details view, the item rows
// and the headings. The window only draws these and routes its events here.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/dialogs.h"
#include "itemgrid/grid_cursor.h"
#include "itemgrid/grid_page.h"
#include "itemgrid/row_cache.h"
#include "materials/dbase_doc.h"
#include "platform/files.h"

namespace korva {

enum class MaterialsViewMode : int { kFileDetailsView = 0, kItemListView = 1 };

struct MaterialsView {
  MaterialsViewMode viewMode = MaterialsViewMode::kFileDetailsView;
  GridCursor cursor;
  int copySource = 0;  // the item a first Copy or Move marked, 0 none
  int moveSource = 0;
};

// The two heading lines over the item list.
inline constexpr std::string_view kMaterialsHeading1 =
    " Code        Materials                     Units    Cost of  Labour Hrs  Hourly";
inline constexpr std::string_view kMaterialsHeading2 =
    "             Item Description                       1 Unit   for 1 Unit   Rate";
// A new database holds this many blank items.
inline constexpr int kNewDbaseItems = 10;

// No database, and the window back at its start: the file details view, the bar on the first
// row, item 1 current, no Copy or Move mark (the first row shown and the first column shown
// stay). A mark would otherwise name an item of the next database, not the one marked.
void ClearDatabase(DbaseDoc& doc, MaterialsView& view);
// The database cleared, then the file `path` read into it (Load, and a database that AutoCost
// hands over). A load that fails leaves no database. True when loaded.
bool LoadDbaseAfresh(Dialogs& ui, FileLayer& files, DbaseDoc& doc, MaterialsView& view,
                     const std::string& path);
// A new, unsaved database of kNewDbaseItems blank items to be saved as `fileName`; the table
// is made large enough for them if it was sized smaller.
void StartNewDatabase(DbaseDoc& doc, MaterialsView& view, const std::string& fileName);

// An item's row of the grid, 78 characters: code, description, units, then the cost of one
// unit, the hours to fix one unit and the hourly rate in 9 columns each.
std::string FormatMaterialRow(const MaterialItem& item);

// The file details view, from the grid's first row (which is blank).
std::vector<std::string> FileDetailsLines(const DbaseDoc& doc);
// The file name as the details show it: in capitals.
std::string ShownDbaseFileName(const DbaseDoc& doc);

// The two heading lines above the grid, cut to its visible columns.
std::pair<std::string, std::string> MaterialsHeadings(const MaterialsView& view, int gridCols);

// The item list's grid; the cursor is brought back among the items first.
// The items' texts as last formatted, each kept while its item stays as it was.
using MaterialRowCache = RowCache<MaterialItem>;
GridPage MaterialsPage(MaterialsView& view, const DbaseDoc& doc, int gridRows, int gridCols,
                       MaterialRowCache& cache);

// The item the bar stands on, clamped to the items.
void SyncCurrentDbaseItem(DbaseDoc& doc, const MaterialsView& view);

}  // namespace korva
