#pragma once
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTemporaryDir>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "generator/compile_project.h"
#include "generator/program_source.h"
#include "project/project_state.h"
#include "support/test_env.h"

// A project saved as Game.tqp in a folder of its own, whose design windows are never
// shown: the generator reads the model, not the screen.
class GeneratorTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ASSERT_TRUE(projectDir_.isValid());
    savedFont_ = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setProjectPath(projectFile(QStringLiteral("Game.tqp")));
  }
  void TearDown() override {
    for (auto& f : project().FormUsers) delete f.data();
    compileHooks() = {};
    QApplication::setFont(savedFont_);
    ProgramFolderTest::TearDown();
  }

  QString projectFolder() const { return projectDir_.path(); }
  QString projectFile(const QString& name) const { return QDir(projectDir_.path()).filePath(name); }
  QString programFile(const QString& name) const { return QDir(programFolder()).filePath(name); }

  // A new form as the workspace adds one: record, design window, event entries.
  DesignWindow* addForm(int width = 400, int height = 300) {
    ProjectState& s = project();
    s.FormCount += 1;
    s.resizeForms(s.FormCount);
    DesignWindow* w = DesignWindow::create();
    w->m_bDesignMode = true;
    FormRec& rec = s.FormRecs[s.FormCount];
    rec.Width = qint16(width);
    rec.Height = qint16(height);
    return w;
  }
  // A control placed by a click with its kind chosen, at a point in pixels.
  static DesignControl* place(DesignWindow* w, const char* kind, int x = 10, int y = 10) {
    w->Objeto = QString::fromLatin1(kind);
    w->Form_MouseDown(1, 0, x * 15.0, y * 15.0);
    w->Form_MouseUp(1);
    return w->ControlSel;
  }
  static FormRec& rec(int form) { return project().FormRecs[form]; }
  static void code(const QString& key, const QString& text) { project().EventCode.set(key, text); }

  // The generated program, with "<prog>" and "<proj>" standing for the two folders.
  QString source() const {
    QString s = programSource();
    s.replace(programFolder(), QStringLiteral("<prog>"));
    s.replace(projectFolder(), QStringLiteral("<proj>"));
    return s;
  }

 private:
  QTemporaryDir projectDir_;
  QFont savedFont_;
};

// Lines joined with CR LF after each.
inline QString lines(std::initializer_list<const char*> list) {
  QString out;
  for (const char* l : list) out += QString::fromUtf8(l) + QStringLiteral("\r\n");
  return out;
}
