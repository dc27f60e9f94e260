#include "formfile/form_parse.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>

#include "designer/source_names.h"
#include "designer/user_names.h"
#include "formfile/form_lists.h"
#include "platform/message_text.h"
#include "project/menu_store.h"

namespace formfile {
namespace {
using K = ControlKind;
// The free names given to menus, menu-bar items and popup items are these and a number.
const QString kMenuBase = QStringLiteral("mnuMenu");
const QString kMenuItemBase = QStringLiteral("mnuItem");
const QString kPopupItemBase = QStringLiteral("ppmItem");

std::optional<ControlKind> kindOfTable(const LineSpec* layout) {
  if (!layout) return std::nullopt;
  for (const ControlKindInfo& info : controlKinds())
    if (&controlLine(info.kind) == layout) return info.kind;
  return std::nullopt;
}

// The kind in brackets of a record line; nullopt for a line that is no record.
std::optional<QStringView> kindOf(QStringView line) {
  if (!line.startsWith(u'[')) return std::nullopt;
  const qsizetype end = line.indexOf(u']');
  return end < 0 ? std::nullopt : std::optional<QStringView>(line.mid(1, end - 1));
}

bool isFormLine(QStringView line) {
  const auto kind = kindOf(line);
  return kind && kind->compare(u"Form", Qt::CaseInsensitive) == 0;
}

// The indexes a kind's lines have taken so far. A read never gives one back, so the
// lowest free index only moves up: once a line has taken the highest, each line whose
// number is taken finds the lowest free index where the line before it left off, never
// searching from 1 again.
class TakenIndexes {
 public:
  bool contains(int index) const { return taken_.contains(index); }
  // The next index after the highest taken while there is one, else the lowest free; 0 when none is.
  int nextFree() const {
    if (highest_ < kMaxControlIndex) return highest_ + 1;
    return lowestFree_ <= kMaxControlIndex ? lowestFree_ : 0;
  }
  void take(int index) {
    taken_.insert(index);
    highest_ = std::max(highest_, index);
    while (lowestFree_ <= kMaxControlIndex && taken_.contains(lowestFree_)) ++lowestFree_;
  }

 private:
  QSet<int> taken_;
  int highest_ = 0;
  int lowestFree_ = 1;
};

class FormParser {
 public:
  explicit FormParser(const ParseOptions& options) : options_(options), mode_(options.mode) {}

  // The lines are views into the text, each made a string only while it is read: a file
  // of millions of short lines would otherwise cost several times its size.
  FormDescription run(const QString& text) {
    const QList<QStringView> lines = recordLines(QStringView(text).split(kCrLf));
    qsizetype at = 0;
    for (; at < lines.size() && !isFormLine(lines[at]); ++at)
      if (kindOf(lines[at])) note(at, QStringLiteral("stands before the form line; left out."));
    if (at == lines.size()) {
      note(-1, QStringLiteral("no form line ([Form]); nothing was read."));
      return std::move(d_);
    }
    readFormLine(lines[at].toString(), at);
    for (++at; at < lines.size() && d_.refused.isEmpty() && !secondForm(lines, at); ++at)
      readLine(lines[at].toString(), at);
    noteControlsLeftOut();
    return std::move(d_);
  }

 private:
  void note(qsizetype lineIndex, const QString& what) { d_.notes.add(lineIndex, what); }

  // A record line is read from its first "[", as its kind is: an indent is no reason to
  // lose a control. Other text before the "[" (NUL bytes of a damaged copy) is left out
  // with a note, when what follows is a line of a known kind.
  QList<QStringView> recordLines(QList<QStringView> lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
      QStringView& line = lines[i];
      const qsizetype start = line.indexOf(u'[');
      if (start <= 0) continue;
      const QStringView lead = line.left(start);
      line = line.mid(start);
      const bool blanks = std::all_of(lead.begin(), lead.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
      if (blanks || !lineSpecOfKind(kindOf(line).value_or(QStringView()))) continue;
      const bool nul = std::all_of(lead.begin(), lead.end(), [](QChar c) { return c.isNull(); });
      note(i, (nul ? QStringLiteral("begins with NUL bytes") : QStringLiteral("begins with text other than blanks")) +
                  QStringLiteral("; it is read from its \"[\"."));
    }
    return lines;
  }

