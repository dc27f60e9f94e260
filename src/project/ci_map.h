#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>

// The key two strings share when they differ only in case (Unicode simple case folding).
QString foldCase(const QString& text);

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
  // Removes every key that begins with `prefix` (without regard to case). Its cost grows
  // with the keys removed, not with the keys kept: a project's event code holds tens of
  // thousands of keys and every new control drops the few of its index.
  void removeWithPrefix(const QString& prefix);
  void clear();
  qsizetype size() const { return items_.size(); }
  bool isEmpty() const { return items_.isEmpty(); }
  // Keys as they were first added, in the order they were added.
  QStringList keys() const;

 private:
  static QString fold(const QString& key) { return foldCase(key); }
  struct Item {
    QString key;
    QString value;
    quint64 order;
  };
  QHash<QString, Item> items_;
  // The folded keys in order, where the keys sharing a prefix are one run. Kept only once
  // a prefix is first removed: the data files' maps never need it.
  std::set<QString> sorted_;
  bool sortedKept_ = false;
  quint64 next_ = 0;
};

// A set of names compared without regard to case that counts how many holders each name
// has: a name stays in the set until its last holder lets it go. `generation()` changes
// whenever the set is emptied, so a holder can tell that its name went with it.
class CiNameSet {
 public:
  CiNameSet();
  void add(const QString& name);
  // Lets go of one holder of the name; nothing when the name is not in the set.
  void remove(const QString& name);
  bool contains(const QString& name) const { return counts_.contains(foldCase(name)); }
  int count(const QString& name) const { return counts_.value(foldCase(name)); }
  void clear();
  quint64 generation() const { return generation_; }

 private:
  QHash<QString, int> counts_;
  quint64 generation_;
};
