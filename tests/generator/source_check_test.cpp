// Compile and Run refuses a project whose source would not be the design's program: it
// lists every object at fault in one message, and saves, writes and starts nothing.
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "designer/design_control.h"
#include "platform/program_folder.h"
#include "project/project_state.h"
#include "workspace/forms_bar.h"
#include "workspace/project_files.h"
#include "workspace/project_open.h"
#include "workspace/workspace_fixture.h"

namespace {
using K = ControlKind;

class SourceCheckTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    QFile compiler(file(QStringLiteral("Rc.exe")));
    ASSERT_TRUE(compiler.open(QIODevice::WriteOnly));
  }
  DesignControl* place(const char* kind, int x, int y) {
    DesignWindow* w = form(1);
    w->m_bDesignMode = true;
    w->Objeto = QString::fromLatin1(kind);
    w->Form_MouseDown(1, 0, x * 15.0, y * 15.0);
    w->Form_MouseUp(1);
    return w->ControlSel;
  }
  // Compile from the toolbar; the one message it shows, or empty.
  QString compile() {
    dialogs->calls.clear();
    QTest::mouseClick(main->BtnMenu(10), Qt::LeftButton);
    return dialogs->messages().join(QStringLiteral("\n---\n"));
  }
  QByteArray bytes(const QString& name) const {
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};
}  // namespace

TEST_F(SourceCheckTest, AProjectReadWithClashingNamesCompilesToNothingAndNamesEachClash) {
  // Saved clean, then the form file given names that clash, as an older designer or an
  // editor could leave them.
  for (const char* kind : {"Button", "Button", "Button", "Label"}) place(kind, 20, 20);
  dialogs->push(programFolder() + QStringLiteral("/p"));
  dialogs->push(programFolder() + QStringLiteral("/Form1"));
  ASSERT_TRUE(mnuSave_Click());
  QByteArray text = bytes(QStringLiteral("Form1.ftq"));
  for (const auto& [from, to] : {std::pair{"{Form1Btn1}", "{Btn(5)}"}, std::pair{"{Form1Btn2}", "{Btn1}"},
                                 std::pair{"{Form1Btn3}", "{End}"}, std::pair{"{Form1Label1}", "{Btn(1)}"}}) {
    ASSERT_TRUE(text.contains(from)) << from;
    text.replace(from, to);
  }
  writeFile(QStringLiteral("Form1.ftq"), text);
  ASSERT_TRUE(openProjectFile(file(QStringLiteral("p.tqp"))));
  ASSERT_EQ(form(1)->control(K::Button, 3)->tag(), "End") << "kept as read";
  const QByteArray project = bytes(QStringLiteral("p.tqp"));

  const QString message = compile();
  // One line per object, its first clash: the two arrays declare Btn; the first button's
  // element names its procedures Btn1_..., as the plain Btn1 does. The label's line would
  // repeat the first one's pair.
  const QStringList lines = message.split(QRegularExpression(QStringLiteral("\r?\n")));
  EXPECT_EQ(lines.mid(0, 6), (QStringList{"The program was not compiled, and no source was written:", "",
                                         "Form1's Button Btn(5): the name is already in use by Form1's Label Btn(1)",
                                         "Form1's Button Btn1: the name is already in use by Form1's Button Btn(5)",
                                         "Form1's Button End: the name is already in use as a RapidQ keyword", ""}))
      << message.toStdString();
  EXPECT_FALSE(QFile::exists(file(QStringLiteral("p.com"))));
  EXPECT_TRUE(launcher->starts.isEmpty());
  EXPECT_EQ(bytes(QStringLiteral("Form1.ftq")), text) << "nothing saved";
  EXPECT_EQ(bytes(QStringLiteral("p.tqp")), project);

  // Renamed apart, the project compiles.
  form(1)->control(K::Button, 2)->setTag(QStringLiteral("Cancel"));
  form(1)->control(K::Button, 3)->setTag(QStringLiteral("Quit"));
  form(1)->control(K::Label, 1)->setTag(QStringLiteral("Lbl(1)"));
  EXPECT_EQ(compile(), QString());
  EXPECT_TRUE(QFile::exists(file(QStringLiteral("p.com"))));
  EXPECT_EQ(launcher->starts.size(), 1);
}

