/*
 * Drives the design window's mouse handling with synthetic presses, moves and releases, and checks
 * moves, handle resizes, selection and cancellation against geometry in twips. place loads
 * controls straight into a DesignArray, so each test starts from a known rectangle. press selects
 * and starts a drag, while moveTo and release go to whichever widget holds the mouse. The
 * control's geometry changes only at the release. The numbers rest on 15 twips per pixel, as 200
 * pixels becoming 3000 twips shows.
 */
#include "designer/design_array.h"
#include "designer_fixture.h"
#include "platform/screen_metrics.h"

namespace {
// A control placed directly, as a form file would, at a geometry in twips.
DesignControl* place(DesignWindow* w, ControlKind kind, double l, double t, double wd, double h) {
  DesignArray& a = w->designArray(kind);
  // Loads the next element after the highest loaded index, so repeated calls never reuse a loaded
  // slot.
  DesignControl* c = a.load(a.ubound() + 1);
  c->moveTwips(l, t, wd, h);
  c->show();
  return c;
}
}  // namespace

TEST_F(DesignerTest, AMoveFollowsTheCursorAndIsWrittenAtTheRelease) {
  DesignControl* c = place(w, ControlKind::Button, 1500, 600, 1335, 375);
  // The control's top left is at 100,40 pixels (1500/15, 600/15), so a press at 110,50 gives the
  // grab offset 10,10 checked below.
  press(c, {110, 50});
  EXPECT_EQ(w->dragState(), 1);
  EXPECT_EQ(QWidget::mouseGrabber(), w);
  EXPECT_EQ(w->grabOffset(), QPoint(10, 10));
  EXPECT_EQ(w->NameObjet, "Button1");
  moveTo({210, 110});
  // The band follows the cursor minus the grab offset: 210-10 = 200 and 110-10 = 100, measured
  // from the surface origin in global pixels.
  EXPECT_EQ(w->dragRect().Left, origin().x() + 200);
  EXPECT_EQ(w->dragRect().Top, origin().y() + 100);
  EXPECT_EQ(c->left(), 1500);  // nothing written before the release
  ASSERT_NE(w->rubberBand(), nullptr);
  EXPECT_TRUE(w->rubberBand()->isVisible());
  grid.calls.clear();
  release({210, 110});
  // 200 and 100 pixels times 15 give 3000 and 1500 twips, and the width keeps its 1335.
  EXPECT_EQ(c->left(), 3000);
  EXPECT_EQ(c->top(), 1500);
  EXPECT_EQ(c->widthTwips(), 1335);
  EXPECT_EQ(w->dragState(), 0);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_FALSE(CursorService::confinement().has_value());
  EXPECT_FALSE(w->rubberBand()->isVisible());
  // The four geometry rows come in alphabetical order, then the properties call for the control.
  EXPECT_EQ(grid.calls, (QStringList{"Geometry Button1 height", "Geometry Button1 left", "Geometry Button1 top",
                                     "Geometry Button1 width", "Mostrar Button1 " + c->tag()}));
  // With the properties panel hidden only the geometry rows are written.
  designHooks().propertiesPanelVisible = [] { return false; };
  grid.calls.clear();
  press(c, {205, 105});
  release({205, 105});
  // Four geometry rows and no Mostrar call.
  EXPECT_EQ(grid.calls.size(), 4);
}

TEST_F(DesignerTest, APressWithoutMovingRoundsToWholePixels) {
  DesignControl* c = place(w, ControlKind::Button, 100, 200, 1335, 375);
  // 100 and 200 twips are 6.67 and 13.33 pixels, and the release writes the whole pixels 7 and 13,
  // which are 105 and 195 twips.
  press(c, {10, 20});
  release({10, 20});
  EXPECT_EQ(c->left(), 105);
  EXPECT_EQ(c->top(), 195);
  EXPECT_EQ(c->widthTwips(), 1335);
}

TEST_F(DesignerTest, TheCursorStaysInsideTheWindowDuringADrag) {
  DesignControl* c = place(w, ControlKind::Button, 1500, 600, 1335, 375);
  press(c, {110, 50});
  const QRect clip = *CursorService::confinement();
  // A move far outside the window puts the cursor on the confinement rectangle's bottom-right
  // corner.
  moveTo({5000, 5000});
  EXPECT_EQ(CursorService::pos(), clip.bottomRight());
  release({5000, 5000});
}

