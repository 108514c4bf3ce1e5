/*
 * Compares the two open documents with what was last written for them, and writes, replaces or
 * removes their recovery files to match. Tick and WriteAll pass each document to Keep, which takes
 * a fresh LookAt, compares its snapshot with those last written and last seen, and calls Write
 * when the change is due or forced. Files no longer wanted go through Forget, and those that
 * resist removal wait in leftovers_ for the next Tick. Open must come first, since without a
 * folder nothing is written, and after Close both Tick and WriteAll do nothing.
 */
#include "recovery/recovery_keeper.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/numtext.h"
#include "estimate/desc_cipher.h"
#include "estimate/estimate_formats.h"
#include "estimate/password.h"
#include "materials/dbase_formats.h"
#include "records/record_file.h"

namespace korva {

namespace {

// Must match the order in which kept_ is initialised.
std::size_t IndexOf(RecoveryKind kind) {
  return kind == RecoveryKind::kEstimate ? 0 : 1;
}

// Rounds up so that the caller does not wake just before the write is due: 499.2 ms left gives
// 500. The result is at least 1, because a negative one would mean that no further look is wanted.
int MillisecondsUntil(RecoveryKeeper::Clock::time_point due,
                      RecoveryKeeper::Clock::time_point now) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - now).count();
  return static_cast<int>(std::max<long long>(left, 1));
}

// The wait of the sooner of two documents.
int Sooner(int a, int b) {
  if (a < 0) return b;
  if (b < 0) return a;
  return std::min(a, b);
}

}  // namespace

std::string EstimateStateBytes(const EstimateDoc& doc, std::string_view verifier) {
  JobDetails job = doc.job;
  job.password = ToLowerAscii(job.password);
  const auto stored = TableItems(doc.items, job.estimateItemCount);
  // A copy, because the descriptions are encrypted in place and the open document has to stay
  // readable.
  std::vector<EstimateItem> items(stored.begin(), stored.end());
  if (job.password.empty()) return SerializeEstimate(job, items, "");
  CryptDescriptions(items, job.password);
  return SerializeEstimate(job, items, verifier);
}

std::string DbaseStateBytes(const DbaseDoc& db) {
  return SerializeDbase(db.details, TableItems(db.items, db.details.dbaseItemCount));
}

// The file layer, the system and the documents are held by reference, so they must outlive the
// keeper and are read as they stand at each look.
RecoveryKeeper::RecoveryKeeper(FileLayer& files, const System& system, const EstimateDoc& estimate,
                               const DbaseDoc& dbase, VerifierMaker makeVerifier)
    : files_(files),
      system_(system),
      estimate_(estimate),
      dbase_(dbase),
      makeVerifier_(std::move(makeVerifier)) {}

void RecoveryKeeper::Open(std::string folder) {
  folder_ = std::move(folder);
}

RecoveryKeeper::Look RecoveryKeeper::LookAt(RecoveryKind kind) const {
  Look look;
  const std::string here = system_.CurrentDirectory();
  if (kind == RecoveryKind::kEstimate) {
    look.modified = estimate_.estimateState == DocState::kModified;
    look.documentPath = AbsoluteDocumentPath(estimate_.estimateFileName, here);
    // The plain content and the password: the bytes written differ exactly when these do.
    if (look.modified) {
      const auto items = TableItems(estimate_.items, estimate_.job.estimateItemCount);
      look.snapshot = SerializeEstimate(estimate_.job, items, "");
      look.snapshot += '\0' + ToLowerAscii(estimate_.job.password);
    }
  } else {
    look.modified = dbase_.dbaseState == DocState::kModified;
    look.documentPath = AbsoluteDocumentPath(dbase_.details.dbaseFileName, here);
    if (look.modified) look.snapshot = DbaseStateBytes(dbase_);
  }
  return look;
}

int RecoveryKeeper::Tick() {
  if (closed_ || folder_.empty()) return -1;
  try {
    RemoveLeftovers();
    return Sooner(Keep(kept_[0], false), Keep(kept_[1], false));
  } catch (const std::exception&) {
    // Out of memory, say: the documents are as they were, and the next look tries again.
    return static_cast<int>(kRetryDelay.count());
  }
}

void RecoveryKeeper::WriteAll() {
  if (closed_ || folder_.empty()) return;
  for (Kept& kept : kept_) {
    try {
      Keep(kept, true);
    } catch (const std::exception&) {
      // The other document is still worth writing.
    }
  }
}

// Forget moves what it cannot remove to leftovers_, so RemoveLeftovers has to follow it for a
// second try; files that still resist stay on disk.
void RecoveryKeeper::Close() {
  if (closed_) return;
  for (Kept& kept : kept_) Forget(kept);
  RemoveLeftovers();
  closed_ = true;
}

// Call it with the recovered document already loaded and marked modified: LookAt reads the
// document here, and an unmodified one makes the next Keep delete the files.
void RecoveryKeeper::Adopt(RecoveryKind kind, const std::string& stem, Clock::time_point changed) {
  Kept& kept = kept_[IndexOf(kind)];
  if (!kept.stem.empty() && kept.stem != stem) Forget(kept);
  // Without this the next Tick would delete the files just adopted.
  std::erase_if(leftovers_, [&](const auto& l) { return l.first == kind && l.second == stem; });
  const Look look = LookAt(kind);
  kept.stem = stem;
  kept.documentPath = look.documentPath;
  kept.written.clear();  // the files still name the program that wrote them
  // Marked as seen, so that Keep retains the time passed in and does not stamp the change with the
  // present.
  kept.seen = look.snapshot;
  kept.changed = changed;
  kept.due.reset();
}