  // A file holds one form: the lines from a second form line on are left out, since they
  // would land in the first form and one file cannot be saved back as two forms.
  bool secondForm(const QList<QStringView>& lines, qsizetype at) {
    if (mode_ != Mode::FormFile || !isFormLine(lines[at])) return false;
    qsizetype after = 0;
    for (qsizetype i = at + 1; i < lines.size(); ++i)
      if (kindOf(lines[i])) ++after;
    note(at, QStringLiteral("a second form line; a form file holds one form, so it and the ") + QString::number(after) +
                 QStringLiteral(" record lines after it are left out."));
    return true;
  }

  ParsedLine parse(const LineSpec& layout, const QString& line, qsizetype lineIndex) {
    ParsedLine parsed = parseLine(layout, line, mode_);
    // A file cut short (a copy broken off, a full disk) loses the rest of its last line
    // and every line after it: the user must hear of it before saving over the file.
    if (parsed.cutShort) note(lineIndex, QStringLiteral("breaks off inside a value; the rest of the line is left out."));
    if (mode_ == Mode::FormFile) refuseUnsafePaths(layout, parsed, lineIndex);
    return parsed;
  }

  // The generated source writes a picture's path inside quotes: a quote or a line break in
  // it would end the text and start code of the file's making, another control character
  // would go into the source raw. Such a path is not taken.
  void refuseUnsafePaths(const LineSpec& layout, ParsedLine& parsed, qsizetype lineIndex) {
    const QList<const FieldSpec*> fields = layout.fieldsIn(mode_);
    for (qsizetype i = 0; i < fields.size() && i < parsed.values.size(); ++i) {
      const std::optional<QString>& v = parsed.values[i];
      if (!fields[i]->picturePath || !v) continue;
      if (quotablePath(*v)) continue;
      note(lineIndex, fields[i]->tag + QStringLiteral(" holds a path with a quote, a line break or another control character; it is left out."));
      parsed.values[i].reset();
    }
  }

  bool taken(const QString& name) const {
    return names_.contains(name.toCaseFolded()) || (options_.nameTaken && options_.nameTaken(name));
  }

  void hold(const QString& name) { names_.insert(name.toCaseFolded()); }

  // ---- the form line ----

  void readFormLine(const QString& line, qsizetype lineIndex) {
    d_.hasForm = true;
    d_.formLineIndex = lineIndex;
    d_.formLine = parse(formLine(), line, lineIndex);
    d_.formName = d_.formLine.name.value_or(QString());
    const NameFault fault = mode_ == Mode::FormFile ? nameFault(d_.formName, NameSort::Form) : NameFault::None;
    if (fault != NameFault::None) {
      if (fault != NameFault::Empty) noteRenamed(lineIndex, d_.formName, fault, QStringLiteral("form"), options_.freeFormName);
      d_.formName = options_.freeFormName;
    }
    hold(d_.formName);
  }

  // ---- the other lines ----

  void readLine(const QString& line, qsizetype lineIndex) {
    const auto kind = kindOf(line);
    const LineSpec* layout = kind ? lineSpecOfKind(*kind) : nullptr;
    const auto controlKind = kindOfTable(layout);
    if (mode_ == Mode::Snapshot) {
      // A snapshot holds the form's own lines and nothing else; the form's declarations,
      // menus and code stay as they are, so only its controls are taken.
      if (!layout && !line.isEmpty())
        d_.refused = QStringLiteral("line ") + QString::number(lineIndex + 1) + QStringLiteral(" is no line of a form.");
      else if (controlKind) readControl(*controlKind, *layout, line, lineIndex);
      return;
    }
    if (!layout) return;
    if (controlKind) return readControl(*controlKind, *layout, line, lineIndex);
    // The declarations line is known by its kind as written.
    if (layout == &declarationsLine()) {
      if (*kind == u"DeclarePbl") add(FormEntry::What::Declarations, *layout, parse(*layout, line, lineIndex), lineIndex);
      return;
    }
    if (layout == &subLine()) return readItemCode(*layout, line, lineIndex, false);
    if (layout == &menuItemLine() || layout == &itemMenuLine()) return readItemCode(*layout, line, lineIndex, true);
    if (layout == &laterMenuLine()) readMenu(*layout, line, lineIndex);
  }

  FormEntry& add(FormEntry::What what, const LineSpec& layout, ParsedLine parsed, qsizetype lineIndex) {
    FormEntry e;
    e.what = what;
    e.layout = &layout;
    e.line = std::move(parsed);
    e.lineIndex = lineIndex;
    d_.entries << std::move(e);
    return d_.entries.last();
  }

