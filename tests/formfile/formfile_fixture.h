#pragma once
#include <QFont>
#include <QRegularExpression>

#include "designer/design_array.h"
#include "designer/designer_fixture.h"
#include "designer/proxy_properties.h"
#include "properties/grid_fixture.h"
#include "design_description.h"
#include "formfile/form_reader.h"
#include "formfile/form_writer.h"

// A control of `kind` created where a click at `at` (surface pixels) creates it, with
// a known font.
inline DesignControl* placeOn(DesignWindow* window, const char* kind, QPoint at) {
  window->m_bDesignMode = true;
  window->Objeto = QString::fromLatin1(kind);
  window->Form_MouseDown(1, 0, at.x() * 15.0, at.y() * 15.0);
  window->Form_MouseUp(1);
  DesignControl* c = window->ControlSel;
  if (c) setProxyFont(c, QFont(QStringLiteral("Arial"), 8));
  return c;
}

// What the fields of a control's line read and write.
inline formfile::LineTarget targetOf(DesignControl* c) {
  formfile::LineTarget t;
  t.window = c->designWindow();
  t.form = t.window->number();
  t.formRec = formRecord(t.form);
  t.control = c;
  t.kind = c->kind();
  t.index = c->index();
  t.eventObject = c->eventKey();
  return t;
}

// The line the writer makes of `c`, read back through its table into a new control of
// the same kind on `other`, as opening the file would.
inline DesignControl* reopenInto(DesignControl* c, DesignWindow* other) {
  const formfile::LineSpec& layout = formfile::controlLine(c->kind());
  const auto composed = formfile::composeForm(c->designWindow()->number(), formfile::Mode::FormFile);
  const QString head = QLatin1Char('[') + layout.kind + QLatin1Char(']');
  const QString name = QLatin1Char('{') + c->tag() + QLatin1Char('}');
  for (const QString& line : composed->text.split(QStringLiteral("\r\n"))) {
    if (!line.startsWith(head) || !line.contains(name)) continue;
    DesignControl* copy = placeOn(other, qPrintable(QLatin1String(kindInfo(c->kind()).objeto)), {200, 200});
    const auto refused = formfile::applyFields(layout, formfile::parseLine(layout, line, formfile::Mode::FormFile),
                                               targetOf(copy), formfile::Mode::FormFile);
    EXPECT_EQ(refused, QStringList{});
    return copy;
  }
  ADD_FAILURE() << "no line for " << c->tag().toStdString();
  return nullptr;
}

// The values of a line's fields as the writer writes them (escaped).
inline QStringList fieldValues(const formfile::LineSpec& layout, const formfile::LineTarget& t) {
  QStringList out;
  for (const formfile::FieldValue& v : formfile::readFields(layout, t, formfile::Mode::FormFile).value_or(QList<formfile::FieldValue>{}))
    out << v.field->tag + QLatin1Char('=') + formfile::escapeValue(v.field->escape, v.value);
  return out;
}

// A form with a design window on which tests place controls, and the file the writer
// makes of it.
//
// Every form file a test makes (without warnings or refusals) is read back when the test ends, into a
// fresh project, and must give the design it was made from and the same file again.
class FormFileTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    project().FormRecs[1].Name = QStringLiteral("Form1");
  }
  void TearDown() override {
    for (const Written& written : written_) readsBack(written);
    DesignerTest::TearDown();
  }

  DesignControl* place(const char* kind, QPoint at = {16, 24}) { return placeOn(w, kind, at); }

  QString fileText(formfile::Mode mode = formfile::Mode::FormFile, int form = 1) {
    const auto composed = formfile::composeForm(form, mode);
    // A design whose controls are all on the form (a test may hide one that stays loaded).
    const auto all = project().FormUsers[form]->controls();
    const bool whole = std::none_of(all.begin(), all.end(), [](DesignControl* c) { return c->isHidden(); });
    if (composed && mode == formfile::Mode::FormFile && composed->warnings.isEmpty() && composed->refused.isEmpty() &&
        whole)
      written_.append({composed->text, design::describeForm(form)});
    return composed ? composed->text : QString();
  }
  QStringList fileLines(formfile::Mode mode = formfile::Mode::FormFile, int form = 1) {
    return fileText(mode, form).split(QStringLiteral("\r\n"));
  }
  // The lines that begin with `head`.
  QStringList linesOf(const QString& head, formfile::Mode mode = formfile::Mode::FormFile, int form = 1) {
    return fileLines(mode, form).filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(head)));
  }
  QStringList warnings(formfile::Mode mode = formfile::Mode::FormFile) {
    const auto composed = formfile::composeForm(1, mode);
    return composed ? composed->warnings : QStringList{};
  }
  QStringList refusals(formfile::Mode mode = formfile::Mode::FormFile) {
    const auto composed = formfile::composeForm(1, mode);
    return composed ? composed->refused : QStringList{};
  }
  FormRec& rec(int form = 1) { return project().FormRecs[form]; }
  void setCode(const QString& key, const QString& code) { project().EventCode.set(key, code); }

 private:
  struct Written {
    QString text;
    QStringList design;
  };

  // The file read into a project of its own, and written again.
  static void readsBack(const Written& written) {
    for (auto& f : project().FormUsers) delete f.data();
    resetProject();
    const formfile::FormReadResult read = formfile::readFormText(written.text, QStringLiteral("Form1.ftq"));
    ASSERT_EQ(read.formNumber, 1) << read.notes.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(notesBesidesMissingPictures(read.notes.lines()), QStringList{});
    EXPECT_EQ(design::describeForm(1), written.design);
    const auto again = formfile::composeForm(1, formfile::Mode::FormFile);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text.split(QStringLiteral("\r\n")), written.text.split(QStringLiteral("\r\n")));
  }

  QList<Written> written_;
};

// File bytes from readable text: {C} CommaMark 0x8D, {L} LineMark 0x95, {I}
// ItemCommaMark 0x8C, {E} EntryEndMark 0x8E, {C2} CommaMark2 0x8F.
inline QByteArray marked(const char* text) {
  QByteArray b(text);
  b.replace("{C2}", "\x8F");
  b.replace("{C}", "\x8D");
  b.replace("{L}", "\x95");
  b.replace("{I}", "\x8C");
  b.replace("{E}", "\x8E");
  return b;
}

inline QByteArray fileBytes(const QString& text) { return formfile::encodeForm(text, formfile::Mode::FormFile); }
