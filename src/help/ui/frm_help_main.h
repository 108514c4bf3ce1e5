// The help viewer: the topics of the help file named by selectedFileName, with links to
// follow by keys and mouse, Back and the lists of its dialog, the text search and printing.
// Modeless; it opens on "Contents" and keeps the file open until it is closed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "help/help_file.h"
#include "help/help_history.h"
#include "help/help_search.h"
#include "help/help_view.h"
#include "help/ui/frm_help_utils.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/menu.h"
#include "tk/picture_box.h"
#include "tk/scroll_bar.h"
#include "workspace/workspace.h"

namespace korva {

class frmHelpMain : public tk::Form {
 public:
  frmHelpMain(tk::Application& app, Workspace& ws);

  static constexpr int kWidth = 80;
  static constexpr int kHeight = 24;
  static constexpr int kButtonRows = 3;
  // The buttons by index; they stand in the bar in the order of kButtonBarOrder.
  enum Button : int { kContents, kSearch, kBack, kHistory, kExit, kFind, kButtonCount };
  enum TopMenu : int { kFileMenu, kFindMenu, kPrintMenu };
  enum FileEntry : int { kFileContents, kFileSearch, kFileExit };
  enum FindEntry : int { kFindText, kRepeatLastFind };
  enum PrintEntry : int { kCurrentTopic, kAllOfDocument };

  tk::PictureBox& pctBackground;
  tk::VScrollBar& vscHelp;
  tk::HScrollBar& hscHelp;
  std::vector<tk::CommandButton*> cmdButtonBar;
  std::vector<tk::MenuItem*> mnuTop;
  std::vector<tk::MenuItem*> mnuFile;
  std::vector<tk::MenuItem*> mnuFind;
  std::vector<tk::MenuItem*> mnuPrint;

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;
  void cmdButtonBar_Click(int index);
  void mnuFile_Click(int index);
  void mnuFind_Click(int index);
  void mnuPrint_Click(int index);
  void pctBackground_KeyDown(int& keyCode, int shift);
  void pctBackground_MouseUp(int button, int shift, int row, int col);
  void pctBackground_MouseWheel(int lines);
  void vscHelp_Change();
  void hscHelp_Change();

  bool ShowTopic(std::string_view name);
  void DrawTopic(int top, int left);
  void SelectLink(bool backwards);
  void FollowLinkAt(int row, int col);
  void GoBack();
  void ShowTopicList();
  void ShowHistoryList();
  void FindText(bool ask);
  // Where the print channel takes the help: the topic shown (kCurrentTopic) or the whole
  // file (kAllOfDocument).
  void PrintHelp(int index);
  // The lines PrintHelp sends for `index`; none while no help file is open.
  std::vector<std::string> HelpPrintLines(int index) const;
  void CloseHelp();

  frmHelpUtils& helpUtils() { return utils_; }
  const std::optional<HelpFile>& helpFile() const { return file_; }
  const HelpView& view() const { return view_; }
  const TopicHistory& history() const { return history_; }
  const HelpSearch& search() const { return search_; }
  HelpArea Area() const { return HelpArea{pctBackground.Rows(), pctBackground.Cols()}; }

 private:
  struct Bindings;  // the buttons' and the text area's commands

  // A window this low has no room for a page of text.
  static constexpr int kLowestPagedHeight = 3;
  static constexpr int kOwnColour = -1;  // the text area's own colour

  void AddControls();
  void AddMenus();
  void Layout();
  void UpdateButtons();
  // Shows the topic that `open` has read into the view: scroll ranges, caption, buttons,
  // drawn from its first line and column.
  void AfterTopicOpened(std::string_view name);
  // Shows the dialog as prepared, reads its answer and unloads it.
  std::string AskHelpUtils();
  // Prints `mark` over the text area in the colours given (PC colours, or kOwnColour).
  void PrintMark(const AreaMark& mark, int fore, int back);

  // The commands of the buttons and keys that FindText, ShowTopic and SelectLink serve.
  void ShowContents();
  void AskAndFindText();
  void RepeatFindText();
  void SelectNextLink();
  void SelectPreviousLink();
  void FollowSelectedLink();

  Workspace& ws_;
  frmHelpUtils utils_;
  std::optional<HelpFile> file_;
  HelpView view_;
  TopicHistory history_;
  HelpSearch search_;  // kept while the program runs, across closing the viewer
};

}  // namespace korva