  // A popup item's or a menu item's code, under its name.
  void readItemCode(const LineSpec& layout, const QString& line, qsizetype lineIndex, bool menuItem) {
    ParsedLine parsed = parse(layout, line, lineIndex);
    const QString name = itemName(parsed.name.value_or(QString()), menuItem ? NameSort::MenuBarItem : NameSort::PopupItem,
                                  menuItem ? kMenuItemBase : kPopupItemBase, lineIndex);
    if (menuItem) d_.menus.itemNames << name;
    if (name.isEmpty()) return note(lineIndex, QStringLiteral("an item without a name; its code is left out."));
    // Two items of one name share one procedure: the first item's code stays.
    if (itemNames_.contains(name.toCaseFolded())) {
      if (carriesCode(layout, parsed, mode_))
        note(lineIndex, QStringLiteral("a second item named ") + name + QStringLiteral("; its code is left out, the first item's stays."));
      return;
    }
    itemNames_.insert(name.toCaseFolded());
    FormEntry& e = add(FormEntry::What::ItemCode, layout, std::move(parsed), lineIndex);
    e.name = name;
    e.menuItem = menuItem;
  }

  // A menu line's title and captions are plain values: they are taken here.
  void readMenu(const LineSpec& layout, const QString& line, qsizetype lineIndex) {
    const ParsedLine parsed = parse(layout, line, lineIndex);
    MenuLines::Menu menu{itemName(parsed.name.value_or(QString()), NameSort::MenuBarItem, kMenuBase, lineIndex), {}};
    LineTarget t;
    t.menu = &menu.values;
    t.mode = mode_;
    applyNoted(layout, parsed, t, mode_, lineIndex, d_.notes);
    keepLevel(menu.values.title, false, QStringLiteral("menu ") + menu.name, lineIndex);
    // The k-th item line and the k-th caption of all menus belong together.
    for (QString& caption : menu.values.captions) {
      const QString name = d_.menus.itemNames.value(menuCaptionsRead_++);
      const QString whose = name.isEmpty() ? QStringLiteral("an item of menu ") + menu.name : QStringLiteral("menu item ") + name;
      keepLevel(caption, true, whose, lineIndex);
    }
    d_.menus.menus << menu;
  }

  // The menu editors mark a second-level line with "..." in front of its caption. A title
  // or popup item whose own caption began with it would be taken for an item of the line
  // above it (the first one for an item of nothing, gone at the next save); the editors
  // refuse such a caption on an item or sub-item, so their Ok would refuse the list as
  // read. A blank in front keeps the caption where the file has it, and takes it.
  bool keepLevel(QString& caption, bool sub, const QString& whose, qsizetype lineIndex) {
    if (!caption.startsWith(menuline::Prefix)) return false;
    const QString why = sub ? QStringLiteral("the menu editors' mark of an item, which they refuse in a caption")
                            : QStringLiteral("which marks an item of the line above");
    note(lineIndex, QStringLiteral("the caption \"") + caption + QStringLiteral("\" of ") + whose +
                        QStringLiteral(" begins with \"") + menuline::Prefix + QStringLiteral("\", ") + why +
                        QStringLiteral("; a blank is put before it."));
    caption.prepend(QLatin1Char(' '));
    return true;
  }

  // ---- item names ----
  // Menus, menu items and popup items are declared by the generated program as well, and
  // their code is kept and their procedures are named after them. A name the editors
  // would refuse gives way to a free one; a popup item keeps the new name in its [Sub]
  // line and in its popup's list, so its code stays its own.

  QString itemName(const QString& name, NameSort sort, const QString& base, qsizetype lineIndex) {
    const NameFault fault = nameFault(name, sort);
    if (fault == NameFault::None || fault == NameFault::Empty) return name;
    // The same name of the same sort gets the same new name: the items keep sharing one code.
    const QString renamedKey = base + u'|' + name.toCaseFolded();
    if (const auto it = renamedItems_.constFind(renamedKey); it != renamedItems_.cend()) return *it;
    const qint64 n = itemNumbers_.firstFree(base, 1, [this](const QString& free) {
      return taken(free) || usedItemNames_.contains(free.toCaseFolded());
    });
    const QString free = base + QString::number(n);
    usedItemNames_.insert(free.toCaseFolded());
    renamedItems_.insert(renamedKey, free);
    noteRenamed(lineIndex, name, fault, QStringLiteral("item"), free);
    return free;
  }

