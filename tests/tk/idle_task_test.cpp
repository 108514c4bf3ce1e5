// The idle task: the program's work between events, run where a loop would wait and bounding
// that wait, never while input is queued or inside DoEvents.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tk/application.h"
#include "tk/form.h"

namespace korva::tk {
namespace {

// A terminal that can wait: it records every wait asked for, and a wait with nothing queued
// ends as a timeout (or, for a wait without end, by handing over the next scripted step).
class WaitingBackend : public Backend {
 public:
  std::optional<Event> Poll(int timeoutMs) override {
    log.push_back("poll " + std::to_string(timeoutMs));
    if (queue.empty() && timeoutMs != 0 && !steps.empty()) {
      auto step = std::move(steps.front());
      steps.pop_front();
      step();
    }
    if (queue.empty()) return std::nullopt;
    Event e = queue.front();
    queue.pop_front();
    return e;
  }
  void Present(const Screen&) override {}
  int Rows() const override { return kDefaultRows; }
  int Cols() const override { return kScreenCols; }
  void Suspend() override {}
  void Resume() override {}
  bool CanWait() const override { return true; }

  std::deque<Event> queue;
  std::deque<std::function<void()>> steps;  // what happens during a wait
  std::vector<std::string> log;
};

class IdleTaskTest : public ::testing::Test {
 protected:
  IdleTaskTest() {
    form.Move(0, 0, 40, 10);
    form.Show();
    app.SetIdleTask([this] {
      backend.log.push_back("idle");
      return deadlines.empty() ? -1 : deadlines[calls++ % deadlines.size()];
    });
  }
  void Key(char letter) { backend.queue.push_back(KeyEvent{letter, 0, letter + 32}); }

  WaitingBackend backend;
  Application app{backend};
  Form form{app, "frmIdle"};
  std::vector<int> deadlines;
  std::size_t calls = 0;
};

TEST_F(IdleTaskTest, RunsWhereTheLoopWouldWaitAndBoundsTheWait) {
  deadlines = {500, -1};
  Key('A');
  backend.steps.push_back([] {});  // the 500 ms pass without input
  backend.steps.push_back([this] { app.Quit(); });
  app.Run();
  // The key queued first is handled before the task runs; the task's deadline is the wait,
  // and -1 a wait without end, never a loop that spins.
  EXPECT_EQ(backend.log, (std::vector<std::string>{"poll 0", "poll 0", "idle", "poll 500", "poll 0",
                                                   "idle", "poll -1"}));
}

TEST_F(IdleTaskTest, ModalLoopsRunItAndDoEventsDoesNot) {
  Form dialog(app, "frmDialog");
  dialog.Move(2, 2, 20, 5);
  deadlines = {250};
  backend.steps.push_back([&] {
    // Inside the event procedure that follows: input let through, no task.
    backend.log.push_back("DoEvents");
    Key('B');
    app.DoEvents();
    dialog.Hide();
  });
  dialog.Show(ShowMode::Modal);
  EXPECT_EQ(backend.log, (std::vector<std::string>{"poll 0", "idle", "poll 250", "DoEvents",
                                                   "poll 0", "poll 0"}));
}

}  // namespace
}  // namespace korva::tk
