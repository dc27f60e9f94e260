#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QApplication>

#include "grid_fixture.h"
#include "properties/items_editor.h"
#include "properties/shown_object.h"
#include "designer/picture_file.h"
#include "designer/proxy_properties.h"
#include "project/settings.h"

namespace {
// A small picture file; returns its full path.
QString makePicture(const QString& folder, const QString& name) {
  QDir().mkpath(folder);
  const QString path = folder + "/" + name;
  QImage img(8, 8, QImage::Format_RGB32);
  img.fill(Qt::red);
  img.save(path);
  return path;
}
}  // namespace

class EditorsTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    setProjectPath(programFolder() + "/proj.tqp");
    picture = makePicture(programFolder() + "/pics", "a.bmp");
  }
  void press(const QString& rowName) {
    panel->SeleccionarFila(row(rowName));
    panel->EditorArchivo();
  }
  // The items editor of the control shown, opened with real clicks on the AddItems row.
  ItemsEditor* openItemsEditor() {
    activate();
    QTest::mouseClick(box("AddItems"), Qt::LeftButton);
    QTest::mouseClick(panel->Boton1(), Qt::LeftButton);
    return panel->itemsEditor();
  }
  QString picture;
};

TEST_F(EditorsTest, PicturesShareTheHandleOfTheFirstControlWithTheFile) {
  DesignControl* image1 = create("Image", {10, 10});
  dialogs->push(picture);
  press("BmpHandle");
  EXPECT_EQ(value("BmpHandle"), "Frm1Image1_Bmp");
  EXPECT_EQ(rec().Images[1].BmpFile, "pics/a.bmp");
  EXPECT_EQ(rec().Images[1].Title, "Frm1Image1_Bmp");
  EXPECT_EQ(LeerIni("Path", "Bmp"), picture);
  EXPECT_TRUE(dialogs->calls.last().extra.endsWith("|Bmps and Icons Files|*.bmp;*.ico"));
  EXPECT_FALSE(static_cast<QLabel*>(image1->inner())->pixmap().isNull());
  EXPECT_TRUE(box("BmpHandle")->isReadOnly()) << "typing cannot overwrite the file";

  create("Image", {150, 10});
  dialogs->push(picture);
  press("BmpHandle");
  EXPECT_EQ(value("BmpHandle"), "Frm1Image1_Bmp");
  EXPECT_EQ(rec().Images[2].BmpFile, "pics/a.bmp");
  EXPECT_EQ(dialogs->calls.last().extra.section('|', 0, 0), picture) << "starts from the last file";

  create("Button", {10, 200});
  dialogs->push(picture);
  press("BmpHandle");
  EXPECT_EQ(value("BmpHandle"), "Frm1Btn1_Bmp");
  EXPECT_EQ(BuscarBmpHandle(1, "PICS/A.BMP", "image"), 1);
  EXPECT_EQ(BuscarBmpHandle(1, "pics/a.bmp", "Image"), 1) << "any other kind looks at the buttons";

  // Cancel changes nothing; the reset button marks the record as having no picture.
  const ControlRec before = rec().Buttons[1];
  dialogs->pushCancel();
  press("BmpHandle");
  EXPECT_EQ(rec().Buttons[1], before);
  panel->Boton3_Click();
  EXPECT_EQ(value("BmpHandle"), "(None)");
  EXPECT_EQ(rec().Buttons[1].BmpFile, "(None)");
  EXPECT_EQ(rec().Buttons[1].Title, "Frm1Btn1_Bmp");
}

TEST_F(EditorsTest, IconFilesAreStoredRelativeAndLoadedAgainstTheProjectFolder) {
  const QString ico = makePicture(programFolder() + "/icons", "f.png");
  dialogs->push(ico);
  press("IcoHandle");
  EXPECT_EQ(value("IcoHandle"), "icons/f.png");
  EXPECT_EQ(rec().IcoHandle, "icons/f.png");
  EXPECT_EQ(LeerIni("Path", "Icon"), ico);
  EXPECT_FALSE(w->windowIcon().isNull());
  panel->Boton3_Click();
  EXPECT_EQ(rec().IcoHandle, "(Default)");

  DesignControl* image = create("Image", {10, 10});
  dialogs->push(ico);
  press("IcoHandle");
  EXPECT_EQ(rec().Images[1].IcoHandle, "icons/f.png");
  EXPECT_FALSE(static_cast<QLabel*>(image->inner())->pixmap().isNull());
  panel->Boton3_Click();
  EXPECT_EQ(rec().Images[1].IcoHandle, "(None)");
  EXPECT_TRUE(static_cast<QLabel*>(image->inner())->pixmap().isNull());
}

