#include "project/ci_map.h"

#include <algorithm>
#include <atomic>
#include <bit>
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

namespace {
constexpr int kMaxGroup = 64;

// The part of a folded key before its last ".", which groups of empty entries share.
QStringView stemOf(const QString& folded) {
  const qsizetype dot = folded.lastIndexOf(u'.');
  return dot < 0 ? QStringView() : QStringView(folded).left(dot);
}
}  // namespace

qsizetype CiStringMap::suffixListOf(const QStringList& suffixes) {
  for (size_t i = 0; i < suffixes_.size(); ++i)
    if (suffixes_[i].keys == suffixes) return qsizetype(i);
  if (suffixes.isEmpty() || suffixes.size() > kMaxGroup) return -1;
  Suffixes list{suffixes, {}};
  for (const QString& s : suffixes) {
    // A key is found by its last "."; a suffix with no "." of its own, another "." or a
    // twin would be found in some other place or not at all.
    const QString f = fold(s);
    if (!f.startsWith(u'.') || f.lastIndexOf(u'.') != 0 || list.folded.contains(f)) return -1;
    list.folded << f;
  }
  suffixes_.push_back(std::move(list));
  return qsizetype(suffixes_.size()) - 1;
}

// One look-up of the stem for either kind of iterator the caller needs.
template <typename GroupHash>
auto CiStringMap::findEmptyIn(GroupHash& groups, const std::vector<Suffixes>& suffixes, const QString& folded)
    -> std::pair<decltype(groups.find(folded)), int> {
  if (groups.isEmpty()) return {groups.end(), -1};
  const QStringView stem = stemOf(folded);
  if (stem.isNull()) return {groups.end(), -1};
  const auto g = groups.find(stem.toString());
  if (g == groups.end()) return {g, -1};
  const QStringView suffix = QStringView(folded).mid(stem.size());
  const QStringList& names = suffixes[size_t(g->suffixes)].folded;
  for (int i = 0; i < names.size(); ++i)
    if ((g->live >> i & 1) && names[i] == suffix) return {g, i};
  return {g, -1};
}

std::pair<CiStringMap::Groups::const_iterator, int> CiStringMap::findEmpty(const QString& folded) const {
  return findEmptyIn(groups_, suffixes_, folded);
}

std::pair<CiStringMap::Groups::iterator, int> CiStringMap::findEmpty(const QString& folded) {
  return findEmptyIn(groups_, suffixes_, folded);
}

void CiStringMap::dropEmpty(Groups::iterator group, int bit) {
  group->live &= ~(quint64(1) << bit);
  --emptyCount_;
  if (group->live == 0) dropGroup(group);
}

void CiStringMap::dropGroup(Groups::iterator group) {
  emptyCount_ -= std::popcount(group->live);
  if (sortedKept_) sortedStems_.erase(group.key());
  groups_.erase(group);
}

void CiStringMap::insertItem(const QString& folded, Item item) {
  items_.insert(folded, std::move(item));
  noteItem(folded);
}

void CiStringMap::noteItem(const QString& folded) {
  const QStringView stem = stemOf(folded);
  if (!stem.isNull()) ++itemStems_[stem.toString()];
  if (sortedKept_) sorted_.insert(folded);
}

void CiStringMap::eraseItem(QHash<QString, Item>::iterator item) {
  const QStringView stem = stemOf(item.key());
  if (!stem.isNull()) {
    const auto s = itemStems_.find(stem.toString());
    if (s != itemStems_.end() && --*s == 0) itemStems_.erase(s);
  }
  if (sortedKept_) sorted_.erase(item.key());
  items_.erase(item);
}

bool CiStringMap::add(const QString& key, const QString& value) {
  const QString k = fold(key);
  if (findEmpty(k).second >= 0) return false;
  const qsizetype before = items_.size();
  Item& slot = items_[k];
  if (items_.size() == before) return false;
  slot = Item{key, value, next_++};
  noteItem(k);
  return true;
}

void CiStringMap::addEmpty(const QString& stem, const QStringList& suffixes) {
  const QString folded = fold(stem);
  const qsizetype list = suffixListOf(suffixes);
  // A stem with entries of its own group left keeps adding one key at a time, each after
  // everything added so far.
  if (list < 0 || groups_.contains(folded)) {
    for (const QString& s : suffixes) add(stem + s, QString());
    return;
  }
  const QStringList& names = suffixes_[size_t(list)].folded;
  const bool stemHasItems = itemStems_.contains(folded);
  quint64 live = 0;
  for (int i = 0; i < names.size(); ++i)
    if (!stemHasItems || !items_.contains(folded + names[i])) live |= quint64(1) << i;
  const quint64 order = next_;
  next_ += quint64(names.size());
  if (live == 0) return;
  groups_.insert(folded, Group{stem, list, order, live});
  emptyCount_ += std::popcount(live);
  if (sortedKept_) sortedStems_.insert(folded);
}

