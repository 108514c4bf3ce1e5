// The commands of an open database list: load, create, save, add and remove databases, edit
// the description, sort, check the listed files and find entries listed twice. Each change
// is written to the list file at once, whole and atomically; a command whose write is
// cancelled leaves the file and the list as they were.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autocost/dbase_list.h"
#include "core/dialogs.h"
#include "platform/files.h"

namespace korva {

// An open list: its file as last written, the lines the window shows (line 0 the list's
// description, line k the entry of record k + 1) and the records in use, the header's
// included.
struct DbaseList {
  DbaseListFile file;
  std::vector<std::string> lines;
  int recordCount = 1;
};

// How the window follows a command that asks about one entry after another, so that the
// list behind each box is the list as it stands: `select` highlights the entry a removal is
// about, `removed` shows the lines after one, `line` (the entry above it) highlighted.
struct ListFollower {
  std::function<void(int line)> select;
  std::function<void(int line)> removed;
};

// Reads the list file at `path`; nullopt after Cancel or when the file is no list (with the
// box that says so).
std::optional<DbaseList> LoadDbaseList(Dialogs& ui, FileLayer& files, const std::string& path);
// Asks for the new list's name (`chosenName` is left as the name prompt leaves it) and
// writes the list, header and count together, so that there is never a list of no records;
// nullopt when no name was given or the write was cancelled.
std::optional<DbaseList> CreateDbaseList(Dialogs& ui, FileLayer& files, std::string& chosenName);
// Writes record 1 from line 0 and the count; false after Cancel.
bool SaveListHeader(Dialogs& ui, FileLayer& files, DbaseList& list);

// False, with the box that says so, when the list holds as many databases as it may.
bool HasRoomForDbase(Dialogs& ui, const DbaseList& list);
// Adds the database `dbaseName` as the last entry, described as the database describes
// itself; refused with a box when the file is no database of at most `maxItems` items or its
// name does not fit the entry's fields. True when added and written.
bool AddDbaseToList(Dialogs& ui, FileLayer& files, DbaseList& list, const std::string& dbaseName,
                    int maxItems);
// Takes the entry of `line` out, the ones below moving up. Line 0 (the description) and an
// empty list are refused with a box; no line (-1) does nothing. True when removed and
// written.
bool RemoveDbaseFromList(Dialogs& ui, FileLayer& files, DbaseList& list, int line);
// Asks for a new description: its first 50 characters, nullopt when the answer is empty.
std::optional<std::string> AskListDescription(Dialogs& ui, const DbaseList& list);
// Writes `description` as the list's; false after Cancel, when line 0 keeps the old one.
bool WriteListDescription(Dialogs& ui, FileLayer& files, DbaseList& list,
                          const std::string& description);
// Sorts the entries on file name or on description and writes them once the sort is done.
// True when anything moved and was written.
bool SortDbaseList(Dialogs& ui, FileLayer& files, DbaseList& list, bool byDescription);
// Asks of each listed file that is not there whether to remove it from the list, then says
// the check is finished.
void CheckDbaseList(Dialogs& ui, FileLayer& files, DbaseList& list, const ListFollower& follower);
// Asks of each entry that names the same file as one above it whether to erase it, then says
// the search is finished.
void FindDuplicateDbases(Dialogs& ui, FileLayer& files, DbaseList& list,
                         const ListFollower& follower);

// The file the entry of `line` names (line from 1).
std::string ListedDbaseName(const DbaseList& list, int line);

}  // namespace korva
