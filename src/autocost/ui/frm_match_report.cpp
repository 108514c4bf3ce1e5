/*
 * Shows the report lines handed to the constructor in a list that fills the window above a row of
 * buttons. The lines stay in the form, so Print writes the same text the list shows. The print
 * dialog and this form communicate through the workspace's print channel.
 */
#include "autocost/ui/frm_match_report.h"

#include <algorithm>

#include "autocost/match_report.h"
#include "print/ui/print_to.h"

namespace korva {

namespace {

constexpr int kButtonWidth = 10;
constexpr int kFewestRows = 8;

}  // namespace

frmMatchReport::frmMatchReport(tk::Application& app, Workspace& ws, std::vector<std::string> lines)
    : Form(app, "frmMatchReport"),
      lstReport(Add<tk::ListBox>("lstReport")),
      cmdPrint(Add<tk::CommandButton>("cmdPrint")),
      cmdClose(Add<tk::CommandButton>("cmdClose")),
      ws_(ws),
      lines_(std::move(lines)) {
  caption = "Match Report";
  cmdPrint.caption = "&Print";
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  cmdClose.caption = "&Close";
  cmdClose.isCancel = true;
  cmdClose.onClick = [this] { cmdClose_Click(); };
}

void frmMatchReport::Form_Load() {
  // Row 0 stays uncovered, hence one row less than the screen: 25 text rows give a height of 24,
  // while 6 rows give the minimum of 8.
  Move(0, 1, kScreenColumns, std::max(kFewestRows, ws_.screen.TextRows() - 1));
  lstReport.Clear();
  for (const std::string& line : lines_) lstReport.AddItem(line);
  lstReport.SetTopIndex(0);
  lstReport.SetListIndex(0);
  lstReport.SetFocus();
}

void frmMatchReport::Form_Resize() {
  const int cw = ClientWidth();
  const int ch = ClientHeight();
  // The bottom row holds the buttons.
  lstReport.Move(0, 0, cw, std::max(1, ch - 1));
  cmdPrint.Move(1, ch - 1, kButtonWidth, 1);
  // Starts at column 13: the margin of 1, Print's 10 columns and a gap of 2.
  cmdClose.Move(1 + kButtonWidth + 2, ch - 1, kButtonWidth, 1);
}

void frmMatchReport::cmdPrint_Click() {
  PrintTo destination(app(), ws_);
  destination.Show(tk::ShowMode::Modal);
  if (!ws_.printChannel.isOpen()) return;  // cancelled, or the destination failed
  PrintMatchReport(lines_, ws_.settings, {ws_.printChannel, ws_.ui, ws_.system.Now()});
}

void frmMatchReport::cmdClose_Click() {
  Unload();
}

}  // namespace korva