void CiStringMap::set(const QString& key, const QString& value) {
  const QString k = fold(key);
  const auto it = items_.find(k);
  if (it != items_.end()) {
    it->value = value;
    return;
  }
  const auto [g, bit] = findEmpty(k);
  if (bit < 0) {
    insertItem(k, Item{key, value, next_++});
    return;
  }
  if (value.isEmpty()) return;
  // The entry keeps the key and the place it was added with.
  Item item{g->stem + suffixes_[size_t(g->suffixes)].keys[bit], value, g->order + quint64(bit)};
  dropEmpty(g, bit);
  insertItem(k, std::move(item));
}

std::optional<QString> CiStringMap::get(const QString& key) const {
  const QString k = fold(key);
  auto it = items_.constFind(k);
  if (it != items_.constEnd()) return it->value;
  if (findEmpty(k).second >= 0) return QString();
  return std::nullopt;
}

QString CiStringMap::value(const QString& key, const QString& fallback) const {
  return get(key).value_or(fallback);
}

bool CiStringMap::remove(const QString& key) {
  const QString k = fold(key);
  const auto it = items_.find(k);
  if (it != items_.end()) {
    eraseItem(it);
    return true;
  }
  const auto [g, bit] = findEmpty(k);
  if (bit < 0) return false;
  dropEmpty(g, bit);
  return true;
}

void CiStringMap::removeWithPrefix(const QString& prefix) {
  if (!sortedKept_) {
    sorted_ = std::set<QString>(items_.keyBegin(), items_.keyEnd());
    sortedStems_ = std::set<QString>(groups_.keyBegin(), groups_.keyEnd());
    sortedKept_ = true;
  }
  const QString folded = fold(prefix);
  // In the order of the code units every key that begins with the prefix comes at or
  // after the prefix itself, before any key that does not.
  for (auto it = sorted_.lower_bound(folded); it != sorted_.end() && it->startsWith(folded);) {
    const QString k = *it;
    ++it;
    eraseItem(items_.find(k));
  }
  // Every entry of a stem that begins with the prefix begins with it.
  for (auto it = sortedStems_.lower_bound(folded); it != sortedStems_.end() && it->startsWith(folded);) {
    const QString stem = *it;
    ++it;
    dropGroup(groups_.find(stem));
  }
  // A shorter stem's entry begins with the prefix when the prefix goes on at a "." that
  // starts its suffix.
  for (qsizetype dot = folded.indexOf(u'.'); dot >= 0 && !groups_.isEmpty(); dot = folded.indexOf(u'.', dot + 1)) {
    auto g = groups_.find(folded.left(dot));
    if (g == groups_.end()) continue;
    const QStringView rest = QStringView(folded).mid(dot);
    const QStringList& names = suffixes_[size_t(g->suffixes)].folded;
    quint64 gone = 0;
    for (int i = 0; i < names.size(); ++i)
      if ((g->live >> i & 1) && names[i].startsWith(rest)) gone |= quint64(1) << i;
    g->live &= ~gone;
    emptyCount_ -= std::popcount(gone);
    if (g->live == 0) dropGroup(g);
  }
}

void CiStringMap::clear() {
  items_.clear();
  groups_.clear();
  itemStems_.clear();
  emptyCount_ = 0;
  // A map emptied is as one never cut by prefix: the next adds need not keep the order.
  sorted_.clear();
  sortedStems_.clear();
  sortedKept_ = false;
}

void CiStringMap::reserve(qsizetype stems) {
  groups_.reserve(groups_.size() + stems);
  items_.reserve(items_.size() + stems);
  itemStems_.reserve(itemStems_.size() + stems);
}

QStringList CiStringMap::keys() const {
  std::vector<std::pair<quint64, QString>> all;
  all.reserve(size_t(size()));
  for (const Item& i : items_) all.emplace_back(i.order, i.key);
  for (const Group& g : groups_) {
    const QStringList& names = suffixes_[size_t(g.suffixes)].keys;
    for (int i = 0; i < names.size(); ++i)
      if (g.live >> i & 1) all.emplace_back(g.order + quint64(i), g.stem + names[i]);
  }
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList out;
  out.reserve(qsizetype(all.size()));
  for (auto& [order, key] : all) out << std::move(key);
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