TEST_F(EditorsTest, FileColourFontAndFolderEditorsWriteTheRow) {
  create("HtmlViewer", {10, 10});
  dialogs->push(programFolder() + "/page.html");
  press("Navigate");
  EXPECT_TRUE(panel->Boton3()->isVisible());
  EXPECT_EQ(rec().HtmlViewers[1].Navigate, programFolder() + "/page.html") << "a full path, even inside the project";
  EXPECT_EQ(LeerIni("Path", "Html"), programFolder() + "/page.html");

  create("OpenDialog", {300, 200});
  dialogs->push(QString("/somewhere/else"));
  press("InitialDir");
  EXPECT_EQ(rec().OpenDialogs[1].InitialDir, "/somewhere/else");
  dialogs->push(QString("/tmp/x.txt"));
  press("FileName");
  EXPECT_EQ(rec().OpenDialogs[1].FileName, "/tmp/x.txt");
  EXPECT_EQ(LeerIni("Path", "All"), "/tmp/x.txt");

  DesignControl* b = create("Button", {10, 250});
  type("Color", "255");
  dialogs->push(QColor(0, 0, 255));
  press("Color");
  EXPECT_EQ(dialogs->calls.last().text, "#ff0000") << "starts from the row's colour";
  EXPECT_EQ(value("Color"), QString::number(0xFF0000));
  EXPECT_EQ(proxyColor(b, ProxyColor::Back), 0xFF0000);

  QFont f(QStringLiteral("Courier New"));
  f.setBold(true);
  f.setPointSize(14);
  dialogs->push(f);
  press("Font");
  EXPECT_EQ(value("Font"), "Courier New");
  EXPECT_TRUE(b->font().bold());
  EXPECT_EQ(b->font().pointSize(), 14);

  // Cancel leaves the row, the proxy and the settings as they were.
  dialogs->pushCancel();
  press("Color");
  dialogs->pushCancel();
  press("Font");
  EXPECT_EQ(value("Color"), QString::number(0xFF0000));
  EXPECT_EQ(value("Font"), "Courier New");
}

// No form file or source keeps underline or strikeout, so a chosen font shows without them.
TEST_F(EditorsTest, AChosenFontShowsOnlyWhatIsSaved) {
  DesignControl* label = create("Label", {10, 10});
  QFont f(QStringLiteral("Courier New"));
  f.setItalic(true);
  f.setUnderline(true);
  f.setStrikeOut(true);
  dialogs->push(f);
  press("Font");
  const QFont shown = proxyFont(label).value_or(QFont());
  EXPECT_TRUE(shown.italic());
  EXPECT_FALSE(shown.underline());
  EXPECT_FALSE(shown.strikeOut());
}

TEST_F(EditorsTest, ItemsEditorIsBoundToItsControl) {
  DesignControl* list = create("ListBox", {10, 10});
  rec().ListBoxes[1].Items = QStringList({"red", "green", "blue"}).join(datamarks::LineMark);
  press("AddItems");
  ItemsEditor* editor = panel->itemsEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->TextAdd()->toPlainText(), "red\ngreen\nblue");
  // The selection moves on; "Ok" still stores into the list box it was opened for.
  create("ComboBox", {250, 10});
  editor->TextAdd()->setPlainText("one\ntwo\n");
  editor->Command1_Click(0);
  EXPECT_EQ(rec().ListBoxes[1].Items, QString("one") + datamarks::LineMark + "two" + datamarks::LineMark);
  EXPECT_EQ(list->items(), QStringList({"one", "two", ""}));
  EXPECT_TRUE(rec().ComboBoxes[1].Items.isEmpty());
  EXPECT_EQ(value("AddItems"), "Items");

  // A combo box keeps its proxy's list; an emptied list leaves no blank item.
  DesignControl* combo = w->control(ControlKind::ComboBox, 1);
  const QStringList comboItems = combo->items();
  press("AddItems");
  panel->itemsEditor()->TextAdd()->setPlainText("a\nb");
  panel->itemsEditor()->Command1_Click(0);
  EXPECT_EQ(rec().ComboBoxes[1].Items, QString("a") + datamarks::LineMark + "b");
  EXPECT_EQ(combo->items(), comboItems);

  panel->SeleccionarObjetoCombo(list->tag() + "   (ListBox)");
  press("AddItems");
  panel->itemsEditor()->TextAdd()->setPlainText("");
  panel->itemsEditor()->Command1_Click(0);
  EXPECT_EQ(rec().ListBoxes[1].Items, "");
  EXPECT_TRUE(list->items().isEmpty());
  // Cancel stores nothing.
  press("AddItems");
  panel->itemsEditor()->TextAdd()->setPlainText("zzz");
  panel->itemsEditor()->Command1_Click(1);
  EXPECT_EQ(rec().ListBoxes[1].Items, "");

  // A popup menu's items row opens the popup-menu editor instead.
  int popupEditors = 0;
  gridHooks().showPopupMenuEditor = [&] { ++popupEditors; };
  create("PopUpMenu", {400, 200});
  press("AddItems");
  EXPECT_EQ(popupEditors, 1);
}

