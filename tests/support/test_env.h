#pragma once
#include <QString>
#include <QTemporaryDir>
#include <ostream>
#include <gtest/gtest.h>

#include "platform/scripted_dialogs.h"
#include "platform/process_launcher.h"
#include "platform/shell.h"

// A test's program folder: a temporary copy of the shipped data files, scripted
// dialogs, recording launcher and shell, 15 twips per pixel, and a fresh project.
class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString programFolder() const { return dir_.path(); }
  QString file(const QString& name) const;
  // Writes raw bytes into the program folder (replacing a shipped file).
  void writeFile(const QString& name, const QByteArray& bytes) const;
  QByteArray readFile(const QString& name) const;

  ScriptedDialogs* dialogs = nullptr;
  RecordingLauncher* launcher = nullptr;
  RecordingShell* shell = nullptr;

 private:
  QTemporaryDir dir_;
};

// Bytes of a Windows-1252 fixture written with the separator bytes spelled as escapes.
QByteArray bytesOf(const char* text);

// Failures show texts as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
