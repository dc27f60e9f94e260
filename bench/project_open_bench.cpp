#include <QFile>

#include "bench_project.h"
#include "formfile/form_reader.h"
#include "platform/cp1252.h"
#include "project/project_state.h"
#include "workspace/project_files.h"
#include "workspace/project_lifecycle.h"
#include "workspace/project_open.h"

// Open Project of the save benchmark's project, saved once: the project file and every
// form file read, each form with its design window, controls, records, code and bar.
// "per control" is the time divided by the controls read: flat when the open is linear.
static void BM_OpenProject(benchmark::State& state) {
  bench::Project p(int(state.range(0)));
  const QString path = project().ArchivoProyecto;
  if (!GuardarProyecto(path)) state.SkipWithError("save failed");
  for (auto _ : state) {
    // Each open starts from an empty workspace, with the event loop's work done, as a
    // project opened after start-up or New.
    state.PauseTiming();
    closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    if (!openProjectFile(path)) state.SkipWithError("open failed");
  }
  state.counters["controls"] = double(state.range(0) * bench::kControlsPerForm);
  state.counters["per control"] =
      benchmark::Counter(double(state.iterations() * state.range(0) * bench::kControlsPerForm),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenProject)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);

// The reader alone on one form file of a hundred controls, into a fresh project each time.
static void BM_ReadForm(benchmark::State& state) {
  QString text;
  {
    bench::Project p(1);
    if (!GuardarProyecto(project().ArchivoProyecto)) state.SkipWithError("save failed");
    QFile f(project().FormRecs[1].FilePath);
    f.open(QIODevice::ReadOnly);
    text = cp1252::decode(f.readAll());
  }
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& w : project().FormUsers) delete w.data();
    resetProject();
    state.ResumeTiming();
    benchmark::DoNotOptimize(formfile::readFormText(text, QStringLiteral("Form1.ftq")));
  }
  for (auto& w : project().FormUsers) delete w.data();
  resetProject();
}
BENCHMARK(BM_ReadForm)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
