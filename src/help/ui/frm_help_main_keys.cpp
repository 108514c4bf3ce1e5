// The help viewer's commands by button, menu entry, key and mouse.
#include <array>
#include <iterator>

#include "help/ui/frm_help_main.h"
#include "tk/keys.h"

namespace korva {

struct frmHelpMain::Bindings {
  using Run = void (frmHelpMain::*)();
  // A key that runs `run` when the shift state, taken under `mask`, is `shift`.
  struct Key {
    int keyCode;
    int mask;
    int shift;
    Run run;
  };
  struct ButtonKey {
    int keyCode;
    int button;
  };

  // By button, in the order of the Button enum.
  static constexpr Run kButtons[] = {
      &frmHelpMain::ShowContents,     // kContents
      &frmHelpMain::ShowTopicList,    // kSearch
      &frmHelpMain::GoBack,           // kBack
      &frmHelpMain::ShowHistoryList,  // kHistory
      &frmHelpMain::CloseHelp,        // kExit
      &frmHelpMain::AskAndFindText,   // kFind
  };
  static_assert(std::size(kButtons) == kButtonCount);

  // Letters count without Ctrl and Alt only.
  static constexpr int kLetter = tk::kCtrlMask | tk::kAltMask;
  // The text area's keys besides those that move the text; Tab selects links rather than
  // moving the focus.
  static constexpr Key kAreaKeys[] = {
      {tk::key::kTab, tk::kShiftMask, 0, &frmHelpMain::SelectNextLink},
      {tk::key::kTab, tk::kShiftMask, tk::kShiftMask, &frmHelpMain::SelectPreviousLink},
      {tk::key::kReturn, 0, 0, &frmHelpMain::FollowSelectedLink},
      {tk::key::kEscape, 0, 0, &frmHelpMain::CloseHelp},
      {tk::key::kF1 + 2, 0, 0, &frmHelpMain::RepeatFindText},  // F3
      {'R', kLetter, 0, &frmHelpMain::RepeatFindText},
      {'F', kLetter, 0, &frmHelpMain::AskAndFindText},
  };
  // The letters that press a button, as a click would (a button disabled does nothing).
  static constexpr ButtonKey kButtonKeys[] = {
      {'C', kContents}, {'S', kSearch}, {'B', kBack}, {'T', kHistory}};
};

void frmHelpMain::cmdButtonBar_Click(int index) {
  if (index < 0 || index >= kButtonCount) return;
  // Called through a copy: GCC's bounds sanitizer misreads a call made straight from the array.
  const Bindings::Run run = Bindings::kButtons[index];
  (this->*run)();
}

void frmHelpMain::mnuFile_Click(int index) {
  // By entry: kFileContents, kFileSearch, kFileExit.
  constexpr std::array<int, 3> kButtonOf = {kContents, kSearch, kExit};
  if (index >= 0 && index < static_cast<int>(kButtonOf.size()))
    cmdButtonBar_Click(kButtonOf[static_cast<std::size_t>(index)]);
}

void frmHelpMain::mnuFind_Click(int index) {
  FindText(index == kFindText);
}

void frmHelpMain::mnuPrint_Click(int index) {
  PrintHelp(index);
}

void frmHelpMain::pctBackground_KeyDown(int& keyCode, int shift) {
  const int key = keyCode;
  keyCode = 0;  // the area takes its keys
  if (const auto place = PlaceAfterKey(view_, key, (shift & tk::kCtrlMask) != 0, Area())) {
    DrawTopic(place->topLine, place->leftColumn);
    return;
  }
  for (const Bindings::Key& bound : Bindings::kAreaKeys) {
    if (key == bound.keyCode && (shift & bound.mask) == bound.shift) {
      (this->*bound.run)();
      return;
    }
  }
  for (const Bindings::ButtonKey& bound : Bindings::kButtonKeys) {
    if (key == bound.keyCode && (shift & Bindings::kLetter) == 0) {
      cmdButtonBar[static_cast<std::size_t>(bound.button)]->Press();
      return;
    }
  }
  keyCode = key;
}

void frmHelpMain::pctBackground_MouseUp(int /*button*/, int /*shift*/, int row, int col) {
  const HelpArea area = Area();
  if (row < 0 || col < 0 || row >= area.rows || col >= area.cols) return;
  FollowLinkAt(row, col);
}

// As clicks on the vertical scroll bar's arrows.
void frmHelpMain::pctBackground_MouseWheel(int lines) {
  vscHelp.ClickArrows(lines);
}

}  // namespace korva
