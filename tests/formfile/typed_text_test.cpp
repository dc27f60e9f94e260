// What the editors ask before they keep a typed text: besides what the file would not give
// back, the characters Windows-1252 lacks, which would come back as "?". The message names
// each such character once, in order, and shows by its code one that could not be seen.
#include <gtest/gtest.h>

#include "formfile/form_lines.h"
#include "formfile/read_back.h"

using namespace formfile;

namespace {
const QString kLacks = QStringLiteral("), which the form file would save as \"?\"");

SavedValue control(ControlKind kind, const char* shown) { return {SavedValue::Line::Control, kind, QString::fromUtf8(shown)}; }

struct TypedCase {
  const char* name;
  SavedValue value;
  QString text;
  QString part;  // what the editors are told the text holds; empty when it is kept
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
}  // namespace

class TypedTextTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedTextTest, NamesWhatTheCodePageLacks) {
  EXPECT_EQ(unsavedPartOf(GetParam().value, GetParam().text), GetParam().part);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TypedTextTest,
    ::testing::Values(
        TypedCase{"Caption", control(ControlKind::Button, "Caption"), QStringLiteral("Next \u2192 \u4E2D\u6587"),
                  QStringLiteral("characters outside Windows-1252 (\u2192, \u4E2D, \u6587") + kLacks},
        TypedCase{"CodeEachCharacterOnce", control(ControlKind::Button, "OnClick"),
                  QStringLiteral("ShowMessage \"\u2192 done \u2713\" : ShowMessage \"\u2713 \u2192\""),
                  QStringLiteral("characters outside Windows-1252 (\u2192, \u2713") + kLacks},
        TypedCase{"OneCharacter", {SavedValue::Line::Form, ControlKind::Button, QStringLiteral("Caption")},
                  QStringLiteral("\u2192 a \u2192"), QStringLiteral("characters outside Windows-1252 (\u2192") + kLacks},
        TypedCase{"Declarations",
                  {SavedValue::Line::Declarations, ControlKind::Button, QStringLiteral("Public Declarations")},
                  QStringLiteral("Const Arrow = \"\u2192\""), QStringLiteral("characters outside Windows-1252 (\u2192") + kLacks},
        TypedCase{"PopupItemCode", {SavedValue::Line::PopupItemCode, ControlKind::Button, QStringLiteral("OnClick")},
                  QStringLiteral("Print \"\u4E2D\""), QStringLiteral("characters outside Windows-1252 (\u4E2D") + kLacks},
        // Blanks, format characters and marks that sit on the character before are shown by
        // their code; so is half of a character without its other half.
        TypedCase{"InvisibleCharacters", control(ControlKind::Label, "Caption"),
                  QStringLiteral("a\u200Bb\u2003c\u0301d\u00A0e"),
                  QStringLiteral("characters outside Windows-1252 (U+200B, U+2003, U+0301") + kLacks},
        TypedCase{"BeyondTheFirstPlane", control(ControlKind::Label, "Caption"),
                  QString::fromUtf8("\xF0\x9F\x98\x80 \xF3\xA0\x80\x81"),
                  QStringLiteral("characters outside Windows-1252 (") + QString::fromUtf8("\xF0\x9F\x98\x80") +
                      QStringLiteral(", U+E0001") + kLacks},
        TypedCase{"LoneSurrogate", control(ControlKind::Label, "Caption"), QStringLiteral("a") + QChar(0xD83D),
                  QStringLiteral("characters outside Windows-1252 (U+D83D") + kLacks},
        TypedCase{"PathOfAChosenPicture", control(ControlKind::Image, "BmpHandle"),
                  QStringLiteral("C:\\\u0424\u043E\u0442\u043E\\a.bmp"),
                  QStringLiteral("characters outside Windows-1252 (\u0424, \u043E, \u0442") + kLacks},
        // What the file would not give back is named first.
        TypedCase{"ClosingTagFirst", control(ControlKind::Button, "Caption"), QStringLiteral("a >String \u2192"),
                  QStringLiteral("\">String\" followed by a blank, which the form file reads as the end of the value")},
        TypedCase{"ValueNoLineKeeps", control(ControlKind::Button, "NoSuchRow"), QStringLiteral("\u4E2D"), QString()},
        // Every character of the code page is kept.
        TypedCase{"EuroAndAccents", control(ControlKind::Button, "Caption"),
                  QStringLiteral("Prix 5 \u20AC, cr\u00E8me br\u00FBl\u00E9e, \u00D1and\u00FA, stra\u00DFe"), QString()},
        TypedCase{"EveryOtherHighCharacter", control(ControlKind::Label, "Caption"),
                  QStringLiteral("\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u2018\u2019"
                                 "\u201C\u201D\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u0178\u00A1\u00BF\u00FF"),
                  QString()},
        TypedCase{"CodeInTheCodePage", control(ControlKind::Button, "OnClick"),
                  QStringLiteral("ShowMessage \"5 \u20AC \u2014 caf\u00E9\""), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

// The five bytes the code page leaves undefined stand for control characters of the same
// value, which the file gives back: the code page test has nothing to say of them, and what
// the editors hear is what the file's own test says.
TEST(TypedTextTest, TheUndefinedBytesAreLeftToTheFileTest) {
  const SavedValue value = control(ControlKind::Button, "Caption");
  const FieldSpec* field = fieldShownAs(controlLine(ControlKind::Button), value.shown);
  ASSERT_NE(field, nullptr);
  for (const char16_t c : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    const QString text = QStringLiteral("a") + QChar(c) + QStringLiteral("b");
    SCOPED_TRACE(int(c));
    EXPECT_EQ(unsavedPartOf(value, text), unreadablePart(*field, text));
  }
}

// The menu editors ask for a caption at the level it stands at.
TEST(TypedTextTest, ACaptionIsRefusedAtEveryLevelOfAMenu) {
  for (const CaptionOf where : {CaptionOf::MenuTitle, CaptionOf::MenuItem, CaptionOf::PopupItem, CaptionOf::PopupSubItem}) {
    SCOPED_TRACE(int(where));
    EXPECT_EQ(unsavedCaption(where, QStringLiteral("\u00D6ffnen \u2192 neu")), QStringLiteral("characters outside Windows-1252 (\u2192") + kLacks);
    EXPECT_EQ(unsavedCaption(where, QStringLiteral("\u00D6ffnen \u20AC")), QString());
    // The file's own test comes first.
    const QString cut = where == CaptionOf::MenuTitle ? QStringLiteral("a >String b \u2192") : QStringLiteral("a >Items b \u2192");
    EXPECT_FALSE(unreadableCaption(where, cut).isEmpty());
    EXPECT_EQ(unsavedCaption(where, cut), unreadableCaption(where, cut));
  }
}