TEST_F(DesignerTest, HandlesSurroundTheAppliedRectangle) {
  DesignControl* c = place(w, ControlKind::Button, 1500, 600, 1335, 375);
  press(c, {110, 50});
  release({110, 50});
  ASSERT_TRUE(w->handlesVisible());
  // L 1500, T 600, W 1335, H 375; half a handle 52 twips, half a pixel 8.
  const QPointF expected[8] = {{1456, 556},   {2115.5, 556}, {2775, 556}, {2775, 735.5},
                               {2775, 915},   {2115.5, 915}, {1456, 915}, {1456, 735.5}};
  // Handles run clockwise from the top left, with corners at even indexes. For example, handle 2
  // sits at 1500+1335-52-8 = 2775, and the midpoints such as 2115.5 lie halfway between the
  // corners.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(w->handlePosTwips(i), expected[i]) << i;
    EXPECT_EQ(w->handle(i)->size(), QSize(7, 7));
    EXPECT_TRUE(w->handle(i)->isVisible());
  }
  // 1456 and 556 twips truncate to 97 and 37 pixels.
  EXPECT_EQ(w->handle(0)->pos(), QPoint(97, 37));
  // Seven pixels square also where the two twips-per-pixel factors differ.
  ScreenMetrics::set(15, 12);
  // Repaints the handles with the new factors.
  w->PintaPuntitos();
  EXPECT_EQ(w->handle(5)->size(), QSize(7, 7));
}

TEST_F(DesignerTest, ResizingByHandlesFollowsTheKindOfTheResizedControl) {
  struct Case {
    ControlKind kind;
    int handle;
    QPoint to;        // surface pixels
    QRectF expected;  // twips: left, top, width, height
  };
  const Case cases[] = {
      // Handle 3 dragged left of the left edge: the band turns over.
      {ControlKind::Button, 3, {80, 70}, {1200, 900, 300, 375}},
      {ControlKind::Button, 4, {200, 100}, {1500, 900, 1500, 600}},
      {ControlKind::Button, 0, {90, 50}, {1350, 750, 1485, 525}},
      {ControlKind::Button, 5, {0, 60}, {1500, 900, 1335, 0}},
      {ControlKind::TextBox, 4, {200, 100}, {1500, 900, 1500, 375}},
      {ControlKind::RichTextBox, 4, {200, 100}, {1500, 900, 1500, 600}},
      {ControlKind::FileStream, 0, {60, 40}, {900, 600, 1335, 375}},
  };
  // Each case starts from 1500,900 with size 1335x375. Handle 0 dragged to 90,50 moves the top
  // left to 1350,750 and keeps the bottom right at 2835,1275, giving 1485 by 525. A TextBox keeps
  // its height of 375, and a FileStream keeps its size and only moves.
  for (const Case& k : cases) {
    SCOPED_TRACE(int(k.handle));
    DesignControl* c = place(w, k.kind, 1500, 900, 1335, 375);
    press(c, {110, 70});
    release({110, 70});
    ASSERT_TRUE(w->handlesVisible());
    // A press inside a handle starts a resize (state 2), and the handles stay hidden until it
    // ends.
    press(w->handle(k.handle), w->handle(k.handle)->pos() + QPoint(3, 3));
    EXPECT_EQ(w->dragState(), 2);
    EXPECT_FALSE(w->handlesVisible());
    moveTo(k.to);
    // As with a move, nothing is written before the release.
    EXPECT_EQ(c->left(), 1500);
    release(k.to);
    EXPECT_EQ(QRectF(c->left(), c->top(), c->widthTwips(), c->heightTwips()), k.expected);
    // Unloading the control leaves one control per case on the surface.
    w->designArray(k.kind).unload(c->index());
  }
}

TEST_F(DesignerTest, AResizeEndsOnlyOnTheReleaseOfItsOwnButton) {
  DesignControl* c = place(w, ControlKind::Button, 1500, 900, 1335, 375);
  press(c, {110, 70});
  release({110, 70});
  // This resize is started with the right button: the left release is ignored, and only the right
  // release ends it, writing the width 3000-1500 = 1500.
  press(w->handle(4), w->handle(4)->pos(), Qt::RightButton);
  moveTo({200, 100}, Qt::RightButton);
  release({200, 100}, Qt::LeftButton);
  EXPECT_EQ(w->dragState(), 2);
  release({200, 100}, Qt::RightButton);
  EXPECT_EQ(w->dragState(), 0);
  EXPECT_EQ(c->widthTwips(), 1500);
}

TEST_F(DesignerTest, ALostGrabCancelsTheDragWithoutWriting) {
  DesignControl* c = place(w, ControlKind::Button, 1500, 900, 1335, 375);
  press(c, {110, 70});
  moveTo({200, 100});
  // A move with no button held cancels the drag. The grab and the band are dropped, and the
  // handles go back on the unchanged rectangle.
  moveTo({250, 120}, Qt::NoButton);  // the release never arrived
  EXPECT_EQ(w->dragState(), 0);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_FALSE(w->rubberBand()->isVisible());
  EXPECT_EQ(c->left(), 1500);
  EXPECT_TRUE(w->handlesVisible());
  EXPECT_EQ(w->handlePosTwips(0), QPointF(1456, 856));
}

