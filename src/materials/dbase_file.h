// Loading and saving the materials database, with the file-access box.
#pragma once

#include <string>

#include "core/dialogs.h"
#include "materials/dbase_doc.h"
#include "platform/files.h"

namespace korva {

// The format of the file `path`: 1 older text, 2 current, 3 older binary; 0 when it could
// not be read and the user chose Cancel in the file-access box.
int DetectFileFormat(Dialogs& ui, FileLayer& files, const std::string& path);

// Reads the file `path`; dbaseFileName takes that name and dbaseItemCount
// is 0 until the file has been read. On success dbaseState is kUnchanged. A file that cannot be
// read (Cancel in the file-access box) or is damaged ends the load with dbaseItemCount 0,
// dbaseState unchanged and the rest of the database in memory as it was. True when loaded.
// A file of more items than the table takes loads its first ones without a word; `countCut`,
// when given, tells whether that happened.
bool LoadDbase(Dialogs& ui, FileLayer& files, DbaseDoc& db, const std::string& path,
               bool* countCut = nullptr);

// Writes the database to dbaseFileName in the current format, replacing the file only once
// the new content is safely written. On success dbaseState is kUnchanged and "File was Saved" is
// shown; after Cancel in the file-access box nothing changes. True when saved.
bool SaveDbase(Dialogs& ui, FileLayer& files, DbaseDoc& db);

}  // namespace korva