bool RecoveryKeeper::Owns(RecoveryKind kind, std::string_view stem) const {
  if (kept_[IndexOf(kind)].stem == stem) return true;
  return std::any_of(leftovers_.begin(), leftovers_.end(),
                     [&](const auto& l) { return l.first == kind && l.second == stem; });
}

int RecoveryKeeper::Keep(Kept& kept, bool force) {
  const Look look = LookAt(kept.kind);
  // Saved, unloaded, or another document in its place: this one's files are done with.
  if (!kept.stem.empty() && (!look.modified || look.documentPath != kept.documentPath))
    Forget(kept);
  if (!look.modified) {
    kept = Kept(kept.kind);
    return -1;
  }
  // Also reached when a change is undone before it was written: nothing is due any more.
  if (look.snapshot == kept.written) {
    kept.due.reset();
    return -1;
  }
  const Clock::time_point now = system_.Now();
  // A further change moves the recorded time but not the due time, so steady typing cannot put off
  // the write: a change seen at 0 ms and another at 300 ms are both due at 500 ms.
  if (look.snapshot != kept.seen) {
    kept.seen = look.snapshot;
    kept.changed = now;
  }
  // A clock set back must not put the write off.
  if (!kept.due || *kept.due > now + kRetryDelay) kept.due = now + kWriteDelay;
  if (force || now >= *kept.due) {
    if (Write(kept, look)) {
      kept.written = look.snapshot;
      kept.due.reset();
      return -1;
    }
    kept.due = now + kRetryDelay;
  }
  return MillisecondsUntil(*kept.due, now);
}

bool RecoveryKeeper::Write(Kept& kept, const Look& look) {
  if (kept.stem.empty()) {
    kept.stem = ChooseStem(kept.kind, look.documentPath);
    if (kept.stem.empty()) return false;
    kept.documentPath = look.documentPath;
    // A reused stem must leave the list, or RemoveLeftovers would later delete the files about to
    // be written.
    std::erase_if(leftovers_,
                  [&](const auto& l) { return l.first == kept.kind && l.second == kept.stem; });
  }
  std::string state;
  if (kept.kind == RecoveryKind::kEstimate) {
    const std::string password = ToLowerAscii(estimate_.job.password);
    std::string verifier;
    if (!password.empty()) {
      const auto made = VerifierFor(password);
      if (!made) return false;  // never the descriptions in clear instead
      verifier = *made;
    }
    state = EstimateStateBytes(estimate_, verifier);
  } else {
    state = DbaseStateBytes(dbase_);
  }
  RecoveryInfo info;
  info.kind = kept.kind;
  info.documentPath = look.documentPath;
  info.saved = files_.Exists(look.documentPath) == 0;
  // The time the change was seen, not the time of this write: StandingOf compares it with the
  // document's own file.
  info.changed = kept.changed;
  info.processId = system_.ProcessId();
  return WriteRecoveryFiles(files_, folder_, kept.stem, state, info) == 0;
}

void RecoveryKeeper::Forget(Kept& kept) {
  if (!kept.stem.empty() && RemoveRecoveryFiles(files_, folder_, kept.stem, kept.kind) != 0)
    leftovers_.emplace_back(kept.kind, kept.stem);
  kept = Kept(kept.kind);
}

void RecoveryKeeper::RemoveLeftovers() {
  std::erase_if(leftovers_, [&](const auto& l) {
    return RemoveRecoveryFiles(files_, folder_, l.second, l.first) == 0;
  });
}

std::string RecoveryKeeper::ChooseStem(RecoveryKind kind, const std::string& documentPath) const {
  for (int choice = 1; choice <= kRecoveryChoices; ++choice) {
    const std::string stem = RecoveryStem(documentPath, choice);
    // Files of this run waiting to be removed may be written over; another program's not.
    if (Owns(kind, stem) || !RecoveryFilesExist(files_, folder_, stem, kind)) return stem;
  }
  // Every name taken: files of this document that a later save made worthless give theirs up,
  // so that leftovers never stop the current work from being kept.
  std::vector<RecoveryEntry> entries;
  if (ListRecoveryFiles(files_, folder_, entries) != 0) return "";
  for (int choice = 1; choice <= kRecoveryChoices; ++choice) {
    const std::string stem = RecoveryStem(documentPath, choice);
    // The path is compared too, since different paths can share a hash. StandingOf reports files
    // whose writer still runs as in use, so those are left alone.
    for (const RecoveryEntry& entry : entries)
      if (entry.kind == kind && entry.stem == stem && entry.info &&
          entry.info->documentPath == documentPath &&
          StandingOf(*entry.info, files_, system_) == RecoveryStanding::kOlderThanFile)
        return stem;
  }
  return "";
}

std::optional<std::string> RecoveryKeeper::VerifierFor(const std::string& lowerPassword) {
  if (lowerPassword == verifierPassword_ && !verifier_.empty()) return verifier_;
  std::string made = makeVerifier_ ? makeVerifier_(lowerPassword) : MakeVerifier(lowerPassword);
  // A failure leaves the earlier password and verifier as a matching pair; Write then returns
  // false and Keep sets a new try.
  if (made.empty()) return std::nullopt;
  verifierPassword_ = lowerPassword;
  verifier_ = std::move(made);
  return verifier_;
}

}  // namespace korva
