#pragma once
#include <QString>

// A folder of this running program's own for files that never leave it: made on first use
// in the system's temporary folder under a unique name, readable and writable by the user
// alone, and removed when the program ends. Two running copies never share it, and no
// other user can plant a file in it.
class PrivateTemp {
 public:
  // The path of `name` inside that folder; empty when the folder cannot be made.
  static QString file(const QString& name);
};
