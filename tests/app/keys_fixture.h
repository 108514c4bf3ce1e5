// The whole program on the headless backend, driven by keys alone. Each case runs in a session
// of its own (a fresh home, a fresh program), types a key string and looks at what the user
// would see: the screens met on the way, the screen at the end, the window in front, the
// documents and the files written.
//
// Key strings: characters are typed as they stand; {Name} is a named key: {Enter} {Esc} {Tab}
// {S-Tab} {Up} {Down} {Left} {Right} {PgUp} {PgDn} {Home} {End} {C-Home} {C-End} {Ins} {Del}
// {Bksp} {A-Bksp} {Space} {F1} {F3} {F10}; {A-x} is Alt with the letter x, {C-x} Ctrl with it.
// A "|" notes the screen there: the keys after it are typed once the program waits for more (in
// a box, a dialog or its own event loop); "|[[text]]" waits until the screen shows the text.
// "$HOME" stands for the home's path, so that a name typed where the program takes it as it
// stands names a file there.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/korva_program.h"
#include "core/cp437.h"
#include "core/errors.h"
#include "core/numtext.h"
#include "estimate/estimate_formats.h"
#include "materials/dbase_formats.h"
#include "support/fake_system.h"
#include "support/temp_dir.h"
#include "tk/tk_harness.h"

namespace korva::testing {

inline void QueueKeys(tk::testing::ScriptedUser& user, std::string_view keys) {
  struct Named {
    int keyCode;
    int shift;
    int ch;
  };
  static const std::map<std::string_view, Named> named = {
      {"Enter", {tk::key::kReturn, 0, 13}},
      {"Esc", {tk::key::kEscape, 0, 27}},
      {"Tab", {tk::key::kTab, 0, 0}},
      {"S-Tab", {tk::key::kTab, tk::kShiftMask, 0}},
      {"Up", {tk::key::kUp, 0, 0}},
      {"Down", {tk::key::kDown, 0, 0}},
      {"Left", {tk::key::kLeft, 0, 0}},
      {"Right", {tk::key::kRight, 0, 0}},
      {"PgUp", {tk::key::kPageUp, 0, 0}},
      {"PgDn", {tk::key::kPageDown, 0, 0}},
      {"Home", {tk::key::kHome, 0, 0}},
      {"End", {tk::key::kEnd, 0, 0}},
      {"C-Home", {tk::key::kHome, tk::kCtrlMask, 0}},
      {"C-End", {tk::key::kEnd, tk::kCtrlMask, 0}},
      {"Ins", {tk::key::kInsert, 0, 0}},
      {"Del", {tk::key::kDelete, 0, 0}},
      {"Bksp", {tk::key::kBack, 0, 8}},
      {"A-Bksp", {tk::key::kBack, tk::kAltMask, 0}},
      {"Space", {tk::key::kSpace, 0, 32}},
      {"F1", {tk::key::kF1, 0, 0}},
      {"F3", {tk::key::kF1 + 2, 0, 0}},
      {"F10", {tk::key::kF10, 0, 0}},
  };
  std::size_t i = 0;
  while (i < keys.size()) {
    if (keys[i] != '{') {
      const std::size_t next = std::min(keys.find('{', i), keys.size());
      user.QueueText(Utf8ToCp437(keys.substr(i, next - i)));
      i = next;
      continue;
    }
    const std::size_t close = keys.find('}', i);
    if (close == std::string_view::npos) throw std::invalid_argument("unclosed key name");
    const std::string_view name = keys.substr(i + 1, close - i - 1);
    i = close + 1;
    if (name.size() == 3 && (name.starts_with("A-") || name.starts_with("C-"))) {
      const char letter = name[2];
      user.QueueKey(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter,
                    name[0] == 'A' ? tk::kAltMask : tk::kCtrlMask);
      continue;
    }
    const auto it = named.find(name);
    if (it == named.end()) throw std::invalid_argument("no key named " + std::string(name));
    user.QueueKey(it->second.keyCode, it->second.shift, it->second.ch);
  }
}

// One program in a home of its own, started and waiting in its main window.
class Session {
 public:
  Session() {
    system.env["KORVA_HOME"] = home.path().string();
    system.currentDirectory = home.path().string();
    system.executablePath = home.File("korva");
  }

  void Start() {
    program = std::make_unique<KorvaProgram>(app, files, system, std::vector<std::string>{});
    program->Start();
    app.RunUntilIdle();
  }

