#include "estimate/estimate_file.h"

#include "core/errors.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "estimate/desc_cipher.h"
#include "estimate/estimate_formats.h"
#include "estimate/estimate_history.h"
#include "estimate/password.h"
#include "platform/file_access.h"
#include "records/record_file.h"

namespace korva {

namespace {

// Asks for the password and decrypts the items read; false when it does not match.
bool UnlockProtected(Dialogs& ui, EstimateFileData& data) {
  // Trimmed as the password command keeps it, so that the same typing opens the file.
  const std::string answer = ToLowerAscii(
      Trim(ui.PasswordBox("File is password protected and encrypted," + std::string(lineBreak) +
                              "enter password to decrypt file",
                          "Enter Password")
               .value_or("")));
  if (!VerifyPassword(answer, data.verifier)) {
    ui.MsgBox("Invalid Password !", vbOKOnly, "Password");
    return false;
  }
  // Only records read from the file were encrypted; a blank item added by the count check
  // stays blank.
  CryptDescriptions(std::span(data.items).first(data.itemsInFile), answer);
  data.job.password = answer;
  return true;
}

void Commit(EstimateDoc& doc, const EstimateFileData& data) {
  const std::int16_t reserved = doc.job.reservedValue;
  doc.job = data.job;
  if (!data.hasReservedValue) doc.job.reservedValue = reserved;
  PutTableItems(doc.items, data.items);
}

// A fresh verifier; making one needs 64 MiB, so a failure is offered Retry like a file error.
bool MakeVerifierRetrying(Dialogs& ui, const EstimateDoc& doc, const VerifierMaker& make,
                          std::string& verifier) {
  return RetryFileAccess(ui, "save Estimate", doc.estimateFileName, [&] {
    verifier = make ? make(doc.job.password) : MakeVerifier(doc.job.password);
    return verifier.empty() ? err::kOutOfMemory : 0;
  });
}

bool ReadEstimate(Dialogs& ui, FileLayer& files, EstimateDoc& doc, const std::string& path);

}  // namespace

bool LoadEstimate(Dialogs& ui, FileLayer& files, EstimateDoc& doc, const std::string& path) {
  // Whatever comes of the load, the steps of the estimate before it are gone.
  const bool loaded = ReadEstimate(ui, files, doc, path);
  ResetHistory(doc);
  return loaded;
}

namespace {

bool ReadEstimate(Dialogs& ui, FileLayer& files, EstimateDoc& doc, const std::string& path) {
  doc.estimateState = DocState::kNone;
  doc.estimateFileName = path;
  std::string bytes;
  if (!ReadFileRetrying(ui, files, "load Estimate", path, bytes)) return false;
  // Once the file has been read the earlier password is gone, whether the file turns out
  // damaged or its verifier is not matched.
  doc.job.password.clear();

  auto data = ParseEstimateFile(bytes, doc.estimateItemLimit - 1);
  if (!data || (!data->verifier.empty() && !IsWellFormedVerifier(data->verifier))) {
    ShowDamagedFile(ui, "an Estimate", path);
    return false;
  }
  if (data->countCut) ShowNotAllOfFileLoaded(ui);
  if (!data->verifier.empty() && !UnlockProtected(ui, *data)) return false;

  Commit(doc, *data);
  doc.estimateState = DocState::kUnchanged;
  return true;
}

}  // namespace

std::optional<std::string> EstimateFileContent(Dialogs& ui, EstimateDoc& doc,
                                               const VerifierMaker& makeVerifier) {
  auto& job = doc.job;
  job.password = ToLowerAscii(job.password);
  // The file gets encrypted copies; the items in memory are never touched.
  const auto stored = TableItems(doc.items, job.estimateItemCount);
  std::vector<EstimateItem> items(stored.begin(), stored.end());
  std::string verifier;
  if (!job.password.empty()) {
    if (!MakeVerifierRetrying(ui, doc, makeVerifier, verifier)) return std::nullopt;
    CryptDescriptions(items, job.password);
  }
  return SerializeEstimate(job, items, verifier);
}

bool SaveEstimate(Dialogs& ui, FileLayer& files, EstimateDoc& doc,
                  const VerifierMaker& makeVerifier) {
  doc.job.password = ToLowerAscii(doc.job.password);
  if (doc.nameUnconfirmed && files.Exists(doc.estimateFileName) != err::kFileNotFound &&
      !AgreesToOverwrite(ui, doc.estimateFileName))
    return false;
  const auto content = EstimateFileContent(ui, doc, makeVerifier);
  if (!content || !WriteFileRetrying(ui, files, "save Estimate", doc.estimateFileName, *content))
    return false;
  doc.estimateState = DocState::kUnchanged;
  MarkHistorySaved(doc);
  doc.nameUnconfirmed = false;
  ShowFileSaved(ui);
  return true;
}

}  // namespace korva
