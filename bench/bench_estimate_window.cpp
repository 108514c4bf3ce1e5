// The estimate window after a key on the largest screen (80 by 50) with 1000 lines: the key's
// handling and the composing of the whole screen, as every key costs.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "estimate/ui/frm_estimate.h"
#include "support/fake_system.h"
#include "tk/application.h"
#include "tk/boxes.h"
#include "tk/headless_backend.h"
#include "tk/keys.h"

namespace {

using namespace korva;

// The workspace needs a window host to call; these empty overrides let a command that asks for a
// window return at once, with nothing opened.
class NoWindows : public WindowHost {
 public:
  void OpenWindow(WindowNumber) override {}
  void ShowFileDialog() override {}
};

// Members are built in the order declared, so each one comes after those its constructor is given:
// backend, app, boxes, then ws, with form last.
struct Bench {
  Bench() : backend(50, 80), app(backend), boxes(app), ws(boxes, app, files, system) {
    ws.windows = &windows;
    ws.settings.screenLines = 50;
    app.SetTextRows(50);
    // One more than the line count, because lines are numbered from 1 and entry 0 is not filled
    // here.
    SizeEstimateTable(ws.estimate, 1001);
    form.Show();
    auto& doc = ws.estimate;
    for (int i = 1; i <= 1000; ++i) {
      auto& item = doc.items[static_cast<std::size_t>(i)];
      char text[32];
      std::snprintf(text, sizeof text, i % 25 == 1 ? " Section %d" : "Item %d", i);
      item.description = text;
      item.quantity = static_cast<float>(i);
      item.units = "m2";
      item.unitCost = 12.5f;
      item.totalHours = 2;
      item.hourlyRate = 14.75f;
    }
    doc.job.estimateItemCount = 1000;
    doc.estimateState = DocState::kUnchanged;
    form.mnuEdit_Click(frmEstimate::kEditEnhancedEstimate);
    form.mnuWindow_Click(frmEstimate::kMaximise);
  }
  // Both handlers get the same variable, so a code changed by the first is what the second sees.
  void Key(int keyCode) {
    int k = keyCode;
    form.Picture1_KeyDown(k, 0);
    form.Picture1_KeyUp(k, 0);
    benchmark::DoNotOptimize(app.screen());
  }

  tk::HeadlessBackend backend;
  tk::Application app;
  tk::Boxes boxes;
  FileLayer files;
  testing::FakeSystem system;
  Workspace ws;
  NoWindows windows;
  frmEstimate form{app, ws};
};

void BM_Down(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    b.Key(tk::key::kDown);
    if (b.form.view().cursor.topItem >= 950) b.Key(tk::key::kHome);
  }
}
BENCHMARK(BM_Down);

void BM_PageDown(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    b.Key(tk::key::kPageDown);
    if (b.form.view().cursor.topItem >= 950) b.Key(tk::key::kHome);
  }
}
BENCHMARK(BM_PageDown);

void BM_End(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    b.Key(tk::key::kEnd);
    b.Key(tk::key::kHome);
  }
  // Each iteration presses two keys, so the rate is per key.
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_End);

}  // namespace