  // Says what a name read was turned into, and why.
  void noteRenamed(qsizetype lineIndex, const QString& name, NameFault fault, const QString& what, const QString& free) {
    QString why;
    switch (fault) {
      case NameFault::TooLong:
        why = name.left(40) + QStringLiteral("... has ") + QString::number(name.size()) +
              QStringLiteral(" characters, more than a name may have (") + QString::number(kMaxNameLength) + u')';
        break;
      // Whether the form has such a control or not: one may come later in the file, or be
      // added, and its code would be the item's.
      case NameFault::ControlEventKey: {
        const KeyedControl keyed = *controlOfEventKey(name);
        why = name + QStringLiteral(" is kept for the event procedures of a ") + controlWords(keyed.kind) +
              QStringLiteral(" at index ") + QString::number(keyed.index);
        break;
      }
      // A name of its kind, but taken.
      case NameFault::None: why = name + QStringLiteral(" is in use"); break;
      case NameFault::Empty:
      case NameFault::NotIdentifier: why = name + QStringLiteral(" is no name a program can declare"); break;
    }
    note(lineIndex, QStringLiteral("the name ") + why + QStringLiteral("; the ") + what + QStringLiteral(" is named ") + free + u'.');
  }

  // The popup menu's item list with every item and sub-item name a program can declare,
  // and every item where the file has it.
  void renamePopupItems(const LineSpec& layout, ParsedLine& parsed, qsizetype lineIndex) {
    const qsizetype at = layout.tagsIn(mode_).indexOf(QStringLiteral("Items"));
    if (at < 0 || at >= parsed.values.size() || !parsed.values[at]) return;
    auto popup = parsePopupItemList(*parsed.values[at]);
    if (!popup) return;
    bool changed = false;
    const auto rename = [&](QString& name) {
      const QString now = itemName(name, NameSort::PopupItem, kPopupItemBase, lineIndex);
      changed = changed || now != name;
      name = now;
    };
    for (qsizetype j = 1; j < popup->Items.size(); ++j) {
      rename(popup->Items[j].Name);
      if (keepLevel(popup->Items[j].Caption, false, QStringLiteral("popup item ") + popup->Items[j].Name, lineIndex))
        changed = true;
      for (qsizetype k = 1; k < popup->Items[j].SubItems.size(); ++k) {
        PopupSubItemRec& sub = popup->Items[j].SubItems[k];
        rename(sub.Name);
        if (keepLevel(sub.Caption, true, QStringLiteral("popup item ") + sub.Name, lineIndex)) changed = true;
      }
    }
    if (changed) parsed.values[at] = popupItemList(&*popup);
  }

  // ---- controls ----

  // The index a control line's element takes: its number when that is a free index, else
  // the next free one; 0 when the kind has none left.
  int indexFor(ControlKind kind, std::optional<qint64> number) const {
    if (kind == K::TransparentFrame) return 1;
    const TakenIndexes& t = indexes_[static_cast<int>(kind)];
    if (number && !t.contains(int(*number))) return int(*number);
    return t.nextFree();
  }

  // `n`: the number as an index, when it is one.
  void noteRenumbered(const std::optional<QString>& number, std::optional<qint64> n, int index, qsizetype lineIndex) {
    if (n && *n == index) return;
    const QString takes = QStringLiteral("; the control takes index ") + QString::number(index) + u'.';
    if (!number) return note(lineIndex, QStringLiteral("has no number") + takes);
    if (!n) return note(lineIndex, QStringLiteral("its number (") + *number + QStringLiteral(") is no index from 1 to 32767") + takes);
    note(lineIndex, QStringLiteral("its number ") + QString::number(*n) + QStringLiteral(" is taken by an earlier control of its kind") + takes);
  }

  // A name the generated program cannot declare, or one that is taken, gives way to the
  // first free name of the kind.
  QString controlName(const QString& name, ControlKind kind, int index, qsizetype lineIndex) {
    const NameFault fault = nameFault(name, nameSortOf(kind));
    if (fault == NameFault::None && !taken(name)) return name;
    const QString free =
        freeUserName(d_.formName, kind, index, [this](const QString& n) { return taken(n); }, &controlNumbers_);
    if (fault != NameFault::Empty) noteRenamed(lineIndex, name, fault, QStringLiteral("control"), free);
    return free;
  }

