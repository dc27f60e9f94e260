// The form-file reader on any bytes: as a form file, and converted as an old-version
// project first; every form it makes is then written again. Nothing may crash, hang,
// grow without bound or break the sanitizers' rules.
#include <QApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "designer/design_window.h"
#include "formfile/form_reader.h"
#include "formfile/form_writer.h"
#include "platform/cp1252.h"
#include "platform/program_folder.h"
#include "platform/screen_metrics.h"
#include "platform/scripted_dialogs.h"
#include "project/project_file_text.h"
#include "project/project_state.h"

namespace {
ScriptedDialogs* gDialogs = nullptr;

void resetAll() {
  for (auto& w : project().FormUsers) delete w.data();
  resetProject();
  gDialogs->calls.clear();
  QCoreApplication::sendPostedEvents();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  static QTemporaryDir folder;
  ProgramFolder::setPath(folder.path());
  ScreenMetrics::set(15, 15);
  auto dialogs = std::make_unique<ScriptedDialogs>();
  gDialogs = dialogs.get();
  Dialogs::install(std::move(dialogs));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = cp1252::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  formfile::readFormText(text, QStringLiteral("A.ftq"));
  formfile::readFormText(convertOldVersionText(text), QStringLiteral("B.ftq"));
  for (int n = 1; n <= project().FormCount; ++n) formfile::composeForm(n, formfile::Mode::FormFile);
  resetAll();
  return 0;
}
