/*
 * Builds the Tarvelle language definition from the keyword data and keeps definitions in a
 * process-wide registry keyed by name. It also turns a definition into a QScintilla custom lexer.
 * The lexer copies the definition and turns its LF-separated keyword and operator texts into a
 * lookup set and a longest-first list. It then styles text in whole lines: styleLine gives each
 * UTF-16 unit a style, and styleText turns runs of equal style into UTF-8 byte counts for
 * setStyling.
 */
#include "code/editor_language.h"

#include <QHash>
#include <Qsci/qsciscintilla.h>
#include <algorithm>

#include "project/data_files.h"

namespace {
const QChar kLf(0x0A);

QHash<QString, LanguageDefinition>& registry() {
  // A function-local static, created on first use; registeredLanguage hands out pointers into it.
  static QHash<QString, LanguageDefinition> languages;
  return languages;
}

// "$" counts as part of a word, so "name$" is looked up as one keyword.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }
}  // namespace

QString keywordListText() {
  QString text;
  // Each keyword follows an LF, e.g. dim and as give "\ndim\nas\n".
  for (const QString& keyword : rapidqKeywords()) text += kLf + keyword;
  return text + kLf;
}

LanguageDefinition buildLanguageDefinition() {
  LanguageDefinition d;
  d.name = kLanguageName;
  d.caseSensitive = false;
  d.keywords = keywordListText();
  d.style = 0;
  // Each operator is followed by an LF, the same list form the lexer splits.
  for (const char* op : {"=", ">", "++", "--", "<", "/", "*", "+", "-"}) d.operators += QLatin1String(op) + kLf;
  d.singleLineComment = QStringLiteral("'");
  d.scopeStart = QStringLiteral("(");
  d.scopeEnd = QStringLiteral(")");
  d.stringDelimiters = QStringLiteral("\"\n').($#%");
  d.escapeChar = QStringLiteral("\\");
  d.terminatorChar = QStringLiteral("'");
  return d;
}

void registerLanguageDefinition(const LanguageDefinition& definition) { registry().insert(definition.name, definition); }

const LanguageDefinition* registeredLanguage(const QString& name) {
  const auto it = registry().constFind(name);
  // The pointer refers to the value held in the registry, and a later insert may rehash the
  // registry, so the pointer should not be kept across a registration.
  return it == registry().constEnd() ? nullptr : &it.value();
}

// ---------------------------------------------------------------------------------------