TEST_F(EditorsTest, ApplicationIconIsFormOnesWhicheverFormIsEdited) {
  const QString ico = makePicture(programFolder() + "/icons", "app.png");
  addForm();
  project().FormRecs[2].Name = "Form2";
  dialogs->push(ico);
  panel->Command2_Click(0);
  EXPECT_EQ(panel->Text1()->text(), ico);
  EXPECT_EQ(project().FormRecs[1].IconApp, ico);
  EXPECT_EQ(project().FormRecs[2].IconApp, "(Default)");
  EXPECT_FALSE(panel->Image1()->pixmap().isNull());
  dialogs->pushCancel();
  panel->Command2_Click(0);
  EXPECT_EQ(project().FormRecs[1].IconApp, ico);
  panel->Command2_Click(1);
  EXPECT_EQ(panel->Text1()->text(), "(Default)");
  EXPECT_EQ(project().FormRecs[1].IconApp, "(Default)");
  EXPECT_FALSE(panel->Image1()->pixmap().isNull()) << "the program folder's default icon";

  // The Icon(App) row of form 2 shows and sets that same icon, with its full path, and
  // the icon group follows it.
  gridState().ObjetoMostrado.clear();
  MostrarPropiedades("Form", "Form2");
  ASSERT_EQ(panel->shown().form, 2);
  panel->Command2_Click(0);
  EXPECT_EQ(value("Icon(App)"), "(Default)") << "cancelled";
  dialogs->push(ico);
  press("Icon(App)");
  EXPECT_EQ(value("Icon(App)"), ico);
  EXPECT_EQ(project().FormRecs[1].IconApp, ico);
  EXPECT_EQ(project().FormRecs[2].IconApp, "(Default)");
  EXPECT_EQ(panel->Text1()->text(), ico);
  panel->Boton3_Click();
  EXPECT_EQ(project().FormRecs[1].IconApp, "(Default)");
  EXPECT_EQ(panel->Text1()->text(), "(Default)");
  panel->Command2_Click(0);
  dialogs->push(ico);
  panel->Command2_Click(0);
  EXPECT_EQ(value("Icon(App)"), ico);
}

// A chosen file or font whose name holds characters Windows-1252 lacks would come back
// from the form file with "?" in their place: it is refused where it is chosen, the message
// names those characters, and nothing is stored, the chooser's remembered folder included.
// A name of the code page's own characters is taken.
TEST_F(EditorsTest, AChosenFileOrFontTheCodePageLacksIsRefused) {
  EscribirIni("Path", "All", "/before/b.txt");
  const QString photos = programFolder() + QStringLiteral("/\u0424\u043E\u0442\u043E");
  const QString accented = programFolder() + QStringLiteral("/Caf\u00E9 \u20AC/a.txt");
  struct Chosen {
    QString file;
    std::function<void()> choose;  // the chooser, on the control it is for
    std::function<QString()> stored;
    QString kept;  // what is stored afterwards
  };
  const auto onNew = [this](const char* kind, const char* row) {
    return [this, kind, row] {
      create(kind, {10, 10});
      press(row);
    };
  };
  const auto fileName = [this] { return rec().OpenDialogs[1].FileName; };
  const Chosen cases[] = {
      {photos + "/a.bmp", onNew("Image", "BmpHandle"), [this] { return rec().Images[1].BmpFile; }, "(None)"},
      {photos + "/a.txt", onNew("OpenDialog", "FileName"), fileName, ""},
      {photos + "/app.ico", [this] { panel->Command2_Click(0); }, [this] { return rec().IconApp; }, "(Default)"},
      {accented, [this] { press("FileName"); }, fileName, accented},
  };
  for (const Chosen& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    dialogs->calls.clear();
    dialogs->push(c.file);
    c.choose();
    EXPECT_EQ(c.stored(), c.kept);
    if (c.kept == c.file) {
      EXPECT_EQ(dialogs->messages(), QStringList{});
      continue;
    }
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(dialogs->messages()[0], "The file '" + c.file +
                                          "' cannot be used: the form file takes a text without characters outside "
                                          "Windows-1252 (\u0424, \u043E, \u0442), which the form file "
                                          "would save as \"?\". Rename the file or choose another.");
  }
  EXPECT_EQ(LeerIni("Path", "All"), accented);
  EXPECT_EQ(LeerIni("Path", "Bmp"), "");

  DesignControl* button = create("Button", {10, 100});
  const QString family = proxyFont(button).value_or(QFont()).family();
  dialogs->calls.clear();
  dialogs->push(QFont(QStringLiteral("\u5B8B\u4F53")));
  press("Font");
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_EQ(dialogs->messages()[0], QStringLiteral("The font '\u5B8B\u4F53' cannot be used: the form file takes a text "
                                                   "without characters outside Windows-1252 (\u5B8B, \u4F53), "
                                                   "which the form file would save as \"?\". Choose another font."));
  EXPECT_EQ(proxyFont(button).value_or(QFont()).family(), family);
}

