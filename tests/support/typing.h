#pragma once
#include <QString>
#include <QTest>
#include <QWidget>

// Key presses that give `text`, also characters no key of the test's keyboard has: those
// come as a key event carrying the character, as an input method sends them.
inline void typeKeys(QWidget* w, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 128) QTest::keyClick(w, c.toLatin1());
    else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}
