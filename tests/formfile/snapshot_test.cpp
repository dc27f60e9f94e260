// The menu-edit snapshot's file: where it goes, what it holds, and the snapshots the
// reader refuses to take back.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "formfile/form_reader.h"
#include "formfile/form_snapshot.h"
#include "formfile_fixture.h"
#include "platform/program_folder.h"

using formfile::Mode;

namespace {
class SnapshotTest : public FormFileTest {
 protected:
  // Removes both a folder and a file at the snapshot's path, since one case plants a folder there.
  void TearDown() override {
    QDir(snapshotPath()).removeRecursively();
    QFile::remove(snapshotPath());
    FormFileTest::TearDown();
  }
  // Empty when the file cannot be opened, so a missing snapshot compares as no bytes.
  static QByteArray snapshotBytes() {
    QFile f(snapshotPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};
}  // namespace

TEST_F(SnapshotTest, GoesToAPrivateFileOfTheProgramInUtf8) {
  DesignControl* button = place("Button");
  // A caption outside Windows-1252, which the snapshot must keep as UTF-8.
  button->setCaption(QStringLiteral("\u041f\u0443\u0441\u043a"));
  DesignWindow* second = addForm();
  project().FormRecs[2].Name = QStringLiteral("Form2");

  QString error;
  ASSERT_TRUE(GuardarFormTemp(1, &error)) << error.toStdString();
  const QFileInfo file(snapshotPath());
  // The name ~1.txt does not change with the form, so the snapshot of form 2 below goes to the
  // same file.
  EXPECT_EQ(file.fileName(), "~1.txt");
  // It must lie outside the program folder, and its folder must give group and others no rights at
  // all.
  EXPECT_FALSE(file.absoluteFilePath().startsWith(QFileInfo(ProgramFolder::path()).absoluteFilePath()));
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(QFileInfo(file.absolutePath()).permissions() & others, QFile::Permissions{});
  const QByteArray bytes = snapshotBytes();
  // The bytes are exactly the Snapshot-mode encoding of the form's text, with the caption spelled
  // in UTF-8.
  EXPECT_EQ(bytes, formfile::encodeForm(fileText(Mode::Snapshot), Mode::Snapshot));
  EXPECT_TRUE(bytes.contains(QStringLiteral("String<\u041f\u0443\u0441\u043a>String").toUtf8()));
  EXPECT_TRUE(LeerFormTemp(1, &error)) << error.toStdString();

  // The next snapshot replaces it and holds only its own form; the first is stale now.
  ASSERT_TRUE(GuardarFormTemp(second->number(), &error)) << error.toStdString();
  EXPECT_TRUE(snapshotBytes().startsWith("[Form](0) {Form2}"));
  EXPECT_FALSE(snapshotBytes().contains("Form1Btn1"));
  // Form 1 can no longer be read from a file that now holds form 2.
  EXPECT_FALSE(LeerFormTemp(1, &error));
  EXPECT_TRUE(LeerFormTemp(2, &error)) << error.toStdString();
}

TEST_F(SnapshotTest, ASnapshotNotWrittenOrNotReadBackWholeIsRefusedWithAReason) {
  struct Case {
    const char* what;
    std::function<void(FormRec&)> before;  // before the snapshot is written
    std::function<void()> after;           // between writing and reading
    bool written;
    const char* reason;                    // "": the control's user name
  };
  // A missing record makes the save fail and name the button by its user name. A folder in the way
  // stops the save. A line added, a cut to ten bytes, or a removal after saving each stops the
  // reading with its own reason.
  const Case cases[] = {
      {"a control without its record", [](FormRec& r) { r.Buttons.resize(1); }, {}, false, ""},
      {"a folder in the snapshot's place", [](FormRec&) { QDir().mkpath(snapshotPath()); }, {}, false,
       "could not be saved"},
      {"changed after it was written", {},
       [] {
         QFile f(snapshotPath());
         ASSERT_TRUE(f.open(QIODevice::Append));
         f.write("\r\n[Button]   (9) {planted}");
       },
       true, "changed"},
      {"cut short", {}, [] { QFile(snapshotPath()).resize(10); }, true, "changed"},
      {"removed", {}, [] { QFile::remove(snapshotPath()); }, true, "read back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new form, so its number and name differ from the last case's.
    DesignWindow* form = addForm();
    const int n = form->number();
    rec(n).Name = QStringLiteral("Form") + QString::number(n);
    const DesignControl* button = placeOn(form, "Button", {16, 24});
    if (c.before) c.before(rec(n));
    QString error;
    EXPECT_EQ(GuardarFormTemp(n, &error), c.written) << error.toStdString();
    if (c.after) c.after();
    // Only a written snapshot is read here; the reason may come from the save or from this read.
    if (c.written) EXPECT_FALSE(LeerFormTemp(n, &error));
    const QString reason = *c.reason ? QLatin1String(c.reason) : button->tag();
    EXPECT_TRUE(error.contains(reason)) << error.toStdString();
    // A refused snapshot stays refused when read again.
    EXPECT_FALSE(LeerFormTemp(n, &error));
    // Clears a folder the case planted, so the next case can write.
    QDir(snapshotPath()).removeRecursively();
  }
  QString error;
  // A form number with no form fails with a message.
  EXPECT_FALSE(GuardarFormTemp(99, &error)) << "no such form";
  EXPECT_FALSE(error.isEmpty());
}

// The reader takes a snapshot back only when it matches the window whole; otherwise the
// window keeps every control it has, and the reason names what did not match.
TEST_F(SnapshotTest, TheReaderRefusesASnapshotThatDoesNotMatchItsWindow) {
  struct Case {
    const char* what;
    std::function<void(DesignWindow*)> before;  // before the snapshot is written
    std::function<void(DesignWindow*, QString&)> after;  // then, to the window or the text
    const char* reason;
  };
  const Case cases[] = {
      {"a caption holding the line mark",
       [](DesignWindow* f) { f->control(ControlKind::Button, 1)->setCaption(QStringLiteral("a\u2022b")); }, {},
       "Btn1: its String"},
      {"a tip holding its own closing tag",
       [](DesignWindow* f) { f->control(ControlKind::Label, 2)->setToolTip(QStringLiteral("x >Tip y")); }, {},
       "Label2: its Tip"},
      {"a control added since", {}, [](DesignWindow* f, QString&) { placeOn(f, "Button", {90, 90}); },
       "Btn2 is missing"},
      {"a control deleted since", {},
       [](DesignWindow* f, QString&) { f->designArray(ControlKind::Label).unload(2); }, "no control"},
      {"a control twice", {},
       [](DesignWindow*, QString& text) {
         const QString button = text.split(QStringLiteral("\r\n")).filter(QStringLiteral("[Button]")).first();
         text.replace(button, button + QStringLiteral("\r\n") + button);
       },
       "stands twice"},
      {"a line of another kind", {},
       [](DesignWindow*, QString& text) { text += QStringLiteral("[Gadget] {Form1Gadget1}\r\n"); },
       "no line of a form"},
      {"the copy of another form", {},
       [](DesignWindow* f, QString& text) { text.replace(f->windowTitle(), QStringLiteral("Form9")); },
       "another form"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignWindow* form = addForm();
    const int n = form->number();
    rec(n).Name = QStringLiteral("Form") + QString::number(n);
    placeOn(form, "Button", {10, 10});
    placeOn(form, "Label", {10, 40});
    placeOn(form, "Label", {10, 70});
    // Label 1 is unloaded, so the labels have a gap and only Label2 is left beside Btn1.
    form->designArray(ControlKind::Label).unload(1);
    if (c.before) c.before(form);
    // The text is composed in Snapshot mode and may then be changed as text. It is read with the
    // window given, so the reader matches it against that window.
    QString text = formfile::composeForm(n, Mode::Snapshot)->text;
    if (c.after) c.after(form, text);
    const QList<DesignControl*> controls = form->controls();
    // Held through QPointer so that a control the reader deleted shows as null.
    QList<QPointer<DesignControl>> alive(controls.begin(), controls.end());

    const auto read = formfile::readFormText(text, QString(), {Mode::Snapshot, form});
    // Form number 0 is how a refused snapshot shows.
    EXPECT_EQ(read.formNumber, 0);
    EXPECT_TRUE(read.notes.lines().join(' ').contains(QLatin1String(c.reason))) << read.notes.lines().join(' ').toStdString();
    // The window keeps the same controls, in the same order.
    EXPECT_EQ(form->controls(), controls);
    for (const auto& control : alive) EXPECT_FALSE(control.isNull());
  }
}
