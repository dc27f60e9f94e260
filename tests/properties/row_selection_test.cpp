// Selecting rows with the mouse and the keyboard, and the choice list that opens below them.
#include <QApplication>
#include <QScrollBar>

#include "grid_fixture.h"
#include "platform/screen_metrics.h"
#include "properties/property_entries.h"

namespace {
QStringList listItems(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}
}  // namespace

class RowSelectionTest : public GridTest {
 protected:
  QStringList rowTexts() const {
    QStringList out;
    for (int r = 0; r < panel->rowCount(); ++r) out << panel->rowText(r);
    return out;
  }
  // Shows the object again from the proxy and the records, so that a row shows what is stored.
  QStringList storedTexts() {
    gridState().ObjetoMostrado.clear();
    const ShownObject o = panel->shown();
    MostrarPropiedades(o.isForm() ? QStringLiteral("Form") : o.selectionKey,
                       o.isForm() ? rec().Name : o.control->tag());
    return rowTexts();
  }
  bool highlighted(int r) const { return panel->nameCell(r)->styleSheet().contains("#000080"); }
  // A real click on a name cell (the label receives it), then keys typed into whatever has
  // the focus, and Enter.
  void clickNameTypeEnter(int r) {
    QTest::mouseClick(panel->nameCell(r), Qt::LeftButton, {}, QPoint(10, 8));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // Every row of the shown object in turn: the clicked row is the only one selected, and
  // what was typed changed that row alone.
  void eachNameCellSelectsOnlyItsRow() {
    for (int r = 1; r < panel->rowCount(); ++r) {
      const QString name = panel->rowName(r);
      SCOPED_TRACE(name.toStdString());
      QStringList before = storedTexts();
      activate();
      clickNameTypeEnter(r);
      EXPECT_EQ(panel->filaActual(), r);
      for (int other = 0; other < panel->rowCount(); ++other) EXPECT_EQ(highlighted(other), other == r) << other;
      QStringList after = storedTexts();
      ASSERT_EQ(after.size(), before.size());
      before.removeAt(r);
      after.removeAt(r);
      EXPECT_EQ(after, before);
    }
  }
};

TEST_F(RowSelectionTest, AClickOnANameCellSelectsThatRowAndTypingChangesOnlyIt) {
  eachNameCellSelectsOnlyItsRow();
  EXPECT_EQ(rec().Name, "Form1");
  create("Button", {10, 10});
  eachNameCellSelectsOnlyItsRow();
  EXPECT_EQ(w->control(ControlKind::Button, 1)->tag(), "Form1Btn1");
}

// Moving from a row whose editor button holds the focus to another row fills that row's
// list once, so a choice lands on its own position.
TEST_F(RowSelectionTest, ARowSelectedFromAFocusedEditorListsEachChoiceOnce) {
  create("Button", {10, 10});
  activate();
  for (const char* from : {"Cancel", "Font", "Cursor", "Color"}) {
    SCOPED_TRACE(from);
    QTest::mouseClick(panel->nameCell(row(from)), Qt::LeftButton);
    ASSERT_TRUE(panel->Boton1()->hasFocus() || panel->Boton2()->hasFocus());
    QTest::mouseClick(box("Visible"), Qt::LeftButton);
    EXPECT_EQ(listItems(panel->ListBox()), QStringList({"False", "True"}));
    EXPECT_EQ(panel->filaActual(), row("Visible"));
  }
  choose("Visible", "True");
  EXPECT_EQ(rec().Buttons[1].Visible, 1);
}

// A click into the selected row's box after the editors went (a click on the design
// surface, a scroll) shows its highlight and its editor again.
TEST_F(RowSelectionTest, AClickIntoTheSelectedRowBringsBackItsEditor) {
  create("Button", {10, 10});
  activate();
  QTest::mouseClick(box("Cursor"), Qt::LeftButton);
  ASSERT_TRUE(panel->Boton2()->isVisible());
  for (const auto& hide : QList<std::function<void()>>{[&] { pressSurface({300, 300}); release({300, 300}); },
                                                       [&] { OcultarEditores(); }}) {
    hide();
    ASSERT_FALSE(panel->Boton2()->isVisible());
    QTest::mouseClick(box("Cursor"), Qt::LeftButton);
    EXPECT_TRUE(panel->Boton2()->isVisible());
    EXPECT_TRUE(highlighted(row("Cursor")));
    EXPECT_EQ(listItems(panel->ListBox()).size(), 22);
    gridState().ObjetoMostrado.clear();
    MostrarPropiedades("Button1", "Form1Btn1");
    QTest::mouseClick(box("Cursor"), Qt::LeftButton);
  }
}

// The open list answers the keys as any list does: the arrows move, Enter and Space apply,
// Escape closes it and leaves the row as it was.
TEST_F(RowSelectionTest, TheOpenChoiceListAnswersTheKeys) {
  create("Button", {10, 10});
  activate();
  struct Case { QList<int> keys; const char* shown; qint16 stored; };
  for (const Case& c : {Case{{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "crArrow", 2},
                        Case{{Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter}, "crIBeam", 4},
                        Case{{Qt::Key_Up, Qt::Key_Space}, "crCross", 3},
                        Case{{Qt::Key_Down, Qt::Key_Escape}, "crCross", 3}}) {
    QTest::mouseClick(panel->nameCell(row("Cursor")), Qt::LeftButton);
    QTest::mouseClick(panel->Boton2(), Qt::LeftButton);
    QListWidget* list = panel->ListBox();
    ASSERT_TRUE(list->isVisible());
    for (int k : c.keys) QTest::keyClick(list, Qt::Key(k));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(value("Cursor"), c.shown);
    EXPECT_EQ(rec().Buttons[1].Cursor, c.stored);
    EXPECT_EQ(panel->filaActual(), row("Cursor"));
  }
}

// 250 twips a choice up to seven choices, or more where the font needs it; 70 twips a
// choice from eight on, where the list scrolls. The list's frame comes on top.
TEST_F(RowSelectionTest, TheChoiceListIsAsHighAsItsChoicesAsk) {
  ScreenMetrics::set(15, 12);
  panel->resize(214, 900);
  create("PopUpMenu", {300, 10});
  create("RichTextBox", {10, 10});
  struct Case { const char* kind; const char* row; int choices; int rowsPx; };
  for (const Case& c : {Case{"RichTextBox", "ReadOnly", 2, 2 * 21}, Case{"RichTextBox", "ScrollBars", 4, 4 * 21},
                        Case{"Form", "BorderStyle", 6, 6 * 21}, Case{"Form", "Cursor", 22, 1540 / 12},
                        Case{"PopupMenu", "Parent", 2, 2 * 21}}) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.row);
    if (QString(c.kind) == "Form") showForm();
    else panel->SeleccionarObjetoCombo(w->controlByKey(QString(c.kind) == "PopupMenu" ? "PopupMenu1" : "RichTextBox1")
                                           ->tag() + "   (" + c.kind + ")");
    panel->SeleccionarFila(row(c.row));
    panel->EditorArchivo();
    QListWidget* list = panel->ListBox();
    ASSERT_EQ(list->count(), c.choices);
    EXPECT_EQ(list->height(), c.rowsPx + 2 * list->frameWidth());
    EXPECT_EQ(list->verticalScrollBar()->isVisible(), c.choices > 7);
    panel->EditorArchivo();
  }
}

