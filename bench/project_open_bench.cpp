#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <vector>

#include "bench_project.h"
#include "code/procedures_bar.h"
#include "code/procedures_entries.h"
#include "designer/design_hooks.h"
#include "project/event_vocabulary.h"
#include "designer/combo_proxy.h"
#include "designer/proxy_look.h"
#include "designer/user_names.h"
#include "formfile/form_parse.h"
#include "formfile/form_reader.h"
#include "platform/cp1252.h"
#include "project/project_state.h"
#include "workspace/project_files.h"
#include "workspace/project_lifecycle.h"
#include "workspace/project_open.h"

namespace {
// Runs a teardown the way the program meets one, after what the event loop was left has
// been done (its windows have long been shown and painted), and returns the seconds it
// took; what it leaves to the event loop is done after.
double timeTeardown(const std::function<void()>& teardown) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  QElapsedTimer timer;
  timer.start();
  teardown();
  const double seconds = double(timer.nsecsElapsed()) / 1e9;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  return seconds;
}

// Each open starts from an empty workspace, as a project opened after start-up or New.
double closeAndSettle() { return timeTeardown(closeProject); }

void countClose(benchmark::State& state, double seconds) {
  state.counters["close ms"] = benchmark::Counter(seconds * 1000, benchmark::Counter::kAvgIterations);
}

void countControls(benchmark::State& state, double controls) {
  state.counters["controls"] = controls;
  state.counters["per control"] =
      benchmark::Counter(double(state.iterations()) * controls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Saves the project once, then opens it again and again from an empty workspace; the
// counters tell the open's time per control read and what closing it takes.
void openRepeatedly(benchmark::State& state, const bench::Project& p, int forms,
                    const std::function<void()>& countOpened = {}) {
  const QString path = project().ArchivoProyecto;
  if (!GuardarProyecto(path)) state.SkipWithError("save failed");
  closeAndSettle();
  double closing = 0;
  bool opened = false;
  for (auto _ : state) {
    state.PauseTiming();
    if (opened) closing += closeAndSettle();
    state.ResumeTiming();
    opened = openProjectFile(path);
    if (!opened) state.SkipWithError("open failed");
  }
  if (opened && countOpened) countOpened();
  if (opened) closing += closeAndSettle();
  countClose(state, closing);
  countControls(state, double(forms) * p.controls);
}
}  // namespace

// Open Project of the save benchmark's project, saved once: the project file and every
// form file read, each form with its design window, controls, records, code and bar.
// "per control" is the time divided by the controls read: flat when the open is linear.
// "close ms" is what closing the project just opened takes (not part of the time).
static void BM_OpenProject(benchmark::State& state) {
  bench::Project p(int(state.range(0)));
  openRepeatedly(state, p, int(state.range(0)));
}
BENCHMARK(BM_OpenProject)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);

// The open of one form holding that many controls, each with code and so, as in the
// program, a button on the form's procedures bar: "per control" stays flat while each
// control costs the same.
static void BM_OpenCrowdedForm(benchmark::State& state) {
  bench::Project p(1, int(state.range(0)));
  // Code on the first event of each kind that has events, OnClick or not.
  for (DesignControl* c : project().FormUsers[1]->controls())
    if (const QList<int> codes = events::controlEvents(c->kind()); !codes.isEmpty())
      project().EventCode.set(eventCodeKey(1, c->eventKey(), events::suffixOf(codes[0])), QStringLiteral("Beep"));
  designHooks().addProceduresButton = AgregarABarra;
  openRepeatedly(state, p, 1, [&state] { state.counters["bar buttons"] = FrmBarra(1)->ubound(); });
  resetDesignHooks();
}
BENCHMARK(BM_OpenCrowdedForm)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

