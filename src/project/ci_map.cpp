#include "project/ci_map.h"

#include <algorithm>
#include <atomic>
#include <vector>

QString foldCase(const QString& text) {
  // The program's own keys are plain ASCII, where folding is A-Z to a-z; the library's
  // folding costs a table look-up for every character, and every control placed folds
  // a dozen keys.
  QString out = text;
  for (qsizetype i = 0; i < out.size(); ++i) {
    const char16_t c = out.at(i).unicode();
    if (c >= 0x80) return text.toCaseFolded();
    if (c >= u'A' && c <= u'Z') out[i] = QChar(char16_t(c + (u'a' - u'A')));
  }
  return out;
}

bool CiStringMap::add(const QString& key, const QString& value) {
  const QString k = fold(key);
  if (items_.contains(k)) return false;
  items_.insert(k, Item{key, value, next_++});
  if (sortedKept_) sorted_.insert(k);
  return true;
}

void CiStringMap::set(const QString& key, const QString& value) {
  auto it = items_.find(fold(key));
  if (it == items_.end()) {
    add(key, value);
  } else {
    it->value = value;
  }
}

std::optional<QString> CiStringMap::get(const QString& key) const {
  auto it = items_.constFind(fold(key));
  if (it == items_.constEnd()) return std::nullopt;
  return it->value;
}

QString CiStringMap::value(const QString& key, const QString& fallback) const {
  return get(key).value_or(fallback);
}

bool CiStringMap::remove(const QString& key) {
  const QString k = fold(key);
  if (sortedKept_) sorted_.erase(k);
  return items_.remove(k) > 0;
}

void CiStringMap::removeWithPrefix(const QString& prefix) {
  if (!sortedKept_) {
    sorted_ = std::set<QString>(items_.keyBegin(), items_.keyEnd());
    sortedKept_ = true;
  }
  const QString folded = fold(prefix);
  // In the order of the code units every key that begins with the prefix comes at or
  // after the prefix itself, before any key that does not.
  auto it = sorted_.lower_bound(folded);
  while (it != sorted_.end() && it->startsWith(folded)) {
    items_.remove(*it);
    it = sorted_.erase(it);
  }
}

void CiStringMap::clear() {
  items_.clear();
  sorted_.clear();
}

QStringList CiStringMap::keys() const {
  std::vector<const Item*> sorted;
  sorted.reserve(items_.size());
  for (const Item& i : items_) sorted.push_back(&i);
  std::sort(sorted.begin(), sorted.end(), [](const Item* a, const Item* b) { return a->order < b->order; });
  QStringList out;
  for (const Item* i : sorted) out << i->key;
  return out;
}

namespace {
// One counter for every set, so a set made anew never repeats a generation of the set it
// replaces.
quint64 newGeneration() {
  static std::atomic<quint64> last{0};
  return ++last;
}
}  // namespace

CiNameSet::CiNameSet() : generation_(newGeneration()) {}

void CiNameSet::add(const QString& name) { ++counts_[foldCase(name)]; }

void CiNameSet::remove(const QString& name) {
  const auto it = counts_.find(foldCase(name));
  if (it == counts_.end()) return;
  if (--*it == 0) counts_.erase(it);
}

void CiNameSet::clear() {
  counts_.clear();
  generation_ = newGeneration();
}
