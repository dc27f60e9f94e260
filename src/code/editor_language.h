#pragma once
#include <QColor>
#include <QSet>
#include <QString>
#include <Qsci/qscilexercustom.h>

// The syntax-colouring language of the code editors. The definition is what gets
// registered under its name; an editor that selects the name colours its text by it.
// List fields are texts whose entries are separated by LF.
struct LanguageDefinition {
  QString name;
  bool caseSensitive = false;
  QString keywords;
  QString operators;
  QString singleLineComment;
  QString scopeStart;
  QString scopeEnd;
  QString stringDelimiters;
  QString escapeChar;
  QString terminatorChar;
  int style = 0;
  bool operator==(const LanguageDefinition&) const = default;
};

inline const QString kLanguageName = QStringLiteral("Tarvelle");

// The keyword list of Add003.tq: its last field split at "/", each piece after an LF,
// one LF at the end (a single LF when the file gives nothing).
QString keywordListText();
// The Tarvelle language with the keywords of Add003.tq.
LanguageDefinition buildLanguageDefinition();
// Registers (or replaces) a definition under its name for the life of the process.
void registerLanguageDefinition(const LanguageDefinition& definition);
// nullptr when nothing is registered under the name.
const LanguageDefinition* registeredLanguage(const QString& name);

// Colours a definition's keywords (by its case rule), its single-line comments, strings
// in double quotes, its operators and its scope characters.
class LanguageLexer : public QsciLexerCustom {
  Q_OBJECT
 public:
  enum Style { Default = 0, Keyword = 1, Operator = 2, Comment = 3, String = 4, Scope = 5, Number = 6 };

  LanguageLexer(const LanguageDefinition& definition, QObject* parent = nullptr);

  const char* language() const override;
  QString description(int style) const override;
  void styleText(int start, int end) override;
  QColor defaultColor(int style) const override;
  QFont defaultFont(int style) const override;
  QColor defaultPaper(int style) const override;

  // The style a line gets from its first character on (tests, and the styling itself).
  QList<int> styleLine(const QString& line) const;

 private:
  bool isKeyword(const QString& word) const;
  qsizetype operatorAt(const QString& line, qsizetype i) const;

  LanguageDefinition def_;
  QByteArray languageName_;
  QSet<QString> keywords_;
  QStringList operators_;  // longest first
};
