// The application's windows, its event loops and the composed screen. Routing lives in
// app_routing.cpp and form_routing.cpp, the screen services in app_screen.cpp.
#include "tk/application.h"

#include <algorithm>
#include <utility>

#include "core/cp437.h"
#include "core/retry.h"
#include "tk/menu_tracker.h"

namespace korva::tk {

namespace {
// Thrown when the error handler cancels a failed procedure: the rest of its event is dropped.
// Not a std::exception, so that no guard takes it for an error.
struct EventAbandoned {};
}  // namespace

Application::Application(Backend& backend)
    : backend_(backend),
      screen_(kDefaultRows, kScreenCols),
      textScreen_(kDefaultRows, kScreenCols),
      menu_(std::make_unique<MenuTracker>()) {}

Application::~Application() = default;

// --- the event loop ---

std::optional<Event> Application::NextEvent(bool wait) {
  if (!wait || !idleTask_) return backend_.Poll(wait && backend_.CanWait() ? -1 : 0);
  // Input already there comes first; the task runs when the loop would wait.
  if (auto event = backend_.Poll(0)) return event;
  const int deadline = idleTask_();
  if (!backend_.CanWait()) return std::nullopt;
  return backend_.Poll(deadline < 0 ? -1 : deadline);
}

void Application::HandleEvent(const Event& event) {
  // An event handled from within a procedure (a modal loop, DoEvents) starts afresh: its own
  // procedures are guarded.
  struct Scope {
    Application& app;
    bool wasInEvent = std::exchange(app.inEvent_, true);
    bool wasInProcedure = std::exchange(app.inProcedure_, false);
    ~Scope() {
      app.inEvent_ = wasInEvent;
      app.inProcedure_ = wasInProcedure;
    }
  } scope{*this};
  try {
    Guarded([&] { Dispatch(event); });
  } catch (const EventAbandoned&) {
  }
  Present();
}

void Application::RunProcedure(const std::function<void()>& procedure) {
  if (!inEvent_ || inProcedure_) {
    procedure();
    return;
  }
  inProcedure_ = true;
  struct Running {
    bool& flag;
    ~Running() { flag = false; }
  } running{inProcedure_};
  if (!errorHandler_) {
    procedure();
    return;
  }
  if (!RunWithRetry<ModalWaitError>(procedure, errorHandler_)) throw EventAbandoned{};
}

void Application::Guarded(const std::function<void()>& step) {
  if (!errorHandler_) {
    step();
    return;
  }
  RunWithRetry<ModalWaitError>(step, errorHandler_);
}

void Application::Run() {
  quit_ = false;
  Present();
  while (!quit_) {
    const auto event = NextEvent(true);
    if (!event) {
      if (!backend_.CanWait()) break;
      continue;
    }
    HandleEvent(*event);
  }
}

void Application::RunUntilIdle() {
  DoEvents();
  Present();
}

void Application::DoEvents() {
  while (auto event = NextEvent(false)) HandleEvent(*event);
}

int Application::RunModal(Form& form, Form* previous) {
  modalStack_.push_back(&form);
  // Whatever ends the loop, an error or a ProgramEnd included, takes the form off the stack.
  struct Pop {
    Application& app;
    Form& form;
    ~Pop() {
      auto& stack = app.modalStack_;
      stack.erase(std::remove(stack.begin(), stack.end(), &form), stack.end());
      form.modal_ = false;
    }
  } pop{*this, form};
  Present();  // the form as it comes up; from now on each event presents what it changed
  while (form.visible() && !quit_) {
    const auto event = NextEvent(true);
    if (!event) {
      if (backend_.CanWait()) continue;
      throw ModalWaitError("no input left while waiting in " + form.Describe());
    }
    HandleEvent(*event);
  }
  // `previous` may have been destroyed meanwhile: look it up before touching it.
  if (previous != nullptr && std::find(forms_.begin(), forms_.end(), previous) != forms_.end() &&
      previous->visible())
    BringToFront(*previous);
  return form.modalResult_;
}

// --- windows ---

Form* Application::ActiveForm() const {
  return zOrder_.empty() ? nullptr : zOrder_.back();
}

void Application::Register(Form& form) {
  forms_.push_back(&form);
}

void Application::Unregister(Form& form) {
  const auto drop = [&form](std::vector<Form*>& list) {
    list.erase(std::remove(list.begin(), list.end(), &form), list.end());
  };
  drop(forms_);
  drop(zOrder_);
  drop(modalStack_);
  if (lastActive_ == &form) lastActive_ = nullptr;
  if (menu_->form() == &form) menu_->Close();
  mouse_.Forget(form);
}

void Application::FormShown(Form& form) {
  hidden_ = false;  // showing a window brings the windowing screen back
  BringToFront(form);
}

void Application::FormHidden(Form& form) {
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &form), zOrder_.end());
  mouse_.Forget(form);
  UpdateActivation();
}

