/*
 * Google Test fixture that builds a MainWindow in a temporary program folder and, unless
 * runStartup is cleared, runs its deferred start-up. Its helpers read and select entries in the
 * forms list, look up design windows in the project state by index, and place a transparent frame
 * through the tool button and mouse clicks.
 */
#pragma once
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "designer/design_window.h"
#include "support/test_env.h"
#include "workspace/container_window.h"
#include "workspace/forms_bar.h"
#include "workspace/main_window.h"
#include "project/project_state.h"

// A main window after its deferred start-up, in a temporary program folder.
class WorkspaceTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    main = std::make_unique<MainWindow>();
    // runStartup is read here, so a derived fixture must clear it before SetUp runs, such as in
    // its constructor.
    if (runStartup) main->InicioDiferido();
  }
  void TearDown() override {
    // The window is destroyed before the base fixture's teardown runs.
    main.reset();
    ProgramFolderTest::TearDown();
  }

  ProjectState& s() { return project(); }
  QListWidget* list() { return main->ListaFrms(); }
  QStringList listTexts() {
    QStringList texts;
    for (int i = 0; i < list()->count(); ++i) texts << list()->item(i)->text();
    return texts;
  }
  void selectEntry(const QString& text) {
    const auto found = list()->findItems(text, Qt::MatchExactly);
    // A failed ASSERT returns only from this helper, so callers keep running unless they check for
    // fatal failures.
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list()->setCurrentItem(found.first());
  }
  // An index at or past the end of FormUsers yields nullptr instead of failing.
  DesignWindow* form(int n) { return n < s().FormUsers.size() ? s().FormUsers[n].data() : nullptr; }
  // A null window counts as hidden; otherwise both its design frame and the window itself must be
  // visible.
  bool shown(DesignWindow* w) { return w && !designFrame(w)->isHidden() && !w->isHidden(); }
  // Places form 1's transparent frame as a user does: its tool, then a click on the surface.
  void placeTransparentFrame() {
    main->BtnObjet_Click(15);
    QWidget* surface = form(1)->surface();
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(60, 60));
  }

  bool runStartup = true;
  std::unique_ptr<MainWindow> main;
};
