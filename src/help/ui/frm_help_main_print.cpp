// The help viewer's printing: the topic shown or the whole file, through the print dialog.
#include "help/help_print.h"
#include "help/ui/frm_help_main.h"
#include "print/ui/print_to.h"

namespace korva {

std::vector<std::string> frmHelpMain::HelpPrintLines(int index) const {
  if (!file_) return {};
  return index == kAllOfDocument ? DocumentPrintLines(file_->bytes) : TopicPrintLines(view_.lines);
}

void frmHelpMain::PrintHelp(int index) {
  if (!file_) return;
  PrintTo destination(app(), ws_);
  destination.Show(tk::ShowMode::Modal);
  Show();
  if (!ws_.printChannel.isOpen()) return;
  PrintHelpLines(HelpPrintLines(index), ws_.printChannel, ws_.ui);
  Show();
  FocusControl(&pctBackground);
}

}  // namespace korva
