// The files of unsaved work, kept in the folder "recovery" of the program's home so that a
// program that ends without saving (a signal, a lost terminal, a fatal error, a kill) loses
// nothing but the last moments. For each modified document two files, named from a hash of
// the document's absolute path: its state in the document's own current format, and beside
// it a small text file saying whose state it is. Both are written atomically, readable by
// their owner alone, in a folder only the owner may enter.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/system.h"

namespace korva {

enum class RecoveryKind { kEstimate, kDbase };

// What the text file beside a document's state records.
struct RecoveryInfo {
  RecoveryKind kind = RecoveryKind::kEstimate;
  std::string documentPath;  // absolute
  bool saved = true;         // false: no file of that name when the state was written
  std::chrono::system_clock::time_point changed;  // the last change the state holds
  int processId = 0;                              // the program that wrote it
  bool operator==(const RecoveryInfo&) const = default;
};

// The folder in the home.
std::string RecoveryFolder(const std::string& home);
// A document's name made absolute against the current directory, "." and ".." taken out.
std::string AbsoluteDocumentPath(const std::string& name, const std::string& currentDirectory);

// The name shared by a document's two files: 16 hexadecimal digits of a hash of its absolute
// path; the second and later choices (another program's files hold the first) add "-2" to
// "-9".
inline constexpr int kRecoveryChoices = 9;
std::string RecoveryStem(std::string_view absolutePath, int choice = 1);
// The state's file ("STEM.EST", "STEM.DBE") and the text file ("STEM.EST.txt").
std::string RecoveryDataName(std::string_view stem, RecoveryKind kind);
std::string RecoveryInfoName(std::string_view stem, RecoveryKind kind);

// The text file's lines, and back. Nothing from text that is not such a file.
std::string RecoveryInfoText(const RecoveryInfo& info);
std::optional<RecoveryInfo> ParseRecoveryInfo(std::string_view text, RecoveryKind kind);

// Writes a document's state and then its text file, making the folder when missing. 0 or the
// error number of the step that failed; a failure leaves each file as it was or whole.
int WriteRecoveryFiles(FileLayer& files, const std::string& folder, std::string_view stem,
                       std::string_view state, const RecoveryInfo& info);
// Removes both files (the text file first); files already gone are no error.
int RemoveRecoveryFiles(FileLayer& files, const std::string& folder, std::string_view stem,
                        RecoveryKind kind);
// Whether either file of `stem` is there.
bool RecoveryFilesExist(FileLayer& files, const std::string& folder, std::string_view stem,
                        RecoveryKind kind);

// One document's files found in the folder.
struct RecoveryEntry {
  std::string stem;
  RecoveryKind kind = RecoveryKind::kEstimate;
  std::string dataPath;
  std::string infoPath;
  // Nothing when either file is missing, cannot be read or is damaged.
  std::optional<RecoveryInfo> info;
};

// The entries of the folder, estimates first, then databases, each kind by the time of its
// change; a missing folder holds none. Other files there are no entries.
int ListRecoveryFiles(FileLayer& files, const std::string& folder,
                      std::vector<RecoveryEntry>& entries);

// What becomes of a readable entry at start-up or when its document is loaded.
enum class RecoveryStanding {
  kOffered,        // newer than the document's file, or the document was never saved
  kOlderThanFile,  // the document was written after the change: nothing to recover
  kInUse,          // the program that wrote it is still running
};
RecoveryStanding StandingOf(const RecoveryInfo& info, FileLayer& files, const System& system);

// "HH:MM:SS on DD Month YYYY" in local time.
std::string RecoveryTimeText(std::chrono::system_clock::time_point when);
// The question of the start-up box.
std::string UnsavedWorkQuestion(const RecoveryInfo& info);
// The notice of an entry that cannot be read.
std::string UnreadableRecoveryNotice(const RecoveryEntry& entry);
inline constexpr std::string_view kRecoveryTitle = "Recover Unsaved Work";

}  // namespace korva
