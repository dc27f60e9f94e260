// Texts quoted from files in the lines of a message.
#include <gtest/gtest.h>

#include "platform/dialogs.h"

namespace {

// Each control character shows as its escape, so a line stays one line and hides nothing;
// every character that shows stays as it is, a backslash of a Windows path too.
TEST(MessageLines, OneLineShowsEachControlCharacterAsItsEscape) {
  struct Case {
    QString text;
    QString shown;
  };
  const Case cases[] = {
      {QStringLiteral("Form1Btn1"), QStringLiteral("Form1Btn1")},
      {QStringLiteral("C:\\pics\\new.bmp"), QStringLiteral("C:\\pics\\new.bmp")},
      {QString::fromUtf8("Save As\u2026 \u20AC \u0152"), QString::fromUtf8("Save As\u2026 \u20AC \u0152")},
      {QStringLiteral("a\nb\r\nc\td"), QStringLiteral("a\\nb\\r\\nc\\td")},
      {QString(QChar(0)) + QStringLiteral("x\x1A\x7F"), QStringLiteral("\\x00x\\x1A\\x7F")},
      // Bytes the form file uses as marks, a soft hyphen, a line separator.
      {QString(QChar(0x8D)) + QChar(0xAD) + QChar(0x2028), QStringLiteral("\\x8D\\xAD\\u2028")},
  };
  for (const Case& c : cases) EXPECT_EQ(oneLine(c.text), c.shown) << c.text.toStdString();
}

}  // namespace
