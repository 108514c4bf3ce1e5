// The application: the forms in z-order and the modal ones, the event loops, the open menu,
// the mouse capture, the composed screen, and the screen services (colour scheme, text
// screen, text rows, handing the terminal over). The message and input boxes are a unit of
// their own over it (tk/boxes.h).
//
// Routing: the application takes each event and gives what belongs to one form to that form
// (Form::RouteKey, Form::RouteMouse, in form_routing.cpp), as a group passes events on to its
// children.
// Keys, in this order:
//  1. an open menu takes every key;
//  2. the active form (the topmost visible one) routes the rest:
//     a. F10 opens its menu bar; Alt+letter opens the bar entry with that access letter, else
//        presses the control with that access key; a plain letter presses a control's access
//        key only when the focused control neither TakesText() nor has an onKeyDown/
//        onKeyPress handler of the program;
//     b. with keyPreview, Form_KeyDown (keyCode 0 swallows the key) and Form_KeyPress;
//     c. the focused control: onKeyDown (keyCode 0 swallows), onKeyPress for a typed
//        character (ch 0 swallows), HandleKey, then onKeyUp;
//     d. Tab / Shift+Tab move the focus;
//     e. Enter presses the default button, Esc the cancel button, unless the focused control
//        WantsKey() them;
//     f. Form_KeyDown and Form_KeyPress (without keyPreview); else the key is dropped.
// Mouse, in this order:
//  1. an open menu takes every event;
//  2. Drag and Up follow their press: to the control that got the Down, to the caption being
//     dragged, or, for an Up on the form whose free area got the Down, Form_Click;
//  3. the focused control's overlay (an open drop-down list) takes the events over it; a press
//     elsewhere closes it, and so does a menu opening;
//  4. the topmost form under the cursor, brought to the front by a press unless a modal form
//     is up (which blocks the forms below it), routes the event: its menu bar, its caption
//     row (a press starts a drag), its control under the cursor (a Down focuses a CanFocus()
//     control; onMouseDown/onMouseUp fire and HandleMouse gets control-relative
//     coordinates; a wheel step fires onMouseWheel, or without it goes to HandleMouse),
//     else its free area (a double click fires Form_DblClick).
// A DoubleClick is handled as a Down and then the toolkit fires the control's onDblClick
// (controls do not fire DblClick themselves); it goes nowhere when its first press went
// elsewhere (the first one closed the list or menu that lay over this cell, or opened a
// dialog here).
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/screen_control.h"
#include "tk/backend.h"
#include "tk/colors.h"
#include "tk/form.h"
#include "tk/screen.h"

namespace korva::tk {

class MenuTracker;

// A modal loop needed input and the backend had none left (headless tests): the message
// names the open dialog. Never given to the error handler.
class ModalWaitError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Called when an event procedure throws a std::exception: true runs that procedure again,
// false drops the rest of its event and carries on with the next one.
using ErrorHandler = std::function<bool(const std::exception&)>;

class Application : public ScreenControl {
 public:
  explicit Application(Backend& backend);
  ~Application() override;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Backend& backend() { return backend_; }
  ColorScheme& scheme() { return scheme_; }
  const ColorScheme& scheme() const { return scheme_; }

  // --- the event loop ---
  // Handles events until Quit(). A backend that cannot wait (headless) makes it return as
  // soon as its queue is empty.
  void Run();
  // Handles every queued event, then returns; the screen is presented at the end.
  void RunUntilIdle();
  // Handles the events already queued without waiting (long runs let input through).
  void DoEvents();
  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  void SetErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }
  // Work the program does between events: the task runs each time the main loop or a modal
  // loop is about to wait for input, and returns within how many milliseconds it wants to
  // run again, or kNoIdleDeadline when only an event can give it more to do. The loops wait
  // no longer than that and do not run it while events are queued. Not run by DoEvents,
  // which lets input through in the middle of an event procedure.
  static constexpr int kNoIdleDeadline = -1;
  void SetIdleTask(std::function<int()> task) { idleTask_ = std::move(task); }
  // Handles one event with the error handler's rules, then presents the screen.
  void HandleEvent(const Event& event);
  // Runs one step of an event procedure with the error handler's rules: Retry runs the step
  // again, Cancel gives up on it.
  void Guarded(const std::function<void()>& step);
  // Runs an event procedure (a control's handler, a menu entry, a Form_* procedure). One that
  // the toolkit runs for an event is guarded: when it throws, the error handler's Retry runs
  // that procedure again (not the event, whose routing may have changed by then) and Cancel
  // abandons the rest of the event. One run from within another procedure, or outside the
  // handling of an event, runs plainly: its error belongs to its caller.
  void RunProcedure(const std::function<void()>& procedure);

