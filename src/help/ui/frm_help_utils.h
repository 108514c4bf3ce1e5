// The help viewer's small modal dialog, in one of three uses: the list of all topics
// ("Search"), the topics shown lately ("History"), or the text to look for ("Search Text").
// The viewer prepares it for a use, shows it modally, reads `answer` once it is hidden, and
// unloads it.
#pragma once

#include <string>
#include <vector>

#include "tk/check_box.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/frame.h"
#include "tk/label.h"
#include "tk/list_box.h"
#include "tk/text_box.h"

namespace korva {

class frmHelpUtils : public tk::Form {
 public:
  explicit frmHelpUtils(tk::Application& app);

  enum class Use { kTopicList, kHistoryList, kFindText };

  tk::Label& lblSelectTopic;
  tk::ListBox& lstSearch;
  tk::ListBox& lstHistory;
  tk::Frame& Picture1;  // the panel of the text search
  tk::Label& Label1;
  tk::TextBox& Text1;
  tk::CheckBox& Check1;  // Search all help topics
  tk::CheckBox& Check2;  // Case Sensitive
  tk::CommandButton& cmdOK;
  tk::CommandButton& cmdCancel;

  // The chosen topic name or the text to find; empty after Cancel.
  std::string answer;

  // Sets the dialog up for a use: the topic list with its first entry selected, the history
  // (newest first) with its second entry selected, or the text search with the last text and
  // settings.
  void PrepareTopicList(const std::vector<std::string>& names);
  void PrepareHistoryList(const std::vector<std::string>& newestFirst);
  void PrepareFindText(const std::string& text, bool searchAllTopics, bool caseSensitive);
  Use use() const { return use_; }

  void Form_Load() override;
  void cmdOK_Click();
  void cmdCancel_Click();
  void lstSearch_DblClick();
  void lstHistory_DblClick();

 private:
  void AddControls();
  void ShowFor(Use use);
  tk::Control& FirstControl();

  Use use_ = Use::kTopicList;
};

}  // namespace korva
