/*
 * Tests the window for a form's public declarations. It is opened with showDeclarationsWindow,
 * found again through declarationsWindow(), filled through EditorPublic() and closed through the
 * Command1 buttons. Command1 index 0 stores the text into project().FormRecs and index 1 leaves
 * the stored text alone. The window stays with the form it was opened for, whichever form is
 * active later. Text the form file could not keep is refused at Ok and again when storeOpenCode
 * runs. The fixture records message boxes in dialogs and context menus in popups, so neither
 * blocks the test.
 */
#include <QPushButton>
#include <QToolButton>

#include "code/declarations_window.h"
#include "code/objects_examiner.h"
#include "code_fixture.h"
#include "platform/screen_metrics.h"

using DeclarationsTest = CodeTest;

TEST_F(DeclarationsTest, OpensOnTheFormsTextAndOkStoresIt) {
  // The form's text is set before the window opens, so the editor check below shows that the
  // window loads from FormRecs[1].
  project().FormRecs[1].PublicDeclarations = "Dim Count As Integer";
  showDeclarationsWindow(w);
  DeclarationsWindow* d = declarationsWindow();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle(), "Form: Form1  (Public Declarations)");
  EXPECT_EQ(d->EditorPublic()->text(), "Dim Count As Integer");
  d->EditorPublic()->setText("Dim A\r\nDim B");
  // Command1 index 1 is Cancel: the edited text is dropped, FormRecs keeps the old value and the
  // window is gone.
  d->Command1_Click(1);
  EXPECT_EQ(project().FormRecs[1].PublicDeclarations, "Dim Count As Integer");
  EXPECT_EQ(declarationsWindow(), nullptr);

  showDeclarationsWindow(w);
  declarationsWindow()->EditorPublic()->setText("Dim A\r\nDim B");
  // Modified is cleared first so that the check below proves Ok itself marks the project as
  // changed.
  project().Modified = false;
  QTest::mouseClick(declarationsWindow()->Command1(0), Qt::LeftButton);
  EXPECT_EQ(project().FormRecs[1].PublicDeclarations, "Dim A\r\nDim B");
  EXPECT_TRUE(project().Modified);
}

// The window stays with the form it was opened for.
TEST_F(DeclarationsTest, OkStoresIntoTheFormItWasOpenedForOrNowhere) {
  DesignWindow* second = addForm();
  // Form 1 is active when the window opens, so the window belongs to it; making the second form
  // active afterwards must not retarget it.
  project().FormActivo = w;
  showDeclarationsWindow(w);
  DeclarationsWindow* d = declarationsWindow();
  project().FormActivo = second;
  // A second show while the window is open returns the same instance and does not reload from the
  // form that is now active.
  showDeclarationsWindow(w);
  EXPECT_EQ(declarationsWindow(), d) << "showing it again keeps the text it was loaded with";
  d->EditorPublic()->setText("Dim One");
  d->Command1_Click(0);
  EXPECT_EQ(project().FormRecs[1].PublicDeclarations, "Dim One");
  EXPECT_EQ(project().FormRecs[2].PublicDeclarations, "");

  // This time the window opens while the second form is active, so it belongs to form 2.
  project().FormActivo = second;
  showDeclarationsWindow(w);
  d = declarationsWindow();
  // Form 2 is marked removed while its window is open, so Ok finds no form to store into. Nothing
  // is written and exactly one message is raised.
  project().FormRecs[2].Removed = 1;
  d->EditorPublic()->setText("Dim Two");
  d->Command1_Click(0);
  EXPECT_EQ(project().FormRecs[2].PublicDeclarations, "");
  ASSERT_EQ(dialogs->calls.size(), 1);
  EXPECT_TRUE(dialogs->calls[0].text.contains("not stored"));
}

// Declarations the form file would cut short (its String closing tag followed by a blank)
// are refused at Ok, and before a save stores what the window holds: the form keeps its
// text and the window stays open on the new one.
TEST_F(DeclarationsTest, TextTheFormFileWouldCutShortIsRefused) {
  project().FormRecs[1].PublicDeclarations = "Dim Count As Integer";
  showDeclarationsWindow(w);
  DeclarationsWindow* d = declarationsWindow();
  // The blank after ">String" is what causes the refusal; the last part of this test shows that
  // ">Strings" passes.
  const QString typed = "Const Greeting = \"Hi>String there\"";
  d->EditorPublic()->setText(typed);
  QTest::mouseClick(d->Command1(0), Qt::LeftButton);
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages()[0].startsWith("The text of the public declarations of Form1 cannot be kept as typed: "
                                                "it holds \">String\" followed by a blank"))
      << dialogs->messages()[0].toStdString();
  EXPECT_EQ(project().FormRecs[1].PublicDeclarations, "Dim Count As Integer");
  // After a refusal the same window stays open with the typed text still in it.
  ASSERT_EQ(declarationsWindow(), d);
  // storeOpenCode checks the open window again: it reports a second message and still leaves the
  // form's text as it was.
  storeOpenCode();
  EXPECT_EQ(dialogs->messages().size(), 2);
  EXPECT_EQ(project().FormRecs[1].PublicDeclarations, "Dim Count As Integer");

  // Here ">String" is followed by a letter, not a blank, so Ok accepts and stores it.
  d->EditorPublic()->setText("Const Greeting = \"Hi>Strings\"");
  QTest::mouseClick(d->Command1(0), Qt::LeftButton);
  EXPECT_EQ(project().FormRecs[1].PublicDeclarations, "Const Greeting = \"Hi>Strings\"");
}

