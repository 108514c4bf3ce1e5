// The state word that each document, the estimate and the materials database, carries.
#pragma once

#include <cstdint>

namespace korva {

enum class DocState : std::int16_t {
  kNone = 0,       // no document loaded
  kUnchanged = 1,  // loaded or saved, unchanged since
  kModified = 2,   // changed since it was loaded or saved
};

}  // namespace korva
