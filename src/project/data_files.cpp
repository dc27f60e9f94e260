#include "project/data_files.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/cp1252.h"
#include "platform/program_folder.h"
#include "project/control_kinds.h"
#include "project/reserved_names.h"
#include "project/text_fields.h"

namespace {
constexpr qint64 kMaxDataFileBytes = 16 * 1024 * 1024;
constexpr int kMaxDataFileLines = 32767;
const QString kCrLf = QStringLiteral("\r\n");
const QString kLibraryFile = QStringLiteral("Tarvelle1.lib");

enum class Section { A, B, C };

struct Entry {
  QString name;
  QString text;
};

// Cuts name and text; a part that cannot be cut keeps its previous value.
void cutEntry(const QString& line, QChar nameOpen, QChar nameClose, Entry& e) {
  if (auto n = cutField(line, nameOpen, nameClose)) e.name = *n;
  if (auto t = cutField(line, datamarks::CommaMark, datamarks::EntryEndMark)) e.text = *t;
}

void cutBracket(const QString& line, Entry& e) { cutEntry(line, QLatin1Char('['), QLatin1Char(']'), e); }
void cutBrace(const QString& line, Entry& e) { cutEntry(line, QLatin1Char('{'), datamarks::ItemCommaMark, e); }

// Only a word that could be a user's name is kept: others ("CHR$", "$INCLUDE",
// "Item(Menu)") can never clash with one. With `keepOwner`, a word already reserved keeps
// the owner it has.
void reserve(const QString& word, const char* owner, bool keepOwner = false) {
  const QString w = word.trimmed();
  if (!isObjectName(w, false)) return;
  QHash<QString, QString>& words = dataFiles().ReservedWords;
  if (!keepOwner || !words.contains(w.toCaseFolded())) words.insert(w.toCaseFolded(), QLatin1String(owner));
}

// The designer's own kinds of object (Form, Button, Menu ...), which line 1 of Add001
// lists beside RapidQ's built-in objects; a user may well call a control "Label".
bool designerKind(const QString& object) {
  if (object.compare(QLatin1String("Form"), Qt::CaseInsensitive) == 0) return true;
  if (dataFiles().CompletionLists.contains(object)) return true;
  for (const ControlKindInfo& k : controlKinds())
    if (object.compare(QLatin1String(k.objeto), Qt::CaseInsensitive) == 0 ||
        object.compare(QLatin1String(k.keyWord), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// Add001: the types after "As", and the built-in objects of line 1 (Screen, Application ...).
void reserveAdd001Words() {
  DataFiles& d = dataFiles();
  for (const QString& type : d.MemberLists.value(QStringLiteral("as")).split(datamarks::LineMark))
    reserve(type, "as a RapidQ type");
  for (const QString& object : d.ListaObjetos)
    if (!designerKind(object)) reserve(object, "as a RapidQ object");
}

// Add004: the choices of the choice lists are RapidQ's constants (crDefault, AF_INET ...).
void reserveAdd004Words() {
  for (const QString& line : dataFiles().PropDefLines) {
    const auto text = cutField(line, datamarks::CommaMark, datamarks::EntryEndMark);
    if (!text) continue;
    for (const QString& entry : text->split(datamarks::LineMark))
      for (const QString& choice : entryChoices(entry)) reserve(choice, "as a RapidQ constant");
  }
}

// A library line that declares a name for the whole program: the statement word and the
// name after it. Blocks are told apart by their opening and END lines.
struct LibraryStatement {
  QString word;  // upper case: "CONST", "DECLARE", "TYPE", "END" ...
  QString name;  // the first word after it (after FUNCTION or SUB for DECLARE)
};
std::optional<LibraryStatement> libraryStatement(const QString& line) {
  static const QRegularExpression statement(
      QStringLiteral("^\\s*(\\$?[A-Za-z]+)\\s+(?:(?:SUB|FUNCTION)\\s+)?([A-Za-z_][A-Za-z0-9_]*)"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = statement.match(line);
  if (!m.hasMatch()) return std::nullopt;
  return LibraryStatement{m.captured(1).toUpper(), m.captured(2)};
}

// The included library: what it declares outside its TYPE, SUB and FUNCTION blocks is the
// whole program's (its constants, its DLL functions, its own guard); names inside a block
// are the block's own.
void reserveLibraryWords(const QStringList& lines) {
  static const QStringList declaring = {QStringLiteral("CONST"),  QStringLiteral("DECLARE"), QStringLiteral("DIM"),
                                        QStringLiteral("$DEFINE"), QStringLiteral("TYPE"),   QStringLiteral("SUB"),
                                        QStringLiteral("FUNCTION")};
  static const QStringList blocks = {QStringLiteral("TYPE"), QStringLiteral("SUB"), QStringLiteral("FUNCTION")};
  QString openBlock;
  for (const QString& line : lines) {
    const auto statement = libraryStatement(line);
    if (!statement) continue;
    if (!openBlock.isEmpty()) {
      if (statement->word == QLatin1String("END") && statement->name.compare(openBlock, Qt::CaseInsensitive) == 0)
        openBlock.clear();
      continue;
    }
    if (!declaring.contains(statement->word)) continue;
    if (blocks.contains(statement->word)) openBlock = statement->word;
    // A word the data files reserve keeps the owner they name (AF_INET is RapidQ's constant).
    reserve(statement->name, "by the library Tarvelle1.lib", true);
  }
}

QString expandHelp(QString text, bool linesFirst) {
  const QString comma(QLatin1Char(','));
  if (linesFirst) return text.replace(datamarks::LineMark, kCrLf).replace(datamarks::CommaMark2, comma);
  return text.replace(datamarks::CommaMark2, comma).replace(datamarks::LineMark, kCrLf);
}
}  // namespace

DataFiles& dataFiles() {
  static DataFiles d;
  return d;
}

void clearDataFiles() { dataFiles() = DataFiles{}; }

QStringList entryChoices(const QString& entry) {
  const qsizetype marker = entry.indexOf(datamarks::ChoicesMark);
  // A marker that stands first names no property.
  if (marker <= 0 || marker + 1 == entry.size()) return {};
  return entry.mid(marker + 1).split(datamarks::ChoiceMark);
}

QStringList propertyChoices(const QString& kind, const QString& property) {
  const auto list = dataFiles().PropLists.get(kind.toUpper());
  if (!list) return {};
  for (const QString& entry : list->split(datamarks::LineMark)) {
    const qsizetype marker = entry.indexOf(datamarks::ChoicesMark);
    if (marker > 0 && QStringView(entry).left(marker).compare(property, Qt::CaseInsensitive) == 0)
      return entryChoices(entry);
  }
  return {};
}

std::optional<QString> cutField(const QString& line, QChar open, QChar close) {
  const qsizetype p = line.indexOf(open);  // -1: none, so the field starts at 0
  const qsizetype q = line.indexOf(close);
  if (q < 0 || q < p) return std::nullopt;
  return line.mid(p + 1, q - p - 1);
}

QStringList readDataFileLines(const QString& fileName, bool appendLineEnd) {
  QFile f(ProgramFolder::file(fileName));
  const QFileInfo info(f);
  if (!info.isFile() || info.size() > kMaxDataFileBytes || !f.open(QIODevice::ReadOnly))
    return appendLineEnd ? QStringList{QString(), QString()} : QStringList{};
  QString content = cp1252::decode(f.readAll());
  if (appendLineEnd) content += kCrLf;
  QStringList lines = content.split(kCrLf);
  if (lines.size() > kMaxDataFileLines) lines.resize(kMaxDataFileLines);
  return lines;
}

void CargarAdd001() {
  DataFiles& d = dataFiles();
  d.ListColFunc << QString();  // closes the function list that Add002 filled
  const QStringList lines = readDataFileLines(QStringLiteral("Add001.tq"));
  if (lines.isEmpty()) return;
  if (!lines[0].isEmpty()) d.ListaObjetos << lines[0].split(QLatin1Char('/'));

  Section state = Section::A;
  Entry member;  // section A keeps the last good fields across lines
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString& line = lines[i];
    const bool e = line.contains(QLatin1String("**etq**"));
    const bool t = line.contains(QLatin1String("**tq**"));
    if (e || state == Section::B) {
      if (t) {
        state = Section::C;
      } else if (state == Section::A) {
        state = Section::B;
      } else {
        Entry c;
        cutBrace(line, c);
        if (!c.name.isEmpty()) d.CompletionLists.add(c.name.toLower(), c.text);
      }
    } else if (t || state == Section::C) {
      if (state == Section::A) {
        state = Section::C;
      } else {
        Entry h;
        cutBrace(line, h);
        if (!h.name.isEmpty()) d.HelpTopics.add(h.name.toLower(), expandHelp(h.text, false));
      }
    } else {
      cutBracket(line, member);
      if (!member.name.isEmpty()) d.MemberLists.add(member.name.toLower(), member.text);
    }
  }
  reserveAdd001Words();
}

void CargarAdd002() {
  DataFiles& d = dataFiles();
  const QStringList lines = readDataFileLines(QStringLiteral("Add002.tq"));
  Entry fn;
  for (qsizetype i = 2; i < lines.size(); ++i) {
    if (lines[i].isEmpty()) continue;
    cutBracket(lines[i], fn);
    const qsizetype c = d.ListColFunc.size();
    d.HelpTexts.resize(c + 1);
    d.HelpTexts[c] = expandHelp(fn.text, true);
    d.ListColFunc << fn.name;
    reserve(fn.name, "as a RapidQ function");
  }
}

void CargarAdd004() {
  DataFiles& d = dataFiles();
  d.PropDefLines = readDataFileLines(QStringLiteral("Add004.tq"), true);
  Entry kind;
  for (const QString& line : d.PropDefLines) {
    if (line.isEmpty()) continue;
    cutBracket(line, kind);
    d.PropLists.add(kind.name.toUpper(), kind.text);
  }
  reserveAdd004Words();
}

QStringList rapidqKeywords() {
  // Keywords joined by "/" in the file's last field, after any quoted lead fields.
  const QStringList fields = dataFileFields(QStringLiteral("Add003.tq"));
  return fields.isEmpty() ? QStringList{} : fields.last().split(QLatin1Char('/'));
}

void CargarAdd003() {
  for (const QString& keyword : rapidqKeywords()) reserve(keyword, "as a RapidQ keyword");
}

void reserveLibraryNames() { reserveLibraryWords(readDataFileLines(kLibraryFile)); }
