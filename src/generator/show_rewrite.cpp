/*
 * Rewrites the show calls of framed forms in one left-to-right scan of the program text. Unchanged
 * stretches are copied lazily: copied_ marks how far the input has reached out_, and only a
 * rewrite flushes the text before it. Statement starts (line ends and colons) are tracked so that
 * REM counts as a comment only there. String literals and apostrophe comments are skipped, and a
 * name is checked only when it begins with a letter and does not follow a dot.
 */
#include "generator/show_rewrite.h"

#include <QHash>

namespace {
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }
bool isLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

class Scanner {
 public:
  Scanner(const QString& text, const QList<FramedForm>& forms) : text_(text) {
    // Names are case-folded, so "FORM1.show" matches Form1. A duplicate name keeps the later
    // form's number.
    for (const FramedForm& f : forms) openers_.insert(f.name.toCaseFolded(), f.number);
  }

  QString run() {
    out_.reserve(text_.size() + 64);
    bool statementStart = true;
    while (pos_ < text_.size()) {
      const QChar c = text_[pos_];
      if (isLineEnd(c) || c == QLatin1Char(':')) {
        statementStart = true;
        ++pos_;
      } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
        ++pos_;
      } else if (c == QLatin1Char('"')) {
        skipString();
        statementStart = false;
      } else if (c == QLatin1Char('\'')) {
        skipToLineEnd();
      } else if (isNameChar(c)) {
        const qsizetype start = pos_;
        const QStringView name = readName();
        if (statementStart && name.compare(QLatin1String("rem"), Qt::CaseInsensitive) == 0) skipToLineEnd();
        else if (c.isLetter() && (start == 0 || text_[start - 1] != QLatin1Char('.'))) rewriteCall(start, name);
        statementStart = false;
      } else {
        ++pos_;
        statementStart = false;
      }
    }
    // Copies whatever follows the last rewrite; with no rewrite at all, the output equals the
    // input.
    out_ += QStringView(text_).mid(copied_);
    return out_;
  }

 private:
  QStringView readName() {
    const qsizetype start = pos_;
    while (pos_ < text_.size() && isNameChar(text_[pos_])) ++pos_;
    return QStringView(text_).mid(start, pos_ - start);
  }
  // An unclosed string ends at its line end, so an unmatched quote does not swallow the rest of
  // the text.
  void skipString() {
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != QLatin1Char('"') && !isLineEnd(text_[pos_])) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == QLatin1Char('"')) ++pos_;
  }
  void skipToLineEnd() {
    while (pos_ < text_.size() && !isLineEnd(text_[pos_])) ++pos_;
  }

  // `name` has just been read from `start`: a framed form's "Show" or "Show1" may follow.
  void rewriteCall(qsizetype start, QStringView name) {
    // Only a dot directly after the name counts, so "Form1 .Show" stays as it is. A non-matching
    // name leaves pos_ on the dot for the main loop.
    if (pos_ >= text_.size() || text_[pos_] != QLatin1Char('.') || openers_.isEmpty()) return;
    const auto it = openers_.constFind(name.toString().toCaseFolded());
    if (it == openers_.constEnd()) return;
    const qsizetype dot = pos_;
    pos_ = dot + 1;
    const QStringView member = readName();
    // readName takes the whole member, so ShowModal and ShowHint never equal "show". For framed
    // form 2 named Main, "main.show" becomes "TrnspAbrFrm2".
    if (member.compare(QLatin1String("show"), Qt::CaseInsensitive) == 0) {
      out_ += QStringView(text_).mid(copied_, start - copied_);
      out_ += QLatin1String("TrnspAbrFrm") + QString::number(*it);
      copied_ = pos_;
    } else if (member.compare(QLatin1String("show1"), Qt::CaseInsensitive) == 0) {
      // The opener shows its form with the plain call, which must not lead back to itself.
      out_ += QStringView(text_).mid(copied_, pos_ - 1 - copied_);
      copied_ = pos_;
    }
  }

  const QString& text_;
  QHash<QString, int> openers_;
  QString out_;
  qsizetype pos_ = 0;
  qsizetype copied_ = 0;
};
}  // namespace

QString rewriteShowCalls(const QString& source, const QList<FramedForm>& forms) {
  // Without framed forms the source is returned as it is, without a scan.
  if (forms.isEmpty()) return source;
  return Scanner(source, forms).run();
}
