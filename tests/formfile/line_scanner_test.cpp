// The line scanner reads each field after the one before it, never by a tag found anywhere.
#include <gtest/gtest.h>

#include "formfile/line_scanner.h"

using formfile::matchFields;
using formfile::scanLine;
using formfile::ScannedLine;

namespace {
// "kind|number|name|tag=text|tag=text..." with "-" for a number or name not given.
QString describe(const std::optional<ScannedLine>& line) {
  if (!line) return QStringLiteral("no record");
  QStringList parts{line->kind, line->number.value_or(QStringLiteral("-")), line->name.value_or(QStringLiteral("-"))};
  for (const auto& f : line->fields) parts << f.tag + QLatin1Char('=') + f.text;
  return parts.join(QLatin1Char('|'));
}

struct ScanCase {
  const char* line;
  const char* expected;
};

class ScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanTest, FieldsComeOutInLineOrder) {
  EXPECT_EQ(describe(scanLine(QString::fromUtf8(GetParam().line))), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScanTest,
    ::testing::Values(
        // Code that names another field keeps it inside its own value.
        ScanCase{"[Form](0) {Form1}  Tip<t>Tip  Click<IF Form1.Hint<>\"\" THEN x>Click  Close<>Close   Hint<h>Hint",
                 "Form|0|Form1|Tip=t|Click=IF Form1.Hint<>\"\" THEN x|Close=|Hint=h"},
        ScanCase{"[DeclarePbl] String<DIM s AS STRING: IF s<>STRING$(2, 32) THEN>String",
                 "DeclarePbl|-|-|String=DIM s AS STRING: IF s<>STRING$(2, 32) THEN"},
        // "click<" inside "dblclick<", and a field written before the one it contains.
        ScanCase{"[Label]   (2) {L}  DblClick<d>DblClick   Click<c>Click", "Label|2|L|DblClick=d|Click=c"},
        // A closing tag inside a value counts only before a blank or the line's end.
        ScanCase{"[Button]   (1) {B}  String<a>Stringent b>String  Tip<>Tip", "Button|1|B|String=a>Stringent b|Tip="},
        ScanCase{"[Button] (1) {B} left<5>LEFT", "Button|1|B|left=5"},
        // Old-version heads carry the name before the number.
        ScanCase{"[Button] {Button(3)} (3) Left<1>Left", "Button|3|Button(3)|Left=1"},
        ScanCase{"[Sub]{ppmCopy} Click<x>Click", "Sub|-|ppmCopy|Click=x"},
        ScanCase{"[WinSock] {W} Tip<AF_INET >Tip", "WinSock|-|W|Tip=AF_INET "},
        // A value without its closer, or text that is no field, ends the scan there.
        ScanCase{"[Time] (1) {T} Left<1>Left   Top<2", "Time|1|T|Left=1"},
        ScanCase{"[Time] (1) {T} Left<1>Left junk Top<2>Top", "Time|1|T|Left=1"},
        ScanCase{"[Time] (1 {T} Left<1>Left", "Time|-|-"},
        ScanCase{"[]", "|-|-"},
        // Only a line that starts with "[" is a record.
        ScanCase{"Left<1>Left [Button]", "no record"}, ScanCase{" [Button] (1)", "no record"},
        ScanCase{"[Button (1) {B}", "no record"}, ScanCase{"", "no record"}));

struct MatchCase {
  const char* name;
  const char* line;
  QStringList tags;
  QStringList expected;  // "-" for a field the line does not carry
};

class MatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchTest, EachFieldGoesToTheNextTagThatNamesIt) {
  const MatchCase& c = GetParam();
  const auto scanned = scanLine(QString::fromUtf8(c.line));
  ASSERT_TRUE(scanned);
  QStringList got;
  for (const auto& v : matchFields(c.tags, *scanned)) got << v.value_or(QStringLiteral("-"));
  EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, MatchTest,
    ::testing::Values(
        MatchCase{"all", "[X] Left<1>Left  Top<2>Top", {"Left", "Top"}, {"1", "2"}},
        // An older check-box line without Color and Cursor: those are not given.
        MatchCase{"missing",
                  "[CheckBox] (1) {C} Checked<1>Checked  Enabled<1>Enabled",
                  {"Checked", "Color", "Cursor", "Enabled"},
                  {"1", "-", "-", "1"}},
        MatchCase{"unknown tag skipped", "[X] Left<1>Left  Extra<e>Extra  Top<2>Top", {"Left", "Top"}, {"1", "2"}},
        MatchCase{"case", "[X] LEFT<1>LEFT", {"Left"}, {"1"}},
        // Order does not matter: a hand-written or older line keeps every field.
        MatchCase{"out of order", "[X] Top<2>Top  Left<1>Left", {"Left", "Top"}, {"1", "2"}},
        MatchCase{"repeated", "[X] Left<1>Left  Left<9>Left  Top<2>Top", {"Left", "Top"}, {"1", "2"}},
        MatchCase{"table holds a tag twice", "[X] Tip<b>Tip  Left<1>Left  Tip<a>Tip", {"Tip", "Left", "Tip"}, {"b", "1", "a"}}),
    [](const auto& info) {
      QString n = QString::fromUtf8(info.param.name);
      return n.replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });
}  // namespace
