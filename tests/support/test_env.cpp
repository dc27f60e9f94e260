/*
 * Gives each test its own program folder: a temporary directory holding copies of the shipped data
 * files, with screen metrics of 15 by 15 and recording dialogs, launcher and shell installed.
 * TearDown resets the project and the data files and uninstalls each of these, so every test
 * starts from the same state.
 */
#include "support/test_env.h"

#include <QDir>
#include <QFile>

#include "formfile/read_back.h"
#include "platform/program_folder.h"
#include "platform/screen_metrics.h"
#include "project/data_files.h"
#include "project/project_state.h"
#include "project/saved_text.h"

void ProgramFolderTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  const QDir data(QStringLiteral(TARVELLE_DATA_DIR));
  for (const QString& name : data.entryList(QDir::Files))
    QFile::copy(data.filePath(name), dir_.filePath(name));
  ProgramFolder::setPath(dir_.path());
  ScreenMetrics::set(15, 15);
  // The test keeps only the raw pointer, while the object itself is handed to Dialogs::install;
  // the launcher and the shell below are handled the same way.
  auto d = std::make_unique<ScriptedDialogs>();
  dialogs = d.get();
  Dialogs::install(std::move(d));
  auto l = std::make_unique<RecordingLauncher>();
  launcher = l.get();
  ProcessLauncher::install(std::move(l));
  auto s = std::make_unique<RecordingShell>();
  shell = s.get();
  Shell::install(std::move(s));
  resetProject();
  clearDataFiles();
  // As the main window does: the editors ask the form file what it can keep.
  setSavedTextTest(formfile::unsavedPartOf);
}

void ProgramFolderTest::TearDown() {
  resetProject();
  clearDataFiles();
  setSavedTextTest({});
  Dialogs::install(nullptr);
  ProcessLauncher::install(nullptr);
  Shell::install(nullptr);
  ScreenMetrics::reset();
}

QString ProgramFolderTest::file(const QString& name) const { return dir_.filePath(name); }

void ProgramFolderTest::writeFile(const QString& name, const QByteArray& bytes) const {
  QFile f(file(name));
  // If the file cannot be opened, ASSERT_TRUE returns from this void method, so nothing is
  // written.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QByteArray ProgramFolderTest::readFile(const QString& name) const {
  QFile f(file(name));
  // A missing or unreadable file gives empty bytes, the same as an empty file.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray bytesOf(const char* text) { return QByteArray(text); }
