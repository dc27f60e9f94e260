#pragma once
#include <QStringList>
#include <memory>

// Opens a document with the desktop's handler for it (the help file).
class Shell {
 public:
  virtual ~Shell() = default;
  virtual bool open(const QString& path) = 0;

  static Shell& instance();
  static void install(std::unique_ptr<Shell> shell);
};

class RecordingShell : public Shell {
 public:
  QStringList opened;
  bool open(const QString& path) override {
    opened << path;
    return true;
  }
};
