#include "project/ci_map.h"

#include <algorithm>
#include <vector>

bool CiStringMap::add(const QString& key, const QString& value) {
  const QString k = fold(key);
  if (items_.contains(k)) return false;
  items_.insert(k, Item{key, value, next_++});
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

bool CiStringMap::remove(const QString& key) { return items_.remove(fold(key)) > 0; }

void CiStringMap::removeWithPrefix(const QString& prefix) {
  const QString folded = fold(prefix);
  items_.removeIf([&folded](const auto& item) { return item.key().startsWith(folded); });
}

void CiStringMap::clear() { items_.clear(); }

QStringList CiStringMap::keys() const {
  std::vector<const Item*> sorted;
  sorted.reserve(items_.size());
  for (const Item& i : items_) sorted.push_back(&i);
  std::sort(sorted.begin(), sorted.end(), [](const Item* a, const Item* b) { return a->order < b->order; });
  QStringList out;
  for (const Item* i : sorted) out << i->key;
  return out;
}
