#pragma once
// The project the save and open benchmarks work on, and their common main.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "designer/design_window.h"
#include "platform/program_folder.h"
#include "platform/screen_metrics.h"
#include "platform/scripted_dialogs.h"
#include "project/project_state.h"

namespace bench {
constexpr int kControlsPerForm = 100;

// A project of `forms` forms of a hundred controls (or `controlsPerForm`) of every kind,
// each with a few lines of event code, every form with a file in one folder.
struct Project {
  explicit Project(int forms, int controlsPerForm = kControlsPerForm) : controls(controlsPerForm) {
    resetProject();
    setProjectPath(dir.filePath(QStringLiteral("bench.tqp")));
    for (int n = 1; n <= forms; ++n) addForm(n);
    // The new widgets' setup requests are delivered here, as the program's event loop
    // would, not left to the first close to search through.
    QCoreApplication::sendPostedEvents();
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
    for (int i = 0; i < controls; ++i) {
      const ControlKindInfo& kind = controlKinds()[i % kControlKindCount];
      w->Objeto = QString::fromLatin1(kind.objeto);
      w->Form_MouseDown(1, 0, 150.0 * (i % 40), 450.0 * (i / 40));
      w->Form_MouseUp(1);
      if (DesignControl* c = w->ControlSel)
        s.EventCode.set(eventCodeKey(n, c->eventKey(), QStringLiteral(".OnClick")),
                        QStringLiteral("If a, b Then\r\n  MsgBox \"%1\"\r\nEnd If").arg(i));
    }
  }

  int controls;
  QTemporaryDir dir;
};

// Runs the benchmarks offscreen in a program folder of their own, at 15 twips per pixel;
// a message would wait for a click, so the dialogs answer none.
inline int runBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir programFolder;
  ProgramFolder::setPath(programFolder.path());
  ScreenMetrics::set(15, 15);
  Dialogs::install(std::make_unique<ScriptedDialogs>());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
}  // namespace bench