void Application::BringToFront(Form& form) {
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &form), zOrder_.end());
  // While a modal form waits for its answer, another window comes up only beneath it, so
  // that the modal form keeps the keys.
  auto at = zOrder_.end();
  if (!form.modal() && !modalStack_.empty())
    at = std::find(zOrder_.begin(), zOrder_.end(), modalStack_.front());
  zOrder_.insert(at, &form);
  UpdateActivation();
}

void Application::UpdateActivation() {
  Form* now = ActiveForm();
  if (menu_->open() && menu_->form() != now) menu_->Close();
  if (now == lastActive_) return;
  Form* before = lastActive_;
  lastActive_ = now;
  if (before != nullptr && before->ActiveControl() != nullptr) {
    Control& c = *before->ActiveControl();
    c.OnLostFocus();
    c.FireLostFocus();
  }
  if (now == nullptr) return;
  if (Control* c = now->ActiveControl()) {
    c->OnGotFocus();
    c->FireGotFocus();
  }
  RunProcedure([now] { now->Form_Activate(); });
}

void Application::OpenMenu(Form& form, std::size_t entry, bool dropDown) {
  CloseFocusedOverlay();
  RunPicked(menu_->Open(form, entry, dropDown).picked);
}

void Application::CloseMenu() {
  menu_->Close();
}

bool Application::MenuOpen() const {
  return menu_->open();
}

// --- the screen ---

void Application::Compose() {
  if (screen_.rows() != rows_) screen_.Resize(rows_, kScreenCols);
  screen_.Fill(Cell{scheme_.FillChar(), scheme_.Attr(kDesktopText, kDesktopBack)});
  Form* active = ActiveForm();
  for (const Form* form : zOrder_) form->Draw(screen_, scheme_, form == active);
  if (active != nullptr && active->windowState() != WindowState::Minimised) {
    const Control* c = active->ActiveControl();
    if (c != nullptr && c->visible) {
      const Rect client = active->ClientRect();
      Painter p(screen_, scheme_, client.row + c->top, client.col + c->left,
                Rect{0, 0, screen_.rows(), screen_.cols()});
      c->DrawOverlay(p);
    }
  }
  menu_->Draw(screen_, scheme_);
  screen_.cursor = TextCursor();
}

std::optional<CellPos> Application::TextCursor() const {
  const Form* active = ActiveForm();
  if (active == nullptr || menu_->open() || active->windowState() == WindowState::Minimised)
    return std::nullopt;
  const Control* c = active->ActiveControl();
  if (c == nullptr || !c->visible) return std::nullopt;
  const std::optional<CellPos> caret = c->CaretCell();
  if (!caret) return std::nullopt;
  const Rect client = active->ClientRect();
  const CellPos at{client.row + c->top + caret->row, client.col + c->left + caret->col};
  const Rect shown =
      client.Intersect(Rect{0, 0, screen_.rows(), screen_.cols()})
          .Intersect(Rect{client.row + c->top, client.col + c->left, c->height, c->width});
  if (!shown.Contains(at.row, at.col)) return std::nullopt;
  return at;
}

const Screen& Application::screen() {
  Compose();
  return screen_;
}

void Application::Present() {
  if (hidden_) {
    backend_.Present(textScreen_);
    return;
  }
  Compose();
  backend_.Present(screen_);
}

std::vector<std::string> ScreenRows(const Screen& screen) {
  std::vector<std::string> rows;
  for (int r = 0; r < screen.rows(); ++r) rows.push_back(Cp437ToUtf8(screen.RowText(r)));
  return rows;
}

std::string ScreenText(const Screen& screen, Rect area) {
  area = area.Intersect(Rect{0, 0, screen.rows(), screen.cols()});
  std::string text;
  for (int r = area.row; r < area.row + area.rows; ++r) {
    std::string row = screen.RowText(r).substr(static_cast<std::size_t>(area.col),
                                               static_cast<std::size_t>(area.cols));
    row.erase(row.find_last_not_of(' ') + 1);
    if (r > area.row) text += "\n";
    text += Cp437ToUtf8(row);
  }
  return text;
}

}  // namespace korva::tk