namespace {
// A proxy of that kind made directly: a plain widget with the widget its kind shows
// inside (the combo box the combo proxy draws, with its text box), in the classic style,
// as an open gives each control it reads.
void floorProxy(ControlKind kind, int i, QWidget* surface) {
  auto* proxy = new QWidget(surface);
  QWidget* inner = nullptr;
  switch (kind) {
    case ControlKind::Button: inner = new QPushButton(proxy); break;
    case ControlKind::TextBox: inner = new QLineEdit(proxy); break;
    case ControlKind::RichTextBox:
    case ControlKind::HtmlViewer: inner = new QPlainTextEdit(proxy); break;
    case ControlKind::CheckBox: inner = new QCheckBox(proxy); break;
    case ControlKind::OptionButton: inner = new QRadioButton(proxy); break;
    case ControlKind::ListBox: inner = new QListWidget(proxy); break;
    case ControlKind::ComboBox:
      inner = new QWidget(proxy);
      new ClosedComboBox(inner);
      new QLineEdit(inner);
      break;
    default: inner = new QLabel(proxy); break;
  }
  applyClassicStyle(inner);
  proxy->setGeometry(10 * (i % 40), 30 * (i / 40), 97, 25);
  inner->setGeometry(proxy->rect());
  proxy->show();
}
}  // namespace

// The floor under BM_OpenProject: as many proxies of the same kinds as its project holds,
// made directly on as many surfaces, with nothing of the project around them. The two
// run in one program, so "per control" of the open over "per control" here is what the
// open does around each widget, measured under the same load.
static void BM_ProxyFloor(benchmark::State& state) {
  double closing = 0;
  for (auto _ : state) {
    std::vector<std::unique_ptr<QWidget>> surfaces;
    for (int form = 0; form < state.range(0); ++form) {
      surfaces.push_back(std::make_unique<QWidget>());
      for (int i = 0; i < bench::kControlsPerForm; ++i)
        floorProxy(controlKinds()[i % kControlKindCount].kind, i, surfaces.back().get());
      // The widgets' own setup requests, which the open delivers after each form too.
      QCoreApplication::sendPostedEvents();
    }
    state.PauseTiming();
    closing += timeTeardown([&surfaces] { surfaces.clear(); });
    state.ResumeTiming();
  }
  countClose(state, closing);
  countControls(state, double(state.range(0) * bench::kControlsPerForm));
}
BENCHMARK(BM_ProxyFloor)->Arg(50)->Unit(benchmark::kMillisecond);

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

