#include <gtest/gtest.h>

#include "platform/message_text.h"

// A refused value is quoted with what cannot be seen, or passes for a blank, as its code;
// every other character, a plain blank and a character outside the basic plane among them,
// as it is.
TEST(MessageText, AQuotedValueShowsTheCharactersThatCannotBeSeen) {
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

// A list keeps its first lines by their order, those of one order as they came, and counts
// the rest; a line always shown is kept besides them, in its place, wherever it comes.
TEST(MessageText, AListKeepsItsFirstLinesInOrderAndThoseAlwaysShown) {
  ListedLines list(3);
  list.add(5, QStringLiteral("e"));
  list.add(1, QStringLiteral("a"));
  list.add(9, QStringLiteral("left out\n"), true);
  list.add(5, QStringLiteral("e2"));
  list.add(7, QStringLiteral("g"));
  list.add(0, QStringLiteral("z"));
  list.add(3, QStringLiteral("c"));
  EXPECT_EQ(list.lines(), (QStringList{"z", "a", "c", "left out<U+000A>"}));
  EXPECT_EQ(list.unlisted(), 3);
  EXPECT_EQ(list.size(), 7);
  EXPECT_EQ(list.text(), "z\r\na\r\nc\r\nleft out<U+000A>\r\n... and 3 more.");

  ListedLines all(2);
  all.add(QStringLiteral("first"));
  all.addAll(list, QStringLiteral("f: "));
  EXPECT_EQ(all.lines(), (QStringList{"first", "f: z", "f: left out<U+000A>"}));
  EXPECT_EQ(all.unlisted(), 2 + 3);
  EXPECT_EQ(listedLines({"a\r\nb", "c", "d"}, 2), "a<U+000D><U+000A>b\r\nc\r\n... and 1 more.");
}

// The one wording of what the files' code page lacks, each character once and shown.
TEST(MessageText, WhatTheCodePageLacksIsNamed) {
  EXPECT_EQ(outsideWindows1252(QStringLiteral("Caf\u00E9 \u20AC")), "");
  EXPECT_EQ(outsideWindows1252(QStringLiteral("\u0434\u0430 \u0434\u200B")), "characters outside Windows-1252 (\u0434, \u0430, U+200B)");
}
