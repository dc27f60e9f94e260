/*
 * Tests the cp1252 conversions: every byte value decodes to exactly one character and encodes back
 * unchanged, selected bytes decode to the code points the table pairs them with, and characters
 * the code page lacks encode as '?'.
 */
#include <gtest/gtest.h>

#include "platform/cp1252.h"

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  const QString text = cp1252::decode(all);
  // 256 characters for 256 bytes means each byte decodes to exactly one UTF-16 unit; encoding back
  // to the same bytes shows that no two bytes share a character.
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(cp1252::encode(text), all);
}

TEST(Cp1252, SeparatorBytesDecodeToTheirCharacters) {
  struct Case { unsigned char byte; char16_t ch; };
  for (const Case c : {Case{0x95, 0x2022}, Case{0x8B, 0x2039}, Case{0x8C, 0x0152}, Case{0x8E, 0x017D},
                       Case{0x8D, 0x008D}, Case{0x8F, 0x008F}, Case{0x81, 0x0081}, Case{0x80, 0x20AC},
                       Case{0xE9, 0x00E9}}) {
    // The byte is printed as a number on failure, so a wrong entry can be told apart from the
    // others.
    EXPECT_EQ(cp1252::charOf(c.byte).unicode(), c.ch) << int(c.byte);
  }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // The character outside the basic plane is a surrogate pair in the QString, yet it encodes to a
  // single '?', just like the character inside the plane.
  EXPECT_EQ(cp1252::encode(QString::fromUtf8("a\u4e2db\U0001F600c")), QByteArray("a?b?c"));
}