  // Types `keys`; returns the screen at each "|" and, last, the screen at the end. A key the
  // program does not take where it waits (no input left in a box), or a screen waited for
  // that never shows, fails the case.
  std::vector<std::string> Type(std::string_view typed) {
    std::string keys(typed);
    for (auto at = keys.find("$HOME"); at != std::string::npos; at = keys.find("$HOME"))
      keys.replace(at, 5, home.path().string());
    auto script = std::make_shared<Script>();
    std::size_t from = 0;
    for (std::size_t bar = keys.find('|'); bar != std::string::npos; bar = keys.find('|', from)) {
      script->segments.push_back(keys.substr(from, bar - from));
      from = bar + 1;
    }
    script->segments.push_back(keys.substr(from));
    if (script->segments.size() > 1) Drive(script);
    QueueKeys(user, script->segments[0]);
    script->next = 1;
    try {
      app.RunUntilIdle();
    } catch (const ProgramEnd&) {
      ended = true;
    } catch (const std::exception& e) {
      ADD_FAILURE() << "while typing \"" << keys << "\": " << e.what() << "\n" << Screen();
      user.ClearQueue();
    }
    if (script->next < script->segments.size())
      ADD_FAILURE() << "while typing \"" << keys << "\": the program did not wait for \""
                    << script->segments[script->next] << "\"\n"
                    << Screen();
    script->done = true;
    script->screens.push_back(Screen());
    return script->screens;
  }

  Workspace& ws() { return program->workspace(); }
  EstimateDoc& estimate() { return ws().estimate; }
  DbaseDoc& dbase() { return ws().dbase; }
  // The screen as UTF-8 text, rows joined by line ends.
  std::string Screen() {
    return tk::ScreenText(app.screen(), tk::Rect{0, 0, app.TextRows(), app.screen().cols()});
  }
  bool Shows(std::string_view text) { return Screen().find(text) != std::string::npos; }
  // The caption of the window in front.
  std::string Front() const {
    const tk::Form* form = app.ActiveForm();
    return form == nullptr ? "" : form->caption;
  }
  // Where the window in front stands: {row, col, rows, cols}.
  std::vector<int> FrontBounds() const {
    const tk::Form* form = app.ActiveForm();
    if (form == nullptr) return {};
    const tk::Rect r = form->Bounds();
    return {r.row, r.col, r.rows, r.cols};
  }
  // The description of estimate line `i` (or of database item `i`) without its padding.
  std::string Line(int i) {
    return TrimRight(estimate().items[static_cast<std::size_t>(i)].description.view());
  }
  std::string Item(int i) {
    return TrimRight(dbase().items[static_cast<std::size_t>(i)].description.view());
  }

  // Files of the home.
  void WriteEstimate(const std::string& name, const JobDetails& job,
                     const std::vector<EstimateItem>& items) {
    home.Write(name, SerializeEstimate(job, items, ""));
  }
  void WriteDbase(const std::string& name, const DbaseDetails& details,
                  const std::vector<MaterialItem>& items) {
    home.Write(name, SerializeDbase(details, items));
  }
  bool HomeHas(const std::string& name) const {
    return std::filesystem::exists(home.path() / name);
  }

  TempDir home;
  FakeSystem system;
  FileLayer files;
  tk::testing::ScriptedUser user;
  tk::Application app{user};
  std::unique_ptr<KorvaProgram> program;
  bool ended = false;  // the program ended while the keys were typed

 private:
  // The segments of a key string after its first, typed one by one when the program waits.
  struct Script {
    std::vector<std::string> segments;
    std::size_t next = 0;
    std::vector<std::string> screens;
    bool done = false;
  };
  // The next segment is typed once the program waits for input with its screen up: when the
  // segment begins with "[[text]]", only once the screen shows the text (a run that lets
  // input through waits for input too, and would take the keys as its stop).
  void Drive(const std::shared_ptr<Script>& script) {
    user.WhenIdle([this, script](tk::testing::ScriptedUser& u) {
      if (script->done || script->next >= script->segments.size()) return;
      std::string keys = script->segments[script->next];
      const std::string screen = Screen();
      if (keys.starts_with("[[")) {
        const std::size_t close = keys.find("]]");
        if (screen.find(keys.substr(2, close - 2)) == std::string::npos) {
          Drive(script);
          return;
        }
        keys.erase(0, close + 2);
      }
      script->screens.push_back(screen);
      ++script->next;
      if (script->next < script->segments.size()) Drive(script);
      QueueKeys(u, keys);
    });
  }
};

// `text` occurs in `screen`.
inline ::testing::AssertionResult Has(const std::string& screen, std::string_view text) {
  if (screen.find(text) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << text << "\" not shown on\n" << screen;
}

// A row of a table of cases: what is reached, the keys that reach it and what must be seen.
struct KeyCase {
  const char* entry;
  std::string keys;
  std::function<void(Session&, const std::vector<std::string>& screens)> check;
};

// Runs every case in a fresh session that `prepare` has set up and started.
inline void RunCases(const std::vector<KeyCase>& cases,
                     const std::function<void(Session&)>& prepare) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.entry);
    Session s;
    prepare(s);
    const auto screens = s.Type(c.keys);
    c.check(s, screens);
  }
}

}  // namespace korva::testing
