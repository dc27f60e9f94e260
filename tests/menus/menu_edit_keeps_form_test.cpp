// A menu edit rebuilds its form's controls from the snapshot and changes nothing but the
// menu bar: every control, record, event procedure, popup item, lock state and every other
// form are as they were, as the form files written before and after show.
#include <QImage>
#include <QRegularExpression>

#include "formfile/form_lists.h"
#include "formfile/kind_cases.h"
#include "menus_fixture.h"
#include "platform/cp1252.h"

namespace {
// Everything a menu edit must leave alone, taken from the whole project.
struct ProjectPicture {
  QStringList files;  // per form: its file as the writer writes it
  QList<FormRec> records;
  QStringList code;
  QStringList popups;
  QStringList windows;  // per form: window object, lock state, controls in creation order

  bool operator==(const ProjectPicture&) const = default;
};

// A form file without its menu lines; the form line's control count, which counts menu
// items too, stands as "#".
QString withoutMenus(const QString& file) {
  static const QRegularExpression menuLine(QStringLiteral("^\\[(MenuItem|ItemMenu|Menu)\\]"));
  static const QRegularExpression count(QStringLiteral("^\\[Form\\]\\(-?\\d+\\)"));
  QStringList kept;
  for (QString line : file.split(QStringLiteral("\r\n"))) {
    if (line.isEmpty() || menuLine.match(line).hasMatch()) continue;
    kept << line.replace(count, QStringLiteral("[Form](#)"));
  }
  return kept.join(QLatin1Char('\n'));
}

// How a control looks: whether it paints its background, its colours, and its font where
// the user can give it one (where its line carries it).
QString lookOf(const DesignControl& c) {
  const QWidget* look = c.inner() ? c.inner() : &c;
  const QPalette& p = look->palette();
  const auto& fields = formfile::controlLine(c.kind()).fields;
  const bool font = std::any_of(fields.begin(), fields.end(), [](const auto& f) { return f.tag == "FontName"; });
  return QStringLiteral("(%1 %2 %3 %4)")
      .arg(look->autoFillBackground())
      .arg(p.color(QPalette::Window).name(), p.color(QPalette::WindowText).name(), font ? look->font().toString() : QString());
}

// The form line's control count.
int controlCountOf(const QString& file) {
  static const QRegularExpression count(QStringLiteral("^\\[Form\\]\\((-?\\d+)\\)"));
  return count.match(file).captured(1).toInt();
}
}  // namespace

class MenuEditKeepsFormTest : public MenusTest {
 protected:
  // A form added to the project with its own name and file.
  DesignWindow* addNamedForm() {
    DesignWindow* form = addForm();
    nameForm(form);
    return form;
  }
  void nameForm(DesignWindow* form) {
    const QString n = QString::number(form->number());
    FormRec& rec = project().FormRecs[form->number()];
    rec.Name = QStringLiteral("Form") + n;
    rec.FilePath = file(QStringLiteral("Form") + n + QStringLiteral(".ftq"));
  }

  ProjectPicture picture() {
    ProjectPicture p;
    const ProjectState& s = project();
    for (int n = 1; n <= s.FormCount; ++n) {
      QString error;
      EXPECT_TRUE(EscribirForm(n, &error)) << error.toStdString();
      p.files << cp1252::decode(readFile(QFileInfo(s.FormRecs[n].FilePath).fileName()));
      QStringList controls;
      const DesignWindow* window = s.FormUsers[n];
      for (const DesignControl* c : window->controls()) controls << c->selectionKey() + QLatin1Char('=') + c->tag() + lookOf(*c);
      controls << QStringLiteral("stacked:");
      for (const QObject* child : window->surface()->children())
        if (const auto* c = qobject_cast<const DesignControl*>(child); c && c->index() >= 1) controls << c->selectionKey();
      p.windows << QStringLiteral("%1 %2 %3").arg(quintptr(window)).arg(window->m_bDesignMode).arg(controls.join(' '));
      for (int k = 0; k < s.PopupMenuStores.value(n).size(); ++k)
        p.popups << QStringLiteral("%1.%2 %3 ").arg(n).arg(k).arg(s.PopupMenuStores[n][k].ItemsFlag) +
                        formfile::popupItemList(&s.PopupMenuStores[n][k]);
    }
    p.records = s.FormRecs;
    for (const QString& key : s.EventCode.keys()) p.code << key + QLatin1Char('=') + s.EventCode.value(key);
    return p;
  }

  // The user's menu edit: the editor opened on `form`, an item added to the last menu, Ok.
  void addMenuItem(DesignWindow* form, const char* caption, const QString& name) {
    project().FormActivo = form;
    MenuEditor* ed = openMenuEditor();
    ASSERT_NE(ed, nullptr);
    clickLine(ed, ed->ListMenu()->count() - 1);
    click(ed, MenuListEditor::SubMenuCmd);
    type(ed, caption, name);
    click(ed, MenuListEditor::OkCmd);
    ASSERT_EQ(menuEditor(), nullptr);
  }

