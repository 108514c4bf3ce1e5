// The recover command: what unsaved work waits in the home's recovery folder. It reads the
// files only; the full-screen program alone recovers, discards or writes them.
#include <vector>

#include "batch/batch_commands.h"
#include "batch/batch_support.h"
#include "platform/program_home.h"
#include "recovery/recovery_files.h"

namespace korva {

namespace {

// A kind other than kEstimate reads as "database", so a new kind needs a case of its own here.
const char* KindName(RecoveryKind kind) {
  return kind == RecoveryKind::kEstimate ? "estimate" : "database";
}

const char* StandingText(RecoveryStanding standing) {
  switch (standing) {
    case RecoveryStanding::kOffered:
      return "waits to be recovered at the next start";
    case RecoveryStanding::kOlderThanFile:
      return "older than the file, not offered";
    // A standing other than the two above lands here, so a new one would be reported as in use
    // until it gets its own case.
    default:
      return "in use by the program that wrote it, which is still running";
  }
}

}  // namespace

bool RunRecoverListCommand(BatchIo& io) {
  const std::string folder = RecoveryFolder(FindProgramHome(io.system, io.files));
  std::vector<RecoveryEntry> entries;
  if (ListRecoveryFiles(io.files, folder, entries) != 0)
    throw BatchError{"unable to read the folder " + folder};
  if (entries.empty()) io.out << "No unsaved work waits in " << folder << "\n";
  // One unreadable file does not end the listing: it gets its own line, the loop goes on and the
  // result turns false. An empty folder still returns true.
  bool readable = true;
  for (const RecoveryEntry& entry : entries) {
    if (!entry.info) {
      io.out << entry.dataPath << ": cannot be read\n";
      readable = false;
      continue;
    }
    const RecoveryInfo& info = *entry.info;
    io.out << KindName(info.kind) << " " << info.documentPath
           << (info.saved ? "" : " (never saved)") << ", changed at "
           << RecoveryTimeText(info.changed) << " by process " << info.processId << ": "
           << StandingText(StandingOf(info, io.files, io.system)) << "\n";
  }
  // The stream may buffer, so a full disk can show up only at the flush; testing the stream before
  // it could report success for lines that were lost.
  io.out.flush();
  if (!io.out) throw BatchError{"unable to write to standard output"};
  return readable;
}

}  // namespace korva
