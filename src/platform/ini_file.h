#pragma once
#include <QString>

// A private-profile settings file: "[section]" lines followed by "key=value" lines,
// Windows-1252 text with CR LF line ends. Sections and keys match without regard to
// case; values are trimmed on read; a write creates the file, section or key it needs.
// Only a regular file is read or replaced.
class IniFile {
 public:
  explicit IniFile(QString path) : path_(std::move(path)) {}

  // The value, or `fallback` when the file, section or key is missing or the file cannot
  // be read.
  QString read(const QString& section, const QString& key, const QString& fallback = {}) const;
  // Returns false, with a sentence saying why in `error`, when nothing was written: a
  // value the file cannot hold as it is (a line break, a character outside Windows-1252),
  // an existing file that cannot be read (it would lose its other keys), or a failed
  // write. The old file then stays as it was.
  bool write(const QString& section, const QString& key, const QString& value, QString* error = nullptr) const;
  // Whether a value can stand in the file as it is, so that write would take it.
  static bool holds(const QString& value);
  const QString& path() const { return path_; }

 private:
  QString path_;
};
