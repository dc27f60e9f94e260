/*
 * Gives form-reader tests a fresh project in which the design hooks the workspace would fill only
 * record what the reader asks of them, and lets form text be written with its marks spelled out.
 * SetUp installs recording hooks after clearing any left from before. TearDown deletes the windows
 * and clears the hooks again, since the lambdas hold this fixture. Tests call read(), then look at
 * the project through the lookups and at buttons and menuBarsBuilt.
 */
#pragma once
// Form files read into a fresh project, with the hooks the workspace would fill recorded.
#include <QLabel>

#include "designer/design_array.h"
#include "designer/design_hooks.h"
#include "designer/design_window.h"
#include "formfile/form_reader.h"
#include "formfile/form_writer.h"
#include "project/project_state.h"
#include "support/test_env.h"

// Text with the marks spelled out: {C} CommaMark, {L} LineMark, {I} ItemCommaMark,
// {E} EntryEndMark, {C2} CommaMark2; lines joined by CR LF.
inline QString formText(const QStringList& lines) {
  QStringList out;
  for (QString s : lines) {
    s.replace(QStringLiteral("{C2}"), QChar(0x008F));
    s.replace(QStringLiteral("{C}"), QChar(0x008D));
    s.replace(QStringLiteral("{L}"), QChar(0x2022));
    s.replace(QStringLiteral("{I}"), QChar(0x0152));
    s.replace(QStringLiteral("{E}"), QChar(0x017D));
    out << s;
  }
  // Every line ends in CR LF, the last one too: {"a", "b"} gives "a\r\nb\r\n".
  return out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

class ReaderTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    resetDesignHooks();
    DesignHooks& h = designHooks();
    // Each entry reads "form:item/tag/tip", so one string shows which form got which button.
    h.addProceduresButton = [this](const QString& item, const QString& tip, const QString& tag, int form) {
      buttons << QString::number(form) + QLatin1Char(':') + item + QLatin1Char('/') + tag + QLatin1Char('/') + tip;
    };
    h.addMenuItemButton = [this](const QString& name, int form) { buttons << QString::number(form) + QStringLiteral(":Item/") + name; };
    h.buildMenuBar = [this](DesignWindow& window) { menuBarsBuilt << window.number(); };
  }
  void TearDown() override {
    for (auto& f : project().FormUsers) delete f.data();
    resetDesignHooks();
    ProgramFolderTest::TearDown();
  }

  formfile::FormReadResult read(const QString& text, const QString& fileName = QStringLiteral("Form1.ftq")) {
    return formfile::readFormText(text, file(fileName));
  }
  DesignWindow* window(int form = 1) const { return project().FormUsers.value(form).data(); }
  FormRec& rec(int form = 1) { return project().FormRecs[form]; }
  DesignControl* control(ControlKind kind, int index, int form = 1) const { return window(form)->control(kind, index); }
  QString code(const QString& key) const { return project().EventCode.value(key); }
  // The control of that user name, in any form.
  DesignControl* named(const QString& name) const {
    // Null windows are skipped, and the first match in FormUsers order wins.
    for (const auto& w : project().FormUsers)
      if (w)
        for (DesignControl* c : w->controls())
          if (c->tag() == name) return c;
    return nullptr;
  }

  QStringList buttons;
  QList<int> menuBarsBuilt;
};
