#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <charconv>

// The lines of a generated RapidQ source, each ended by CR LF, built in memory.
class SourceBuilder {
 public:
  SourceBuilder() { text_.reserve(1 << 16); }

  // One line made of the parts joined with nothing between them.
  template <typename... Parts>
  void line(const Parts&... parts) {
    (add(parts), ...);
    text_ += QLatin1StringView("\r\n");
  }
  void blank() { text_ += QLatin1StringView("\r\n"); }
  // A stored text written as it stands, then one line end (its own CR LF breaks stay).
  void block(const QString& text) { line(text); }
  // A user's stored text (code, declarations) as a block, noted as `note` says.
  void block(const QString& text, const QString& object, const QString& field) {
    note(object, field, text);
    block(text);
  }
  // A user's text as a string literal (rapidqString), noted as `note` says.
  QString text(const QString& object, const char* field, const QString& value);

  // The source file is Windows-1252: a value with characters it lacks reaches the
  // compiler with "?" in their place, which the user is told, by object and field.
  void note(const QString& object, const QString& field, const QString& value);
  const QStringList& unencodable() const { return unencodable_; }

  void reserve(qsizetype size) { text_.reserve(size); }
  const QString& text() const { return text_; }
  QString take() { return std::move(text_); }

 private:
  void add(const QString& s) { text_ += s; }
  void add(QStringView s) { text_ += s; }
  void add(QLatin1StringView s) { text_ += s; }
  void add(const char* s) { text_ += QLatin1StringView(s); }
  void add(int n) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    text_ += QLatin1StringView(digits, end - digits);
  }
  QString text_;
  QStringList unencodable_;
};

// A text as a RapidQ string literal: between double quotes, with each double quote, line
// break and other control character spelled as a Chr$ term joined on, so that no text
// breaks or cuts the line.
QString rapidqString(const QString& text);
// A truth value as the generated program writes it.
QLatin1StringView truthText(bool value);
