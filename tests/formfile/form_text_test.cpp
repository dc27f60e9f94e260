// The escapes and number texts of the format.
#include <gtest/gtest.h>

#include <cmath>

#include "formfile/form_text.h"

using namespace formfile;

// Each case gives the raw value, its escaped form and what reading that back yields. The read-back
// differs from the raw value where the escape drops something: Code trims the outer blanks but
// keeps tabs and a lone CR, and Plain drops the CRLF.
TEST(FormText, EscapesUndoThemselves) {
  struct Case {
    Escape escape;
    const char* raw;
    const char* escaped;
    const char* readBack;
  };
  const Case cases[] = {
      {Escape::Text, " a, b\r\nc ", " a\u008D b\u2022c ", " a, b\r\nc "},
      {Escape::Code, "  a, b\r\n\tc\rd  ", "a\u008D b\u2022\tc\rd", "a, b\r\n\tc\rd"},
      {Escape::MenuCode, " a,\r\n ", " a\u008D\u2022 ", " a,\r\n "},
      {Escape::Items, "a\u2022b,c", "a\u2022b\u0152c", "a\u2022b,c"},
      {Escape::Plain, "C:\\a,b\r\nc", "C:\\a,bc", "C:\\a,bc"},
      {Escape::None, "a, b", "a, b", "a, b"},
  };
  for (const Case& c : cases) {
    // Escaping and unescaping with the same Escape must give readBack, so every escape is checked
    // in both directions.
    const QString escaped = escapeValue(c.escape, QString::fromUtf8(c.raw));
    EXPECT_EQ(escaped, QString::fromUtf8(c.escaped)) << c.raw;
    EXPECT_EQ(unescapeValue(c.escape, escaped), QString::fromUtf8(c.readBack)) << c.raw;
  }
}

// numericValue reads the leading number and ignores what follows, as "7abc" gives 7. It allows
// blanks after the sign, &H and &O prefixes and a D exponent. Text with no digits gives 0.
TEST(FormText, NumbersAreReadAsTheFormatWritesThem) {
  const std::pair<const char*, double> values[] = {
      {"12", 12},     {" - 3 ", -3},   {"&HFF", 255},   {"&o17", 15}, {"1.5E1", 15},
      {"2.5D0", 2.5}, {".5", 0.5},     {"7abc", 7},     {"abc", 0},   {"", 0},
      {"-", 0},       {"1e", 1},
  };
  for (const auto& [text, value] : values) EXPECT_EQ(numericValue(QString::fromLatin1(text)), value) << text;
  // An exponent beyond the range of double gives infinity, not an error.
  EXPECT_TRUE(std::isinf(numericValue(QStringLiteral("1e999"))));

  // Ties round to the even neighbour (2.5 gives 2, 3.5 gives 4). A value outside 16 bits, or an
  // infinite one, gives nullopt.
  EXPECT_EQ(wholeNumber16(QStringLiteral("2.5")), 2);
  EXPECT_EQ(wholeNumber16(QStringLiteral("3.5")), 4);
  EXPECT_EQ(wholeNumber16(QStringLiteral("-32768")), -32768);
  EXPECT_EQ(wholeNumber16(QStringLiteral("40000")), std::nullopt);
  EXPECT_EQ(wholeNumber16(QStringLiteral("1e999")), std::nullopt);
  EXPECT_EQ(wholeNumber32(QStringLiteral("-2147483633")), -2147483633);
  EXPECT_EQ(wholeNumber32(QStringLiteral("2147483648")), std::nullopt);
}