// Declarations with characters Windows-1252 lacks are refused at Ok the same way.
TEST_F(DeclarationsTest, TextTheCodePageLacksIsRefused) {
  showDeclarationsWindow(w);
  DeclarationsWindow* d = declarationsWindow();
  // U+2192 has no byte in Windows-1252, so Ok shows one message naming the character and stores
  // nothing.
  d->EditorPublic()->setText(QStringLiteral("Const Arrow = \"\u2192\""));
  QTest::mouseClick(d->Command1(0), Qt::LeftButton);
  EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral(
                                     "The text of the public declarations of Form1 cannot be kept as typed: it holds "
                                     "characters outside Windows-1252 (\u2192), which the form file would save as \"?\".")});
  EXPECT_EQ(project().FormRecs[1].PublicDeclarations, "");
  // The euro sign does exist in Windows-1252, so Ok stores this text.
  d->EditorPublic()->setText(QStringLiteral("Const Price = \"5 \u20AC\""));
  QTest::mouseClick(d->Command1(0), Qt::LeftButton);
  EXPECT_EQ(project().FormRecs[1].PublicDeclarations, QStringLiteral("Const Price = \"5 \u20AC\""));
}

TEST_F(DeclarationsTest, ToolbarContextMenuAndLayout) {
  showDeclarationsWindow(w);
  DeclarationsWindow* d = declarationsWindow();
  QTest::keyClicks(d->EditorPublic(), "Dim x");
  // Clicking toolbar button 5 disables it and enables button 6; typing again re-enables 5, so the
  // pair follows the editor's undo and redo history.
  d->BtnMenu_Click(5);
  EXPECT_FALSE(d->BtnMenu(5)->isEnabled());
  EXPECT_TRUE(d->BtnMenu(6)->isEnabled());
  QTest::keyClicks(d->EditorPublic(), "y");
  EXPECT_TRUE(d->BtnMenu(5)->isEnabled());
  // A right press on the viewport records the context menu's labels in popups; the menu itself is
  // not shown.
  QTest::mousePress(d->EditorPublic()->viewport(), Qt::RightButton);
  ASSERT_EQ(popups.size(), 1);
  EXPECT_EQ(popups[0], (QStringList{"UnDo", "ReDo", "Copy", "Cut", "Paste", "Find"}));
  d->EditorPublic()->selectAll();
  // popItem_Click counts from 1 here: the fourth label, Cut, removes the whole selection.
  d->popItem_Click(4);  // Cut
  EXPECT_EQ(d->EditorPublic()->text(), "");
  // Outer size 8340 x 7365 twips: Ok at 7080, 6480 and Cancel at 5880, 6480.
  EXPECT_EQ(d->Command1(0)->pos(), QPoint(7080 / 15, 6480 / 15));
  EXPECT_EQ(d->Command1(1)->pos(), QPoint(5880 / 15, 6480 / 15));
  // The editor's size goes through ScreenMetrics on each axis, while the button positions above
  // divide by a flat 15 twips per pixel.
  EXPECT_EQ(d->EditorPublic()->size(), QSize(ScreenMetrics::twipsToPixelsX(8140), ScreenMetrics::twipsToPixelsY(5915)));
}

// The declarations window and the examiner opened from the code window stay, text and all,
// when the code window closes first.
TEST_F(DeclarationsTest, TheyOutliveTheCodeWindowTheyWereOpenedFrom) {
  w->NameObjet = "Form";
  // Each pass closes the code window through a different BtnFrm button, first 0 and then 1.
  for (int closeBy : {0, 1}) {
    CodeWindow* cw = open();
    // These two toolbar clicks open the declarations window and the objects examiner from the code
    // window.
    QTest::mouseClick(cw->BtnMenu(8), Qt::LeftButton);
    QTest::mouseClick(cw->BtnMenu(10), Qt::LeftButton);
    DeclarationsWindow* d = declarationsWindow();
    ASSERT_NE(d, nullptr);
    QTest::keyClicks(d->EditorPublic(), "Dim kept");
    QTest::mouseClick(cw->BtnFrm(closeBy), Qt::LeftButton);
    // This flushes pending deleteLater requests, so the code window is really destroyed before the
    // checks run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(codeWindow(), nullptr);
    ASSERT_EQ(declarationsWindow(), d) << closeBy;
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(objectsExaminer() && objectsExaminer()->isVisible());
    QTest::mouseClick(d->Command1(0), Qt::LeftButton);
    EXPECT_EQ(project().FormRecs[1].PublicDeclarations, "Dim kept");
    // The stored text and the examiner are reset so that the second pass starts from the same
    // state.
    project().FormRecs[1].PublicDeclarations.clear();
    unloadObjectsExaminer();
  }
}
