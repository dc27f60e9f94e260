#pragma once
#include "menus/menu_list_editor.h"

// The menu editor (FormMenu): edits the menu bar of the design window it was opened for,
// whichever window is current when Ok is pressed. Ok stores the list in that form's menu
// store and rebuilds the window's menu bar from it.
class MenuEditor : public MenuListEditor {
  Q_OBJECT
 public:
  explicit MenuEditor(DesignWindow& window, QWidget* parent = nullptr);

 protected:
  void Ok() override;
  void Example() override;
  QStringList storedNames() const override;
  void draftStore(SourceDraft& draft, const QStringList& lines) const override;
  NameSort nameSort() const override { return NameSort::MenuBarItem; }
  formfile::CaptionOf captionOf(bool sub) const override;
};