  // Compares the project after an edit of `form` with `before`.
  void expectOnlyTheMenuOf(DesignWindow* form, const ProjectPicture& before, int itemsBefore) {
    const ProjectPicture after = picture();
    const int n = form->number();
    EXPECT_EQ(after.records, before.records);
    EXPECT_EQ(after.code, before.code);
    EXPECT_EQ(after.popups, before.popups);
    EXPECT_EQ(after.windows, before.windows);
    ASSERT_EQ(after.files.size(), before.files.size());
    for (int i = 0; i < after.files.size(); ++i) {
      if (i + 1 == n) continue;
      EXPECT_EQ(after.files[i], before.files[i]) << "form " << i + 1;
    }
    EXPECT_EQ(withoutMenus(after.files[n - 1]), withoutMenus(before.files[n - 1]));
    EXPECT_NE(after.files[n - 1], before.files[n - 1]) << "the menu changed";
    EXPECT_EQ(controlCountOf(after.files[n - 1]) - controlCountOf(before.files[n - 1]),
              form->ItemMnuBar().size() - itemsBefore);
  }
};

TEST_F(MenuEditKeepsFormTest, AMenuEditChangesOnlyTheMenuBarOfItsForm) {
  nameForm(w);
  // Indexes with gaps: the first label and the first socket were deleted.
  placeOn(w, "Label", {300, 300});
  placeOn(w, "WinSock", {300, 300});
  int y = 8;
  for (const kinds::KindCase& k : kinds::kCases) {
    DesignControl* c = placeOn(w, k.kind, {8 + (y / 200) * 260, y % 200 + 8});
    ASSERT_NE(c, nullptr) << k.kind;
    k.setup(*c, project().FormRecs[1]);
    y += 40;
  }
  w->designArray(ControlKind::Label).unload(1);
  w->designArray(ControlKind::WinSock).unload(1);
  project().FormRecs[1].PublicDeclarations = QStringLiteral("Dim a, b");
  fillMenuStore(menuStore(1), {"&File    (mnuFile)", "...&Open    (mnuOpen)"});
  ArmarMenuForm(*w);
  project().EventCode.set(QStringLiteral("Form1.mnuOpen.OnClick"), QStringLiteral("open"));
  w->m_bDesignMode = false;

  DesignWindow* second = addNamedForm();
  // A caption the form file cannot hold, a picture, and the first control raised.
  const QString caption = QStringLiteral("\u041f\u0443\u0441\u043a");
  DesignControl* shown = placeOn(second, "Button", {10, 10});
  shown->setCaption(caption);
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(file(QStringLiteral("go.bmp"))));
  project().FormRecs[2].Buttons[1].BmpFile = file(QStringLiteral("go.bmp"));
  shown->setPicture(QPixmap::fromImage(image));
  placeOn(second, "Label", {10, 10});
  second->bringToFront(shown);
  project().EventCode.set(QStringLiteral("Form2.Button1.OnClick"), QStringLiteral("two"));
  fillMenuStore(menuStore(2), {"&Go    (mnuGo)", "...&Back    (mnuBack)"});
  ArmarMenuForm(*second);
  DesignWindow* third = addNamedForm();
  placeOn(third, "Label", {10, 10});
  placeOn(third, "Label", {10, 40});
  third->designArray(ControlKind::Label).unload(1);

  // The first form of three, then the one in the middle.
  for (DesignWindow* form : {w, second}) {
    SCOPED_TRACE(form->number());
    const ProjectPicture before = picture();
    const int items = int(form->ItemMnuBar().size());
    const QPointer<DesignControl> old = form->controls().first();
    grid.calls.clear();
    // Item names are the project's: each form's item has its own.
    addMenuItem(form, "&Close", "mnuClose" + QString::number(form->number()));
    // The grid no longer shows a control that is gone: it shows the form.
    EXPECT_TRUE(grid.calls.contains(QStringLiteral("Mostrar Form Form") + QString::number(form->number())));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('\n').toStdString();
    EXPECT_TRUE(old.isNull()) << "the controls are rebuilt";
    expectOnlyTheMenuOf(form, before, items);
  }
  DesignControl* button = second->control(ControlKind::Button, 1);
  EXPECT_EQ(button->caption(), caption);
  EXPECT_FALSE(static_cast<QPushButton*>(button->inner())->icon().isNull());
  EXPECT_EQ(barOf(w), (QStringList{"&File: &Open, &Close"}));
  EXPECT_EQ(barOf(second), (QStringList{"&Go: &Back, &Close"}));
}

// A button's font colour is kept in its record, which a menu edit leaves alone; the
// rebuilt button must take its colour from there.
TEST_F(MenuEditKeepsFormTest, AMenuEditKeepsTheColourOfAButtonsCaption) {
  nameForm(w);
  const QPointer<DesignControl> button = placeOn(w, "Button", {10, 10});
  project().FormRecs[1].Buttons[button->index()].FontColor = 255;
  ASSERT_TRUE(setProxyColor(button, ProxyColor::Fore, 255));
  fillMenuStore(menuStore(1), {"&File    (mnuFile)"});
  ArmarMenuForm(*w);

  addMenuItem(w, "&Open", QStringLiteral("mnuOpen"));
  DesignControl* rebuilt = w->control(ControlKind::Button, 1);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_TRUE(button.isNull()) << "the button is rebuilt";
  EXPECT_EQ(proxyColor(rebuilt, ProxyColor::Fore), 255);
}
