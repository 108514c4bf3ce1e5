/*
 * Holds the controls of all three uses in one dialog and switches between them by visibility. Each
 * Prepare call goes through ShowFor, which records the use in use_, and then loads that use's
 * controls. From then on use_ decides which control takes the focus and which one OK reads. OK and
 * Cancel both end by hiding the form with the result left in answer, so the caller can still read
 * it afterwards.
 */
#include "help/ui/frm_help_utils.h"

namespace korva {

namespace {

// The dialog's size for the lists and for the text search, and where its controls sit in
// the client area.
constexpr int kWidth = 52;
constexpr int kListHeight = 16;
constexpr int kFindHeight = 11;
constexpr int kLeft = 2;
constexpr int kListTop = 1;
constexpr int kListWidth = 34;
constexpr int kListRows = 12;
// The panel covers columns 1 to 36, which keeps it clear of the buttons at column 39.
constexpr int kPanelWidth = 36;
constexpr int kPanelRows = 8;
constexpr int kPanelInset = 2;  // the panel's controls from its left edge
constexpr int kTextRow = 2;
constexpr int kAllTopicsRow = 4;
constexpr int kCaseRow = 5;
constexpr int kButtonCol = 39;
constexpr int kButtonWidth = 10;
constexpr int kOkRow = 2;
constexpr int kCancelRow = 4;

// The text search leaves the switch for the last return, so the function ends in a return on every
// path.
const char* CaptionOf(frmHelpUtils::Use use) {
  switch (use) {
    case frmHelpUtils::Use::kTopicList:
      return "Search";
    case frmHelpUtils::Use::kHistoryList:
      return "History";
    case frmHelpUtils::Use::kFindText:
      break;
  }
  return "Search Text";
}

// Replaces whatever the list held, so preparing the dialog again does not add to the old entries.
// The selected index counts from 0 and is set last, once the entries it refers to exist.
void Fill(tk::ListBox& list, const std::vector<std::string>& entries, int selected) {
  list.Clear();
  for (const std::string& entry : entries) list.AddItem(entry);
  list.SetTopIndex(0);
  list.SetListIndex(selected);
}

}  // namespace

frmHelpUtils::frmHelpUtils(tk::Application& app)
    : Form(app, "frmHelpUtils"),
      lblSelectTopic(Add<tk::Label>("lblSelectTopic")),
      lstSearch(Add<tk::ListBox>("lstSearch")),
      lstHistory(Add<tk::ListBox>("lstHistory")),
      Picture1(Add<tk::Frame>("Picture1")),
      Label1(Add<tk::Label>("Label1")),
      Text1(Add<tk::TextBox>("Text1")),
      Check1(Add<tk::CheckBox>("Check1")),
      Check2(Add<tk::CheckBox>("Check2")),
      cmdOK(Add<tk::CommandButton>("cmdOK")),
      cmdCancel(Add<tk::CommandButton>("cmdCancel")) {
  // use_ already has its initial value, kTopicList, when the constructor's body runs.
  caption = CaptionOf(use_);
  Move(0, 0, kWidth, kListHeight);
  AddControls();
}

void frmHelpUtils::AddControls() {
  lblSelectTopic.caption = "Select topic to display:";
  lblSelectTopic.Move(kLeft, 0, kListWidth, 1);
  // Both lists take the same place, which works because ShowFor shows at most one of them.
  for (tk::ListBox* list : {&lstSearch, &lstHistory})
    list->Move(kLeft, kListTop, kListWidth, kListRows);
  lstSearch.onDblClick = [this] { lstSearch_DblClick(); };
  lstHistory.onDblClick = [this] { lstHistory_DblClick(); };

  Picture1.Move(kLeft - 1, 0, kPanelWidth, kPanelRows);
  // With the values above this is 2 - 1 + 2 = column 3, and a width of 36 - 2 * 2 = 32 ends the
  // controls at column 34, inside the panel on both sides.
  const int inner = kLeft - 1 + kPanelInset;
  Label1.caption = "Text to find";
  Label1.Move(inner, kTextRow - 1, kPanelWidth - 2 * kPanelInset, 1);
  Text1.Move(inner, kTextRow, kPanelWidth - 2 * kPanelInset, 1);
  Text1.selectOnFocus = true;  // a new text typed replaces the last one
  Check1.caption = "Search all help topics";
  Check1.Move(inner, kAllTopicsRow, kPanelWidth - 2 * kPanelInset, 1);
  Check2.caption = "Case Sensitive";
  Check2.Move(inner, kCaseRow, kPanelWidth - 2 * kPanelInset, 1);

  cmdOK.caption = "OK";
  cmdOK.Move(kButtonCol, kOkRow, kButtonWidth, 1);
  cmdOK.isDefault = true;
  cmdOK.onClick = [this] { cmdOK_Click(); };
  cmdCancel.caption = "Cancel";
  cmdCancel.Move(kButtonCol, kCancelRow, kButtonWidth, 1);
  cmdCancel.isCancel = true;
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
  // Must follow the set-up above: it hides the controls of the other uses, so the dialog is
  // consistent even before a Prepare call.
  ShowFor(use_);
}

void frmHelpUtils::ShowFor(Use use) {
  // Set before FocusControl below, because FirstControl chooses by use_ and not by the argument.
  use_ = use;
  caption = CaptionOf(use);
  const bool find = use == Use::kFindText;
  lblSelectTopic.visible = !find;
  lstSearch.visible = use == Use::kTopicList;
  lstHistory.visible = use == Use::kHistoryList;
  for (tk::Control* c :
       std::initializer_list<tk::Control*>{&Picture1, &Label1, &Text1, &Check1, &Check2})
    c->visible = find;
  // Keeps the present position and changes only the size: 11 rows for the text search, 16 for the
  // lists.
  Move(left(), top(), kWidth, find ? kFindHeight : kListHeight);
  FocusControl(&FirstControl());
}

// Must name a control that ShowFor makes visible for the same use, since the focus is put on it.
tk::Control& frmHelpUtils::FirstControl() {
  switch (use_) {
    case Use::kTopicList:
      return lstSearch;
    case Use::kHistoryList:
      return lstHistory;
    case Use::kFindText:
      break;
  }
  return Text1;
}

void frmHelpUtils::PrepareTopicList(const std::vector<std::string>& names) {
  ShowFor(Use::kTopicList);
  Fill(lstSearch, names, 0);
}

void frmHelpUtils::PrepareHistoryList(const std::vector<std::string>& newestFirst) {
  ShowFor(Use::kHistoryList);
  // Index 1 is the second newest entry.
  Fill(lstHistory, newestFirst, 1);
}

void frmHelpUtils::PrepareFindText(const std::string& text, bool searchAllTopics,
                                   bool caseSensitive) {
  // The use is switched before the fields are filled; both boxes are set either way, so no tick
  // from an earlier search remains.
  ShowFor(Use::kFindText);
  Text1.SetText(text);
  Check1.SetValue(searchAllTopics ? tk::CheckBox::kChecked : tk::CheckBox::kUnchecked);
  Check2.SetValue(caseSensitive ? tk::CheckBox::kChecked : tk::CheckBox::kUnchecked);
}

void frmHelpUtils::Form_Load() {
  // Drops the answer of an earlier showing, so a dialog hidden without OK does not hand it out
  // again.
  answer.clear();
  Centre();
  FocusControl(&FirstControl());
}

// Reads the control that belongs to the current use. An empty search text gives the same empty
// answer as Cancel, so a caller that looks at answer alone cannot tell the two apart.
void frmHelpUtils::cmdOK_Click() {
  switch (use_) {
    case Use::kTopicList:
      answer = lstSearch.Text();
      break;
    case Use::kHistoryList:
      answer = lstHistory.Text();
      break;
    case Use::kFindText:
      answer = Text1.text();
      break;
  }
  Hide();
}

void frmHelpUtils::cmdCancel_Click() {
  answer.clear();
  Hide();
}

// A double click counts as OK; cmdOK_Click reads this list because it is visible only while use_
// is kTopicList.
void frmHelpUtils::lstSearch_DblClick() {
  cmdOK_Click();
}

void frmHelpUtils::lstHistory_DblClick() {
  cmdOK_Click();
}

}  // namespace korva
