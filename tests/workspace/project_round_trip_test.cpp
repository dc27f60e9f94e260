// A project saved by Save Project opens again with everything in place: forms, controls,
// pictures, code and its buttons, menus, popup menus, declarations, the main form.
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "code/procedures_bar.h"
#include "designer/design_array.h"
#include "designer/user_names.h"
#include "formfile/design_description.h"
#include "menus/design_menu_bar.h"
#include "project/menu_store.h"
#include "properties/property_grid_panel.h"
#include "workspace/old_version.h"
#include "workspace/project_files.h"
#include "workspace/project_lifecycle.h"
#include "workspace/project_open.h"
#include "workspace_fixture.h"

namespace {
using K = ControlKind;

class ProjectRoundTripTest : public WorkspaceTest {
 protected:
  DesignControl* place(DesignWindow* w, const char* kind, int x, int y) {
    w->m_bDesignMode = true;
    w->Objeto = QString::fromLatin1(kind);
    w->Form_MouseDown(1, 0, x * 15.0, y * 15.0);
    w->Form_MouseUp(1);
    return w->ControlSel;
  }
  void setCode(int form, const QString& object, const char* event, const QString& text) {
    s().EventCode.set(QStringLiteral("Form") + QString::number(form) + (object.isEmpty() ? QString() : "." + object) +
                          QLatin1String(event),
                      text);
  }
  // Two forms: the first with a picture button, a popup menu with items, a menu bar and
  // declarations, the second (outside the project folder) with a timer and a frame.
  void buildProject() {
    QDir(programFolder()).mkpath(QStringLiteral("pics"));
    QDir(programFolder()).mkpath(QStringLiteral("elsewhere"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(file(QStringLiteral("pics/a.bmp"))));
    setProjectPath(file(QStringLiteral("Game.tqp")));

    DesignWindow* w1 = form(1);
    DesignControl* button = place(w1, "Button", 20, 30);
    s().FormRecs[1].Buttons[button->index()].BmpFile = QStringLiteral("pics\\a.bmp");
    setCode(1, button->eventKey(), ".OnClick", QStringLiteral("MsgBox \"a, b\"\r\nEnd"));
    setCode(1, {}, ".OnShow", QStringLiteral("Beep"));
    DesignControl* popup = place(w1, "PopUpMenu", 200, 30);
    fillPopupEntry(popupStore(1, popup->index()), {QStringLiteral("&Copy    (ppmCopy)"), QStringLiteral("&More    (ppmMore)"),
                                                    QStringLiteral("...&Deep    (ppmDeep)")});
    setCode(1, QStringLiteral("ppmDeep"), ".OnClick", QStringLiteral("deep"));
    setCode(1, popup->eventKey(), ".OnPopUp", QStringLiteral("pop"));
    fillMenuStore(menuStore(1), {QStringLiteral("&File    (mnuFile)"), QStringLiteral("...&Open    (mnuOpen)"),
                                 QStringLiteral("...Save &As...    (mnuSaveAs)"), QStringLiteral("&Help    (mnuHelp)"),
                                 QStringLiteral("...&About    (mnuAbout)")});
    ArmarMenuForm(*w1);
    setCode(1, QStringLiteral("mnuAbout"), ".OnClick", QStringLiteral("MsgBox \"About\""));
    s().FormRecs[1].PublicDeclarations = QStringLiteral("Dim a, b\r\nDim c As String");
    s().FormRecs[1].FilePath = file(QStringLiteral("Form1.ftq"));

    main->BtnBarMenu_Click(0);
    DesignWindow* w2 = form(2);
    DesignControl* timer = place(w2, "Time", 10, 10);
    s().FormRecs[2].Timers[timer->index()].Interval = 250;
    setCode(2, timer->eventKey(), ".OnTimer", QStringLiteral("tick"));
    place(w2, "Label", 50, 60);
    place(w2, "TransparentFrame", 80, 10);
    s().FormRecs[2].FilePath = file(QStringLiteral("elsewhere/Second.ftq"));
    s().MainForm = QStringLiteral("Form2 (Second.ftq)");
    ASSERT_TRUE(GuardarProyecto(s().ArchivoProyecto));
  }

  bool hasPicture(DesignControl* c) { return !static_cast<QPushButton*>(c->inner())->icon().isNull(); }
  QStringList barTags(int form) {
    QStringList tags;
    ProceduresBar* bar = s().FrmBarras.value(form);
    for (int i = 1; bar && i <= bar->ubound(); ++i)
      if (QPushButton* b = bar->btncodigo(i)) tags << ProceduresBar::tagOf(b) + "/" + b->toolTip();
    return tags;
  }
};

TEST_F(ProjectRoundTripTest, ASavedProjectOpensWithEverythingInPlace) {
  buildProject();
  const QStringList design1 = design::describeForm(1);
  const QStringList design2 = design::describeForm(2);
  const QByteArray form1 = readFile(QStringLiteral("Form1.ftq"));
  const QByteArray form2 = readFile(QStringLiteral("elsewhere/Second.ftq"));
  const QByteArray projectFile = readFile(QStringLiteral("Game.tqp"));

  rebuildUserNames();
  ASSERT_TRUE(userNameInUse("mnuAbout"));
  s().Modified = false;
  ASSERT_TRUE(mnuNew_Click());
  EXPECT_FALSE(userNameInUse("mnuAbout"));
  main->resize(1200, 800);
  main->show();
  dialogs->push(file(QStringLiteral("Game.tqp")));
  mnuOpen_Click();

  EXPECT_EQ(dialogs->messages(), QStringList{});
  EXPECT_EQ(listTexts(), QStringList({"Form1 (Form1.ftq)", "Form2 (Second.ftq)"}));
  EXPECT_EQ(design::describeForm(1), design1);
  EXPECT_EQ(design::describeForm(2), design2);
  EXPECT_EQ(s().FormRecs[2].FilePath, file(QStringLiteral("elsewhere/Second.ftq")));
  EXPECT_EQ(s().MainForm, "Form2 (Second.ftq)");
  EXPECT_EQ(s().FormActivo.data(), form(1));
  // Menu-bar and popup item names are taken once the project is open.
  EXPECT_TRUE(userNameInUse("mnuAbout") && userNameInUse("ppmDeep"));
  EXPECT_TRUE(shown(form(1)));
  EXPECT_FALSE(shown(form(2)));
  EXPECT_EQ(s().AccionProject, accion::Open);
  EXPECT_FALSE(s().Modified);
  EXPECT_EQ(main->windowTitle(), "Tarvelle    " + file(QStringLiteral("Game.tqp")));
  EXPECT_EQ(form(1)->mnuBar()->title(), "&&File");
  EXPECT_FALSE(form(1)->menuBarWidget()->isHidden());
  EXPECT_TRUE(hasPicture(form(1)->control(K::Button, 1)));
  // Every object with code has its button on its own form's bar.
  EXPECT_EQ(barTags(1), QStringList({"Form1/Form1", "Button1/Form1Btn1", "PopUpMnu1/Form1pMenu1", "Item/mnuAbout"}));
  EXPECT_EQ(barTags(2), QStringList({"Time1/Form2Time1"}));
  EXPECT_EQ(s().FrmBarras[1]->RowStart(), 0) << "the buttons of a bar read while hidden stand in one row";
  // The frame tool follows the current form: form 2's frame does not take it from form 1.
  EXPECT_TRUE(main->BtnObjet(15)->isEnabled());

  // Saved again, every file is the same to the byte.
  ASSERT_TRUE(GuardarProyecto(s().ArchivoProyecto));
  EXPECT_EQ(readFile(QStringLiteral("Form1.ftq")), form1);
  EXPECT_EQ(readFile(QStringLiteral("elsewhere/Second.ftq")), form2);
  EXPECT_EQ(readFile(QStringLiteral("Game.tqp")), projectFile);

  // Opening the same project again gives the same forms, and no code of the one before.
  s().EventCode.set(QStringLiteral("Form9.OnClick"), QStringLiteral("stale"));
  ASSERT_TRUE(openProjectFile(file(QStringLiteral("Game.tqp"))));
  EXPECT_EQ(listTexts(), QStringList({"Form1 (Form1.ftq)", "Form2 (Second.ftq)"}));
  EXPECT_EQ(design::describeForm(1), design1);
  EXPECT_FALSE(s().EventCode.contains(QStringLiteral("Form9.OnClick")));
}

TEST_F(ProjectRoundTripTest, MissingFormFilesAreNamedAndAProjectWithoutFormsGetsAFirstForm) {
  writeFile(QStringLiteral("Gone.tqp"), "1\x95Missing.ftq\r\n2\x95\r\nMF##Missing (Missing.ftq)\r\n");
  ASSERT_TRUE(openProjectFile(file(QStringLiteral("Gone.tqp"))));
  EXPECT_EQ(dialogs->messages(),
            QStringList{"Error: File ' " + file(QStringLiteral("Missing.ftq")) + " ' does not exist!"});
  EXPECT_EQ(listTexts(), QStringList{"Form1 ()"});
  EXPECT_EQ(s().MainForm, "Form1 ()");
  EXPECT_TRUE(shown(form(1)));
  EXPECT_EQ(s().ArchivoProyecto, file(QStringLiteral("Gone.tqp")));
}

// A project file may list its form files by path alone; one file listed many times is
// read once, and each repeat is named in the open's one message, as missing files are.
TEST_F(ProjectRoundTripTest, PathsAloneOpenAndRepeatsAreNamedInOneMessage) {
  buildProject();
  writeFile(QStringLiteral("Paths.tqp"), "Form1.ftq\r\nelsewhere/Second.ftq\r\n");
  ASSERT_TRUE(openProjectFile(file(QStringLiteral("Paths.tqp"))));
  EXPECT_EQ(dialogs->messages(), QStringList{});
  EXPECT_EQ(listTexts(), QStringList({"Form1 (Form1.ftq)", "Form2 (Second.ftq)"}));

  QByteArray repeats;
  for (int i = 0; i < 25; ++i) repeats += "1\x95" "Form1.ftq\r\n";
  writeFile(QStringLiteral("Repeats.tqp"), repeats + "Missing.ftq\r\n");
  ASSERT_TRUE(openProjectFile(file(QStringLiteral("Repeats.tqp"))));
  EXPECT_EQ(listTexts(), QStringList{"Form1 (Form1.ftq)"});
  ASSERT_EQ(dialogs->messages().size(), 1);
  const QStringList lines = dialogs->messages()[0].split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 21);
  EXPECT_EQ(lines[0], file(QStringLiteral("Form1.ftq")) + ": Form1 already exist!");
  EXPECT_EQ(lines[19], lines[0]);
  EXPECT_EQ(lines[20], "... and 5 more.");
}

// A save broken off between two renames leaves files of two ages, each whole, and its
// temporary files beside them: the open names each file it reads that has some.
TEST_F(ProjectRoundTripTest, AnOpenNamesTheFilesWhoseLastSaveWasBrokenOff) {
  buildProject();
  writeFile(QStringLiteral("Form1.ftq.tarvelle-new"), "unfinished");
  writeFile(QStringLiteral("Game.tqp.tarvelle-old"), "1\x95" "Form1.ftq\r\n");
  ASSERT_TRUE(openProjectFile(file(QStringLiteral("Game.tqp"))));
  EXPECT_EQ(listTexts(), QStringList({"Form1 (Form1.ftq)", "Form2 (Second.ftq)"}));
  EXPECT_EQ(dialogs->messages(),
            QStringList{file(QStringLiteral("Game.tqp")) + ": its last save was broken off; " +
                        file(QStringLiteral("Game.tqp.tarvelle-old")) + " lies beside it.\r\n" +
                        file(QStringLiteral("Form1.ftq")) + ": its last save was broken off; " +
                        file(QStringLiteral("Form1.ftq.tarvelle-new")) + " lies beside it."});
}

// The notes of the form files come to the open counted past those a read keeps, and the
// open counts them with its own: its message lists twenty lines, each on one line (a path
// with a line break too), and says how many more there are.
TEST_F(ProjectRoundTripTest, NotesPastThoseListedAreCountedAcrossTheFormFiles) {
  QByteArray form = "[Form](0) {Noted}\r\n";
  for (int i = 1; i <= 25; ++i) form += "[Label] (" + QByteArray::number(i) + ") {a b}\r\n";
  writeFile(QStringLiteral("Noted.ftq"), form);
  writeFile(QStringLiteral("Noted.tqp"), "Miss\ning.ftq\r\nNoted.ftq\r\n");
  ASSERT_TRUE(openProjectFile(file(QStringLiteral("Noted.tqp"))));
  EXPECT_EQ(listTexts(), QStringList{"Noted (Noted.ftq)"});
  ASSERT_EQ(dialogs->messages().size(), 1);
  const QStringList lines = dialogs->messages()[0].split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 21);
  EXPECT_EQ(lines[0], "Error: File ' " + file(QStringLiteral("Miss<U+000A>ing.ftq")) + " ' does not exist!");
  const QString renamed = QStringLiteral(": the name a b is no name a program can declare; the control is named NotedLabel");
  EXPECT_EQ(lines[1], file(QStringLiteral("Noted.ftq")) + ": line 2" + renamed + "1.");
  EXPECT_EQ(lines[19], file(QStringLiteral("Noted.ftq")) + ": line 20" + renamed + "19.");
  EXPECT_EQ(lines[20], "... and 6 more.");
}

