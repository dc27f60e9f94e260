/*
 * A fixed-size browser of object types. The left list holds the types from ListaObjetos, the right
 * list holds the selected type's members from MemberLists, and the text pane shows help from
 * HelpTopics. Row changes drive the flow: choosing a type refills the members and shows the type's
 * help, and choosing a member shows the help under the key that memberHelpKey builds. Typing in
 * the box selects the first type that starts with the text.
 */
#include "code/objects_examiner.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "code/sorted_list.h"
#include "code/window_parts.h"
#include "platform/screen_metrics.h"
#include "project/data_files.h"

namespace {
// Maps a type and member pair to a help key; memberHelpKey uses the first row that matches.
struct MemberKeyRow {
  const char* type;    // "" for any type
  const char* member;  // "" for any member
  const char* key;     // "+suffix" appends to the member
};
// E.g. clipboard/close gives "closeclip", filestream/open gives "openfile", and winsock with any
// member m gives m followed by "winsock".
const MemberKeyRow kMemberKeys[] = {
    {"winsock", "", "+winsock"},      {"popupmenu", "alignment", "+pop"}, {"clipboard", "close", "+clip"},
    {"filestream", "close", "+file"}, {"clipboard", "clear", "+clip"},    {"clipboard", "open", "+clip"},
    {"filestream", "open", "openfile"}, {"filestream", "size", "sizefile"}, {"font", "color", "colorfont"},
    {"richtextbox", "line", "linerich"}, {"clipboard", "text", "textclip"},
};
}  // namespace

ObjectsExaminer::ObjectsExaminer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FormViewObjects"));
  setWindowTitle(QStringLiteral("Objects Examiner"));
  setFixedSize(ScreenMetrics::twipsToPixelsX(8505), ScreenMetrics::twipsToPixelsY(5070));
  (new QLabel(QStringLiteral("Select an Object"), this))->setGeometry(twipsRect(120, 120, 2535, 255));
  text1_ = new QLineEdit(this);
  text1_->setGeometry(twipsRect(120, 360, 2535, 285));
  lista_ = new QListWidget(this);
  lista_->setGeometry(twipsRect(120, 680, 2535, 4260));
  (new QLabel(QStringLiteral("Properties, Methods and Events"), this))->setGeometry(twipsRect(2760, 120, 3375, 255));
  listaPro_ = new QListWidget(this);
  listaPro_->setGeometry(twipsRect(2760, 360, 5655, 2160));
  editor_ = new QPlainTextEdit(this);
  editor_->setReadOnly(true);
  editor_->setGeometry(twipsRect(2760, 2640, 5655, 2295));
  connect(lista_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) Lista_Click();
  });
  connect(listaPro_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) ListaPro_Click();
  });
  connect(text1_, &QLineEdit::textChanged, this, &ObjectsExaminer::Text1_Change);
  // The load: the types, the first one chosen.
  LlenarObjetos();
  // Selecting row 0 fires Lista_Click, so the first type's members show at once.
  if (lista_->count() > 0) lista_->setCurrentRow(0);
}

void ObjectsExaminer::LlenarObjetos() {
  for (const QString& type : dataFiles().ListaObjetos) addSorted(lista_, type);
}

void ObjectsExaminer::Lista_Click() {
  // clear() reports row -1, which the connection filters out, so ListaPro_Click does not run here.
  listaPro_->clear();
  const QListWidgetItem* item = lista_->currentItem();
  if (!item) return;
  const QString t = item->text().toLower();
  if (const auto members = dataFiles().MemberLists.get(t))
    for (const QString& m : members->split(QChar(0x2022))) addSorted(listaPro_, m);
  // The help for font is stored under "font%", while other types use their lowered name; with no
  // topic, the pane keeps its earlier text.
  if (const auto help = dataFiles().HelpTopics.get(t == QLatin1String("font") ? QStringLiteral("font%") : t))
    editor_->setPlainText(*help);
}

QString ObjectsExaminer::memberHelpKey(const QString& type, const QString& member) {
  for (const MemberKeyRow& row : kMemberKeys) {
    if (type != QLatin1String(row.type)) continue;
    // A row's empty member matches any member, but the type must match exactly.
    if (*row.member && member != QLatin1String(row.member)) continue;
    const QString key = QLatin1String(row.key);
    // A "+" key appends its suffix to the member, e.g. close with "+clip" gives "closeclip".
    return key.startsWith(QLatin1Char('+')) ? member + key.mid(1) : key;
  }
  // With no matching row, the member itself is the key, e.g. "caption".
  return member;
}

void ObjectsExaminer::ListaPro_Click() {
  const QListWidgetItem* type = lista_->currentItem();
  const QListWidgetItem* member = listaPro_->currentItem();
  if (!type || !member) return;
  const QString key = memberHelpKey(type->text().toLower(), member->text().toLower());
  const auto help = dataFiles().HelpTopics.get(key);
  // A member with no topic clears the pane.
  if (help) editor_->setPlainText(*help);
  else editor_->clear();
}

// The selection change then fires Lista_Click through currentRowChanged.
void ObjectsExaminer::Text1_Change() { selectFirstStartingWith(lista_, text1_->text()); }
