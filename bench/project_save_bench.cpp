#include "bench_project.h"
#include "formfile/form_writer.h"
#include "project/project_state.h"
#include "workspace/project_files.h"

// Save Project of a project whose forms all have files: every form file and the project
// file composed, staged and committed.
static void BM_SaveProject(benchmark::State& state) {
  bench::Project p(int(state.range(0)));
  for (auto _ : state) {
    if (!GuardarProyecto(project().ArchivoProyecto)) state.SkipWithError("save failed");
  }
  state.counters["controls"] = double(state.range(0) * bench::kControlsPerForm);
}
BENCHMARK(BM_SaveProject)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// The writer alone on one form of a hundred controls.
static void BM_ComposeForm(benchmark::State& state) {
  bench::Project p(1);
  for (auto _ : state) benchmark::DoNotOptimize(formfile::composeForm(1, formfile::Mode::FormFile));
}
BENCHMARK(BM_ComposeForm)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
