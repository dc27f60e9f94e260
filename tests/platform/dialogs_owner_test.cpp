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

// A refused value is quoted with what cannot be seen, or passes for a blank, as its code;
// every other character, a plain blank and a character outside the basic plane among them,
// as it is.
TEST(DialogsMessage, AQuotedValueShowsTheCharactersThatCannotBeSeen) {
  const struct {
    QString value;
    const char* shown;
  } cases[] = {
      {QStringLiteral("AF_INET\n"), "AF_INET<U+000A>"},
      {QStringLiteral("\tIPPROTO_TCP\r"), "<U+0009>IPPROTO_TCP<U+000D>"},
      {QStringLiteral("SOCK\u00A0STREAM"), "SOCK<U+00A0>STREAM"},
      {QStringLiteral("a\u200Bb\u00AD\uFEFF"), "a<U+200B>b<U+00AD><U+FEFF>"},
      {QString(QChar(0)) + QStringLiteral("\x1A\x7F"), "<U+0000><U+001A><U+007F>"},
      {QStringLiteral(" a b <U+1> \u00E9\u20AC\U0001F600"), " a b <U+1> \u00E9\u20AC\U0001F600"},
      // A Windows path as it stands; the bytes the form file uses as marks, a line separator.
      {QStringLiteral("C:\\pics\\new.bmp"), "C:\\pics\\new.bmp"},
      {QString(QChar(0x8D)) + QChar(0x2028), "<U+008D><U+2028>"},
  };
  for (const auto& c : cases) EXPECT_EQ(shownValue(c.value), QString::fromUtf8(c.shown)) << c.shown;
}
