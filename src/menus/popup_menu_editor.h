#pragma once
#include <QPointer>

#include "menus/menu_list_editor.h"

class DesignControl;

// The popup-menu editor (FormPopUp): edits the items of the popup menu selected on the
// design window when it opened. Ok stores them into that popup's entry of its form's
// popup store, and stores nothing when the popup has been deleted meanwhile; a menu edit
// that rebuilds the window's controls leaves it on the same popup.
// "Subroutines" opens the code window on the item named in the name box.
class PopupMenuEditor : public MenuListEditor {
  Q_OBJECT
 public:
  explicit PopupMenuEditor(DesignWindow& window, QWidget* parent = nullptr);
  QPushButton* btns(int) const { return subroutines_; }
  void btns_MouseDown(int index);

 protected:
  void Ok() override;
  void Example() override;
  QStringList storedNames() const override;
  void draftStore(SourceDraft& draft, const QStringList& lines) const override;
  NameSort nameSort() const override { return NameSort::PopupItem; }
  formfile::CaptionOf captionOf(bool sub) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<DesignControl> popup_;
  int index_ = 0;
  QString popupName_;
  QPushButton* subroutines_ = nullptr;
};
