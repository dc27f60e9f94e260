#include <QApplication>
#include <benchmark/benchmark.h>

#include "designer/design_window.h"
#include "platform/program_folder.h"
#include "platform/screen_metrics.h"
#include "properties/property_grid_panel.h"
#include "project/data_files.h"
#include "project/project_state.h"

namespace {
// A fresh project with one design window and a property grid.
struct Bench {
  Bench() {
    resetProject();
    project().FormCount = 1;
    project().resizeForms(1);
    window = DesignWindow::create();
    window->m_bDesignMode = true;
    project().FormActivo = window;
  }
  ~Bench() {
    delete window;
    resetProject();
  }
  void place(const char* kind, int i) {
    window->Objeto = QString::fromLatin1(kind);
    window->Form_MouseDown(1, 0, 150.0 * (i % 40), 150.0 * (i / 40));
    window->Form_MouseUp(1);
  }
  DesignWindow* window = nullptr;
};
}  // namespace

// Placing controls one after another, as a user fills a busy form.
static void BM_PlaceControls(benchmark::State& state) {
  for (auto _ : state) {
    Bench b;
    for (int i = 0; i < state.range(0); ++i) b.place(i % 2 ? "Label" : "Button", i);
    benchmark::DoNotOptimize(b.window->controls().size());
  }
}
BENCHMARK(BM_PlaceControls)->Arg(50)->Arg(200);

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