// A chosen file whose path, as it is stored, the form file would cut short (the closing tag
// of the field that keeps it, followed by a blank) is refused where it is chosen, as a path
// the program source cannot quote is.
TEST_F(EditorsTest, AChosenFileTheFormFileWouldCutShortIsRefused) {
  create("Image", {10, 10});
  const QString picturePath = programFolder() + "/proj/a>Image b.bmp";
  dialogs->push(picturePath);
  press("BmpHandle");
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_EQ(dialogs->messages()[0], "The file '" + picturePath +
                                        "' cannot be used: the form file takes a text without \">Image\" followed by a "
                                        "blank, which the form file reads as the end of the value. Rename the file or "
                                        "choose another.");
  EXPECT_EQ(rec().Images[1].BmpFile, "(None)");

  // A dialog's file name is kept under Width.
  create("OpenDialog", {300, 200});
  dialogs->calls.clear();
  dialogs->push(programFolder() + "/a>Width b.txt");
  press("FileName");
  EXPECT_EQ(dialogs->messages().size(), 1);
  EXPECT_EQ(rec().OpenDialogs[1].FileName, "");
  dialogs->calls.clear();
  dialogs->push(programFolder() + "/a>Image b.txt");
  press("FileName");
  EXPECT_EQ(dialogs->messages(), QStringList{});
  EXPECT_EQ(rec().OpenDialogs[1].FileName, programFolder() + "/a>Image b.txt");

  // The application icon is kept under Icon on the form line.
  dialogs->calls.clear();
  dialogs->push(programFolder() + "/a>icon b.ico");
  panel->Command2_Click(0);
  EXPECT_EQ(dialogs->messages().size(), 1);
  EXPECT_EQ(rec().IconApp, "(Default)");

  // A font's family is kept under FontName: the font chooser's choice is refused as well.
  DesignControl* button = create("Button", {10, 100});
  const QString family = proxyFont(button).value_or(QFont()).family();
  dialogs->calls.clear();
  dialogs->push(QFont(QStringLiteral("a>FontName b")));
  press("Font");
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_EQ(dialogs->messages()[0], "The font 'a>FontName b' cannot be used: the form file takes a text without "
                                    "\">FontName\" followed by a blank, which the form file reads as the end of the "
                                    "value. Choose another font.");
  EXPECT_EQ(proxyFont(button).value_or(QFont()).family(), family);
  EXPECT_EQ(value("Font"), family);
}

// A picture whose path holds a line break or a tab is refused where it is chosen, and the
// message shows those characters: printed as they are, the path would look sound.
TEST_F(EditorsTest, AChosenPictureTheSourceCannotQuoteIsNamedWithWhatIsWrong) {
  create("Image", {10, 10});
  dialogs->push(programFolder() + "/a\tb\n.bmp");
  press("BmpHandle");
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_EQ(dialogs->messages()[0], "The file '" + programFolder() +
                                        "/a<U+0009>b<U+000A>.bmp' cannot be used: the program source takes a path "
                                        "without a quote (\"), a line break or another control character. Rename "
                                        "the file or choose another.");
  EXPECT_EQ(rec().Images[1].BmpFile, "(None)");
}

