/*
 * Checks how property-list entries are split into name, marker code and choices, how a kind's
 * choice is looked up by entry name and index, and how the grid reads numbers and prints
 * single-precision values. Entry strings are built by the local helper. The choice lookup test
 * registers its own list in the shared data files and clears them when it finishes.
 */
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "properties/grid_numbers.h"
#include "properties/property_entries.h"
#include "properties/shown_object.h"
#include "support/test_env.h"
#include "project/data_files.h"

namespace {
// Builds an entry the way the lists store it: the name, one marker character taken from a cp1252
// byte, then the choices joined by the choice mark.
QString entry(const char* name, unsigned char markerByte, const QStringList& choices = {}) {
  return QLatin1String(name) + cp1252::charOf(markerByte) + choices.join(datamarks::ChoiceMark);
}
}  // namespace

TEST(PropertyEntries, NameLengthAndMarkerCode) {
  const struct {
    QString entry;
    int length;
    int code;
  } cases[] = {
      {entry("Visible", 0x97), 7, 151},
      {entry("Color", 0x9B), 5, 155},
      {entry("Navigate", 0xA2), 8, 162},
      {entry("InitialDir", 0x9D), 10, 157},
      {QStringLiteral("Hint"), 0, 0},
      {cp1252::charOf(0x97) + QStringLiteral("x"), 0, 0},
      // A marker character inside a choice does not hide the choice marker.
      {entry("Align", 0x9E, {QStringLiteral("a") + cp1252::charOf(0x99), QStringLiteral("b")}), 5, 158},
  };
  // The length counts the name characters before the marker, and the code is the marker byte (0x97
  // gives 151). Text with no marker, or one that starts with it, gives 0 for both.
  for (const auto& c : cases) {
    EXPECT_EQ(LargoNombre(c.entry), c.length) << c.entry.toStdString();
    EXPECT_EQ(TipoPropiedad(c.entry), c.code) << c.entry.toStdString();
  }
  EXPECT_EQ(entryName(QStringLiteral("Hint")), "Hint");
  EXPECT_EQ(entryChoices(entry("Align", 0x9E, {"Left", "Right", "Center"})), QStringList({"Left", "Right", "Center"}));
  EXPECT_TRUE(entryChoices(entry("Parent", 0x9E)).isEmpty());
}

TEST(PropertyEntries, ChoiceNamesMatchWholeNamesAndTheLastEntry) {
  const QString sep(datamarks::LineMark);
  // The three entries are joined by the line mark. The list stays registered until clearDataFiles
  // at the end, so an early failure can leave it for later tests.
  dataFiles().PropLists.add(
      QStringLiteral("RICHTEXTBOX"),
      entry("HideScrollBars", 0x97) + sep + entry("Mode", 0x9E, {"cursor", "x"}) + sep +
          entry("scrollbars", 0x9E, {"ssNone", "", "ssVertical"}));
  // Kind and entry names match in any case. An index outside the choices, or an empty choice,
  // gives an empty text.
  EXPECT_EQ(choiceName("RichTextBox", "ScrollBars", 0), "ssNone");
  EXPECT_EQ(choiceName("RICHTEXTBOX", "scrollbars", 1), "");
  EXPECT_EQ(choiceName("RICHTEXTBOX", "scrollbars", 2), "ssVertical");
  EXPECT_EQ(choiceName("RICHTEXTBOX", "scrollbars", 3), "");
  EXPECT_EQ(choiceName("RICHTEXTBOX", "scrollbars", -1), "");
  EXPECT_EQ(choiceName("RICHTEXTBOX", "cursor", 0), "");  // a choice text is not an entry name
  EXPECT_EQ(choiceName("NOSUCHKIND", "scrollbars", 0), "");
  clearDataFiles();
}

TEST(GridNumbers, LenientReadingAndFields) {
  const struct {
    const char* text;
    std::optional<qint16> value;
  } cases[] = {{"3", 3},      {"-1", -1},  {"2.5", 2},  {"3.5", 4},   {"12abc", 12}, {"1 2", 12}, {"abc", 0},
               {"", 0},       {"&H10", 16}, {"&HFFFF", -1}, {"1e2", 100}, {"40000", std::nullopt}, {"-32768", -32768},
               // Too large for any field: refused, never wrapped or read as 0.
               {"1e999", std::nullopt}, {"-1e999", std::nullopt}, {"&H100000000000000005", std::nullopt},
               {"&H000000000000000000000005", 5}};
  for (const auto& c : cases) EXPECT_EQ(gridnum::toInt16(QLatin1String(c.text)), c.value) << c.text;
  EXPECT_EQ(gridnum::toInt32(QStringLiteral("-2147483633")), -2147483633);
  EXPECT_EQ(gridnum::toInt32(QStringLiteral("1e999")), std::nullopt);
  EXPECT_FALSE(gridnum::hasLeadingNumber(QStringLiteral("abc")));
  EXPECT_TRUE(gridnum::hasLeadingNumber(QStringLiteral(" 12px")));
}

TEST(GridNumbers, SinglePrecisionText) {
  // About seven significant digits are kept, with trailing zeros and the point dropped: 300/15
  // prints as 20.
  EXPECT_EQ(gridnum::singleText(1000.0 / 15), "66.66666");
  EXPECT_EQ(gridnum::singleText(100.0 / 15), "6.666667");
  EXPECT_EQ(gridnum::singleText(300.0 / 15), "20");
  EXPECT_EQ(gridnum::singleText(-45.0 / 15), "-3");
  EXPECT_EQ(gridnum::singleText(5.0 / 15), "0.3333333");
}

TEST(PropertyEntries, KindNamesOfKeysAndDesignArrays) {
  const struct {
    const char* key;
    const char* kind;
  } cases[] = {{"Button12", "Button"},  {"Images3", "Image"},   {"Image3", "Image"},
               {"PopUpMnu2", "PopupMenu"}, {"TransparentFrame", "TransparentFrame"}, {"Form", "Form"}};
  // Trailing digits are dropped from the key, and the plural Images or the short PopUpMnu map to
  // their kind name.
  for (const auto& c : cases) EXPECT_EQ(gridKindName(QLatin1String(c.key)), QLatin1String(c.kind)) << c.key;
}
