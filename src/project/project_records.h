#pragma once
#include <QList>
#include <QString>

// The records of one project form and of its controls: what the live design controls
// do not hold themselves. Geometry in pixels.

struct ControlRec {
  QString Title;
  QString Filter;
  QString InitialDir;
  qint16 Interval = 0;
  qint16 Checked = 0;
  qint16 Sorted = 0;
  qint16 MultiSelect = 0;
  qint16 HideScrollBars = 0;
  qint16 WordWrap = 0;
  qint16 ScrollBars = 0;
  qint16 Visible = 0;
  qint16 Enabled = 0;
  qint16 Cursor = 0;
  qint16 Columns = 0;
  qint16 TabOrder = 0;
  QString BmpFile;
  qint16 ReadOnly = 0;
  QString FileName;
  QString IcoHandle;
  QString Items;  // joined by U+2022 (byte 0x95 on disk)
  qint16 Transparent = 0;
  qint32 FontColor = 0;
  bool operator==(const ControlRec&) const = default;
};

struct PopupMenuProps {
  qint16 Alignment = 0;
  qint16 AutoPopup = 0;
  QString Parent;
  bool operator==(const PopupMenuProps&) const = default;
};

struct WinSockRec {
  QString Family;
  QString Protocol;
  QString Type;
  QString WMessage;
  bool operator==(const WinSockRec&) const = default;
};

// Only Navigate is edited, stored and generated; the other texts ride along unused.
struct HtmlViewerRec {
  QString Navigate;
  QString Text2;
  QString Text3;
  QString WidthExpr;
  QString HeightExpr;
  bool operator==(const HtmlViewerRec&) const = default;
};

// One field serves the grid's "enabled"/"cursor" row and the form file's Cursor tag.
struct TransparentFrameRec {
  qint16 Align = 0;
  qint32 Color = 0;
  qint16 Cursor = 0;
  qint16 Height = 0;
  qint16 Left = 0;
  qint16 Top = 0;
  qint16 Transparency = 0;
  qint32 TranspColor = 0;
  qint16 Width = 0;
  bool operator==(const TransparentFrameRec&) const = default;
};

struct FormRec {
  qint16 Removed = 0;
  qint16 Left = 0;
  qint16 Top = 0;
  qint16 Width = 0;
  qint16 Height = 0;
  QString FilePath;
  QString Name;
  qint16 Visible = 0;
  QString Hint;
  qint16 Cursor = 0;
  qint16 BorderStyle = 0;
  qint16 Center = 0;
  qint16 WindowState = 0;
  QString IconApp;
  QString IcoHandle;
  QList<PopupMenuProps> PopupMenus;
  QList<ControlRec> Buttons;
  QList<ControlRec> Labels;
  QList<ControlRec> ListBoxes;
  QList<ControlRec> OptionButtons;
  QList<ControlRec> CheckBoxes;
  QList<ControlRec> TextBoxes;
  QList<ControlRec> RichTextBoxes;
  QList<ControlRec> ComboBoxes;
  QList<ControlRec> Images;
  QList<ControlRec> OpenDialogs;
  QList<ControlRec> SaveDialogs;
  QList<ControlRec> Timers;
  QList<WinSockRec> WinSocks;
  QList<HtmlViewerRec> HtmlViewers;
  TransparentFrameRec TransparentFrame;
  QString PublicDeclarations;
  bool operator==(const FormRec&) const = default;
};

// Grows (never shrinks) a record list so that `index` is a valid element.
template <typename T>
void growTo(QList<T>& list, int index) {
  if (index >= 0 && list.size() <= index) list.resize(index + 1);
}
