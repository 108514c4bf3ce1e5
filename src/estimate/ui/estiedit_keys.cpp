// The item dialog's keys: moving between the fields and the buttons, the length rule of
// typing, stepping by PgUp and PgDn, and the buttons.
#include "estimate/ui/estiedit.h"

#include <algorithm>
#include <iterator>

#include "core/edit_fields.h"
#include "estimate/item_fields.h"
#include "materials/item_fields.h"
#include "tk/keys.h"

namespace korva {

// Brings the costs up to date before the focus moves, even when there is no page. A number outside
// the page's fields moves nothing.
void Estiedit::FocusField(int n) {
  ShowItemCosts();
  if (!HasPage()) return;
  const auto& fields = Fields(mode_);
  if (n >= 0 && n < static_cast<int>(fields.size()))
    FocusControl(fields[static_cast<std::size_t>(n)]);
}

// The keys every field shares. The paging keys go on to the field after their step.
const Estiedit::FieldKey Estiedit::kFieldKeys[] = {
    {tk::key::kPageDown, &Estiedit::StepForwardFrom, false},
    {tk::key::kPageUp, &Estiedit::StepBackFrom, false},
    {tk::key::kEscape, &Estiedit::CancelFrom, true},
    {tk::key::kReturn, &Estiedit::FocusNextField, true},
    {tk::key::kDown, &Estiedit::FocusNextField, true},
    {tk::key::kUp, &Estiedit::FocusPreviousField, true},
};

// Runs the first entry that matches the key and leaves other keys alone. The key is cleared before
// the command runs, because Escape unloads the dialog, and nothing is read from the event
// afterwards.
void Estiedit::FieldKeyDown(int index, int& keyCode) {
  for (const FieldKey& key : kFieldKeys) {
    if (key.keyCode != keyCode) continue;
    if (key.takesKey) keyCode = 0;
    const auto run = key.run;
    (this->*run)(index);
    return;
  }
}

// The field number is not needed, but the commands in kFieldKeys share one signature.
void Estiedit::StepForwardFrom(int /*field*/) {
  StepNext();
}

void Estiedit::StepBackFrom(int /*field*/) {
  StepPrevious();
}

void Estiedit::CancelFrom(int /*field*/) {
  Cancel();
}

// With Command1_KeyDown this makes a ring: Down from the last field reaches Ok, and Down from the
// last visible button returns to field 0. On the job details, field 8 is the last.
void Estiedit::FocusNextField(int field) {
  if (field < LastField()) {
    FocusField(field + 1);
  } else {
    FocusControl(Command1[kOk]);
  }
}

void Estiedit::FocusPreviousField(int field) {
  if (field > 0) {
    FocusField(field - 1);
  } else {
    // Previous is hidden on the pages that do not step, so Cancel is the last button there.
    FocusControl(Command1[Steps() ? kPrevious : kCancel]);
  }
}

void Estiedit::FieldKeyPress(tk::TextBox& field, std::size_t maxLength, int& ch) {
  if (ch < ' ' || ch == 127) return;  // editing keys, not characters
  std::string text = field.text();
  std::size_t caret = field.selStart();
  // Taken before MakeRoomToType is given the caret, so it marks the end of the selection as the
  // user made it.
  const std::size_t selectionEnd = caret + field.selLength();
  if (!MakeRoomToType(text, caret, maxLength)) {
    // A zero character cancels the key when the text has no room for it.
    ch = 0;
    return;
  }
  // With nothing changed the field is left alone, which keeps its selection for the character
  // about to be typed.
  if (text == field.text()) return;
  field.SetText(text);
  // Setting the text calls for the selection to be set again, cut to the new length: a caret at 4
  // and an end at 10 in a text now 9 long select 5 characters.
  field.SetSelection(caret, std::min(selectionEnd, text.size()) - caret);
}

void Estiedit::Text1_KeyDown(int index, int& keyCode, int /*shift*/) {
  FieldKeyDown(index, keyCode);
}
void Estiedit::Text1_KeyPress(int index, int& ch) {
  // The same index picks the field and its maximum, so both lists must keep the order of the field
  // numbers.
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

// Handles only the two ends of the button row; other keys, and arrows between the ends, pass on
// unchanged.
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

const Command<Estiedit> Estiedit::kButtons[] = {&Estiedit::Accept, &Estiedit::Cancel,
                                                &Estiedit::StepNext, &Estiedit::StepPrevious};

void Estiedit::Command1_Click(int index) {
  // Checks the number of commands only; their order must be kept in step with Button by hand.
  static_assert(std::size(kButtons) == kPrevious + 1);
  RunEntry(*this, kButtons, index);
}

// Marks the document as modified even if no text was changed. The record is stored before Unload,
// while the dialog is still loaded.
void Estiedit::Accept() {
  if (mode_ == EditTarget::kEstimateItem || mode_ == EditTarget::kJobDetails)
    ws_.estimate.estimateState = DocState::kModified;
  if (mode_ == EditTarget::kMaterialItem || mode_ == EditTarget::kDbaseDetails)
    ws_.dbase.dbaseState = DocState::kModified;
  StoreRecord();
  Unload();
}

// Neither stores the record shown nor touches the document's state.
void Estiedit::Cancel() {
  Unload();
}

void Estiedit::StepNext() {
  // The paging keys arrive here from every page, and the job and database details have no next
  // record to go to.
  if (Steps()) Step(1);
}

void Estiedit::StepPrevious() {
  if (Steps()) Step(-1);
}

}  // namespace korva
