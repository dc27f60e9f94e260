/*
 * Lists the event codes, each with the name used in key suffixes and the text shown with its
 * parameters. Each kind of form object has a list of these codes, found by kind name or by a
 * substring of a tag. The lists can be joined into "#"-terminated texts, and the file also builds
 * the key strings under which the event code of forms, controls and popup menus is stored. Codes
 * are resolved through byCode, so a list may only hold codes that kEvents defines.
 */
#include "project/event_vocabulary.h"

#include "project/project_state.h"

namespace events {
namespace {
using K = ControlKind;

// byCode and byName scan this list in order. The pointers they return point into this global, so
// they stay valid for the program's run.
const QList<EventInfo> kEvents = {
    {10, "OnClick", "OnClick"},
    {20, "OnClose", "OnClose (Action As Integer)"},
    {30, "OnHint", "OnHint (Hint As String)"},
    {40, "OnKeyDown", "OnKeyDown (Key As Word, Shift As Integer)"},
    {50, "OnKeyPress", "OnKeyPress (Key As Byte)"},
    {60, "OnKeyUp", "OnKeyUp (Key As Word, Shift As Integer)"},
    {70, "OnMouseDown", "OnMouseDown (Btn As Integer, X  As Integer, Y  As Integer, Shift  As Integer)"},
    {80, "OnMouseMove", "OnMouseMove (X  As Integer, Y  As Integer, Shift  As Integer)"},
    {90, "OnMouseUp", "OnMouseUp (Btn As Integer, X  As Integer, Y  As Integer, Shift  As Integer)"},
    {100, "OnEnter", "OnEnter"},
    {110, "OnDblClick", "OnDblClick"},
    {120, "OnChange", "OnChange"},
    {130, "OnPaint", "OnPaint"},
    {140, "OnResize", "OnResize"},
    {150, "OnShow", "OnShow"},
    {160, "OnTimer", "OnTimer"},
    {170, "OnPopUp", "OnPopUp"},
};

// Order matters: joinHashes writes codes in list order, so TextBox's list begins with OnChange.
const QList<int> kForm = {10, 20, 30, 40, 50, 60, 70, 80, 90, 130, 140, 150};
const QList<int> kButton = {10, 40, 50, 60, 70, 80, 90};
const QList<int> kTextBox = {120, 40, 50, 60};
const QList<int> kRichTextBox = {120, 40, 50, 60, 70, 80, 90};
// The "label", "image" and "images" rows all share this list.
const QList<int> kPicture = {10, 110, 70, 80, 90};  // labels and images
const QList<int> kListBox = {10, 110, 100};
const QList<int> kChange = {120};
const QList<int> kClick = {10};
const QList<int> kTimer = {160};
const QList<int> kPopUp = {170};

// In every row, `opening` is one of the codes in that row's list.
struct KindRow {
  const char* kind;
  const QList<int>* codes;
  int opening;
  bool always;
};
// Kind names are lower case because kindEvents lower-cases its argument. Only time and popupmenu
// set `always`. Kinds with no row, such as HtmlViewer or WinSock, get an empty list from
// controlEvents.
const KindRow kKindRows[] = {
    {"form", &kForm, 150, false},          {"button", &kButton, 10, false},
    {"textbox", &kTextBox, 120, false},    {"richtextbox", &kRichTextBox, 120, false},
    {"label", &kPicture, 10, false},       {"image", &kPicture, 10, false},
    {"images", &kPicture, 10, false},      {"listbox", &kListBox, 10, false},
    {"combobox", &kChange, 120, false},    {"optionbutton", &kClick, 10, false},
    {"checkbox", &kClick, 10, false},      {"menu", &kClick, 10, false},
    {"time", &kTimer, 160, true},          {"popupmenu", &kPopUp, 170, true},
};

struct TagRow {
  const char* word;
  TagObject object;
  std::optional<K> kind;
  const QList<int>* codes;
};
// Tried in order, first substring match wins.
const TagRow kTagRows[] = {
    {"form", TagObject::Form, std::nullopt, &kForm},
    {"time", TagObject::Control, K::Time, &kTimer},
    {"optionbutton", TagObject::Control, K::OptionButton, &kClick},
    {"item", TagObject::MenuItem, std::nullopt, &kClick},
    {"checkbox", TagObject::Control, K::CheckBox, &kClick},
    {"button", TagObject::Control, K::Button, &kButton},
    {"richtextbox", TagObject::Control, K::RichTextBox, &kRichTextBox},
    {"textbox", TagObject::Control, K::TextBox, &kTextBox},
    {"label", TagObject::Control, K::Label, &kPicture},
    {"image", TagObject::Control, K::Image, &kPicture},
    {"listbox", TagObject::Control, K::ListBox, &kListBox},
    {"combobox", TagObject::Control, K::ComboBox, &kChange},
};

// Each known code is followed by "#" and unknown codes are skipped: {120, 40} gives "120#40#", or
// "OnChange#OnKeyDown (Key As Word, Shift As Integer)#" when shown.
QString joinHashes(const QList<int>& codes, bool shown) {
  QString out;
  for (int code : codes) {
    const EventInfo* e = byCode(code);
    if (!e) continue;
    out += (shown ? QLatin1String(e->shown) : QString::number(code)) + QLatin1Char('#');
  }
  return out;
}
}  // namespace

const QList<EventInfo>& allEvents() { return kEvents; }

const EventInfo* byCode(int code) {
  for (const EventInfo& e : kEvents)
    if (e.code == code) return &e;
  return nullptr;
}

// The name is compared case for case with the event's bare name ("OnClick"), not its shown text.
const EventInfo* byName(const QString& name) {
  for (const EventInfo& e : kEvents)
    if (name == QLatin1String(e.name)) return &e;
  return nullptr;
}

// byCode(10) gives ".OnClick"; a code not in the table gives an empty suffix.
QString suffixOf(int code) {
  const EventInfo* e = byCode(code);
  return e ? QLatin1Char('.') + QLatin1String(e->name) : QString();
}

// Returns a copy of the row's code list, so a caller may change it freely.
std::optional<KindEvents> kindEvents(const QString& kind) {
  const QString lower = kind.toLower();
  for (const KindRow& row : kKindRows)
    if (lower == QLatin1String(row.kind)) return KindEvents{*row.codes, row.opening, row.always};
  return std::nullopt;
}

QList<int> formEvents() { return kForm; }

// The row is found by the kind's selection-key word, lower-cased by kindEvents: Button looks up
// "button".
QList<int> controlEvents(ControlKind kind) {
  const auto found = kindEvents(QLatin1String(kindInfo(kind).keyWord));
  return found ? found->codes : QList<int>{};
}

bool hasControlProcedures(ControlKind kind) {
  switch (kind) {
    case K::Button: case K::TextBox: case K::RichTextBox: case K::Label: case K::ListBox:
    case K::Image: case K::ComboBox: case K::OptionButton: case K::CheckBox: case K::Time: return true;
    default: return false;
  }
}

QString shownTexts(const QList<int>& codes) { return joinHashes(codes, true); }
QString codesText(const QList<int>& codes) { return joinHashes(codes, false); }

// Lower-cases the tag and returns the first matching row of kTagRows; a default TagKind when none
// matches.
TagKind kindOfTag(const QString& tag) {
  const QString lower = tag.toLower();
  for (const TagRow& row : kTagRows)
    if (lower.contains(QLatin1String(row.word))) return TagKind{row.object, row.kind, *row.codes};
  return {};
}

// Only lines of the form "[name]..." count; "[]" has close 1 and yields an empty name, which
// matches only an empty kind.
bool hasKindHeader(const QString& kind, const QStringList& propDefLines) {
  for (const QString& line : propDefLines) {
    if (!line.startsWith(QLatin1Char('['))) continue;
    const qsizetype close = line.indexOf(QLatin1Char(']'));
    if (close > 0 && line.mid(1, close - 1).compare(kind, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// Menu items are checked first, and only while the menu bar is shown, by exact name. After that,
// any name containing "Form" case for case is the form. Otherwise the digits are removed,
// "Button12" becomes "Button", and the kind is recognised when Add004 has a "[Button]" header.
RecognisedKind recogniseKind(const QString& selectedName, bool menuBarShown, const QList<MenuItemRec>& menuItems,
                             const QStringList& propDefLines) {
  if (menuBarShown)
    for (const MenuItemRec& item : menuItems)
      if (!item.Name.isEmpty() && item.Name == selectedName) return {QStringLiteral("menu"), true, item.Name};
  if (selectedName.contains(QLatin1String("Form"))) return {QStringLiteral("Form"), true, {}};
  const QString kind = removeDigits(selectedName);
  return {kind, !kind.isEmpty() && hasKindHeader(kind, propDefLines), {}};
}

// formPrefix(3) gives "Form3".
QString formPrefix(int formNumber) { return QStringLiteral("Form") + QString::number(formNumber); }

QString formEventKey(int formNumber, const QString& suffix) { return formPrefix(formNumber) + suffix; }

QString objectEventKey(int formNumber, const QString& objectKey, const QString& suffix) {
  return eventCodeKey(formNumber, objectKey, suffix);
}

// popupOnPopUpKey(1, 2) gives "Form1.PopUpMnu2.OnPopUp".
QString popupOnPopUpKey(int formNumber, int popupIndex) {
  return formPrefix(formNumber) + QStringLiteral(".PopUpMnu") + QString::number(popupIndex) +
         QStringLiteral(".OnPopUp");
}

// The form's own key has no dot; an object's key, for example rememberedKey(1, "Button2"), gives
// "Form1.Button2".
QString rememberedKey(int formNumber) { return formPrefix(formNumber); }

QString rememberedKey(int formNumber, const QString& objectKey) {
  return formPrefix(formNumber) + QLatin1Char('.') + objectKey;
}

}  // namespace events
