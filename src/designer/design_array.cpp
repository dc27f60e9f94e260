/*
 * Holds the controls of one kind in a list indexed by control index, with slot 0 reserved for the
 * template. templ() makes the template on its first request, sizes it from the kind's template
 * dimensions and registers it with the window. load copies the template's font, colours and size
 * into a new hidden control once the template exists; before that it uses the kind's template size
 * alone. unload deletes the control now or later and trims trailing empty slots. ubound and
 * elements skip holes, and QPointer slots read null once their control is destroyed.
 */
#include "designer/design_array.h"

#include "designer/design_control.h"
#include "designer/design_window.h"

DesignArray::DesignArray(ControlKind kind, DesignWindow* window, QWidget* surface)
    : kind_(kind), window_(window), surface_(surface) {
  // Slot 0 exists from the start so each index equals its list position even before the template
  // is made.
  items_.append(nullptr);
}

DesignControl* DesignArray::templ() const {
  if (!templateMade_) {
    templateMade_ = true;
    auto* t = new DesignControl(kind_, 0, window_, surface_);
    const ControlKindInfo& info = kindInfo(kind_);
    t->moveTwips(0, 0, info.templateWidth, info.templateHeight);
    // setTag claims no user name for index 0.
    t->setTag(QString());
    items_[0] = t;
    window_->registerControl(t);
  }
  return items_[0].data();
}

int DesignArray::ubound() const {
  for (int i = int(items_.size()) - 1; i > 0; --i)
    if (items_[i]) return i;
  return 0;
}

DesignControl* DesignArray::at(int index) const {
  if (index == 0) return templ();
  return index >= 1 && index < items_.size() ? items_[index].data() : nullptr;
}

DesignControl* DesignArray::load(int index) {
  if (index < 1 || index > kMaxControlIndex || at(index)) return nullptr;
  auto* c = new DesignControl(kind_, index, window_, surface_);
  // items_[0] is read directly rather than through templ(), so loading a control never creates the
  // template.
  if (const DesignControl* t = templateMade_ ? items_[0].data() : nullptr) {
    c->setFont(t->userFont());
    c->setPalette(t->palette());
    c->moveTwips(0, 0, t->widthTwips(), t->heightTwips());
  } else if (!templateMade_) {
    const ControlKindInfo& info = kindInfo(kind_);
    c->moveTwips(0, 0, info.templateWidth, info.templateHeight);
  }
  if (items_.size() <= index) items_.resize(index + 1);
  items_[index] = c;
  window_->registerControl(c);
  return c;
}

bool DesignArray::unload(int index) {
  DesignControl* c = index >= 1 ? at(index) : nullptr;
  if (!c) return false;
  items_[index] = nullptr;
  if (window_ && window_->openedMenu(c)) {
    // Cut from the menu of this control's own right press: the window system still hands
    // that press on to it once the menu is closed, so it goes when the press is over.
    window_->forgetControl(c);
    c->hide();
    c->setTag(QString());
    c->setParent(nullptr);
    c->deleteLater();
  } else {
    delete c;
  }
  while (items_.size() > 1 && !items_.last()) items_.removeLast();
  return true;
}

QList<DesignControl*> DesignArray::elements() const {
  QList<DesignControl*> out;
  for (int i = 1; i < items_.size(); ++i)
    if (items_[i]) out.append(items_[i]);
  return out;
}