TEST_F(DesignerTest, ASelectionChangeNeverLeavesHandlesOnAnotherControl) {
  DesignControl* a = place(w, ControlKind::Button, 1500, 900, 1335, 375);
  DesignControl* b = place(w, ControlKind::Label, 3000, 3000, 1335, 375);
  press(a, {110, 70});
  release({110, 70});
  // Right press on another control: handles and the clipboard's control follow it.
  press(b, {205, 205}, Qt::RightButton);
  EXPECT_EQ(menusShown, 1);
  EXPECT_EQ(w->ControlSel, b);
  EXPECT_EQ(w->dragControl(), b);
  // 2956 = 3000-52+8 is the Label's top-left handle.
  EXPECT_EQ(w->handlePosTwips(0), QPointF(2956, 2956));
  // On a locked window a press only selects: no handles, nothing for Copy to take.
  w->m_bDesignMode = false;
  press(a, {110, 70});
  EXPECT_EQ(w->dragState(), 0);
  EXPECT_EQ(w->NameObjet, "Button1");
  EXPECT_EQ(w->dragControl(), nullptr);
  EXPECT_FALSE(w->handlesVisible());
  // A right click on the surface names the form for its menu; the handles stay where
  // the selection is.
  w->m_bDesignMode = true;
  press(a, {110, 70});
  release({110, 70});
  pressSurface({300, 300}, Qt::RightButton);
  EXPECT_EQ(w->NameObjet, "Form");
  EXPECT_EQ(w->dragControl(), a);
  EXPECT_TRUE(w->handlesVisible());
  EXPECT_EQ(w->handlePosTwips(0), QPointF(1456, 856));
}

TEST_F(DesignerTest, DragEndForgetsTheSelectionHandles) {
  DesignControl* c = place(w, ControlKind::Button, 1500, 900, 1335, 375);
  press(c, {110, 70});
  release({110, 70});
  // DragEnd hides the handles and clears their target and the drag control. ShowHandles with no
  // target then reuses the last position.
  w->DragEnd();
  EXPECT_FALSE(w->handlesVisible());
  EXPECT_EQ(w->handleTarget(), nullptr);
  EXPECT_EQ(w->dragControl(), nullptr);
  w->ShowHandles(true);  // no target: shown where they were
  EXPECT_EQ(w->handlePosTwips(0), QPointF(1456, 856));
}

TEST_F(DesignerTest, ACreationClickEndsWithTheHandlesShown) {
  create("Button", {40, 40});
  EXPECT_TRUE(w->handlesVisible());
  EXPECT_EQ(w->handleTarget(), w->ControlSel);
}

TEST_F(DesignerTest, TheTransparentFrameSwitchesCopyAndPasteOff) {
  QList<bool> states;
  designHooks().setCopyPasteEnabled = [&](bool e) { states << e; };
  // Pressing the Time control switches copy and paste off, and its release switches them back on.
  // A PopUpMenu press reports nothing.
  DesignControl* b = place(w, ControlKind::Button, 0, 0, 1335, 375);
  DesignControl* t = place(w, ControlKind::Time, 3000, 0, 530, 530);
  DesignControl* p = place(w, ControlKind::PopUpMenu, 4500, 0, 530, 530);
  press(t, {205, 5});
  release({205, 5});
  EXPECT_EQ(states, (QList<bool>{false, true}));  // the press, then the release
  states.clear();
  press(p, {305, 5});
  EXPECT_TRUE(states.isEmpty());
  release({305, 5});
  press(b, {5, 5});
  EXPECT_EQ(states, (QList<bool>{true, true}));
}

TEST_F(DesignerTest, AControlDeletedWhileSelectedOrDraggedLeavesNothingBehind) {
  DesignControl* c = place(w, ControlKind::Button, 1500, 900, 1335, 375);
  press(c, {110, 70});
  moveTo({150, 90});
  // Unloading the dragged control mid-drag clears the selection. The later move and release must
  // still end the drag and release the grab.
  w->designArray(ControlKind::Button).unload(1);
  EXPECT_EQ(w->ControlSel, nullptr);
  moveTo({160, 95});
  grid.calls.clear();
  release({160, 95});
  EXPECT_EQ(w->dragState(), 0);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_FALSE(w->handlesVisible());
  // The last grid call carries an empty name field, because the control is gone.
  EXPECT_EQ(grid.calls.last(), "Mostrar Button1 ");
  // The commands that read the selection find nothing to act on.
  key(w, Qt::Key_Delete);
  DesignContextMenu& m = DesignContextMenu::instance();
  // Each command runs first with nothing selected, then again with no active form.
  for (QAction* a : {m.mnuFrente, m.mnuFondo, m.popGrid, m.popCopy}) a->trigger();
  project().FormActivo = nullptr;
  for (QAction* a : {m.mnuFrente, m.popGrid, m.popCut, m.popPaste}) a->trigger();
  EXPECT_TRUE(w->controls().isEmpty());
}
