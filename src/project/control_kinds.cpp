/*
 * Holds one row of names, template size, icon flag and record list for each control kind, and maps
 * texts back to a kind: exact toolbox text, design array name or selection key word without regard
 * to case, or the first kind word found inside a text. The builders produce selection keys, event
 * keys and user names from a kind and an index, and controlOfEventKey parses an event key back
 * into that pair. kindInfo indexes the table by the enum's value, so every lookup depends on the
 * rows staying in enum order.
 */
#include "project/control_kinds.h"

#include <QLocale>

namespace {
using K = ControlKind;
using R = RecordList;
// The rows must stay in ControlKind's order, because kindInfo indexes this array by the enum's
// integer value. Each row gives objeto, design array, user-name prefix, selection-key word,
// template width and height in twips, the icon flag and the record list.
constexpr std::array<ControlKindInfo, kControlKindCount> kKinds = {{
    {K::Button, "Button", "Button", "Btn", "Button", 1335, 375, false, R::ControlRecs},
    {K::TextBox, "TextBox", "TextBox", "Text", "TextBox", 2535, 315, false, R::ControlRecs},
    {K::RichTextBox, "RichTextBox", "RichTextBox", "RichText", "RichTextBox", 3615, 1575, false, R::ControlRecs},
    {K::Label, "Label", "Label", "Label", "Label", 2415, 255, false, R::ControlRecs},
    {K::Image, "Image", "Images", "Image", "Image", 1335, 1215, false, R::ControlRecs},
    {K::CheckBox, "CheckBox", "CheckBox", "Check", "CheckBox", 2175, 255, false, R::ControlRecs},
    {K::OptionButton, "OptionButton", "OptionButton", "OptionBtn", "OptionButton", 2295, 375, false, R::ControlRecs},
    {K::ListBox, "ListBox", "ListBox", "List", "ListBox", 1575, 1815, false, R::ControlRecs},
    {K::ComboBox, "ComboBox", "ComboBox", "Combo", "ComboBox", 1935, 315, false, R::ControlRecs},
    {K::HtmlViewer, "HtmlViewer", "HtmlViewer", "Html", "HtmlViewer", 3615, 1575, false, R::HtmlViewers},
    {K::Time, "Time", "Time", "Time", "Time", 530, 530, true, R::ControlRecs},
    {K::OpenDialog, "OpenDialog", "OpenDialog", "OpenDlg", "OpenDialog", 530, 530, true, R::ControlRecs},
    {K::SaveDialog, "SaveDialog", "SaveDialog", "SaveDlg", "SaveDialog", 530, 530, true, R::ControlRecs},
    {K::FileStream, "FileStream", "FileStream", "FileStr", "FileStream", 530, 530, true, R::None},
    {K::WinSock, "WinSock", "WinSock", "Sock", "WinSock", 530, 530, true, R::WinSocks},
    {K::PopUpMenu, "PopUpMenu", "PopUpMnu", "pMenu", "PopupMenu", 530, 530, true, R::PopupMenus},
    {K::TransparentFrame, "TransparentFrame", "TransparentFrame", "TrnspFrm", "TransparentFrame", 530, 530, true,
     R::TransparentFrame},
}};

// Substring search order: a word that contains another comes first.
constexpr std::array<K, kControlKindCount> kSearchOrder = {
    K::RichTextBox, K::TextBox, K::OptionButton, K::Button, K::Label, K::Image, K::CheckBox,
    K::ListBox, K::ComboBox, K::HtmlViewer, K::Time, K::OpenDialog, K::SaveDialog, K::FileStream,
    K::WinSock, K::PopUpMenu, K::TransparentFrame};
}  // namespace

const std::array<ControlKindInfo, kControlKindCount>& controlKinds() { return kKinds; }
const ControlKindInfo& kindInfo(ControlKind kind) { return kKinds[static_cast<int>(kind)]; }

// The first row whose objeto equals the text exactly wins; "button" in lower case finds nothing.
std::optional<ControlKind> kindFromObjeto(const QString& objeto) {
  for (const auto& k : kKinds)
    if (objeto == QLatin1String(k.objeto)) return k.kind;
  return std::nullopt;
}

