#pragma once
#include <QStringList>
#include <memory>

// Opens a document with the desktop's handler for it (the help file).
class Shell {
 public:
  virtual ~Shell() = default;
  // False when the desktop has nothing that opens it.
  virtual bool open(const QString& path) = 0;

  static Shell& instance();
  static void install(std::unique_ptr<Shell> shell);
};

// Opens the program's help file, or says why it cannot (not in the program folder, or
// nothing on the desktop shows it).
void showHelpFile();

// Records what it was asked to open; `succeed` false plays a desktop with no handler.
class RecordingShell : public Shell {
 public:
  QStringList opened;
  bool succeed = true;
  bool open(const QString& path) override {
    opened << path;
    return succeed;
  }
};
