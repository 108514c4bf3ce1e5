#include "materials/dbase_doc.h"

namespace korva {

void SizeDbaseTable(DbaseDoc& doc, std::int16_t limit) {
  doc.dbaseItemLimit = limit < 0 ? 0 : limit;
  doc.items.assign(static_cast<std::size_t>(doc.dbaseItemLimit) + 1, MaterialItem{});
}

}  // namespace korva