// Every list of two to seven choices opens with each choice in view, whichever is current,
// at any screen's twips per pixel; a long list opens at its first choices or as little
// below them as shows the current one.
TEST_F(RowSelectionTest, EveryChoiceOfAShortListIsInViewWhenItOpens) {
  panel->resize(214, 900);
  activate();
  for (const int twipsPerPixel : {15, 12}) {
    ScreenMetrics::set(twipsPerPixel, twipsPerPixel);
    for (const char* kind : {"Form", "OptionButton", "CheckBox", "Button", "Label", "RichTextBox", "ListBox", "PopUpMenu"}) {
      SCOPED_TRACE(std::to_string(twipsPerPixel) + " " + kind);
      if (QString(kind) == "Form") showForm();
      else create(kind, {20 + 40 * panel->rowCount() % 300, 20});
      for (int r = 1; r < panel->rowCount(); ++r) {
        QTest::mouseClick(panel->nameCell(r), Qt::LeftButton);
        if (!panel->Boton2()->isVisible() || panel->ListBox()->count() == 0) continue;
        SCOPED_TRACE(panel->rowName(r).toStdString() + " = " + panel->rowText(r).toStdString());
        QTest::mouseClick(panel->Boton2(), Qt::LeftButton);
        QListWidget* list = panel->ListBox();
        ASSERT_TRUE(list->isVisible());
        const QRect view = list->viewport()->rect();
        if (list->count() <= 7) {
          for (int i = 0; i < list->count(); ++i)
            EXPECT_TRUE(view.contains(list->visualItemRect(list->item(i)))) << list->item(i)->text().toStdString();
        } else if (QListWidgetItem* current = list->currentItem()) {
          EXPECT_TRUE(view.contains(list->visualItemRect(current)));
          EXPECT_TRUE(list->verticalScrollBar()->value() == 0 || list->visualItemRect(current).bottom() == view.bottom());
        }
        QTest::mouseClick(panel->Boton2(), Qt::LeftButton);
        EXPECT_FALSE(list->isVisible());
      }
    }
  }
}

