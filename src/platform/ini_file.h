#pragma once
#include <QString>

// A private-profile settings file: "[section]" lines followed by "key=value" lines,
// Windows-1252 text with CR LF line ends. Sections and keys match without regard to
// case; values are trimmed on read; a write creates the file, section or key it needs.
class IniFile {
 public:
  explicit IniFile(QString path) : path_(std::move(path)) {}

  // The value, or `fallback` when the file, section or key is missing.
  QString read(const QString& section, const QString& key, const QString& fallback = {}) const;
  // Returns false when the file could not be written; nothing is half written.
  bool write(const QString& section, const QString& key, const QString& value) const;
  const QString& path() const { return path_; }

 private:
  QString path_;
};
