#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// A string map whose keys compare without regard to case. Adding a key that is present
// fails and keeps the present value, as the program's collections always did.
class CiStringMap {
 public:
  // False when the key was already present (the old value stays).
  bool add(const QString& key, const QString& value);
  // Replaces or adds.
  void set(const QString& key, const QString& value);
  bool contains(const QString& key) const { return items_.contains(fold(key)); }
  std::optional<QString> get(const QString& key) const;
  QString value(const QString& key, const QString& fallback = {}) const;
  bool remove(const QString& key);
  // Removes every key that begins with `prefix` (without regard to case).
  void removeWithPrefix(const QString& prefix);
  void clear();
  qsizetype size() const { return items_.size(); }
  bool isEmpty() const { return items_.isEmpty(); }
  // Keys as they were first added, in the order they were added.
  QStringList keys() const;

 private:
  static QString fold(const QString& key) { return key.toCaseFolded(); }
  struct Item {
    QString key;
    QString value;
    quint64 order;
  };
  QHash<QString, Item> items_;
  quint64 next_ = 0;
};
