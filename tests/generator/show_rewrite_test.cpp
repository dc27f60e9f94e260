/*
 * Checks rewriteShowCalls, which turns a bare `.Show` call on a listed form into `TrnspAbrFrm`
 * followed by that form's number, and otherwise returns the code unchanged.
 */
#include <gtest/gtest.h>

#include "generator/show_rewrite.h"

// Show calls of a form with a transparent frame go through its opener: whole names in
// code only, in any letter case.
TEST(ShowRewrite, ReplacesWholeShowCallsInCodeOnly) {
  // Each form pairs a name with the number its opener takes, so Main.Show becomes TrnspAbrFrm3.
  const QList<FramedForm> forms = {{QStringLiteral("Form1"), 1}, {QStringLiteral("Main"), 3}};
  // Cases pair input with expected output; an unclosed string ends at the line break, and Remove
  // is not a Rem comment.
  const std::pair<const char*, const char*> cases[] = {
      {"Form1.Show", "TrnspAbrFrm1"},
      {"If x Then form1.SHOW\r\nMain.Show", "If x Then TrnspAbrFrm1\r\nTrnspAbrFrm3"},
      {"Form1.Show1\r\nLoop Until Form1.Visible = 0", "Form1.Show\r\nLoop Until Form1.Visible = 0"},
      {"Form1.ShowModal\r\nForm1.ShowHint = 1", "Form1.ShowModal\r\nForm1.ShowHint = 1"},
      {"Form10.Show\r\nMyForm1.Show\r\nx.Form1.Show", "Form10.Show\r\nMyForm1.Show\r\nx.Form1.Show"},
      {"Print \"Form1.Show\": Form1.Show", "Print \"Form1.Show\": TrnspAbrFrm1"},
      {"' Form1.Show\r\nREM Form1.Show\r\nx = 1: Rem Form1.Show", "' Form1.Show\r\nREM Form1.Show\r\nx = 1: Rem Form1.Show"},
      {"Remove.Show: Form1.Show ' Form1.Show", "Remove.Show: TrnspAbrFrm1 ' Form1.Show"},
      {"Print \"open\r\nForm1.Show", "Print \"open\r\nTrnspAbrFrm1"},
      {"Form2.Show\r\n", "Form2.Show\r\n"},
  };
  // The input is streamed into the failure message so a failing case names itself.
  for (const auto& [code, expected] : cases)
    EXPECT_EQ(rewriteShowCalls(QString::fromLatin1(code), forms), QString::fromLatin1(expected)) << code;
}

TEST(ShowRewrite, LeavesTextAloneWithoutFramedForms) {
  const QString code = QStringLiteral("Form1.Show");
  // An empty form list leaves even a matching call untouched.
  EXPECT_EQ(rewriteShowCalls(code, {}), code);
}