LanguageLexer::LanguageLexer(const LanguageDefinition& definition, QObject* parent)
    : QsciLexerCustom(parent), def_(definition), languageName_(definition.name.toUtf8()) {
  for (const QString& k : def_.keywords.split(kLf, Qt::SkipEmptyParts))
    keywords_.insert(def_.caseSensitive ? k : k.toLower());
  operators_ = def_.operators.split(kLf, Qt::SkipEmptyParts);
  // Longest first, so "++" wins over "+" at the same position; the stable sort keeps the
  // definition's order among operators of equal length.
  std::stable_sort(operators_.begin(), operators_.end(),
                   [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

const char* LanguageLexer::language() const { return languageName_.constData(); }

QString LanguageLexer::description(int style) const {
  switch (style) {
    case Default: return QStringLiteral("Default");
    case Keyword: return QStringLiteral("Keyword");
    case Operator: return QStringLiteral("Operator");
    case Comment: return QStringLiteral("Comment");
    case String: return QStringLiteral("String");
    case Scope: return QStringLiteral("Scope");
    case Number: return QStringLiteral("Number");
    default: return {};
  }
}

QColor LanguageLexer::defaultColor(int style) const {
  switch (style) {
    case Keyword:
    case Operator:
    case Scope: return QColor(0x00, 0x00, 0xCA);
    case Comment: return QColor(0x00, 0x80, 0x00);
    case String: return QColor(0x80, 0x00, 0x80);
    default: return QColor(Qt::black);
  }
}

QFont LanguageLexer::defaultFont(int style) const {
  QFont f(QStringLiteral("Courier New"), 10);
  f.setStyleHint(QFont::TypeWriter);
  f.setBold(style == Operator);
  return f;
}

QColor LanguageLexer::defaultPaper(int) const { return QColor(Qt::white); }

bool LanguageLexer::isKeyword(const QString& word) const {
  return keywords_.contains(def_.caseSensitive ? word : word.toLower());
}

qsizetype LanguageLexer::operatorAt(const QString& line, qsizetype i) const {
  for (const QString& op : operators_)
    if (QStringView(line).mid(i).startsWith(op)) return op.size();
  return 0;
}

QList<int> LanguageLexer::styleLine(const QString& line) const {
  QList<int> styles(line.size(), Default);
  const QString& comment = def_.singleLineComment;
  qsizetype i = 0;
  while (i < line.size()) {
    const QChar c = line[i];
    // The comment test comes first at each position, but a quote inside a string is never tested
    // because a string is consumed whole. In a = "it's" ' x, only the second quote starts a
    // comment.
    if (!comment.isEmpty() && QStringView(line).mid(i).startsWith(comment)) {
      std::fill(styles.begin() + i, styles.end(), int(Comment));
      break;
    }
    if (c == QLatin1Char('"')) {
      const qsizetype close = line.indexOf(QLatin1Char('"'), i + 1);
      // An unclosed string runs to the end of the line.
      const qsizetype end = close < 0 ? line.size() : close + 1;
      std::fill(styles.begin() + i, styles.begin() + end, int(String));
      i = end;
      continue;
    }
    if (isWordChar(c)) {
      qsizetype end = i;
      while (end < line.size() && isWordChar(line[end])) ++end;
      const QString word = line.mid(i, end - i);
      // A word that starts with a digit and is not a keyword is a Number, e.g. both "12" and
      // "1abc".
      const int style = isKeyword(word) ? Keyword : (c.isDigit() ? Number : Default);
      std::fill(styles.begin() + i, styles.begin() + end, style);
      i = end;
      continue;
    }
    // This matches only when scopeStart or scopeEnd is exactly one character.
    if (QString(c) == def_.scopeStart || QString(c) == def_.scopeEnd) {
      styles[i++] = Scope;
      continue;
    }
    if (const qsizetype len = operatorAt(line, i)) {
      std::fill(styles.begin() + i, styles.begin() + i + len, int(Operator));
      i += len;
      continue;
    }
    // Any other character keeps the Default style.
    ++i;
  }
  return styles;
}

void LanguageLexer::styleText(int start, int end) {
  QsciScintilla* ed = editor();
  if (!ed) return;
  const long firstLine = ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
  const long lastLine = ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end));
  // Styling restarts at the beginning of start's line, because styleLine needs whole lines.
  const long from = ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
  startStyling(static_cast<int>(from));
  for (long line = firstLine; line <= lastLine; ++line) {
    const QString text = ed->text(static_cast<int>(line));
    const QList<int> styles = styleLine(text);
    // Runs of one style, measured in the editor's UTF-8 bytes.
    int runStyle = -1;
    int runBytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const int style = styles[i];
      int bytes = 1;
      const char16_t u = text[i].unicode();
      // A surrogate pair is one 4-byte UTF-8 character and takes the high half's style; the extra
      // ++i skips the low half. Other units count 1 byte below 0x80, 2 below 0x800 and 3
      // otherwise, e.g. é (0xE9) counts 2.
      if (text[i].isHighSurrogate() && i + 1 < text.size()) {
        bytes = 4;
        ++i;
      } else if (u >= 0x800) {
        bytes = 3;
      } else if (u >= 0x80) {
        bytes = 2;
      }
      // A run is flushed when the style changes, so "dim x" gives 3 Keyword bytes and then 2
      // Default bytes.
      if (style != runStyle && runBytes > 0) {
        setStyling(runBytes, runStyle);
        runBytes = 0;
      }
      runStyle = style;
      runBytes += bytes;
    }
    // startStyling was called only once, so each line's runs continue straight on from the
    // previous line's.
    if (runBytes > 0) setStyling(runBytes, runStyle);
  }
}
