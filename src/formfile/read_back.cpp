#include "formfile/read_back.h"

#include "designer/source_names.h"
#include "formfile/form_lists.h"
#include "formfile/line_scanner.h"
#include "platform/cp1252.h"
#include "platform/message_text.h"

namespace formfile {
namespace {
// A character as a message shows it: itself in quotes when it can be seen, else its code.
QString quotedCharacter(QChar c) {
  const QString shown = shownCharacter(c.unicode());
  return shown == QString(c) ? QLatin1Char('"') + shown + QLatin1Char('"') : shown;
}

// What in `text` the code page lacks: the form file would hold "?" in its place.
QString lackingPart(const QString& text) {
  const QString part = outsideWindows1252(text);
  return part.isEmpty() ? part : part + QStringLiteral(", which the form file would save as \"?\"");
}

// What an editor refuses: first what the file would not give back, then what it would
// give back as "?". The writer only warns of the second, for a value that came another way.
QString typedPart(const QString& unreadable, const QString& text) {
  return unreadable.isEmpty() ? lackingPart(text) : unreadable;
}

// The first of `marks` that `value` holds, as the reason it does not read back.
QString markIn(const QString& value, const QString& marks, const char* user) {
  for (QChar mark : marks)
    if (value.contains(mark))
      return QStringLiteral("the character ") + quotedCharacter(mark) + QStringLiteral(", which ") + QLatin1String(user) +
             QStringLiteral(" uses as a mark");
  return {};
}

const LineSpec& lineOf(const SavedValue& value) {
  switch (value.line) {
    case SavedValue::Line::Form: return formLine();
    case SavedValue::Line::Control: return controlLine(value.kind);
    case SavedValue::Line::Declarations: return declarationsLine();
    case SavedValue::Line::MenuItemCode: return menuItemLine();
    case SavedValue::Line::PopupItemCode: return subLine();
  }
  return formLine();
}

// The [Menu] line's title, or the item list of a [Menu] or [PopUpMenu] line.
const FieldSpec& captionField(const LineSpec& layout, bool list) {
  for (const FieldSpec& f : layout.fields)
    if (f.captionList == list) return f;
  return layout.fields.constFirst();
}

// A list of one caption as the writer packs it, and whether the reader unpacks that caption.
struct OneCaption {
  QString list;
  bool readsBack;
};

OneCaption packed(CaptionOf where, const QString& caption) {
  if (where == CaptionOf::MenuItem) {
    const QString list = menuList({caption});
    return {list, parseMenuList(list) == QStringList{caption}};
  }
  PopupMenuData popup;
  PopupItemRec item;
  item.Caption = caption;
  if (where == CaptionOf::PopupSubItem) {
    item.Caption = QStringLiteral("x");
    item.SubItems.append({QStringLiteral("n"), caption});
    item.SubItemCount = 1;
  }
  popup.Items.append(item);
  const QString list = popupItemList(&popup);
  const auto back = parsePopupItemList(list);
  const bool same = back && back->Items.size() == 2 &&
                    (where == CaptionOf::PopupSubItem ? back->Items[1].SubItems.size() == 2 &&
                                                            back->Items[1].SubItems[1].Caption == caption
                                                      : back->Items[1].Caption == caption);
  return {list, same};
}
}  // namespace

QString unreadablePart(const FieldSpec& field, const QString& value) {
  // The reader leaves out a picture's path that the program source could not quote.
  if (field.picturePath && !quotablePath(value))
    return QStringLiteral("a quote, a line break or another control character, which the form file does not take in "
                          "a picture's path");
  const QString written = field.lead + escapeValue(field.escape, value);
  if (written.contains(kCrLf)) return QStringLiteral("a line break, which would end its line in the form file");
  if (valueEndIn(written + QLatin1Char('>') + field.tag, field.tag, 0) < written.size())
    return QStringLiteral("\">") + field.tag +
           QStringLiteral("\" followed by a blank, which the form file reads as the end of the value");
  if (fieldValueOf(field, written) == keptValue(field.escape, value)) return {};
  const QString mark = markIn(value, marksOf(field.escape), "the form file");
  return mark.isEmpty() ? QStringLiteral("a line break, which the form file does not keep in this value") : mark;
}

const FieldSpec* fieldShownAs(const LineSpec& layout, QStringView shown) {
  for (const FieldSpec& f : layout.fields)
    if (!f.shown.isEmpty() && shown.compare(f.shown, Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

QString unsavedPartOf(const SavedValue& value, const QString& text) {
  const FieldSpec* field = fieldShownAs(lineOf(value), value.shown);
  return field ? typedPart(unreadablePart(*field, text), text) : QString();
}

QString unreadableCaption(CaptionOf where, const QString& caption) {
  if (where == CaptionOf::MenuTitle) return unreadablePart(captionField(firstMenuLine(), false), caption);
  const bool menu = where == CaptionOf::MenuItem;
  const OneCaption one = packed(where, caption);
  const QString part =
      unreadablePart(captionField(menu ? firstMenuLine() : controlLine(ControlKind::PopUpMenu), true), one.list);
  if (!part.isEmpty() || one.readsBack) return part;
  const QString marks = QString(kCommaMark) + kEntryEndMark + kCommaMark2;
  const QString mark = markIn(caption, marks, menu ? "a menu's item list" : "a popup menu's item list");
  return mark.isEmpty() ? QStringLiteral("characters its item list uses as marks") : mark;
}

QString unsavedCaption(CaptionOf where, const QString& caption) {
  return typedPart(unreadableCaption(where, caption), caption);
}

}  // namespace formfile
