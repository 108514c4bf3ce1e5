// The estimate window's File and Print menus: load, save, save as, create and import an
// estimate, its password, closing the window, and the reports.
#include <chrono>
#include <ctime>

#include "core/messages.h"
#include "estimate/csv_import.h"
#include "estimate/estimate_file.h"
#include "estimate/estimate_history.h"
#include "estimate/ui/frm_estimate.h"
#include "filemgr/file_operations.h"
#include "office/estimate_workbook.h"
#include "print/estimate_reports.h"
#include "print/print_destination.h"
#include "print/quotation.h"
#include "print/ui/print_to.h"
#include "workspace/confirm_save.h"
#include "workspace/file_choice.h"

namespace korva {

namespace {

constexpr const char* kEstimateExtension = ".EST";
constexpr const char* kPdfExtension = ".PDF";

// The estimate's name with the extension of a PDF, offered for its quotation.
std::string PdfNameFor(const std::string& estimateFileName) {
  const std::size_t slash = estimateFileName.find_last_of('/');
  const std::size_t dot = estimateFileName.find_last_of('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string base = hasExtension ? estimateFileName.substr(0, dot) : estimateFileName;
  return base + kPdfExtension;
}

// The Print entries carry the numbers of the views whose reports they print.
static_assert(frmEstimate::kPrintJobDetails == static_cast<int>(ViewMode::kJobDetailsView));
static_assert(frmEstimate::kPrintSectionHeadings == static_cast<int>(ViewMode::kSectionValueView));
static_assert(frmEstimate::kPrintQuotation == frmEstimate::kPrintSectionHeadings + 1);

}  // namespace

const Command<frmEstimate> frmEstimate::kFileCommands[] = {
    &frmEstimate::LoadFromFile, &frmEstimate::Save,
    &frmEstimate::SaveAs,       &frmEstimate::CreateNew,
    &frmEstimate::ImportCsv,    &frmEstimate::SetPassword,
    &frmEstimate::Exit,         &frmEstimate::ExportSpreadsheet};

void frmEstimate::mnuFile_Click(int index) {
  HideSectionList();
  ws_.fileFilterList = "*.* *.EST ";
  static_assert(std::size(kFileCommands) == kExportSpreadsheet + 1);
  RunEntry(*this, kFileCommands, index);
}

void frmEstimate::LoadFromFile() {
  if (ConfirmSaveChanges(ws_, DocKind::kEstimate) == vbCancel) return;
  if (AskFileDialog(ws_, FileDialogMode::kLoad, kEstimateExtension)) {
    if (LoadFile(ws_.selectedFileName) && onFileLoaded) onFileLoaded();
    return;
  }
  ws_.profitFactor = ComputeProfitFactor(ws_.estimate.job.profitPercent);
  VScroll1.SetMax(ws_.estimate.job.estimateItemCount);
  VScroll1.SetValue(1);
}

bool frmEstimate::LoadFile(const std::string& path) {
  ClearEstimate(ws_.estimate, view_);
  ws_.summaryStale = true;
  const bool loaded = LoadEstimate(ws_.ui, ws_.files, ws_.estimate, path);
  ShowJobDetailsView();
  ws_.profitFactor = ComputeProfitFactor(ws_.estimate.job.profitPercent);
  VScroll1.SetMax(ws_.estimate.job.estimateItemCount);
  VScroll1.SetValue(1);
  return loaded;
}

void frmEstimate::Save() {
  if (RequireEstimate()) SaveEstimate(ws_.ui, ws_.files, ws_.estimate);
}

void frmEstimate::SaveAs() {
  if (!RequireEstimate()) return;
  if (AskFileDialog(ws_, FileDialogMode::kSave, ws_.estimate.estimateFileName)) {
    ws_.estimate.estimateFileName = ws_.selectedFileName;
    ws_.estimate.nameUnconfirmed = false;  // the dialog has asked
    SaveEstimate(ws_.ui, ws_.files, ws_.estimate);
  }
  Show();
  RefreshEstimateView();
}

void frmEstimate::CreateNew() {
  if (!AskNewFile(ws_, DocKind::kEstimate, kEstimateExtension)) return;
  ClearEstimate(ws_.estimate, view_);
  ws_.summaryStale = true;
  ws_.estimate.estimateFileName = ws_.selectedFileName;
  ws_.estimate.job.estimateItemCount = kNewEstimateLines;
  ws_.estimate.estimateState = DocState::kModified;
  ResetHistory(ws_.estimate);  // the new estimate is where its steps start
  ShowJobDetailsView();
  ws_.profitFactor = ComputeProfitFactor(ws_.estimate.job.profitPercent);
  // As after a load: the scroll bar may still stand where a longer view left it.
  VScroll1.SetMax(ws_.estimate.job.estimateItemCount);
  VScroll1.SetValue(1);
}

void frmEstimate::ImportCsv() {
  if (ConfirmSaveChanges(ws_, DocKind::kEstimate) == vbCancel) return;
  ws_.fileFilterList = "*.* *.CSV ";
  if (!AskFileDialog(ws_, FileDialogMode::kLoad, "")) return;
  ClearEstimate(ws_.estimate, view_);
  ws_.summaryStale = true;

  const CsvImportResult result =
      ImportCsvFile(ws_.ui, ws_.files, ws_.selectedFileName, ws_.estimate);
  // Also after an error: the old estimate's profit must not price the new one's lines.
  ws_.profitFactor = ComputeProfitFactor(ws_.estimate.job.profitPercent);
  ShowJobDetailsView();  // the result box stands over the new estimate, not the old lines
  if (result.complete) {
    ws_.ui.MsgBox(CsvImportedMessage(result.itemCount), vbOKOnly, "CSV Import");
  } else {
    ws_.ui.MsgBox(CsvImportErrorMessage(result.itemCount), vbOKOnly, "CSV Import");
  }
  VScroll1.SetMax(ws_.estimate.job.estimateItemCount);
  VScroll1.SetValue(1);
}

void frmEstimate::SetPassword() {
  // Cancel keeps the password there is; only an empty answer removes it.
  const auto answer = ws_.ui.PasswordBox(
      "Enter password used to protect and encrypt the estimate file.", "Password");
  if (answer) ws_.estimate.job.password = PasswordFromAnswer(*answer);
}

// The workbook is offered under the estimate's name with the workbook's extension.
void frmEstimate::ExportSpreadsheet() {
  if (!RequireEstimate()) return;
  ws_.fileFilterList = "*.* *.XLSX ";
  std::string name = ws_.estimate.estimateFileName;
  const auto slash = name.find_last_of('/');
  const auto dot = name.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
  if (AskFileDialog(ws_, FileDialogMode::kSave, name.empty() ? ".XLSX" : name + ".XLSX") &&
      ExportWorkbook(ws_.ui, ws_.files, ws_.estimate, ws_.settings.taxDescription, ws_.system.Now(),
                     ws_.selectedFileName))
    ShowFileSaved(ws_.ui);
  Show();
  RefreshEstimateView();
}

// --- the reports ---

void frmEstimate::mnuPrint_Click(int index) {
  if (!RequireEstimate()) return;
  HideSectionList();
  ShowModal<PrintTo>(ws_);
  Show();
  if (!ws_.printChannel.isOpen()) return;
  // The report takes its layout from `index`: the window's own view stays as it is.
  EstimateReportData data{ws_.estimate,     ws_.settings,     ws_.system.FreeMemory(),
                          ws_.summaryLines, ws_.summaryStale, ws_.profitFactor};
  PrintEstimateReport(static_cast<ViewMode>(index), data,
                      {ws_.printChannel, ws_.ui, ws_.system.Now()});
  Show();
  SetColumnHeadings();
  RefreshEstimateView();
}

void frmEstimate::PrintQuotation() {
  if (!RequireEstimate()) return;
  HideSectionList();
  ws_.fileFilterList = "*.* *.PDF ";
  const bool chosen =
      AskFileDialog(ws_, FileDialogMode::kSave, PdfNameFor(ws_.estimate.estimateFileName));
  Show();
  if (!chosen) return;
  const std::time_t seconds = std::chrono::system_clock::to_time_t(ws_.system.Now());
  std::tm local{};
  localtime_r(&seconds, &local);
  SaveQuotation(ws_.ui, ws_.files, ws_.selectedFileName, ws_.estimate, ws_.settings, local,
                PdfPaper(ws_.system));
}

}  // namespace korva
