// The records of database list files, for the tests that write such files.
#pragma once

#include <string>
#include <string_view>

#include "autocost/dbase_list.h"

namespace korva::testing {

// The record of a list entry naming `path` + `file`.
inline std::string ListEntryRecord(std::string_view path, std::string_view file,
                                   std::string_view description) {
  DbaseListEntry entry;
  entry.dbasePath = path;
  entry.dbaseFile = file;
  entry.dbaseDescription = description;
  return EncodeEntry(entry);
}

}  // namespace korva::testing
