#pragma once
#include <QString>

// The program folder holds the shipped data files; the executable's folder unless set.
// Settings files and untitled outputs go there when it is writable, otherwise into the
// user's application-data folder.
class ProgramFolder {
 public:
  static QString path();
  static void setPath(const QString& folder);
  // Where the program writes its own files (settings, untitled outputs).
  static QString writablePath();
  // A file of the program folder / of the writable folder.
  static QString file(const QString& name);
  static QString writableFile(const QString& name);
};
