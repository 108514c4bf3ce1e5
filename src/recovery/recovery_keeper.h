// Keeps the recovery files of the two documents up to date while the program runs. It looks
// at the documents between events: a modified document whose state differs from what it
// last wrote is written within half a second of the change being seen (so that a kill loses
// at most the last second); the files of a document that is saved, unloaded or replaced by
// another are removed. A change is seen by comparing the document's content, not by counting
// the commands that change it: any command, old or new, is covered.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "estimate/estimate_doc.h"
#include "estimate/estimate_file.h"
#include "materials/dbase_doc.h"
#include "platform/files.h"
#include "platform/system.h"
#include "recovery/recovery_files.h"

namespace korva {

// The bytes a save of the estimate writes, with `verifier` as its password record when it is
// protected (the descriptions then encrypted with its password, as a save encrypts them).
std::string EstimateStateBytes(const EstimateDoc& doc, std::string_view verifier);
// The bytes a save of the database writes.
std::string DbaseStateBytes(const DbaseDoc& db);

class RecoveryKeeper {
 public:
  using Clock = std::chrono::system_clock;
  // How long after a change is seen its state is written; at most that often, too.
  static constexpr std::chrono::milliseconds kWriteDelay{500};
  // After a failed write, the next try.
  static constexpr std::chrono::milliseconds kRetryDelay{2000};

  // `makeVerifier` makes a protected estimate's password record (MakeVerifier when empty);
  // one is made for each password and kept while the password stays.
  RecoveryKeeper(FileLayer& files, const System& system, const EstimateDoc& estimate,
                 const DbaseDoc& dbase, VerifierMaker makeVerifier = {});

  // Starts keeping the files in `folder`; nothing is written before.
  void Open(std::string folder);
  const std::string& folder() const { return folder_; }

  // Looks at both documents (between events): writes a change that is due, removes what is
  // no longer needed. Returns the milliseconds until it wants to look again, or -1 when only
  // an event can give it work.
  int Tick();
  // The ways out but Exit: every modified document's state written now, whatever is due.
  void WriteAll();
  // Exit: the files of this run removed; nothing is written from now on.
  void Close();

  // The recovered files `stem` now hold the state of the document of that kind, changed at
  // `changed`: they are this run's from now on, rewritten as it changes and removed as it is
  // saved.
  void Adopt(RecoveryKind kind, const std::string& stem, Clock::time_point changed);
  // Whether this run wrote, or took over, the files of `stem`.
  bool Owns(RecoveryKind kind, std::string_view stem) const;

 private:
  // What the keeper knows of one document.
  struct Kept {
    explicit Kept(RecoveryKind of) : kind(of) {}
    RecoveryKind kind;
    std::string stem;          // the files written, "" none
    std::string documentPath;  // whose they are
    std::string written;       // the snapshot they hold
    std::string seen;          // the snapshot last seen
    Clock::time_point changed{};
    std::optional<Clock::time_point> due;
  };
  // What the keeper sees of one document now.
  struct Look {
    bool modified = false;
    std::string documentPath;
    std::string snapshot;  // differs whenever the state written would
  };
  Look LookAt(RecoveryKind kind) const;
  // One document; `force` writes a change at once. Returns milliseconds as Tick does.
  int Keep(Kept& kept, bool force);
  bool Write(Kept& kept, const Look& look);
  void Forget(Kept& kept);
  void RemoveLeftovers();
  std::string ChooseStem(RecoveryKind kind, const std::string& documentPath) const;
  std::optional<std::string> VerifierFor(const std::string& lowerPassword);

  FileLayer& files_;
  const System& system_;
  const EstimateDoc& estimate_;
  const DbaseDoc& dbase_;
  VerifierMaker makeVerifier_;
  std::string folder_;
  bool closed_ = false;
  Kept kept_[2] = {Kept(RecoveryKind::kEstimate), Kept(RecoveryKind::kDbase)};
  // Files of this run that could not be removed yet: tried again at each look.
  std::vector<std::pair<RecoveryKind, std::string>> leftovers_;
  std::string verifierPassword_;
  std::string verifier_;
};

}  // namespace korva
