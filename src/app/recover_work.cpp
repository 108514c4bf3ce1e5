// Work an earlier run left unsaved: one box for each document whose recovery files are
// newer than its file (estimates first, then databases), at start-up and as that document is
// loaded. Recover loads the state into the document's window as an unsaved change, Discard
// deletes the files, Later keeps them for the next time.
#include <vector>

#include "app/korva_program.h"
#include "core/messages.h"
#include "estimate/estimate_history.h"
#include "materials/dbase_history.h"
#include "workspace/confirm_save.h"

namespace korva {

namespace {

enum UnsavedWorkAnswer : int { kRecoverIt = 1, kDiscardIt = 2, kLater = 3 };

const std::vector<tk::BoxButton> kUnsavedWorkButtons = {
    {"&Recover", kRecoverIt}, {"&Discard", kDiscardIt}, {"&Later", kLater}};

DocKind DocKindOf(RecoveryKind kind) {
  return kind == RecoveryKind::kEstimate ? DocKind::kEstimate : DocKind::kDbase;
}

}  // namespace

void KorvaProgram::OfferUnsavedWork() {
  std::vector<RecoveryEntry> entries;
  if (ListRecoveryFiles(ws_.files, recovery_.folder(), entries) != 0) return;
  for (const RecoveryEntry& entry : entries) {
    if (!entry.info) {
      ws_.ui.MsgBox(UnreadableRecoveryNotice(entry), vbOKOnly, kRecoveryTitle);
      continue;
    }
    if (StandingOf(*entry.info, ws_.files, ws_.system) == RecoveryStanding::kOffered) Offer(entry);
  }
}

void KorvaProgram::OfferUnsavedWorkOf(RecoveryKind kind) {
  const std::string& name = kind == RecoveryKind::kEstimate ? ws_.estimate.estimateFileName
                                                            : ws_.dbase.details.dbaseFileName;
  const std::string path = AbsoluteDocumentPath(name, ws_.system.CurrentDirectory());
  std::vector<RecoveryEntry> entries;
  if (ListRecoveryFiles(ws_.files, recovery_.folder(), entries) != 0) return;
  for (const RecoveryEntry& entry : entries) {
    if (entry.kind != kind || !entry.info || entry.info->documentPath != path ||
        recovery_.Owns(kind, entry.stem))
      continue;
    if (StandingOf(*entry.info, ws_.files, ws_.system) == RecoveryStanding::kOffered) Offer(entry);
  }
}

void KorvaProgram::Offer(const RecoveryEntry& entry) {
  switch (boxes_.ButtonBox(UnsavedWorkQuestion(*entry.info), kRecoveryTitle, kUnsavedWorkButtons,
                           kLater)) {
    case kRecoverIt:
      Recover(entry);
      break;
    case kDiscardIt:
      Discard(entry);
      break;
    default:
      break;  // kept, and asked about again
  }
}

void KorvaProgram::Recover(const RecoveryEntry& entry) {
  const RecoveryInfo& info = *entry.info;
  // The one document of its kind in memory gives way to the recovered one, as to a load.
  if (ConfirmSaveChanges(ws_, DocKindOf(info.kind)) == vbCancel) return;
  if (info.kind == RecoveryKind::kEstimate) {
    OpenWindow(kEstimateWindow);
    if (!estimate_->visible()) return;
    const bool loaded = estimate_->LoadFile(entry.dataPath);
    // Whatever the load did, the window names the user's file, never the recovery file.
    ws_.estimate.estimateFileName = info.documentPath;
    if (!loaded) {
      estimate_->RefreshEstimateView();
      return;
    }
    // Never saved: a file that has come there since is asked about before it is replaced.
    ws_.estimate.nameUnconfirmed = !info.saved;
    ws_.estimate.estimateState = DocState::kModified;
    ResetHistory(ws_.estimate);  // no state of the history is the one in the user's file
    estimate_->RefreshEstimateView();
  } else {
    OpenWindow(kMaterialsWindow);
    if (!materials_->visible()) return;
    const bool loaded = materials_->LoadFile(entry.dataPath);
    ws_.dbase.details.dbaseFileName = info.documentPath;
    if (!loaded) {
      materials_->RefreshMaterialsView();
      return;
    }
    ws_.dbase.dbaseState = DocState::kModified;
    ResetHistory(ws_.dbase);
    materials_->RefreshMaterialsView();
  }
  recovery_.Adopt(info.kind, entry.stem, info.changed);
}

void KorvaProgram::Discard(const RecoveryEntry& entry) {
  RetryFileAccess(ws_.ui, "delete", entry.dataPath, [&] {
    return RemoveRecoveryFiles(ws_.files, recovery_.folder(), entry.stem, entry.kind);
  });
}

}  // namespace korva
