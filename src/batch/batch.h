// The program's commands for scripts: reports, AutoCost, schedules, exports and conversions
// run from the command line through the same functions the windows use, without a screen and
// without waiting for a key.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/system.h"

namespace korva {

inline constexpr int kBatchDataError = 1;   // a file that cannot be read, damaged, refused
inline constexpr int kBatchUsageError = 2;  // the command line itself

struct BatchIo {
  FileLayer& files;
  const System& system;
  std::ostream& out;  // standard output, written as bytes
  std::ostream& err;
  // Whether standard error is a terminal: AutoCost's progress line shows only there.
  bool errIsTerminal = false;
  // Asks on the terminal without echo; nothing when there is no terminal or it was closed.
  std::function<std::optional<std::string>(std::string_view prompt)> askPassword;
  // The item tables' sizes, as the full-screen program fixes them at start-up.
  std::int16_t estimateItemLimit = 1001;
  std::int16_t dbaseItemLimit = 501;
  // Whether standard output is a terminal: printed text goes to one as UTF-8 glyphs.
  bool outIsTerminal = false;
};

// Whether these arguments ask for a command rather than the full-screen program: anything but
// the /S switch.
bool IsBatchCommandLine(const std::vector<std::string>& args);

// Runs the command the arguments name; returns the exit status: 0, kBatchDataError or
// kBatchUsageError, with one line on io.err for an error.
int RunBatch(const std::vector<std::string>& args, BatchIo& io);

}  // namespace korva
