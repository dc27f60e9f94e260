#include <benchmark/benchmark.h>

#include "platform/program_folder.h"
#include "project/data_files.h"

// Start-up reads the three data files; this keeps an eye on what that costs.
static void BM_LoadDataFiles(benchmark::State& state) {
  ProgramFolder::setPath(QStringLiteral(TARVELLE_DATA_DIR));
  for (auto _ : state) {
    clearDataFiles();
    CargarAdd002();
    CargarAdd001();
    CargarAdd004();
    benchmark::DoNotOptimize(dataFiles().PropLists.size());
  }
}
BENCHMARK(BM_LoadDataFiles);

BENCHMARK_MAIN();
