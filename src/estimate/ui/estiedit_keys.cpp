// The item dialog's keys: moving between the fields and the buttons, the length rule of
// typing, stepping by PgUp and PgDn, and the buttons.
#include "estimate/ui/estiedit.h"

#include <algorithm>

#include "core/edit_fields.h"
#include "estimate/item_fields.h"
#include "materials/item_fields.h"
#include "tk/keys.h"

namespace korva {

void Estiedit::FocusField(int n) {
  ShowItemCosts();
  if (!HasPage()) return;
  const auto& fields = Fields(mode_);
  if (n >= 0 && n < static_cast<int>(fields.size()))
    FocusControl(fields[static_cast<std::size_t>(n)]);
}

void Estiedit::FieldKeyDown(int index, int& keyCode) {
  switch (keyCode) {
    case tk::key::kPageDown:
    case tk::key::kPageUp:
      if (Steps()) Step(keyCode == tk::key::kPageDown ? 1 : -1);
      return;
    case tk::key::kEscape:
      keyCode = 0;
      Command1_Click(kCancel);
      return;
    case tk::key::kReturn:
    case tk::key::kDown:
      keyCode = 0;
      if (index < LastField()) {
        FocusField(index + 1);
      } else {
        FocusControl(Command1[kOk]);
      }
      return;
    case tk::key::kUp:
      keyCode = 0;
      if (index > 0) {
        FocusField(index - 1);
      } else {
        FocusControl(Command1[Steps() ? kPrevious : kCancel]);
      }
      return;
    default:
      return;
  }
}

void Estiedit::FieldKeyPress(tk::TextBox& field, std::size_t maxLength, int& ch) {
  if (ch < ' ' || ch == 127) return;  // editing keys, not characters
  std::string text = field.text();
  std::size_t caret = field.selStart();
  const std::size_t selectionEnd = caret + field.selLength();
  if (!MakeRoomToType(text, caret, maxLength)) {
    ch = 0;
    return;
  }
  if (text == field.text()) return;
  field.SetText(text);
  field.SetSelection(caret, std::min(selectionEnd, text.size()) - caret);
}

void Estiedit::Text1_KeyDown(int index, int& keyCode, int /*shift*/) {
  FieldKeyDown(index, keyCode);
}
void Estiedit::Text1_KeyPress(int index, int& ch) {
  FieldKeyPress(*Text1[static_cast<std::size_t>(index)], kEstimateItemMaxLengths[index], ch);
}
void Estiedit::Text1_KeyUp(int /*index*/, int& /*keyCode*/, int /*shift*/) {
  ShowItemCosts();
}
void Estiedit::Text2_KeyDown(int index, int& keyCode, int /*shift*/) {
  FieldKeyDown(index, keyCode);
}
void Estiedit::Text2_KeyPress(int index, int& ch) {
  FieldKeyPress(*Text2[static_cast<std::size_t>(index)], kMaterialItemMaxLengths[index], ch);
}
void Estiedit::Text3_KeyDown(int index, int& keyCode, int /*shift*/) {
  FieldKeyDown(index, keyCode);
}
void Estiedit::Text3_KeyPress(int index, int& ch) {
  FieldKeyPress(*Text3[static_cast<std::size_t>(index)], kJobDetailMaxLengths[index], ch);
}
void Estiedit::Text4_KeyDown(int index, int& keyCode, int /*shift*/) {
  FieldKeyDown(index, keyCode);
}
void Estiedit::Text4_KeyPress(int index, int& ch) {
  FieldKeyPress(*Text4[static_cast<std::size_t>(index)], kDbaseDetailMaxLengths[index], ch);
}

void Estiedit::Command1_KeyDown(int index, int& keyCode, int /*shift*/) {
  const int lastButton = Steps() ? kPrevious : kCancel;
  if (keyCode == tk::key::kDown && index == lastButton) {
    keyCode = 0;
    FocusField(0);
  } else if (keyCode == tk::key::kUp && index == kOk) {
    keyCode = 0;
    FocusField(LastField());
  }
}

void Estiedit::Command1_Click(int index) {
  switch (index) {
    case kOk:
      if (mode_ == EditTarget::kEstimateItem || mode_ == EditTarget::kJobDetails)
        ws_.estimate.estimateState = DocState::kModified;
      if (mode_ == EditTarget::kMaterialItem || mode_ == EditTarget::kDbaseDetails)
        ws_.dbase.dbaseState = DocState::kModified;
      StoreRecord();
      Unload();
      return;
    case kCancel:
      Unload();
      return;
    case kNext:
    case kPrevious:
      if (Steps()) Step(index == kNext ? 1 : -1);
      return;
    default:
      return;
  }
}

}  // namespace korva
