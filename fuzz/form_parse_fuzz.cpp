// The parse step of the form-file reader on any bytes, as a form file and as a menu-edit
// snapshot. It makes no window, so it runs fast enough to reach many inputs; nothing may
// crash, hang, grow without bound or break the sanitizers' rules.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "designer/user_names.h"
#include "formfile/form_parse.h"
#include "platform/cp1252.h"
#include "platform/message_text.h"
#include "project/menu_store.h"

namespace {
bool asciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }
bool asciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A name the generated program can declare, spelled out by hand rather than by the rule
// under test: a letter or "_", letters, digits and "_", then for an element "(" and a
// number up to 32767 and ")", and not one character more.
bool declarable(const QString& name, bool element) {
  qsizetype i = 0;
  if (name.isEmpty() || !asciiLetter(name[0].unicode())) return false;
  while (++i < name.size() && (asciiLetter(name[i].unicode()) || asciiDigit(name[i].unicode()))) {
  }
  if (i == name.size()) return true;
  if (!element || name[i] != u'(' || name.back() != u')') return false;
  const QStringView number = QStringView(name).sliced(i + 1, name.size() - i - 2);
  if (number.isEmpty()) return false;
  long long value = 0;
  for (QChar c : number) {
    if (!asciiDigit(c.unicode())) return false;
    value = std::min(value * 10 + (c.unicode() - u'0'), 1LL << 32);
  }
  return value <= 32767;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  // An input whose last byte is odd is read as a snapshot, any other as a form file.
  if (size > 0 && (data[size - 1] & 1) != 0) {
    formfile::ParseOptions snapshot;
    snapshot.mode = formfile::Mode::Snapshot;
    formfile::parseFormText(QString::fromUtf8(bytes), snapshot);
    return 0;
  }
  const formfile::FormDescription file = formfile::parseFormText(cp1252::decode(bytes));
  // Every control it keeps has an index a design array can hold, and every name it keeps
  // is one the grid or the menu editors would take for its kind and one the generated
  // program can declare.
  if (file.hasForm && (nameFault(file.formName, NameSort::Form) != NameFault::None || !declarable(file.formName, false)))
    __builtin_trap();
  for (const formfile::FormEntry& e : file.entries) {
    if (e.what == formfile::FormEntry::What::ItemCode &&
        nameFault(e.name, e.menuItem ? NameSort::MenuBarItem : NameSort::PopupItem) != NameFault::None)
      __builtin_trap();
    if (e.what != formfile::FormEntry::What::Control) continue;
    if (e.index < 1 || e.index > 32767 || nameFault(e.name, nameSortOf(e.kind)) != NameFault::None ||
        !declarable(e.name, true))
      __builtin_trap();
  }
  // No menu caption reaches the editors with their level mark in front, and the notes kept
  // are the first of the read, as many as a message lists.
  for (const formfile::MenuLines::Menu& m : file.menus.menus) {
    if (m.values.title.startsWith(menuline::Prefix)) __builtin_trap();
    for (const QString& caption : m.values.captions)
      if (caption.startsWith(menuline::Prefix)) __builtin_trap();
  }
  const QList<ListedLines::Line>& kept = file.notes.kept();
  const qsizetype listed = std::count_if(kept.begin(), kept.end(), [](const auto& l) { return !l.alwaysShown; });
  if (listed > kListedLinesShown || kept.size() - listed > 1 || (file.notes.unlisted() > 0 && listed < kListedLinesShown) ||
      !std::is_sorted(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.order < b.order; }))
    __builtin_trap();
  return 0;
}
