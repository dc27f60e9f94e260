/*
 * Builds a design window inside an MDI area, places one control of each of 17 kinds, and selects
 * the button so its handles show. It then saves a screenshot of the area to the path
 * screenshotPath gives.
 */
#include <QMdiArea>
#include <QMdiSubWindow>

#include "designer_fixture.h"
#include "support/screenshot.h"

// Keeps a picture of a design window with one control of each kind (docs/design_window.png).
TEST_F(DesignerTest, ScreenshotOfADesignWindowWithEveryKind) {
  QMdiArea area;
  area.setBackground(QColor(128, 128, 128));
  area.resize(620, 470);
  w->setSizeTwips(8400, 6000);
  QMdiSubWindow* sub = area.addSubWindow(w);
  sub->adjustSize();
  sub->move(10, 10);
  area.show();
  sub->show();
  const struct {
    const char* kind;
    QPoint at;
  } layout[] = {
      {"Button", {20, 20}},        {"TextBox", {20, 60}},        {"ComboBox", {20, 100}},
      {"Label", {20, 140}},        {"CheckBox", {20, 170}},      {"OptionButton", {20, 200}},
      {"RichTextBox", {210, 20}},  {"HtmlViewer", {210, 140}},   {"ListBox", {20, 240}},
      {"Image", {140, 240}},       {"Time", {250, 270}},         {"OpenDialog", {300, 270}},
      {"SaveDialog", {350, 270}},  {"FileStream", {400, 270}},   {"WinSock", {250, 320}},
      {"PopUpMenu", {300, 320}},   {"TransparentFrame", {350, 320}},
  };
  for (const auto& c : layout) ASSERT_NE(create(c.kind, c.at), nullptr) << c.kind;
  DesignControl* button = w->control(ControlKind::Button, 1);
  // Pressing and releasing on the button selects it, so the handles appear in the picture.
  press(button, {25, 25});
  release({25, 25});
  ASSERT_TRUE(w->handlesVisible());
  EXPECT_EQ(w->controls().size(), 17);
  const QString path = screenshotPath(QStringLiteral("design_window.png"));
  EXPECT_TRUE(saveScreenshot(&area, path));
  // w is taken out of the sub-window and unparented so that destroying the stack-held area at the
  // end of the test does not delete it.
  sub->setWidget(nullptr);
  w->setParent(nullptr);
}
