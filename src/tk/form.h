// A window of the toolkit: frame and caption, an optional menu bar, and the controls it owns.
// A program's form derives from Form, adds its controls in the constructor and overrides the
// Form_* event procedures it needs:
//
//   class frmCalc : public tk::Form {
//    public:
//     explicit frmCalc(tk::Application& app) : Form(app, "frmCalc") {
//       caption = "Calculator";
//       Move(10, 3, 40, 14);
//       auto& ok = Add<tk::CommandButton>("Command1", 0);
//       ok.Move(2, 9, 10, 1);
//       ok.onClick = [this] { Command1_Click(0); };
//     }
//     void Form_Load() override { ... }
//   };
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "tk/control.h"
#include "tk/menu.h"

namespace korva::tk {

class Application;
class ColorScheme;
class CommandButton;

enum class BorderStyle { None, Single, Double };

// Normal: the form's own position and size. Maximised: it fills the screen. Minimised: only
// its caption strip shows (one row at its position, its width kept), without controls.
enum class WindowState { Normal, Minimised, Maximised };

enum class ShowMode { Modeless, Modal };

// What a modal Show returns when the form was hidden or unloaded instead of ended by EndModal.
inline constexpr int kModalClosed = 0;

class Form {
 public:
  // Registers with `app`, which must outlive the form.
  Form(Application& app, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }
  Application& app() const { return app_; }

  // Shown in the top frame row; changes show at the next draw.
  std::string caption;
  // The caption as the frame shows it: `caption`, and what the form adds to it from its state
  // at the moment it is drawn.
  virtual std::string ShownCaption() const { return caption; }
  BorderStyle borderStyle = BorderStyle::Single;
  // The form's Form_KeyDown/Form_KeyPress see each key before the focused control does.
  bool keyPreview = false;
  // The menu bar; it takes a row only while a top entry is visible.
  MenuBar menuBar;