// Values the source writes as they stand: a name that is no name, a picture path that
// would end its quoted string, a socket message that is no number.
TEST_F(SourceCheckTest, ValuesThatWouldBecomeCodeStopTheCompileAndNameTheirControl) {
  DesignControl* button = place("Button", 20, 20);
  DesignControl* image = place("Image", 200, 20);
  DesignControl* socket = place("WinSock", 20, 200);
  FormRec& rec = s().FormRecs[1];
  const struct {
    std::function<void()> spoil;
    const char* named;
  } cases[] = {
      {[&] { button->setTag(QStringLiteral("b1 : SHELL \"evil\" : REM")); },
       "Form1's Button b1 : SHELL \"evil\" : REM: not a name the program can declare"},
      {[&] { button->setTag(QStringLiteral("b1\n")); }, "Form1's Button b1<U+000A>: not a name the program can declare"},
      {[&] { button->setTag(QStringLiteral("Trv_GetAncestor")); },
       "Form1's Button Trv_GetAncestor: the name is already in use by the library Tarvelle1.lib"},
      {[&] { rec.Buttons[button->index()].BmpFile = QStringLiteral("a\".bmp\r\nSHELL \"x"); },
       "Form1's Button Form1Btn1: its picture path holds a quote, a line break or another control character"},
      {[&] { rec.Images[image->index()].BmpFile = QStringLiteral("pics\nx.bmp"); },
       "Form1's Image Form1Image1: its picture path holds a quote, a line break or another control character, which "
       "the source cannot quote (pics<U+000A>x.bmp)"},
      {[&] { rec.Images[image->index()].BmpFile = QStringLiteral("pics\x1Ax.bmp"); },
       "Form1's Image Form1Image1: its picture path holds a quote, a line break or another control character"},
      {[&] { rec.IcoHandle = QStringLiteral("my\"icon.ico"); }, "the form Form1: its icon path holds a quote"},
      {[&] { rec.WinSocks[socket->index()].WMessage = QStringLiteral("0 : SHELL \"x\""); },
       "Form1's WinSock Form1Sock1: its WMessage is not a number"},
      {[&] { rec.WinSocks[socket->index()].WMessage = QStringLiteral("\n5"); },
       "Form1's WinSock Form1Sock1: its WMessage is not a number (<U+000A>5)"},
      {[&] { rec.WinSocks[socket->index()].Family = QStringLiteral("AF_INET : Kill \"x\""); },
       "Form1's WinSock Form1Sock1: its Family is not one of the constants the grid offers"},
      // Written as they stand, the checked text and nothing else; the message quotes what
      // passes for a blank as its code, not as the constant it hides.
      {[&] { rec.WinSocks[socket->index()].Family = QStringLiteral("AF_INET\n"); },
       "Form1's WinSock Form1Sock1: its Family is not one of the constants the grid offers (AF_INET<U+000A>)"},
      {[&] { rec.WinSocks[socket->index()].Protocol = QStringLiteral("\tIPPROTO_TCP"); },
       "Form1's WinSock Form1Sock1: its Protocol is not one of the constants the grid offers (<U+0009>IPPROTO_TCP)"},
      {[&] { rec.WinSocks[socket->index()].Type = QStringLiteral("SOCK_STREAM\u00A0"); },
       "Form1's WinSock Form1Sock1: its Type is not one of the constants the grid offers (SOCK_STREAM<U+00A0>)"},
      {[&] { rec.WinSocks[socket->index()].Protocol = QStringLiteral("Kill"); },
       "Form1's WinSock Form1Sock1: its Protocol is not one of the constants the grid offers"},
      {[&] { rec.WinSocks[socket->index()].Type = QStringLiteral("SOCK_STREAM\r\nShell \"x\""); },
       "Form1's WinSock Form1Sock1: its Type is not one of the constants the grid offers"},
  };
  const FormRec clean = rec;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    rec = clean;
    button->setTag(QStringLiteral("Form1Btn1"));
    c.spoil();
    const QString message = compile();
    EXPECT_TRUE(message.contains(QLatin1String(c.named))) << message.toStdString();
    EXPECT_FALSE(QFile::exists(ProgramFolder::writableFile(QStringLiteral("UnTitle.com"))));
    EXPECT_TRUE(launcher->starts.isEmpty());
  }
  // Blanks around a constant or a number, and any letter case, are still code.
  rec = clean;
  button->setTag(QStringLiteral("Form1Btn1"));
  rec.WinSocks[socket->index()] = {QStringLiteral("AF_INET "), QStringLiteral(" ipproto_udp"),
                                   QStringLiteral("SOCK_DGRAM"), QStringLiteral(" &H400 ")};
  EXPECT_EQ(compile(), QString());
  EXPECT_EQ(launcher->starts.size(), 1);
}

// Every form removed through the forms bar leaves no program: Compile says so, and asks
// for no file name, writes nothing and starts nothing.
TEST_F(SourceCheckTest, AProjectWhoseFormsWereAllRemovedDoesNotCompile) {
  selectEntry(QStringLiteral("Form1 ()"));
  dialogs->pushAnswer(Dialogs::Answer::Yes);
  QTest::mouseClick(main->formsBar()->BtnBarMenu(2), Qt::LeftButton);
  ASSERT_EQ(listTexts(), QStringList());

  const QString message = compile();
  EXPECT_TRUE(message.startsWith(QStringLiteral("The project has no forms"))) << message.toStdString();
  ASSERT_EQ(dialogs->calls.size(), 1) << "no save dialog";
  EXPECT_FALSE(QFile::exists(ProgramFolder::writableFile(QStringLiteral("UnTitle.com"))));
  EXPECT_TRUE(launcher->starts.isEmpty());
}