// A project file without a main-form line starts with its first form, not with the main
// form of the project open before.
TEST_F(ProjectRoundTripTest, AProjectWithoutAMainFormLineStartsWithItsFirstForm) {
  buildProject();
  writeFile(QStringLiteral("NoMain.tqp"), "1\x95" "Form1.ftq\r\n2\x95" "elsewhere/Second.ftq\r\n");
  ASSERT_EQ(s().MainForm, "Form2 (Second.ftq)");
  ASSERT_TRUE(openProjectFile(file(QStringLiteral("NoMain.tqp"))));
  EXPECT_EQ(listTexts(), QStringList({"Form1 (Form1.ftq)", "Form2 (Second.ftq)"}));
  EXPECT_TRUE(mainFormIs(QStringLiteral("Form1")));
}

// A form file broken off in the middle of a line opens with what it holds, and says so.
TEST_F(ProjectRoundTripTest, AFormFileCutShortIsNamedOnOpen) {
  buildProject();
  const QByteArray whole = readFile(QStringLiteral("Form1.ftq"));
  const qsizetype cut = whole.indexOf("MsgBox");
  ASSERT_GT(cut, 0);
  writeFile(QStringLiteral("Form1.ftq"), whole.left(cut));
  s().Modified = false;
  ASSERT_TRUE(mnuNew_Click());
  dialogs->push(file(QStringLiteral("Game.tqp")));
  mnuOpen_Click();

  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages()[0].startsWith(file(QStringLiteral("Form1.ftq")) + QStringLiteral(": line ")));
  EXPECT_TRUE(dialogs->messages()[0].contains(QStringLiteral("breaks off inside a value")));
  EXPECT_EQ(listTexts(), QStringList({"Form1 (Form1.ftq)", "Form2 (Second.ftq)"}));
  EXPECT_NE(form(1)->control(K::Button, 1), nullptr);
}