  void readControl(ControlKind kind, const LineSpec& layout, const QString& line, qsizetype lineIndex) {
    ParsedLine parsed = parse(layout, line, lineIndex);
    QString name = parsed.name.value_or(QString());
    int index = 0;
    if (mode_ == Mode::FormFile) {
      if (kind == K::TransparentFrame && hasFrame_)
        return note(lineIndex, QStringLiteral("a second transparent frame; a form has one. Left out."));
      if (controlsRead_ == kMaxFormControls) return leaveOut(lineIndex);
      const auto number = parsed.number ? wholeNumber(*parsed.number, 1, kMaxControlIndex) : std::nullopt;
      index = indexFor(kind, number);
      if (index == 0) return note(lineIndex, QStringLiteral("no index is left for another control of its kind; left out."));
      if (layout.numberGap) noteRenumbered(parsed.number, number, index, lineIndex);
      name = controlName(name, kind, index, lineIndex);
      if (kind == K::PopUpMenu) renamePopupItems(layout, parsed, lineIndex);
      indexes_[static_cast<int>(kind)].take(index);
      hasFrame_ = hasFrame_ || kind == K::TransparentFrame;
      ++controlsRead_;
      hold(name);
    }
    FormEntry& e = add(FormEntry::What::Control, layout, std::move(parsed), lineIndex);
    e.kind = kind;
    e.index = index;
    e.name = name;
  }

  // The control lines past the most a form holds are told of in one note, at the first of
  // them and shown whatever else the read notes: lines of their own would stand last in
  // line order, where a message listing the first notes seldom reaches.
  void leaveOut(qsizetype lineIndex) {
    if (controlsLeftOut_++ == 0) firstLeftOut_ = lineIndex;
  }

  // The controls left out never reach the design, which is what a save writes: the note
  // says so, since nothing else will before the file loses them.
  void noteControlsLeftOut() {
    if (controlsLeftOut_ == 0) return;
    const bool one = controlsLeftOut_ == 1;
    const QString which = one ? QStringLiteral("this control line is")
                              : QStringLiteral("this control line and the ") + QString::number(controlsLeftOut_ - 1) +
                                    QStringLiteral(" after it are");
    d_.notes.add(firstLeftOut_,
                 QStringLiteral("the form ") + holdsMostControlsText() + QStringLiteral(", so ") + which +
                     QStringLiteral(" left out. Saving the form writes it without ") +
                     (one ? QStringLiteral("that control.") : QStringLiteral("those controls.")),
                 true);
  }

  const ParseOptions& options_;
  Mode mode_;
  FormDescription d_;
  QSet<QString> names_;      // the file's user names, case folded
  QSet<QString> itemNames_;  // of the item lines read, case folded
  QSet<QString> usedItemNames_;           // the free names given to items, case folded
  // An item's new name under its free name's base, "|" and its name as read, case folded.
  QHash<QString, QString> renamedItems_;
  TakenNumbers itemNumbers_, controlNumbers_;  // what the searches for free names found taken
  std::array<TakenIndexes, kControlKindCount> indexes_;
  bool hasFrame_ = false;
  int controlsRead_ = 0;
  qsizetype controlsLeftOut_ = 0;
  qsizetype firstLeftOut_ = 0;
  qsizetype menuCaptionsRead_ = 0;  // of the menu lines read so far
};
}  // namespace

QStringList MenuLines::editorLines() const {
  QStringList lines;
  qsizetype item = 0;
  for (const Menu& m : menus) {
    lines << menuline::join(false, m.values.title, m.name);
    for (const QString& caption : m.values.captions) lines << menuline::join(true, caption, itemNames.value(item++));
  }
  return lines;
}

bool carriesCode(const LineSpec& layout, const ParsedLine& parsed, Mode mode) {
  const QList<const FieldSpec*> fields = layout.fieldsIn(mode);
  for (qsizetype i = 0; i < fields.size() && i < parsed.values.size(); ++i) {
    const bool event = fields[i]->escape == Escape::Code || fields[i]->escape == Escape::MenuCode;
    if (event && parsed.values[i] && !parsed.values[i]->isEmpty()) return true;
  }
  return false;
}

void applyNoted(const LineSpec& layout, const ParsedLine& parsed, const LineTarget& target, Mode mode,
                qsizetype lineIndex, ReadNotes& notes) {
  for (const QString& tag : applyFields(layout, parsed, target, mode))
    notes.add(lineIndex, tag + QStringLiteral(" holds a value that does not fit; the default stays."));
}

FormDescription parseFormText(const QString& text, const ParseOptions& options) { return FormParser(options).run(text); }

}  // namespace formfile
