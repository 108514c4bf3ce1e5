// The materials database file's three formats as pure functions on bytes: the current record
// format (read and written) and the older text and binary formats (read only).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "materials/dbase_doc.h"

namespace korva {

struct DbaseFileData {
  int format = 0;  // FileFormat
  // description, lastUpdated and dbaseItemCount (after the count check) always; remarks,
  // createdBy and updatedByUser only from the current format (see hasFullHeader).
  DbaseDetails details;
  bool hasFullHeader = false;
  std::vector<MaterialItem> items;  // items 1..count
  bool countCut = false;            // the file holds more items than `maxItems`
};

// Reads a database file into at most `maxItems` items (at least 1). Nothing when the bytes are
// damaged or not a database, on the same rules as an estimate file.
std::optional<DbaseFileData> ParseDbaseFile(std::string_view bytes, int maxItems);

// The current format: 20 header records, then `items` (items 1..count); the count written is
// the number of `items`.
std::string SerializeDbase(const DbaseDetails& details, std::span<const MaterialItem> items);

}  // namespace korva