// Tab goes down the rows from the first one: Name's Tab reaches Caption, not the icon box
// under the grid.
TEST_F(RowSelectionTest, TabGoesToTheNextRow) {
  activate();
  for (const char* name : {"Name", "Caption"}) {
    QTest::mouseClick(box(name), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), box(name)) << name;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), panel->valueBox(row(name) + 1)) << name;
  }
}

// A click into a box that brings its row into use takes the whole value, so typing
// replaces it; a further click into the box in use places the caret.
TEST_F(RowSelectionTest, AClickThatSelectsARowTakesItsValue) {
  create("Button", {10, 10});
  activate();
  QTest::mouseClick(box("Left"), Qt::LeftButton);
  QLineEdit* width = box("Width");
  QTest::mouseClick(width, Qt::LeftButton, {}, QPoint(width->width() - 4, width->height() / 2));
  EXPECT_EQ(panel->filaActual(), row("Width"));
  EXPECT_EQ(width->selectedText(), "89");
  QTest::keyClicks(width, "60");
  EXPECT_EQ(width->text(), "60");
  QTest::mouseClick(width, Qt::LeftButton, {}, QPoint(width->width() - 4, width->height() / 2));
  QTest::keyClicks(width, "0");
  enter("Width");
  EXPECT_EQ(value("Width"), "600");
  EXPECT_EQ(w->ControlSel->widthTwips(), 600 * ScreenMetrics::twipsPerPixelX());
}

namespace {
// A real click at the middle of `cell` (past the end of a short value), sent to the widget
// that is there: an editor button or a neighbouring cell may lie over it.
void clickCell(QWidget* panel, QWidget* cell) {
  const QPoint at = cell->mapTo(panel, cell->rect().center());
  QWidget* target = panel->childAt(at);
  ASSERT_EQ(target, cell) << "the click lands on " << (target ? target->metaObject()->className() : "nothing");
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(panel, at));
}
void typeEnter(const QString& text) {
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClicks(QApplication::focusWidget(), text);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}
}  // namespace

// Every click that selects a row, on its name or into its value, takes the whole value, so
// what is typed replaces it; also on the row already selected, and on the name row.
TEST_F(RowSelectionTest, EveryClickThatSelectsARowTakesItsValue) {
  create("Button", {10, 10});
  activate();
  struct Case { const char* row; bool onName; const char* typed; };
  for (const Case& c : {Case{"Caption", true, "Main"}, Case{"Height", true, "30"}, Case{"Height", true, "40"},
                        Case{"Width", false, "60"}, Case{"Top", true, "7"}, Case{"Name", true, "Ok1"}}) {
    SCOPED_TRACE(std::string(c.row) + (c.onName ? " by its name" : " by its value"));
    clickCell(panel, c.onName ? static_cast<QWidget*>(panel->nameCell(row(c.row))) : box(c.row));
    EXPECT_EQ(panel->filaActual(), row(c.row));
    EXPECT_EQ(QApplication::focusWidget(), box(c.row));
    typeEnter(c.typed);
    EXPECT_EQ(value(c.row), c.typed);
  }
  EXPECT_EQ(w->ControlSel->caption(), "Main");
  EXPECT_EQ(w->ControlSel->heightTwips(), 40 * ScreenMetrics::twipsPerPixelY());
  EXPECT_EQ(w->ControlSel->tag(), "Ok1");
}

// A click on the name of a row whose editor is a button (a choice, a colour, a font, a
// file) takes its value as well; the button keeps the focus, so the row left keeps its
// selection unless the grid drops it: only the row in use shows its value taken.
TEST_F(RowSelectionTest, OnlyTheRowInUseShowsItsValueTaken) {
  create("Button", {10, 10});
  activate();
  struct Case { const char* row; bool onName; };
  for (const Case& c : {Case{"Cursor", true}, Case{"Font", true}, Case{"BmpHandle", true}, Case{"Color", true},
                        Case{"Cancel", false}, Case{"Caption", true}, Case{"Cursor", false}, Case{"Height", true}}) {
    SCOPED_TRACE(std::string(c.row) + (c.onName ? " by its name" : " by its value"));
    clickCell(panel, c.onName ? static_cast<QWidget*>(panel->nameCell(row(c.row))) : box(c.row));
    ASSERT_EQ(panel->filaActual(), row(c.row));
    EXPECT_EQ(box(c.row)->selectedText(), value(c.row));
    for (int r = 0; r < panel->rowCount(); ++r)
      if (QLineEdit* other = panel->valueBox(r); other && r != row(c.row))
        EXPECT_FALSE(other->hasSelectedText()) << panel->rowName(r).toStdString();
  }
}