// The application icon is stored relative to the project folder when it lies inside it,
// and one the open cannot show is named in the open's message, as pictures are. Only the
// first form's icon is the project's: another form's is not looked at.
TEST_F(ProjectRoundTripTest, TheApplicationIconIsStoredRelativeAndNamedOnOpenWhenMissing) {
  buildProject();
  QDir(programFolder()).mkpath(QStringLiteral("icons/folder.ico"));
  ASSERT_TRUE(QFile::copy(file(QStringLiteral("IconApp.ico")), file(QStringLiteral("icons/app.ico"))));
  writeFile(QStringLiteral("icons/bad.ico"), "no icon");
  struct Case {
    QString chosen, stored;
    bool named;
  };
  const QString named = QStringLiteral(" is missing or cannot be read; Compile needs it: choose another application icon.");
  for (const Case& c : {Case{QStringLiteral("(Default)"), QStringLiteral("(Default)"), false},
                        Case{file(QStringLiteral("icons/app.ico")), QStringLiteral("icons/app.ico"), false},
                        Case{file(QStringLiteral("icons/gone.ico")), QStringLiteral("icons/gone.ico"), true},
                        Case{file(QStringLiteral("icons/folder.ico")), QStringLiteral("icons/folder.ico"), true},
                        Case{file(QStringLiteral("icons/bad.ico")), QStringLiteral("icons/bad.ico"), true}}) {
    SCOPED_TRACE(c.chosen.toStdString());
    s().FormRecs[1].IconApp = c.chosen;
    s().FormRecs[2].IconApp = file(QStringLiteral("icons/gone.ico"));
    ASSERT_TRUE(GuardarProyecto(s().ArchivoProyecto));
    EXPECT_TRUE(readFile(QStringLiteral("Form1.ftq")).contains("Icon<" + c.stored.toUtf8() + ">Icon"));
    dialogs->calls.clear();
    ASSERT_TRUE(openProjectFile(file(QStringLiteral("Game.tqp"))));
    EXPECT_EQ(s().FormRecs[1].IconApp, c.stored);
    EXPECT_EQ(main->gridPanel()->Text1()->text(), c.stored);
    EXPECT_EQ(main->gridPanel()->Image1()->pixmap().isNull(), c.named);
    EXPECT_EQ(dialogs->messages(), c.named ? QStringList{file(QStringLiteral("Form1.ftq")) + ": line 1: the application icon file " +
                                                         c.stored + named}
                                           : QStringList{});
  }
}

