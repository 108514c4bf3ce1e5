// Replicate in the materials database: chosen fields of the current item copied into the
// items that follow it.
#pragma once

#include "materials/dbase_doc.h"

namespace korva {

// The fields to copy (the replicate dialog's boxes 0 to 5).
struct MaterialFieldChoice {
  bool description = false;
  bool itemCode = false;
  bool units = false;
  bool unitCost = false;
  bool hoursPerUnit = false;
  bool hourlyRate = false;
};

// The chosen fields of the current item copied into each of the next n items, as far as the
// last, whatever they hold; the database is marked modified even when nothing was copied.
void ReplicateDbaseItem(DbaseDoc& doc, int n, const MaterialFieldChoice& fields);

}  // namespace korva
