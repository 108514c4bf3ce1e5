#include "estimate/estimate_file.h"

#include <algorithm>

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
  // The table is sized at start-up to hold every count the check lets through.
  if (doc.items.size() < data.items.size() + 1) doc.items.resize(data.items.size() + 1);
  std::copy(data.items.begin(), data.items.end(), doc.items.begin() + 1);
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
  const std::size_t count = std::min<std::size_t>(std::max<int>(job.estimateItemCount, 0),
                                                  doc.items.empty() ? 0 : doc.items.size() - 1);

  // The file gets encrypted copies; the items in memory are never touched.
  std::vector<EstimateItem> items;
  for (std::size_t i = 1; i <= count; ++i) items.push_back(doc.items[i]);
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