// After a refused value the row shows what is stored, and the next click into it takes
// that value whole; once typed into, a click places the caret again.
TEST_F(RowSelectionTest, AClickBackIntoARefusedValueTakesIt) {
  create("Button", {10, 10});
  activate();
  struct Case { const char* row; const char* refused; const char* first; const char* more; };
  for (const Case& c : {Case{"Height", "abc", "3", "0"}, Case{"Name", "1x", "Ma", "in"},
                        Case{"Visible", "maybe", "Fal", "se"}}) {
    SCOPED_TRACE(c.row);
    const QString before = value(c.row);
    clickCell(panel, box(c.row));
    typeEnter(c.refused);
    EXPECT_EQ(dialogs->messages().size(), 1);
    dialogs->calls.clear();
    ASSERT_EQ(value(c.row), before);
    clickCell(panel, box(c.row));
    QTest::keyClicks(QApplication::focusWidget(), c.first);
    clickCell(panel, box(c.row));
    typeEnter(c.more);
    EXPECT_EQ(value(c.row), QString(c.first) + c.more);
  }
  EXPECT_EQ(w->ControlSel->heightTwips(), 30 * ScreenMetrics::twipsPerPixelY());
  EXPECT_EQ(w->ControlSel->tag(), "Main");
}

// After a click on a choice row's name the keys go to its drop-down button: typed letters
// pick the first choice that begins with them, in any case, and Enter applies the pick as
// it applies a text typed into the box; letters that begin no choice are refused so. Typing
// into the box after a click into it still takes the whole choice.
TEST_F(RowSelectionTest, KeysTypedAfterAClickOnAChoiceRowsNamePickAChoice) {
  create("Label", {10, 10});
  activate();
  struct Case { const char* row; bool onName; const char* typed; const char* shown; const char* stored; };
  for (const Case& c : {Case{"Enabled", true, "False", "False", "False"}, Case{"Enabled", true, "t", "True", "True"},
                        Case{"WordWrap", true, "TR", "True", "True"}, Case{"Cursor", true, "crh", "crHourGlass", "crHourGlass"},
                        Case{"Cursor", true, "CRHA", "crHandPoint", "crHandPoint"},
                        Case{"Cursor", true, "crx", "crx", "crHandPoint"}, Case{"Visible", false, "False", "False", "False"}}) {
    SCOPED_TRACE(std::string(c.row) + (c.onName ? " by its name, " : " by its value, ") + c.typed);
    dialogs->calls.clear();
    clickCell(panel, c.onName ? static_cast<QWidget*>(panel->nameCell(row(c.row))) : box(c.row));
    QTest::keyClicks(QApplication::focusWidget(), c.typed);
    EXPECT_EQ(value(c.row), c.shown);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(value(c.row), c.stored);
    EXPECT_EQ(storedTexts().value(row(c.row)), c.stored);
    const bool refused = QString(c.shown) != c.stored;
    ASSERT_EQ(dialogs->messages().size(), refused ? 1 : 0);
    if (refused)
      EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("'") + c.typed + "' is not a valid " + c.row))
          << dialogs->messages()[0].toStdString();
  }
}

// The keys add up while they come quickly and begin a new search after a pause, as in a
// list. A pick is applied when the row is left, as a typed text is; Escape takes it back;
// the list opened from the button shows it as its current choice.
TEST_F(RowSelectionTest, AChoicePickedByKeysIsAppliedOrTakenBackAsATypedText) {
  create("Label", {10, 10});
  activate();
  const auto pick = [&](const char* rowName, const char* keys) {
    clickCell(panel, panel->nameCell(row(rowName)));
    QTest::keyClicks(QApplication::focusWidget(), keys);
  };
  const int interval = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(1);
  pick("Enabled", "t");
  QTest::qWait(20);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F);
  QApplication::setKeyboardInputInterval(interval);
  EXPECT_EQ(value("Enabled"), "False");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

  pick("Visible", "f");
  clickCell(panel, panel->nameCell(row("Caption")));
  pick("WordWrap", "t");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(value("WordWrap"), "False");
  clickCell(panel, panel->nameCell(row("Caption")));
  const QStringList stored = storedTexts();
  EXPECT_EQ(stored.value(row("Enabled")), "False");
  EXPECT_EQ(stored.value(row("Visible")), "False");
  EXPECT_EQ(stored.value(row("WordWrap")), "False");

  pick("Cursor", "crdr");
  QTest::mouseClick(panel->Boton2(), Qt::LeftButton);
  QListWidget* list = panel->ListBox();
  ASSERT_TRUE(list->isVisible());
  ASSERT_NE(list->currentItem(), nullptr);
  EXPECT_EQ(list->currentItem()->text(), "crDrag");
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(storedTexts().value(row("Cursor")), "crDrag");
  EXPECT_EQ(dialogs->messages(), QStringList());
}
