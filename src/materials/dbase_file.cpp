#include "materials/dbase_file.h"

#include "core/messages.h"
#include "estimate/record_file.h"
#include "materials/dbase_formats.h"

namespace korva {

namespace {

void Commit(DbaseDoc& db, const DbaseFileData& data) {
  auto& d = db.details;
  d.description = data.details.description;
  d.lastUpdated = data.details.lastUpdated;
  if (data.hasFullHeader) {
    d.remarks = data.details.remarks;
    d.createdBy = data.details.createdBy;
    d.updatedByUser = data.details.updatedByUser;
  }
  PutTableItems(db.items, data.items);
  d.dbaseItemCount = data.details.dbaseItemCount;
}

}  // namespace

int DetectFileFormat(Workspace& ws) {
  std::string bytes;
  if (!ReadFileRetrying(ws.ui, ws.files, "load Dbase", ws.selectedFileName, bytes)) return 0;
  return DetectFormat(bytes);
}

bool LoadDbase(Workspace& ws) {
  auto& db = ws.dbase;
  db.details.dbaseItemCount = 0;
  db.details.dbaseFileName = ws.selectedFileName;
  std::string bytes;
  if (!ReadFileRetrying(ws.ui, ws.files, "load Dbase", ws.selectedFileName, bytes)) return false;
  const auto data = ParseDbaseFile(bytes, db.dbaseItemLimit - 1);
  if (!data) {
    ShowDamagedFile(ws.ui, "a Materials Dbase", ws.selectedFileName);
    return false;
  }
  Commit(db, *data);
  db.dbaseState = 1;
  return true;
}

bool SaveDbase(Workspace& ws) {
  auto& db = ws.dbase;
  const auto items = TableItems(db.items, db.details.dbaseItemCount);
  if (!WriteFileRetrying(ws.ui, ws.files, "save Dbase", db.details.dbaseFileName,
                         SerializeDbase(db.details, items)))
    return false;
  db.dbaseState = 1;
  ShowFileSaved(ws.ui);
  return true;
}

}  // namespace korva
