#pragma once
#include <QFont>
#include <QRegularExpression>

#include "designer/design_array.h"
#include "designer/designer_fixture.h"
#include "designer/proxy_properties.h"
#include "formfile/form_writer.h"

// A form with a design window on which tests place controls, and the file the writer
// makes of it.
class FormFileTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    project().FormRecs[1].Name = QStringLiteral("Form1");
  }

  // A control of `kind` created where a click at `at` (surface pixels) creates it,
  // with a known font.
  DesignControl* place(const char* kind, QPoint at = {16, 24}, DesignWindow* on = nullptr) {
    DesignWindow* target = on ? on : w;
    target->m_bDesignMode = true;
    target->Objeto = QString::fromLatin1(kind);
    target->Form_MouseDown(1, 0, at.x() * 15.0, at.y() * 15.0);
    target->Form_MouseUp(1);
    DesignControl* c = target->ControlSel;
    if (c) setProxyFont(c, QFont(QStringLiteral("Arial"), 8));
    return c;
  }

  QString fileText(formfile::Mode mode = formfile::Mode::FormFile, int form = 1) {
    const auto composed = formfile::composeForm(form, mode);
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
  FormRec& rec(int form = 1) { return project().FormRecs[form]; }
  void setCode(const QString& key, const QString& code) { project().EventCode.set(key, code); }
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

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