TEST_F(ProjectRoundTripTest, AnOldVersionProjectIsConvertedAndOpened) {
  QFile::copy(QStringLiteral(TARVELLE_FIXTURES_DIR "/old_version/Old.ptq"), file(QStringLiteral("Old.ptq")));
  dialogs->push(file(QStringLiteral("Old.ptq")));
  mnuOpenOldVersion_Click();
  // Its image line carries the number 0, which no control can keep.
  EXPECT_EQ(dialogs->messages(), QStringList{file(QStringLiteral("Old.ftq")) +
                                             ": line 5: its number (0) is no index from 1 to 32767; the control takes index 1."});
  EXPECT_EQ(listTexts(), QStringList{"Form (Old.ftq)"});
  EXPECT_EQ(s().MainForm, "Form (Old.ftq)");
  DesignWindow* w = form(1);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->control(K::Button, 1), nullptr);
  EXPECT_EQ(w->control(K::Button, 1)->tag(), "Button(1)");
  EXPECT_EQ(w->control(K::Button, 1)->caption(), "Ok");
  EXPECT_EQ(w->control(K::Image, 1)->tag(), "Image1");
  EXPECT_EQ(s().EventCode.value(QStringLiteral("Form1.Button1.OnClick")), "MsgBox \"Hi\"");
  EXPECT_EQ(s().MenuStores[1].MenuItems.value(0).Name, "Item(0)");
  EXPECT_EQ(s().FormRecs[1].PublicDeclarations, "Dim a");
}
}  // namespace
