#include "estimate/estimate_file.h"

#include "core/errors.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "estimate/desc_cipher.h"
#include "estimate/estimate_formats.h"
#include "estimate/password.h"
#include "estimate/record_file.h"

namespace korva {

namespace {

void ShowMemoryWarning(Dialogs& ui) {
  const std::string lb(lineBreak);
  ui.MsgBox("Warning ! not enough memory to load all of file," + lb +
                "saving this file will result in data being lost." + lb,
            vbOKOnly, "");
}

// Asks for the password and decrypts the items read; false when it does not match.
bool UnlockProtected(Dialogs& ui, EstimateFileData& data) {
  const std::string answer =
      ToLowerAscii(ui.InputBox("File is password protected and encrypted," +
                                   std::string(lineBreak) + "enter password to decrypt file",
                               "Enter Password", ""));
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
bool MakeVerifierRetrying(Workspace& ws, std::string& verifier) {
  for (;;) {
    verifier = MakeVerifier(ws.estimate.job.password);
    if (!verifier.empty()) return true;
    if (ShowFileAccessError(ws.ui, "save Estimate", ws.estimate.estimateFileName,
                            err::kOutOfMemory) != vbRetry)
      return false;
  }
}

}  // namespace

bool LoadEstimate(Workspace& ws) {
  auto& doc = ws.estimate;
  doc.estimateState = 0;
  doc.estimateFileName = ws.selectedFileName;
  std::string bytes;
  if (!ReadFileRetrying(ws.ui, ws.files, "load Estimate", ws.selectedFileName, bytes)) return false;

  auto data = ParseEstimateFile(bytes, doc.estimateItemLimit - 1);
  // Once the file has been read the earlier password is gone, whatever its verifier says.
  if (data) doc.job.password.clear();
  if (!data || (!data->verifier.empty() && !IsWellFormedVerifier(data->verifier))) {
    ShowDamagedFile(ws.ui, "an Estimate", ws.selectedFileName);
    return false;
  }
  if (data->countCut) ShowMemoryWarning(ws.ui);
  if (!data->verifier.empty() && !UnlockProtected(ws.ui, *data)) return false;

  Commit(doc, *data);
  doc.estimateState = 1;
  return true;
}

bool SaveEstimate(Workspace& ws) {
  auto& doc = ws.estimate;
  auto& job = doc.job;
  job.password = ToLowerAscii(job.password);

  // The file gets encrypted copies; the items in memory are never touched.
  const auto stored = TableItems(doc.items, job.estimateItemCount);
  std::vector<EstimateItem> items(stored.begin(), stored.end());
  std::string verifier;
  if (!job.password.empty()) {
    if (!MakeVerifierRetrying(ws, verifier)) return false;
    CryptDescriptions(items, job.password);
  }
  if (!WriteFileRetrying(ws.ui, ws.files, "save Estimate", doc.estimateFileName,
                         SerializeEstimate(job, items, verifier)))
    return false;
  doc.estimateState = 1;
  ShowFileSaved(ws.ui);
  return true;
}

}  // namespace korva