  // --- windows ---
  Form* ActiveForm() const;
  // The visible forms, bottom first.
  const std::vector<Form*>& ZOrder() const { return zOrder_; }
  // The modal form on top of the modal stack, or nullptr.
  Form* ModalForm() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }
  void BringToFront(Form& form);
  // Opens `form`'s menu bar at top entry `entry` (its drop-down shown when `dropDown`).
  void OpenMenu(Form& form, std::size_t entry, bool dropDown);
  void CloseMenu();
  bool MenuOpen() const;

  // --- the screen ---
  // The windowing screen, composed afresh: desktop, forms in z-order, open menu, overlay.
  const Screen& screen();
  const Screen& textScreen() const { return textScreen_; }
  bool screenHidden() const { return hidden_; }
  // Composes and hands the screen (or, while hidden, the text screen) to the backend.
  void Present();

  // --- ScreenControl ---
  int SchemeEntry(int index) const override { return scheme_.Get(index); }
  void SetSchemeEntry(int index, int value) override { scheme_.Set(index, value); }
  void HideScreen() override;
  void ShowScreen() override;
  bool SetTextRows(int rows) override;
  int TextRows() const override { return rows_; }
  void Redraw() override { Present(); }
  void TextClear() override;
  void TextColor(int foreground, int background) override;
  void TextLocate(int row, int col) override;
  void TextPrint(std::string_view text) override;
  bool WaitForKey(int timeoutMs) override;
  void SuspendScreen() override;
  void ResumeScreen() override;

  // --- for Form ---
  void Register(Form& form);
  void Unregister(Form& form);
  void FormShown(Form& form);
  void FormHidden(Form& form);
  // Runs the modal loop of a form just shown until EndModal, Hide or Unload ends it, brings
  // `previous` (the form active before) to the front again and returns the code EndModal
  // gave, else kModalClosed.
  int RunModal(Form& form, Form* previous);
  // What a press on a form started (Form::RouteMouse): `control` gets the Drag and Up events
  // that follow; the caption, taken `row` and `col` cells from the form's top left corner,
  // follows the Drag; an Up on the form fires its Form_Click.
  void CaptureMouse(Form& form, Control& control);
  void DragCaption(Form& form, int row, int col);
  void AwaitFormClick(Form& form);

 private:
  void Dispatch(const Event& event);
  void DispatchKey(const KeyEvent& key);
  void DispatchMouse(const MouseEvent& mouse);
  // Drag and Up go where the press before them went.
  void FollowPress(const MouseEvent& mouse);
  // What a press goes to, so that the second press of a double click can be held to the
  // place the first one went: a menu (open, or a form's bar), a control, or the rest of a form.
  struct PressTarget {
    const Form* form = nullptr;
    const Control* control = nullptr;
    bool menu = false;
    bool overlay = false;  // a drop-down list over the form
    bool operator==(const PressTarget&) const = default;
  };
  PressTarget PressTargetAt(const MouseEvent& mouse) const;
  // The focused control of the active form when its overlay lies under the mouse.
  Control* OverlayAt(const MouseEvent& mouse) const;
  bool MouseToOverlay(const MouseEvent& mouse);
  // Closes the drop-down of the active form's focused control, if one is open.
  void CloseFocusedOverlay();
  Form* FormAt(int row, int col) const;
  bool Reachable(const Form& form) const;
  void RunPicked(std::optional<EventHandler> picked);
  void UpdateActivation();
  void Compose();
  // The caret of the focused control of the active form, where the user's typing goes; none
  // while a menu takes the keys, or where the caret lies outside the form's client area.
  std::optional<CellPos> TextCursor() const;
  // One event for a loop: waits when the backend can (running the idle task first);
  // nullopt when none is left, or the idle task's deadline came.
  std::optional<Event> NextEvent(bool wait);

  // Where the mouse events after a press go, and what the last press hit.
  struct MouseCapture {
    Control* control = nullptr;  // got the last Down: Drag and Up go to it
    Form* controlForm = nullptr;
    Form* dragForm = nullptr;  // its caption was pressed: Drag moves the form
    int dragRow = 0;           // the cell taken, from the form's top left corner
    int dragCol = 0;
    Form* clickForm = nullptr;  // its free area got the Down: Form_Click at the Up
    PressTarget lastPress;      // for the DoubleClick that may follow
    // Drops what refers to `form`, which goes away or is hidden.
    void Forget(const Form& form);
  };

  Backend& backend_;
  ColorScheme scheme_;
  int rows_ = kDefaultRows;
  Screen screen_;
  Screen textScreen_;
  int textRow_ = 0;
  int textCol_ = 0;
  std::uint8_t textAttr_ = MakeAttr(7, 0);
  bool hidden_ = false;
  bool quit_ = false;
  ErrorHandler errorHandler_;
  std::function<int()> idleTask_;
  std::vector<Form*> forms_;
  std::vector<Form*> zOrder_;
  std::vector<Form*> modalStack_;
  Form* lastActive_ = nullptr;
  std::unique_ptr<MenuTracker> menu_;
  MouseCapture mouse_;
  // An event is being handled, and one of its procedures is running (RunProcedure).
  bool inEvent_ = false;
  bool inProcedure_ = false;
};

// The rows of a screen as UTF-8 text, exactly as wide as the screen.
std::vector<std::string> ScreenRows(const Screen& screen);
// The rows of a part of a screen, trailing spaces removed, joined by "\n" (for tests that
// compare a window with a multi-line literal).
std::string ScreenText(const Screen& screen, Rect area);

}  // namespace korva::tk
