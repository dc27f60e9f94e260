#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>

#include "platform/dialogs.h"

// A message asked from a modeless editor opens over that editor: the window system hands
// the keyboard back to a closed box's owner, and with the main window as owner the next
// keys typed for the editor went to the main window.
TEST(DialogsOwner, IsTheActiveWindowElseTheParentWindow) {
  QMainWindow main;
  Dialogs::setParentWindow(&main);
  EXPECT_EQ(Dialogs::ownerWindow(), &main);

  main.show();
  auto* editor = new QDialog(&main);
  editor->show();
  editor->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
  EXPECT_EQ(Dialogs::ownerWindow(), editor);

  delete editor;
  Dialogs::setParentWindow(nullptr);
}

// A refusal quotes what was typed ("'<b>5</b>' is not a valid Height"): the box shows
// those characters, not a bold 5.
TEST(DialogsMessage, ShowsItsTextAsTheCharactersItHolds) {
  const QString typed = QStringLiteral("'<b>5</b> &amp;' is not a valid Height.");
  const auto box = QtDialogs::messageBox(typed, Dialogs::Buttons::Ok, Dialogs::Icon::Warning, {});
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->text(), typed);
}
