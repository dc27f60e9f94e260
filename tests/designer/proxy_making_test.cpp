// What making a proxy leaves for later or shares: templates, pictures, the combo box's
// list and the font of a hidden control.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <functional>

#include "designer/combo_proxy.h"
#include "designer/design_array.h"
#include "designer/proxy_look.h"
#include "designer/proxy_properties.h"
#include "designer_fixture.h"

namespace {
using K = ControlKind;

// Counts the font changes a widget receives.
struct FontChanges : QObject {
  // The filter is installed on construction, so font changes sent before this object exists are
  // not counted.
  explicit FontChanges(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FontChange) ++count;
    // Returning false lets every event go on to the widget, so counting never changes how a font
    // is applied.
    return false;
  }
  int count = 0;
};

// Templates are the controls with index 0. findChildren also finds hidden ones, so a hidden
// template still counts.
int templatesOn(const QWidget* surface) {
  int n = 0;
  for (const DesignControl* c : surface->findChildren<DesignControl*>())
    if (c->index() == 0) ++n;
  return n;
}
}  // namespace

TEST_F(DesignerTest, ATemplateIsMadeOnlyWhenAskedForAndControlsTakeItsSize) {
  // Creating a button makes no template. Only asking for index 0 through control() makes one, and
  // the count goes from 0 to 1 around that call.
  EXPECT_EQ(templatesOn(surface()), 0);
  DesignControl* b = create("Button", {10, 10});
  EXPECT_EQ(templatesOn(surface()), 0);
  DesignControl* t = w->control(K::Button, 0);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(templatesOn(surface()), 1);
  EXPECT_TRUE(t->isHidden());
  // The template has an empty tag and is left out of controls(), so only b is listed.
  EXPECT_EQ(t->tag(), "");
  EXPECT_EQ(QSizeF(t->widthTwips(), t->heightTwips()), QSizeF(b->widthTwips(), b->heightTwips()));
  EXPECT_EQ(w->controls(), QList<DesignControl*>{b});
  // A control loaded once the template is there copies it.
  t->moveTwips(0, 0, 1500, 600);
  DesignControl* c = w->designArray(K::Button).load(5);
  EXPECT_EQ(QSizeF(c->widthTwips(), c->heightTwips()), QSizeF(1500, 600));
}

TEST_F(DesignerTest, ControlsOfAnIconKindShareOnePicture) {
  // The inner widget of these icon kinds is cast to QLabel to read its pixmap.
  const auto picture = [](DesignControl* c) { return static_cast<QLabel*>(c->inner())->pixmap(); };
  DesignControl* a = create("Time", {10, 10});
  DesignControl* b = create("Time", {60, 10});
  DesignControl* other = create("WinSock", {110, 10});
  EXPECT_FALSE(picture(a).isNull());
  // Equal cache keys mean a and b hold one shared pixmap, not just two equal images; the WinSock's
  // picture has a key of its own.
  EXPECT_EQ(picture(a).cacheKey(), picture(b).cacheKey());
  EXPECT_NE(picture(a).cacheKey(), picture(other).cacheKey());
  EXPECT_EQ(picture(a).toImage(), iconKindPicture(K::Time).toImage());
}

TEST_F(DesignerTest, TheComboBoxListIsMadeWhenFirstShownInTheBoxsLook) {
  DesignControl* c = create("ComboBox", {10, 10});
  // The font is grown by 3 points so the box's font can be told apart from the default.
  QFont f = *proxyFont(c);
  f.setPointSize(f.pointSize() + 3);
  setProxyFont(c, f);
  QComboBox* box = c->combo()->combo1();
  // No item view exists under the box yet: the list is not made until the popup is first shown.
  EXPECT_TRUE(box->findChildren<QAbstractItemView*>().isEmpty());
  EXPECT_EQ(box->style(), classicStyle());
  EXPECT_EQ(box->font().pointSize(), f.pointSize());

  box->addItem("one");
  // Showing the popup makes the list, and its window and view must have the classic style and the
  // grown font.
  box->showPopup();
  QAbstractItemView* list = box->view();
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->window()->style(), classicStyle());
  EXPECT_EQ(list->style(), classicStyle());
  EXPECT_EQ(list->window()->font().pointSize(), f.pointSize());
  box->hidePopup();
}

TEST_F(DesignerTest, AHiddenControlTakesItsFontOnceWhenShown) {
  // The loaded control starts hidden, which the zero count below relies on.
  DesignControl* c = w->loadControl(K::RichTextBox, 1, "Text1");
  FontChanges changes(c->inner());
  QFont f = *proxyFont(c);
  // Three font changes are made while the control is hidden. Each is stored as the proxy font at
  // once, but none reaches the inner widget.
  for (const auto& change : {std::function<void(QFont&)>([](QFont& x) { x.setFamily("Courier New"); }),
                             std::function<void(QFont&)>([](QFont& x) { x.setPointSize(15); }),
                             std::function<void(QFont&)>([](QFont& x) { x.setBold(true); })}) {
    change(f);
    setProxyFont(c, f);
    EXPECT_EQ(*proxyFont(c), f);
  }
  EXPECT_EQ(changes.count, 0);
  // Showing the control delivers exactly one FontChange, which carries the last font.
  c->show();
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(c->inner()->font(), f);
  EXPECT_EQ(c->font(), f);
  // A shown control takes a font at once.
  f.setItalic(true);
  setProxyFont(c, f);
  // At least two, not exactly two: a shown control may receive more than one FontChange for a
  // single set.
  EXPECT_GE(changes.count, 2);
  EXPECT_TRUE(c->inner()->font().italic());
}

TEST_F(DesignerTest, BringToFrontPutsTheControlUnderTheHandlesOverTheRest) {
  // The stack is listed from bottom to top, and the eight handles h0 to h7 must stay at the top.
  const auto stack = [this] { return surfaceStack(); };
  const QStringList handles{"h0", "h1", "h2", "h3", "h4", "h5", "h6", "h7"};
  DesignControl* a = create("Button", {10, 10});
  create("Label", {20, 15});
  w->bringToFront(a);
  EXPECT_EQ(stack(), QStringList({"Form1Label1", "Form1Btn1"}) + handles);
  // A control made without the handles' round (as a read makes them) sits over them.
  DesignControl* c = w->loadControl(K::Button, 2, "Form1Btn2");
  w->bringToFront(c);
  EXPECT_EQ(stack(), QStringList({"Form1Label1", "Form1Btn1", "Form1Btn2"}) + handles);
  // Handles out of their run all go back over everything.
  w->handle(3)->lower();
  w->bringToFront(a);
  EXPECT_EQ(stack(), QStringList({"Form1Label1", "Form1Btn2", "Form1Btn1"}) + handles);
}
