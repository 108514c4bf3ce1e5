/*
 * Moves the database between its file and memory, parsing the whole content before any record in
 * memory is touched. For a load, ReadDbase fetches and parses the bytes, Commit copies the result
 * and LoadDbase then restarts the history. SaveDbase marks the document and its history saved only
 * after the write has succeeded.
 */
#include "materials/dbase_file.h"

#include "core/messages.h"
#include "materials/dbase_formats.h"
#include "materials/dbase_history.h"
#include "platform/file_access.h"
#include "records/record_file.h"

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

bool ReadDbase(Dialogs& ui, FileLayer& files, DbaseDoc& db, const std::string& path,
               bool* countCut);

}  // namespace

int DetectFileFormat(Dialogs& ui, FileLayer& files, const std::string& path) {
  std::string bytes;
  if (!ReadFileRetrying(ui, files, "load Dbase", path, bytes)) return 0;
  return DetectFormat(bytes);
}

bool LoadDbase(Dialogs& ui, FileLayer& files, DbaseDoc& db, const std::string& path,
               bool* countCut) {
  // Whatever comes of the load, the steps of the database before it are gone.
  const bool loaded = ReadDbase(ui, files, db, path, countCut);
  // After ReadDbase, since the history starts from the content and state the load leaves, a failed
  // one included.
  ResetHistory(db);
  return loaded;
}

namespace {

bool ReadDbase(Dialogs& ui, FileLayer& files, DbaseDoc& db, const std::string& path,
               bool* countCut) {
  db.details.dbaseItemCount = 0;
  db.details.dbaseFileName = path;
  std::string bytes;
  if (!ReadFileRetrying(ui, files, "load Dbase", path, bytes)) return false;
  // One less than the limit, so a full load still leaves a free item: with a limit of 500 at most
  // 499 are loaded. The parser needs at least 1, so the limit has to be 2 or more.
  const auto data = ParseDbaseFile(bytes, db.dbaseItemLimit - 1);
  if (!data) {
    ShowDamagedFile(ui, "a Materials Dbase", path);
    return false;
  }
  Commit(db, *data);
  db.dbaseState = DocState::kUnchanged;
  if (countCut != nullptr) *countCut = data->countCut;
  return true;
}

}  // namespace

bool SaveDbase(Dialogs& ui, FileLayer& files, DbaseDoc& db) {
  const auto items = TableItems(db.items, db.details.dbaseItemCount);
  if (!WriteFileRetrying(ui, files, "save Dbase", db.details.dbaseFileName,
                         SerializeDbase(db.details, items)))
    return false;
  db.dbaseState = DocState::kUnchanged;
  MarkHistorySaved(db);
  ShowFileSaved(ui);
  return true;
}

}  // namespace korva
