/*
 * Holds a form's geometry, life cycle, focus and drawing, and leaves the active form, the screen
 * height and the modal loop to the application. Bounds() turns the stored rectangle and the window
 * state into screen cells, and the menu bar, the client area and the painting derive from it.
 * Show() loads the form, settles the focus, reports to the application and then fires the first
 * Form_Resize, which shownSinceLoad_ holds back until that point. The order of controls_ matters:
 * it breaks ties in tab order, and later controls are painted over earlier ones and hit before
 * them.
 */
#include "tk/form.h"

#include <algorithm>

#include "tk/application.h"
#include "tk/colors.h"
#include "tk/command_button.h"

namespace korva::tk {

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {
  app_.Register(*this);
}

Form::~Form() {
  app_.Unregister(*this);
}

void Form::Adopt(std::unique_ptr<Control> control) {
  control->form_ = this;
  controls_.push_back(std::move(control));
}

void Form::Move(int newLeft, int newTop, int newWidth, int newHeight) {
  const bool resized = newWidth != width_ || newHeight != height_;
  left_ = newLeft;
  top_ = newTop;
  width_ = std::max(1, newWidth);
  height_ = std::max(1, newHeight);
  if (resized && shownSinceLoad_) Resized();  // the first Show resizes anyway
}

void Form::Resized() {
  app_.RunProcedure([this] { Form_Resize(); });
}

void Form::FitToScreen(int rows) {
  if (state_ == WindowState::Maximised) {
    // Nothing to store here, since Bounds() asks for the screen's rows on each call; only the
    // event is due.
    if (shownSinceLoad_) Resized();
    return;
  }
  // Shrinking first keeps the clamp's upper bound from falling below 0. With 25 rows, a form at
  // top 20 and 10 high moves to top 15; one 30 high becomes 25 high at top 0.
  const int newHeight = std::min(height_, rows);
  Move(left_, std::clamp(top_, 0, rows - newHeight), width_, newHeight);
}

void Form::Centre() {
  Move(std::max(0, (kScreenCols - width_) / 2), std::max(0, (app_.TextRows() - height_) / 2),
       width_, height_);
}

void Form::SetWindowState(WindowState state) {
  if (state == state_) return;
  state_ = state;
  if (shownSinceLoad_) Resized();
}

Rect Form::Bounds() const {
  // The stored position and size stay untouched while minimised or maximised, so a return to
  // Normal restores them.
  switch (state_) {
    case WindowState::Maximised:
      return Rect{0, 0, app_.TextRows(), kScreenCols};
    case WindowState::Minimised:
      return Rect{top_, left_, 1, width_};
    case WindowState::Normal:
      break;
  }
  return Rect{top_, left_, height_, width_};
}

Rect Form::MenuBarRect() const {
  const Rect b = Bounds();
  if (state_ == WindowState::Minimised || !menuBar.Shown()) return Rect{b.row, b.col, 0, 0};
  if (!HasFrame()) return Rect{b.row, b.col, 1, b.cols};
  return Rect{b.row + 1, b.col + 1, b.rows > 2 ? 1 : 0, b.cols - 2};
}

Rect Form::ClientRect() const {
  const Rect b = Bounds();
  if (state_ == WindowState::Minimised) return Rect{b.row + 1, b.col, 0, 0};
  // A framed form at top 3, left 10, 40 wide and 10 high gives row 4, column 11, 8 rows and 38
  // columns; a menu bar makes that row 5 and 7 rows.
  Rect client = HasFrame() ? Rect{b.row + 1, b.col + 1, b.rows - 2, b.cols - 2} : b;
  if (menuBar.Shown()) {
    ++client.row;
    --client.rows;
  }
  client.rows = std::max(0, client.rows);
  client.cols = std::max(0, client.cols);
  return client;
}

bool Form::IsActive() const {
  return app_.ActiveForm() == this;
}

void Form::Load() {
  if (loaded_) return;
  // Set before Form_Load runs, so that a Load or Show called from inside it does not start it
  // again.
  loaded_ = true;
  shownSinceLoad_ = false;
  app_.RunProcedure([this] { Form_Load(); });
}

int Form::Show(ShowMode mode) {
  const bool modal = mode == ShowMode::Modal;
  // Taken first: Form_Load may show the form itself.
  Form* previous = app_.ActiveForm();
  Load();
  if (!loaded_) return kModalClosed;         // Form_Load unloaded it again
  if (modal && modal_) return kModalClosed;  // already running its modal loop
  // A focus kept from an earlier showing stays if its control is still visible and enabled;
  // otherwise the first control in tab order gets it, or none.
  if (!Focusable(focused_)) {
    const auto order = TabOrder();
    FocusControl(order.empty() ? nullptr : order.front());
  }
  visible_ = true;
  if (modal) {
    modal_ = true;
    // Cleared so that a code from an earlier EndModal is not returned when this run ends by Hide
    // or Unload.
    modalResult_ = kModalClosed;
  }
  app_.FormShown(*this);
  if (!shownSinceLoad_) {
    // Set before the event, so that a Show called from within Form_Resize does not fire the first
    // resize again.
    shownSinceLoad_ = true;
    Resized();
  }
  if (!modal) return kModalClosed;
  return app_.RunModal(*this, previous == this ? nullptr : previous);
}

void Form::EndModal(int code) {
  modalResult_ = code;
  Hide();
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  app_.FormHidden(*this);
}

bool Form::Unload() {
  if (!loaded_) return true;
  int cancel = 0;
  app_.RunProcedure([this, &cancel] { Form_Unload(cancel); });
  if (cancel != 0) return false;
  Hide();
  loaded_ = false;
  shownSinceLoad_ = false;
  // Cleared directly, not through FocusControl, so the next Show starts at the first control in
  // tab order. The controls themselves stay as they are.
  focused_ = nullptr;
  return true;
}

bool Form::Focusable(const Control* control) const {
  return control != nullptr && control->visible && control->enabled;
}

void Form::FocusControl(Control* control) {
  if (control == focused_) return;
  Control* old = focused_;
  focused_ = control;
  if (!IsActive()) return;  // the events follow when the form becomes active
  if (old != nullptr) {
    old->OnLostFocus();
    old->FireLostFocus();
  }
  // A LostFocus procedure may have moved the focus on; GotFocus then must not fire for a control
  // that no longer has it.
  if (control != nullptr && focused_ == control) {
    control->OnGotFocus();
    control->FireGotFocus();
  }
}

std::vector<Control*> Form::AllInTabOrder() const {
  std::vector<Control*> all;
  for (const auto& c : controls_) all.push_back(c.get());
  std::stable_sort(all.begin(), all.end(),
                   [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
  return all;
}

std::vector<Control*> Form::TabOrder() const {
  std::vector<Control*> order = AllInTabOrder();
  std::erase_if(order, [](const Control* c) { return !c->CanFocus(); });
  return order;
}

namespace {

Control* NextFocusable(const std::vector<Control*>& all, const Control* from, bool backwards) {
  const auto n = static_cast<std::ptrdiff_t>(all.size());
  const auto at = std::find(all.begin(), all.end(), from);
  // When `from` is not in the list, the search starts just outside it, so the first candidate is
  // the first control, or the last one going backwards. Adding n before the second remainder is
  // needed because a negative left side gives a negative remainder: with 3 controls, going back
  // from 0 gives -1, then 2. An empty list never enters the loop, so nothing is divided by 0.
  std::ptrdiff_t i = at == all.end() ? (backwards ? n : -1) : at - all.begin();
  for (std::ptrdiff_t step = 0; step < n; ++step) {
    i = ((backwards ? i - 1 : i + 1) % n + n) % n;
    Control* c = all[static_cast<std::size_t>(i)];
    if (c != from && c->CanFocus() && c->TabStopNow()) return c;
  }
  return nullptr;
}
}  // namespace

void Form::FocusNext(bool backwards) {
  if (Control* next = NextFocusable(AllInTabOrder(), focused_, backwards)) FocusControl(next);
}

void Form::FocusAfter(const Control& control) {
  const auto all = AllInTabOrder();
  const auto at = std::find(all.begin(), all.end(), &control);
  // Stops at the end of the order instead of wrapping as FocusNext does, and accepts controls that
  // are no tab stop.
  for (auto it = at; it != all.end(); ++it) {
    if (*it != &control && (*it)->CanFocus()) {
      FocusControl(*it);
      return;
    }
  }
}

namespace {
CommandButton* FindButton(const std::vector<std::unique_ptr<Control>>& controls,
                          bool CommandButton::*flag) {
  for (const auto& c : controls) {
    auto* button = dynamic_cast<CommandButton*>(c.get());
    if (button != nullptr && button->*flag && button->visible && button->enabled) return button;
  }
  return nullptr;
}
}  // namespace

CommandButton* Form::DefaultButton() const {
  return FindButton(controls_, &CommandButton::isDefault);
}

CommandButton* Form::CancelButton() const {
  return FindButton(controls_, &CommandButton::isCancel);
}

Control* Form::ControlAt(int clientRow, int clientCol) const {
  // Searched from the last control back, because Draw paints in creation order and the last one
  // ends on top. Disabled controls count here.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
    if ((*it)->visible && (*it)->Bounds().Contains(clientRow, clientCol)) return it->get();
  return nullptr;
}

std::string Form::Describe() const {
  return "form " + name_ + " \"" + caption + "\"";
}

void Form::Draw(Screen& screen, const ColorScheme& scheme, bool active) const {
  const Rect b = Bounds();
  const Rect whole{0, 0, screen.rows(), screen.cols()};
  Painter painter(screen, scheme, b.row, b.col, b.Intersect(whole));
  painter.Fill(0, 0, b.rows, b.cols, ' ', scheme.Attr(kWindowText, kWindowBack));
  if (HasFrame()) DrawFrame(screen, scheme, active);
  DrawMenuBar(screen, scheme);
  if (state_ == WindowState::Minimised) return;
  const Rect client = ClientRect();
  Painter area(screen, scheme, client.row, client.col, client.Intersect(whole));
  for (const auto& c : controls_) {
    if (!c->visible) continue;
    Painter p = area.Sub(c->top, c->left, c->height, c->width);
    c->Draw(p);
  }
}

void Form::DrawFrame(Screen& screen, const ColorScheme& scheme, bool active) const {
  const Rect b = Bounds();
  Painter painter(screen, scheme, b.row, b.col,
                  b.Intersect(Rect{0, 0, screen.rows(), screen.cols()}));
  const std::uint8_t frame = scheme.Attr(active ? kActiveFrame : kInactiveFrame, kWindowBack);
  const bool doubleLine = borderStyle == BorderStyle::Double;
  if (b.rows >= 2) {
    painter.Box(0, 0, b.rows, b.cols, frame, doubleLine);
  } else {
    painter.Fill(0, 0, 1, b.cols, doubleLine ? 0xCD : 0xC4, frame);
  }
  const std::string shownCaption = ShownCaption();
  if (shownCaption.empty()) return;
  const std::string text = " " + shownCaption + " ";
  const int room = b.cols - 2;
  // Cut to the room between the corners before it is centred. In a form 40 wide, "Calculator" with
  // its two blanks takes 12 of 38 cells and starts at column 14; a text that fills the room starts
  // at column 1.
  const std::string shown = text.substr(0, static_cast<std::size_t>(std::max(0, room)));
  const int col = 1 + std::max(0, (room - static_cast<int>(shown.size())) / 2);
  const std::uint8_t attr =
      active ? MakeAttr(scheme.Get(kWindowText), scheme.Get(kActiveFrame)) : frame;
  painter.Put(0, col, shown, attr);
}

void Form::DrawMenuBar(Screen& screen, const ColorScheme& scheme) const {
  const Rect bar = MenuBarRect();
  if (bar.rows == 0) return;
  Painter painter(screen, scheme, bar.row, bar.col,
                  bar.Intersect(Rect{0, 0, screen.rows(), screen.cols()}));
  painter.Fill(0, 0, 1, bar.cols, ' ', scheme.Attr(kMenuText, kMenuBack));
  for (const auto& slot : menuBar.Layout()) {
    const MenuItem& item = *menuBar.items()[slot.item];
    const std::uint8_t text = item.enabled ? scheme.Attr(kMenuText, kMenuBack)
                                           : MakeAttr(kDisabledText, scheme.Get(kMenuBack));
    const std::uint8_t access = item.enabled ? scheme.Attr(kMenuAccessText, kMenuBack) : text;
    painter.PutCaption(0, slot.col + 1, item.caption, text, access);
  }
}

}  // namespace korva::tk