// Items the form file would not keep as typed are refused at Ok: the record keeps its
// items and the editor stays open on the text, and Ok takes the list once it can be kept.
TEST_F(EditorsTest, ItemsTheFormFileWouldNotKeepAreRefusedAtOk) {
  struct Case {
    const char* kind;
    QString refused;
    QString why;
    QString accepted;  // a line the file keeps, near to what was refused
  };
  const QList<Case> cases = {
      {"ComboBox", "two>Items three",
       "it holds \">Items\" followed by a blank, which the form file reads as the end of the value.", "two>Items"},
      {"ListBox", QStringLiteral("\u2192 two"),
       QStringLiteral("it holds characters outside Windows-1252 (\u2192), which the form file would save as \"?\"."),
       QStringLiteral("deux \u20AC \u00E9t\u00E9")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const ControlKind kind = *kindFromObjeto(c.kind);
    DesignControl* control = create(c.kind, {10, 10});
    ControlRec& record = (*controlRecs(rec(), kind))[1];
    record.Items = "one";
    ItemsEditor* editor = openItemsEditor();
    ASSERT_NE(editor, nullptr);
    dialogs->calls.clear();
    editor->TextAdd()->setPlainText("one\n" + c.refused);
    editor->Command1_Click(0);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(dialogs->messages()[0], "The item list of " + control->tag() + " cannot be kept as typed: " + c.why);
    EXPECT_EQ(record.Items, "one");
    EXPECT_TRUE(editor->isVisible());
    editor->TextAdd()->setPlainText("one\n" + c.accepted);
    editor->Command1_Click(0);
    EXPECT_EQ((*controlRecs(rec(), kind))[1].Items, QString("one") + datamarks::LineMark + c.accepted);
  }
}

// The items editor opens with the keyboard in its text box: what the user types after the
// "..." click becomes the items, not keys lost on the properties panel. A window manager may
// not hand the focus to a tool window by itself, so the editor asks for it at once.
TEST_F(EditorsTest, TheItemsEditorOpensWithTheKeyboard) {
  create("ListBox", {10, 10});
  activate();
  QTest::mouseClick(box("AddItems"), Qt::LeftButton);
  ASSERT_FALSE(panel->Boton1()->isHidden());
  QTest::mouseClick(panel->Boton1(), Qt::LeftButton);
  ItemsEditor* editor = panel->itemsEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->focusWidget(), editor->TextAdd());
  // A tool window counts as active with its owner; the keys follow the real activation.
  EXPECT_TRUE(QTest::qWaitFor([editor] { return QApplication::activeWindow() == editor; }));
  ASSERT_EQ(QApplication::focusWidget(), editor->TextAdd());
  QTest::keyClicks(QApplication::focusWidget(), "alpha");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClicks(QApplication::focusWidget(), "beta");
  editor->Command1_Click(0);
  EXPECT_EQ(rec().ListBoxes[1].Items, QString("alpha") + datamarks::LineMark + "beta");
}

// A picture's path is quoted in the program source: one that would end the quoted text
// early is refused where it is chosen, and nothing of it is stored.
TEST_F(EditorsTest, APicturePathTheSourceCannotQuoteIsRefused) {
  DesignControl* image = create("Image", {10, 10});
  DesignControl* button = create("Button", {10, 200});
  const struct {
    DesignControl* control;  // nullptr: the form
    const char* row;
    const char* path;
  } cases[] = {{image, "BmpHandle", "/pics/a\".bmp"},
               {button, "BmpHandle", "/pics/a\nSHELL.bmp"},
               {image, "IcoHandle", "/pics/a\".ico"},
               {nullptr, "IcoHandle", "/pics/a\r.ico"},
               {image, "BmpHandle", "/pics/a\x1A.bmp"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    if (c.control) panel->SeleccionarObjetoCombo(c.control->tag() + "   (" + gridKindName(c.control->eventKey()) + ")");
    else showForm();
    dialogs->calls.clear();
    dialogs->push(programFolder() + c.path);
    press(c.row);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].contains("a path without a quote")) << dialogs->messages()[0].toStdString();
  }
  EXPECT_EQ(rec().Images[1].BmpFile, "(None)");
  EXPECT_EQ(rec().Buttons[1].BmpFile, "(None)");
  EXPECT_EQ(rec().Images[1].IcoHandle, "(None)");
  EXPECT_EQ(rec().IcoHandle, "(Default)");

  // The socket's message number is written into the source as code.
  DesignControl* socket = create("WinSock", {200, 200});
  type("WMessage", "0 : SHELL \"x\"");
  enter("WMessage");
  EXPECT_EQ(rec().WinSocks[socket->index()].WMessage, "0");
  type("WMessage", "&H400");
  enter("WMessage");
  EXPECT_EQ(rec().WinSocks[socket->index()].WMessage, "&H400");
}