std::optional<ControlKind> kindFromDesignArray(const QString& name) {
  for (const auto& k : kKinds)
    if (name.compare(QLatin1String(k.designArray), Qt::CaseInsensitive) == 0) return k.kind;
  return std::nullopt;
}

// Trailing digits only, including non-ASCII digits that QChar::isDigit accepts: "Images3" gives
// "Images", "12" gives "".
QString stripTrailingDigits(const QString& key) {
  qsizetype end = key.size();
  while (end > 0 && key[end - 1].isDigit()) --end;
  return key.left(end);
}

QString removeDigits(const QString& key) {
  QString out;
  for (QChar c : key)
    if (!c.isDigit()) out += c;
  return out;
}

// The key word is tried before the design array name. "PopupMenu1" matches PopUpMenu's key word,
// "PopUpMnu1" falls through to its design array, and "Images3" misses Image's key word "Image" and
// is found as the design array "Images".
std::optional<ControlKind> kindFromSelectionKey(const QString& key) {
  const QString word = stripTrailingDigits(key);
  for (const auto& k : kKinds)
    if (word.compare(QLatin1String(k.keyWord), Qt::CaseInsensitive) == 0) return k.kind;
  return kindFromDesignArray(word);
}

// Because of kSearchOrder, "RichTextBox2" yields RichTextBox, even though it also contains
// "TextBox".
std::optional<ControlKind> kindContainedIn(const QString& text) {
  for (K kind : kSearchOrder)
    if (text.contains(QLatin1String(kindInfo(kind).keyWord), Qt::CaseInsensitive)) return kind;
  return std::nullopt;
}

// The TransparentFrame key carries no digits, so the index is ignored for it.
QString selectionKey(ControlKind kind, int index) {
  if (kind == K::TransparentFrame) return QStringLiteral("TransparentFrame");
  return QLatin1String(kindInfo(kind).keyWord) + QString::number(index);
}

// The Image at index 2 gives "Images2".
QString eventKey(ControlKind kind, int index) {
  return QLatin1String(kindInfo(kind).designArray) + QString::number(index);
}

// "Images2" gives the Image at index 2. "Button0" and "Button07" fail on the leading zero,
// "Button" fails for having no digits, and more than five digits fail before toInt. "Button99999"
// parses but exceeds kMaxControlIndex. Non-ASCII digits leave ok false.
std::optional<KeyedControl> controlOfEventKey(const QString& name) {
  const QString word = stripTrailingDigits(name);
  const QStringView digits = QStringView(name).mid(word.size());
  // The key writes its index as QString::number does: no sign, no leading zero.
  if (digits.isEmpty() || digits.startsWith(u'0') || digits.size() > 5) return std::nullopt;
  bool ok = false;
  const int index = digits.toInt(&ok);
  const auto kind = kindFromDesignArray(word);
  if (!ok || !kind || index > kMaxControlIndex) return std::nullopt;
  return KeyedControl{*kind, index};
}

// Form "Form1" with Button 3 gives "Form1Btn3", while a TransparentFrame gives "Form1TrnspFrm"
// with no index.
QString userName(const QString& formName, ControlKind kind, int index) {
  const QString base = formName + QLatin1String(kindInfo(kind).prefix);
  return kind == K::TransparentFrame ? base : base + QString::number(index);
}

// The first three words are matched on the lower-cased key, the last three case for case. Of the
// seven icon kinds' selection keys, "PopupMenu1" passes through "Pop" and the two dialogs through
// "Dialog".
bool isIconKey(const QString& key) {
  const QString lower = key.toLower();
  return lower.contains(QLatin1String("filestream")) || lower.contains(QLatin1String("winsock")) ||
         lower.contains(QLatin1String("time")) || key.contains(QLatin1String("Pop")) ||
         key.contains(QLatin1String("TransparentFrame")) || key.contains(QLatin1String("Dialog"));
}

// The English locale groups thousands, so 10000 is written "10,000".
QString holdsMostControlsText() {
  return QStringLiteral("holds ") + QLocale(QLocale::English).toString(kMaxFormControls) +
         QStringLiteral(" controls, the most a form can");
}
