/*
 * Times the generator on a project model built in memory: producing the whole program source, and
 * the check run before saving on a form whose controls all clash. The Project fixture places
 * controls through the design window's mouse-down and mouse-up calls and stores event code in the
 * project's shared event-code map; the benchmarks then read that state. main sets up an offscreen
 * application, the data folder and screen metrics before any benchmark runs.
 */
#include <QApplication>
#include <benchmark/benchmark.h>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "generator/source_check.h"
#include "generator/program_source.h"
#include "platform/program_folder.h"
#include "platform/screen_metrics.h"
#include "project/project_state.h"

namespace {
// The kinds a busy form mixes, each with its share of the hundred controls of a form.
const char* const kKinds[] = {"Button", "Label", "TextBox", "CheckBox", "OptionButton", "ListBox",
                              "ComboBox", "Image", "RichTextBox", "Time"};
// Every placed control gets code under all eleven of these suffixes, whatever its kind, so a form
// holds 1,100 control entries plus twelve form entries.
const char* const kControlEvents[] = {".OnTimer",   ".OnClick", ".OnChange",    ".OnEnter",     ".OnDblClick",
                                      ".OnKeyDown", ".OnKeyPress", ".OnKeyUp", ".OnMouseDown", ".OnMouseMove",
                                      ".OnMouseUp"};
const char* const kFormEvents[] = {".OnClick",   ".OnClose",     ".OnHint",      ".OnKeyDown",
                                   ".OnKeyPress", ".OnKeyUp",     ".OnMouseDown", ".OnMouseMove",
                                   ".OnMouseUp", ".OnPaint",     ".OnResize",    ".OnShow"};
const QString kCode = QStringLiteral("Dim n As Integer\r\nn = n + 1\r\nPrint \"event \"; n");

// A project of `forms` forms with a hundred controls each and code in every event procedure.
struct Project {
  explicit Project(int forms) {
    resetProject();
    setProjectPath(QStringLiteral("/work/Big/Big.tqp"));
    ProjectState& s = project();
    for (int f = 1; f <= forms; ++f) {
      s.FormCount = qint16(f);
      s.resizeForms(f);
      DesignWindow* w = DesignWindow::create();
      w->m_bDesignMode = true;
      windows.append(w);
      for (const char* e : kFormEvents) s.EventCode.set(QStringLiteral("Form%1%2").arg(f).arg(QLatin1String(e)), kCode);
      for (int i = 0; i < 100; ++i) {
        w->Objeto = QString::fromLatin1(kKinds[i % 10]);
        // A ten-by-ten grid with the kind taken from i % 10, so each kind gets ten controls; for
        // example, i = 37 places an "Image" at 1050, 2700.
        w->Form_MouseDown(1, 0, 150.0 * (i % 10), 300.0 * (i / 10));
        w->Form_MouseUp(1);
        // The stem uses the control just placed and selected, giving keys such as "Form3."
        // followed by that control's event key and a suffix.
        const QString stem = QStringLiteral("Form%1.").arg(f) + w->ControlSel->eventKey();
        for (const char* e : kControlEvents) s.EventCode.set(stem + QLatin1String(e), kCode);
      }
    }
  }
  ~Project() {
    qDeleteAll(windows);
    resetProject();
  }
  QList<DesignWindow*> windows;
};
}  // namespace

// The whole program source of a project, from the model into memory.
static void BM_ProgramSource(benchmark::State& state) {
  // The project is built outside the timed loop, so only the generation is measured.
  Project p(int(state.range(0)));
  qsizetype bytes = 0;
  for (auto _ : state) {
    const QString source = programSource();
    bytes = source.size();
    benchmark::DoNotOptimize(source.constData());
  }
  // The last source's size stands for every run's size, since the model does not change between
  // runs.
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
  state.counters["controls"] = double(state.range(0) * 100);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProgramSource)->Arg(5)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The check Compile runs before it saves, on a form whose Buttons and Labels all share one
// array name: every object clashes, and the list must still grow with the objects only.
static void BM_SourceProblemsOfClashingArrays(benchmark::State& state) {
  const int perKind = int(state.range(0));
  // Zero forms gives an empty project through the same reset; one form is then added here so its
  // controls can be given clashing tags.
  Project p(0);
  ProjectState& s = project();
  s.FormCount = 1;
  s.resizeForms(1);
  DesignWindow* w = DesignWindow::create();
  w->m_bDesignMode = true;
  p.windows.append(w);
  for (int i = 0; i < 2 * perKind; ++i) {
    w->Objeto = QString::fromLatin1(i < perKind ? "Button" : "Label");
    w->Form_MouseDown(1, 0, 150.0 * (i % 50), 150.0 * (i / 50));
    w->Form_MouseUp(1);
    // Buttons take A(1) to A(n) and Labels take A(n+1) to A(2n); for example, with perKind = 100,
    // the Labels hold A(101) to A(200).
    w->ControlSel->setTag(QStringLiteral("A(%1)").arg(i + 1));
  }
  qsizetype lines = 0;
  for (auto _ : state) {
    const QStringList problems = sourceProblems();
    lines = problems.size();
    benchmark::DoNotOptimize(sourceProblemsMessage(problems).constData());
  }
  state.counters["lines"] = double(lines);
  // N counts all controls of both kinds, so the linear fit tracks growth with the number of
  // objects.
  state.SetComplexityN(2 * perKind);
}
BENCHMARK(BM_SourceProblemsOfClashingArrays)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ProgramFolder::setPath(QStringLiteral(TARVELLE_DATA_DIR));
  ScreenMetrics::set(15, 15);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
