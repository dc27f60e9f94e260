/*
 * Fixture for the code-window tests, built on the designer fixture. SetUp writes a small language
 * file set, loads it and registers the language, then installs a popup runner that records each
 * menu's action texts into popups. TearDown unloads the code, declarations and examiner windows
 * and clears that runner before the designer teardown. The helpers open the code window on the
 * current selection, select a control by pressing at its centre, list the Events combo's entries,
 * and read stored event code by key.
 */
#pragma once
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "code/code_editor.h"
#include "code/code_window.h"
#include "code/code_windows.h"
#include "code/completion_list.h"
#include "code/popup_menus.h"
#include "designer/designer_fixture.h"
#include "project/data_files.h"
#include "project/settings.h"

// Fixtures spell the separator bytes: < = 0x8D (opens a text), > = 0x8E (closes it),
// | = 0x8C (closes a brace name), ` = 0x8F (a comma), # = 0x95 (a list separator).
inline QByteArray dataBytes(QByteArray text) {
  // Each replacement byte lies outside ASCII, so no later replace can touch an earlier one and
  // their order does not matter. For example "<a#b>" becomes 0x8D, a, 0x95, b, 0x8E.
  text.replace('<', '\x8D').replace('>', '\x8E').replace('|', '\x8C').replace('`', '\x8F').replace('#', '\x95');
  return text;
}

// A small language file set, the language registered, and a design window with controls.
class CodeTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    // Only Add001.tq goes through dataBytes to get separator bytes; Add003.tq is written as plain
    // slash-separated text.
    writeFile("Add001.tq", dataBytes("Form/Button/Font/FileStream/WinSock\r\n"
                                     "[as]<Integer#Long#String#QForm#Single>\r\n"
                                     "[form]<Caption#Center#Close#Show>\r\n"
                                     "[button]<Caption#Click#Enabled>\r\n"
                                     "[image]<Picture#Stretch>\r\n"
                                     "[font]<Name#Size#Color>\r\n"
                                     "[filestream]<Close#Open#Size>\r\n"
                                     "[winsock]<Connect#Close>\r\n"
                                     "[screen]<Width#Height>\r\n"
                                     "**etq**\r\n"
                                     "{form|<OnClick#OnShow#OnClose>\r\n"
                                     "{button|<OnClick#OnKeyDown>\r\n"
                                     "{images|<OnClick#OnDblClick>\r\n"
                                     "**tq**\r\n"
                                     "{form|<The form.>\r\n"
                                     "{button|<A button.>\r\n"
                                     "{font%|<A font.>\r\n"
                                     "{color|<Colour.>\r\n"
                                     "{colorfont|<Font colour.>\r\n"
                                     "{closefile|<Closes the file.>\r\n"
                                     "{connectwinsock|<Connects.>\r\n"
                                     "{caption|<Caption text.>\r\n"));
    writeFile("Add003.tq", "DIM/AS/INTEGER/SUB/END/IF/THEN");
    CargarAdd002();
    CargarAdd001();
    CargarAdd004();
    RegisterLanguage(nullptr);
    // Each menu passed to the runner is stored in popups as the list of its action texts, with
    // separators left out, one list per menu.
    setPopupRunner([this](QMenu& menu, const QPoint&) {
      QStringList texts;
      for (QAction* a : menu.actions())
        if (!a->isSeparator()) texts << a->text();
      popups << texts;
    });
  }
  void TearDown() override {
    unloadCodeWindow();
    unloadDeclarationsWindow();
    unloadObjectsExaminer();
    // An empty function clears the recording runner, so it does not outlive this fixture and its
    // popups list.
    setPopupRunner({});
    DesignerTest::TearDown();
  }

  // Shows the code window on the current selection, as the Code command does.
  CodeWindow* open() {
    showCodeWindow();
    return codeWindow();
  }
  // Selects a control as a press on it does.
  void select(DesignControl* c) {
    // Press and release happen at one point, the centre of the control's geometry.
    press(c, c->geometry().center());
    release(c->geometry().center());
  }
  QStringList entries(CodeWindow* cw) {
    QStringList out;
    // Every item text of the Events combo, in combo order.
    for (int i = 0; i < cw->Events()->count(); ++i) out << cw->Events()->itemText(i);
    return out;
  }
  // QHash::value returns an empty string when the key has no stored code.
  QString code(const QString& key) { return project().EventCode.value(key); }

  QList<QStringList> popups;
};
