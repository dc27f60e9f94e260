#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// The key two strings share when they differ only in case (Unicode simple case folding).
QString foldCase(const QString& text);

// A string map whose keys compare without regard to case. Adding a key that is present
// fails and keeps the present value, as the program's collections always did.
//
// A project's event code is mostly empty entries, a dozen for every control and form, and
// a few texts. Empty entries added together with addEmpty() are kept as one record of
// their stem until one of them is given a text; every reader (keys, size, get, contains)
// sees them as if each had been added on its own.
class CiStringMap {
 public:
  // False when the key was already present (the old value stays).
  bool add(const QString& key, const QString& value);
  // As add(stem + suffix, "") for every suffix in order. The suffixes are one list the
  // caller keeps (the same list each time) of names each beginning with its only ".".
  void addEmpty(const QString& stem, const QStringList& suffixes);
  // Replaces or adds.
  void set(const QString& key, const QString& value);
  bool contains(const QString& key) const { return get(key).has_value(); }
  std::optional<QString> get(const QString& key) const;
  QString value(const QString& key, const QString& fallback = {}) const;
  bool remove(const QString& key);
  // Removes every key that begins with `prefix` (without regard to case). Its cost grows
  // with the keys removed, not with the keys kept: a project's event code holds tens of
  // thousands of keys and every new control drops the few of its index.
  void removeWithPrefix(const QString& prefix);
  void clear();
  // Room for `stems` more stems of empty entries and as many texts, so that a read that
  // knows how many objects it brings does not grow the map step by step.
  void reserve(qsizetype stems);
  qsizetype size() const { return items_.size() + emptyCount_; }
  bool isEmpty() const { return size() == 0; }
  // Keys as they were first added, in the order they were added.
  QStringList keys() const;

 private:
  static QString fold(const QString& key) { return foldCase(key); }
  struct Item {
    QString key;
    QString value;
    quint64 order;
  };
  // A list of suffixes given to addEmpty, with its folded form.
  struct Suffixes {
    QStringList keys;
    QStringList folded;
  };
  // The empty entries stem + suffix of one addEmpty call that were neither removed nor
  // given a text since: bit i of `live` for suffix i, whose entry came `order` + i.
  struct Group {
    QString stem;
    qsizetype suffixes;
    quint64 order;
    quint64 live;
  };
  using Groups = QHash<QString, Group>;

  // The index of that list in suffixes_, -1 when its entries cannot be kept as a group.
  qsizetype suffixListOf(const QStringList& suffixes);
  // The group and bit of a folded key's live empty entry; bit -1 when it has none.
  std::pair<Groups::const_iterator, int> findEmpty(const QString& folded) const;
  std::pair<Groups::iterator, int> findEmpty(const QString& folded);
  template <typename GroupHash>
  static auto findEmptyIn(GroupHash& groups, const std::vector<Suffixes>& suffixes, const QString& folded)
      -> std::pair<decltype(groups.find(folded)), int>;
  void dropEmpty(Groups::iterator group, int bit);
  void dropGroup(Groups::iterator group);
  void insertItem(const QString& folded, Item item);
  // Counts a new item's stem and keeps it in the sorted set, when that is kept.
  void noteItem(const QString& folded);
  void eraseItem(QHash<QString, Item>::iterator item);

  QHash<QString, Item> items_;
  Groups groups_;  // by folded stem
  // How many keys of items_ each folded stem (the key before its last ".") has.
  QHash<QString, int> itemStems_;
  std::vector<Suffixes> suffixes_;
  qsizetype emptyCount_ = 0;
  // The folded keys and stems in order, where the keys sharing a prefix are one run. Kept
  // only once a prefix is first removed: the data files' maps never need them.
  std::set<QString> sorted_;
  std::set<QString> sortedStems_;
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
