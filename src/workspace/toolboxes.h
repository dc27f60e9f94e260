#pragma once
#include <QList>
#include <QMdiSubWindow>

class QToolButton;

// One button of a tool strip: index, tool tip (exact), and the kind text it writes
// ("" for the buttons with a command of their own).
struct ToolDef {
  int index;
  const char* toolTip;
  const char* kind;
};

// The toolbar (BtnMenu), left to right.
const QList<ToolDef>& toolbarButtons();
// The main toolbox (BtnObjet), left to right.
const QList<ToolDef>& mainToolboxButtons();
// The floating toolbox, first row then second row, left to right.
const QList<ToolDef>& objectBarButtons();
// The kind a floating-toolbox button writes: its tool tip, or its fixed kind text; "" for
// the buttons with a command of their own.
QString objectBarKind(const ToolDef& def);

// Button sizes in pixels: the toolbar's (420 x 350 twips; New 400 x 340; the declarations
// and examiner buttons 420 x 340) and the toolboxes' and forms bar's (480 x 375 twips).
QSize toolbarButtonSize(int index);
QSize toolboxButtonSize();

// A picture button with its tool tip, for the tool strips.
QToolButton* makeToolButton(const ToolDef& def, QSize size, QWidget* parent);

// The floating toolbox (ObjectBar): a small tool window inside the main window with the
// same tools as the main toolbox in two rows. Closing it unloads it.
class ObjectBar : public QMdiSubWindow {
  Q_OBJECT
 public:
  explicit ObjectBar(QWidget* parent = nullptr);
  QToolButton* BtnObjet(int index) const { return buttons_.value(index); }
  void BtnObjet_Click(int index);

 private:
  QList<QToolButton*> buttons_;
};