  // --- position and size in screen cells: the outer size, frame included ---
  int top() const { return top_; }
  int left() const { return left_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Form_Resize follows when the size changes on a form shown since it was loaded (the first
  // Show after Form_Load fires it in any case).
  void Move(int newLeft, int newTop, int newWidth, int newHeight);
  void SetTop(int v) { Move(left_, v, width_, height_); }
  void SetLeft(int v) { Move(v, top_, width_, height_); }
  void SetWidth(int v) { Move(left_, top_, v, height_); }
  void SetHeight(int v) { Move(left_, top_, width_, v); }
  // Places the form in the middle of the screen.
  void Centre();
  WindowState windowState() const { return state_; }
  // Form_Resize follows a change, as for Move.
  void SetWindowState(WindowState state);

  // Where the form shows on the screen, after its window state.
  Rect Bounds() const;
  // The area inside the frame, below the caption row and the menu bar, in screen cells;
  // control coordinates are relative to its top left corner.
  Rect ClientRect() const;
  int ClientWidth() const { return ClientRect().cols; }
  int ClientHeight() const { return ClientRect().rows; }
  // The menu bar's row on the screen (rows = 0 when the bar is not shown).
  Rect MenuBarRect() const;

  // --- life cycle ---
  bool loaded() const { return loaded_; }
  bool visible() const { return visible_; }
  bool modal() const { return modal_; }
  bool IsActive() const;
  // Form_Load, once until the next Unload; Show does it when needed.
  void Load();
  // Loads if needed, shows the form in front and makes it active (Form_Activate, GotFocus of
  // its focused control, by default the first in tab order), then, on the first Show after
  // Form_Load, Form_Resize. Showing a form also ends HideScreen. Modal: runs an event loop
  // until EndModal, Hide or Unload, then gives the previous active form and its focus back,
  // and returns the code EndModal gave, else kModalClosed. Modeless: returns kModalClosed.
  int Show(ShowMode mode = ShowMode::Modeless);
  // Hides the form and ends its modal loop, whose Show returns `code`.
  void EndModal(int code);
  void Hide();
  // Form_Unload(cancel): a non-zero cancel keeps the form and returns false. Otherwise the
  // form is hidden and unloaded (the next Show loads it again).
  bool Unload();

  // --- controls ---
  // Creates a control owned by the form: Add<CommandButton>("Command1", 0).
  template <class T, class... A>
  T& Add(A&&... args) {
    static_assert(std::is_base_of_v<Control, T>);
    auto control = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *control;
    Adopt(std::move(control));
    return ref;
  }
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  // The control with the focus (kept while the form is inactive), or nullptr.
  Control* ActiveControl() const { return focused_; }
  // Moves the focus; LostFocus/GotFocus fire while the form is active.
  void FocusControl(Control* control);
  // Tab order: tabIndex, then order of creation; only controls whose CanFocus() is true.
  std::vector<Control*> TabOrder() const;
  // Next (or previous) control in tab order after the focused one, wrapping round.
  void FocusNext(bool backwards = false);
  // The first focusable control after `control` in tab order (a label's access key).
  void FocusAfter(const Control& control);
  // The visible, enabled default (Enter) or cancel (Esc) button, or nullptr.
  CommandButton* DefaultButton() const;
  CommandButton* CancelButton() const;
  // The topmost visible control at a client-relative cell, or nullptr.
  Control* ControlAt(int clientRow, int clientCol) const;

  // --- event procedures ---
  virtual void Form_Load() {}
  virtual void Form_Resize() {}
  virtual void Form_Unload(int& /*cancel*/) {}
  virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
  virtual void Form_KeyPress(int& /*ch*/) {}
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_Activate() {}

  // --- for the application ---
  // A key for the active form: its menu bar and access keys, Form_KeyDown/Form_KeyPress
  // first with keyPreview, the focused control, Tab and the default and cancel buttons, and
  // Form_KeyDown/Form_KeyPress for what nothing took.
  void RouteKey(const KeyEvent& key);
  // A press, double click or wheel event on the form (Drag and Up follow their press): its
  // menu bar, its caption row, its control under the cursor, its free area.
  void RouteMouse(const MouseEvent& mouse);
  // A mouse event for `control`, in screen coordinates: a press focuses it and gives it the
  // events that follow; onMouseDown/onMouseUp, HandleMouse and onDblClick.
  void MouseToControl(Control& control, const MouseEvent& mouse);
  // The enabled control under a screen cell, or nullptr.
  Control* ControlUnder(int row, int col) const;
  // Draws the form at its bounds: frame, caption, menu bar, client area and controls.
  virtual void Draw(Screen& screen, const ColorScheme& scheme, bool active) const;
  // Names the form in the error a modal wait without input raises.
  virtual std::string Describe() const;

 private:
  friend class Application;
  void Adopt(std::unique_ptr<Control> control);
  void Resized();  // Form_Resize, as a procedure of the toolkit
  // After the screen changed to `rows` rows: a maximised form has taken the new size (its
  // Form_Resize follows); any other moves up, and shrinks when taller than the screen, so
  // that it stays on the screen.
  void FitToScreen(int rows);
  void DrawFrame(Screen& screen, const ColorScheme& scheme, bool active) const;
  void DrawMenuBar(Screen& screen, const ColorScheme& scheme) const;
  bool HasFrame() const { return borderStyle != BorderStyle::None; }
  // The steps of RouteKey; each answers whether it took the key.
  bool RouteMenuKeys(const KeyEvent& key);
  bool RouteAccessKey(const KeyEvent& key);
  bool RouteToControl(KeyEvent key);
  bool RouteFormKeys(const KeyEvent& key);
  bool Focusable(const Control* control) const;
  // Every control in tab order, focusable or not: the place of a control that lost its right
  // to the focus (hidden, disabled) still tells where the next one is.
  std::vector<Control*> AllInTabOrder() const;

  Application& app_;
  std::string name_;
  int top_ = 0;
  int left_ = 0;
  int width_ = 40;
  int height_ = 10;
  WindowState state_ = WindowState::Normal;
  bool loaded_ = false;
  bool visible_ = false;
  bool modal_ = false;
  int modalResult_ = kModalClosed;
  bool shownSinceLoad_ = false;
  std::vector<std::unique_ptr<Control>> controls_;
  Control* focused_ = nullptr;
};

}  // namespace korva::tk
