#include "code/completion_list.h"
#include "code_fixture.h"
#include "support/screenshot.h"

// Keeps a picture of the code window with coloured code and the completion list open
// (docs/code_window.png), drawn from the shipped language files.
TEST_F(DesignerTest, ScreenshotOfTheCodeWindowWithTheCompletionList) {
  CargarAdd002();
  CargarAdd001();
  CargarAdd004();
  RegisterLanguage(nullptr);
  create("Button", {20, 20});
  project().EventCode.set("Form1.Button1.OnClick", "' Count the clicks\r\nDim Clicks As Integer\r\n");
  showCodeWindow();
  CodeWindow* cw = codeWindow();
  ASSERT_NE(cw, nullptr);
  cw->resize(760, 520);
  CodeEditor* ed = cw->Editor();
  ed->setCursorPosition(2, 0);
  QTest::keyClicks(ed, "Clicks = Clicks + 1\rIf Clicks > 3 Then\r  ShowMessage \"Enough\"\rEnd If\rForm1Btn1.");
  ASSERT_TRUE(cw->completion()->isShown());
  QTest::keyClicks(ed, "Ca");
  EXPECT_FALSE(cw->completion()->selectedEntry().isEmpty());
  EXPECT_TRUE(saveScreenshot(cw, screenshotPath(QStringLiteral("code_window.png"))));
  unloadCodeWindow();
}