namespace {
// The reader's parse step on `text`, as the open runs it, again and again; `counter` is the
// time per `units` of the text, and `fault` names what a parse got wrong (nullptr: nothing).
void parseRepeatedly(benchmark::State& state, const QString& text, const char* counter, qint64 units,
                     const std::function<const char*(const formfile::FormDescription&)>& fault) {
  formfile::ParseOptions options;
  options.nameTaken = userNameInUse;
  for (auto _ : state)
    if (const char* wrong = fault(formfile::parseFormText(text, options))) state.SkipWithError(wrong);
  state.counters[counter] =
      benchmark::Counter(double(state.iterations()) * units, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A form file whose names all give way to free ones: n buttons whose name is no name, each
// looking past a run of n names that n labels hold already, and a popup menu of n items
// whose names are no names either.
QString renamingFormText(int n) {
  const QChar comma(0x008D);
  QStringList lines{QStringLiteral("[Form](0) {Form1}")};
  for (int i = 1; i <= n; ++i) lines << QStringLiteral("[Label] (%1) {Form1Btn%2}").arg(i).arg(i + 1);
  for (int i = 1; i <= n; ++i) lines << QStringLiteral("[Button] (%1) {a b}").arg(i);
  QString items;
  for (int i = 1; i <= n; ++i)
    items += QStringLiteral("A") + comma + u'0' + comma + QStringLiteral("x y ") + QString::number(i) + comma + comma;
  lines << QStringLiteral("[PopUpMenu] (1) {P1} Items<") + items + QStringLiteral(">Items");
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
}  // namespace

// The reader's parse step on that form (2n control lines, n popup items, 2n names
// renamed), where the free names are found: "per name" (renamed) stays flat when each
// search skips the names found taken by the searches before it. The windows the build
// step makes of so many controls on one form would hide it.
static void BM_ParseRenamingForm(benchmark::State& state) {
  const int n = int(state.range(0));
  parseRepeatedly(state, renamingFormText(n), "per name", 2 * n, [n](const formfile::FormDescription& d) {
    return d.notes.size() == 2 * n ? nullptr : "the names were not renamed";
  });
}
BENCHMARK(BM_ParseRenamingForm)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

namespace {
// A form file of n Label lines. Numbered: the lines ask for 1 to n, and past the first
// 10,000 (the most controls a form holds) each line is left out. Crowded: the first label
// takes index 32767 and every other one asks for it too, so each finds the highest index
// taken and takes the lowest free one (1, 2, ...).
enum class LabelNumbers { Numbered, Crowded };

QString labelFormText(int n, LabelNumbers numbers) {
  QStringList lines{QStringLiteral("[Form](0) {Form1}")};
  for (int i = 1; i <= n; ++i)
    lines << QStringLiteral("[Label] (%1) {Lbl%2}").arg(numbers == LabelNumbers::Numbered ? i : kMaxControlIndex).arg(i);
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
}  // namespace

// The reader's parse step on such a form: "per line" does not grow with the lines while a
// line costs what any line does: one past the form's last control (Numbered, 64,000 lines
// and twice as many), and one whose index is taken when the highest is too (Crowded, 2,500
// lines and four times as many, all kept), which must not search the indexes from 1 each
// time. The build step makes the same 10,000 labels of both numbered sizes and would hide it.
static void BM_ParseOverfullForm(benchmark::State& state) {
  const int n = int(state.range(0));
  const auto numbers = static_cast<LabelNumbers>(state.range(1));
  const qsizetype kept = std::min(n, kMaxFormControls);
  parseRepeatedly(state, labelFormText(n, numbers), "per line", n, [kept](const formfile::FormDescription& d) {
    return d.entries.size() == kept ? nullptr : "the labels were not all kept up to the most a form holds";
  });
}
BENCHMARK(BM_ParseOverfullForm)
    ->ArgNames({"lines", "crowded"})
    ->Args({64000, int(LabelNumbers::Numbered)})
    ->Args({128000, int(LabelNumbers::Numbered)})
    ->Args({2500, int(LabelNumbers::Crowded)})
    ->Args({10000, int(LabelNumbers::Crowded)})
    ->Unit(benchmark::kMillisecond);

namespace {
// A form file of a menu bar of n menus of two items each: 3n lines, n of them [Menu] lines.
QString menuFormText(int n) {
  const QChar comma(0x008D);
  QStringList lines{QStringLiteral("[Form](0) {Form1}")};
  for (int i = 1; i <= 2 * n; ++i) lines << QStringLiteral("[MenuItem]   (0)  {mnuItem%1}  Click<>Click").arg(i);
  const QChar entryEnd(0x017D);  // the byte 0x8E
  const QString items = QStringLiteral("%1#%1%2%3#%1%1*%1Open%1*%1Save%1*%1").arg(comma).arg(2).arg(entryEnd);
  for (int i = 1; i <= n; ++i)
    lines << QStringLiteral("[Menu]   (%1)  {mnuMenu%1}  String<Menu %1>String   Items<%2>Items").arg(i).arg(items);
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
}  // namespace

// The reader's parse step on that form: each [Menu] line finds its first item line among
// those read before it. "per menu" stays flat from 20,000 menus to four times as many while
// that costs the same for every menu, not the sum of the menus before it.
static void BM_ParseMenuLines(benchmark::State& state) {
  const int n = int(state.range(0));
  parseRepeatedly(state, menuFormText(n), "per menu", n, [n](const formfile::FormDescription& d) {
    return d.menus.menus.size() == n && d.menus.editorLines().size() == 3 * n ? nullptr : "the menus were not all read";
  });
}
BENCHMARK(BM_ParseMenuLines)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
