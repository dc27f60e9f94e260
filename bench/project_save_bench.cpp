#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "designer/design_window.h"
#include "formfile/form_writer.h"
#include "platform/program_folder.h"
#include "platform/screen_metrics.h"
#include "project/project_state.h"
#include "workspace/project_files.h"

namespace {
constexpr int kControlsPerForm = 100;

// A project of `forms` forms of a hundred controls of every kind, each with a few lines
// of event code, every form with a file in one folder.
struct Project {
  explicit Project(int forms) {
    resetProject();
    setProjectPath(dir.filePath(QStringLiteral("bench.tqp")));
    for (int n = 1; n <= forms; ++n) addForm(n);
  }
  ~Project() {
    for (auto& w : project().FormUsers) delete w.data();
    resetProject();
  }

  void addForm(int n) {
    ProjectState& s = project();
    s.FormCount = qint16(n);
    s.resizeForms(n);
    DesignWindow* w = DesignWindow::create();
    w->m_bDesignMode = true;
    s.FormRecs[n].FilePath = dir.filePath(QStringLiteral("Form%1.ftq").arg(n));
    for (int i = 0; i < kControlsPerForm; ++i) {
      const ControlKindInfo& kind = controlKinds()[i % kControlKindCount];
      w->Objeto = QString::fromLatin1(kind.objeto);
      w->Form_MouseDown(1, 0, 150.0 * (i % 40), 450.0 * (i / 40));
      w->Form_MouseUp(1);
      if (DesignControl* c = w->ControlSel)
        s.EventCode.set(eventCodeKey(n, c->eventKey(), QStringLiteral(".OnClick")),
                        QStringLiteral("If a, b Then\r\n  MsgBox \"%1\"\r\nEnd If").arg(i));
    }
  }

  QTemporaryDir dir;
};
}  // namespace

// Save Project of a project whose forms all have files: every form file and the project
// file composed, staged and committed.
static void BM_SaveProject(benchmark::State& state) {
  Project p(int(state.range(0)));
  for (auto _ : state) {
    if (!GuardarProyecto(project().ArchivoProyecto)) state.SkipWithError("save failed");
  }
  state.counters["controls"] = double(state.range(0) * kControlsPerForm);
}
BENCHMARK(BM_SaveProject)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// The writer alone on one form of a hundred controls.
static void BM_ComposeForm(benchmark::State& state) {
  Project p(1);
  for (auto _ : state) benchmark::DoNotOptimize(formfile::composeForm(1, formfile::Mode::FormFile));
}
BENCHMARK(BM_ComposeForm)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir programFolder;
  ProgramFolder::setPath(programFolder.path());
  ScreenMetrics::set(15, 15);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
