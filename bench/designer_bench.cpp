#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

#include "designer/design_window.h"
#include "platform/program_folder.h"
#include "platform/screen_metrics.h"
#include "properties/property_grid_panel.h"
#include "project/data_files.h"
#include "project/project_state.h"

namespace {
// A fresh project with `forms` design windows, the first one current, and a property grid.
struct Bench {
  explicit Bench(int forms = 1) {
    resetProject();
    for (int f = 1; f <= forms; ++f) {
      project().FormCount = static_cast<qint16>(f);
      project().resizeForms(f);
      DesignWindow* w = DesignWindow::create();
      w->m_bDesignMode = true;
      windows.append(w);
    }
    window = windows.first();
    project().FormActivo = window;
  }
  ~Bench() {
    qDeleteAll(windows);
    resetProject();
  }
  void place(DesignWindow* on, const char* kind, int i) {
    on->Objeto = QString::fromLatin1(kind);
    on->Form_MouseDown(1, 0, 150.0 * (i % 40), 150.0 * (i / 40));
    on->Form_MouseUp(1);
  }
  void place(const char* kind, int i) { place(window, kind, i); }
  QList<DesignWindow*> windows;
  DesignWindow* window = nullptr;
};

// Closing the project is no part of placing: it is left out of the time.
void closeUntimed(benchmark::State& state, std::unique_ptr<Bench>& bench) {
  state.PauseTiming();
  bench.reset();
  state.ResumeTiming();
}

// The time per control placed, beside the time per run.
void countControls(benchmark::State& state, int controls) {
  state.counters["per_control"] = benchmark::Counter(
      double(controls), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
}  // namespace

// Placing controls one after another, as a user fills a busy form.
static void BM_PlaceControls(benchmark::State& state) {
  for (auto _ : state) {
    auto b = std::make_unique<Bench>();
    for (int i = 0; i < state.range(0); ++i) b->place(i % 2 ? "Label" : "Button", i);
    benchmark::DoNotOptimize(b->window->controls().size());
    closeUntimed(state, b);
  }
  countControls(state, int(state.range(0)));
}
BENCHMARK(BM_PlaceControls)->Arg(50)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same with the properties panel open, which shows each new control and lists it in
// its object selector, as the program does.
static void BM_PlaceControlsShownInGrid(benchmark::State& state) {
  for (auto _ : state) {
    auto b = std::make_unique<Bench>();
    auto panel = std::make_unique<PropertyGridPanel>();
    LlenarComboObjetos(1);
    for (int i = 0; i < state.range(0); ++i) b->place(i % 2 ? "Label" : "Button", i);
    benchmark::DoNotOptimize(b->window->controls().size());
    state.PauseTiming();
    panel.reset();
    gridState() = GridState{};
    state.ResumeTiming();
    closeUntimed(state, b);
  }
  countControls(state, int(state.range(0)));
}
BENCHMARK(BM_PlaceControlsShownInGrid)->Arg(50)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Filling many forms of one project, the shape of a large project being opened.
static void BM_PlaceOnManyForms(benchmark::State& state) {
  const int forms = int(state.range(0));
  const int perForm = int(state.range(1));
  for (auto _ : state) {
    auto b = std::make_unique<Bench>(forms);
    for (DesignWindow* w : b->windows) {
      project().FormActivo = w;
      for (int i = 0; i < perForm; ++i) b->place(w, i % 2 ? "Label" : "Button", i);
    }
    benchmark::DoNotOptimize(b->windows.last()->controls().size());
    closeUntimed(state, b);
  }
  countControls(state, forms * perForm);
}
BENCHMARK(BM_PlaceOnManyForms)->Args({50, 100})->Unit(benchmark::kMillisecond);

// Showing a control in the grid after a selection change on a form with many controls.
static void BM_ShowInGrid(benchmark::State& state) {
  Bench b;
  PropertyGridPanel panel;
  for (int i = 0; i < 200; ++i) b.place("Button", i);
  LlenarComboObjetos(1);
  int n = 1;
  for (auto _ : state) {
    gridState().ObjetoMostrado.clear();
    MostrarPropiedades(QStringLiteral("Button"), b.window->control(ControlKind::Button, n)->tag());
    n = n % 200 + 1;
  }
}
BENCHMARK(BM_ShowInGrid);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ProgramFolder::setPath(QStringLiteral(TARVELLE_DATA_DIR));
  ScreenMetrics::set(15, 15);
  CargarAdd004();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
