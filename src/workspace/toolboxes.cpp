/*
 * Describes the three tool strips as static tables and builds their buttons and the floating
 * toolbox. Each table entry has an index for the click handler, a tool tip that also names the
 * picture through toolIcon, and an optional kind text. Button sizes are given in twips and turned
 * into pixels through ScreenMetrics. ObjectBar lays out objectBarButtons in two rows of ten and
 * keeps each button at its index. BtnObjet_Click turns a press into a change of the active design
 * window's armed tool.
 */
#include "workspace/toolboxes.h"

#include <QToolButton>

#include "designer/design_window.h"
#include "menus/menu_editors.h"
#include "platform/screen_metrics.h"
#include "workspace/container_window.h"
#include "workspace/main_window.h"
#include "workspace/project_lifecycle.h"
#include "project/project_state.h"
#include "workspace/tool_icons.h"

// A list's order is not its index order: here Compile, index 10, stands last, after 11 and 12.
const QList<ToolDef>& toolbarButtons() {
  static const QList<ToolDef> list = {
      {0, "New Projet", ""},      {1, "Open Project", ""},       {2, "Save Projet", ""},
      {3, "Cut", ""},             {4, "Copy", ""},               {5, "Paste", ""},
      {6, "Align To Grid", ""},   {7, "Lock Objets", ""},        {8, "Code", ""},
      {9, "Properties", ""},      {11, "Public Declarations", ""}, {12, "Objects Examiner", ""},
      {10, "Compile", ""}};
  return list;
}

const QList<ToolDef>& mainToolboxButtons() {
  static const QList<ToolDef> list = {
      {9, "Add New Form", ""},          {8, "Menu", ""},
      {19, "PopUpMenu", "PopUpMenu"},   {15, "TransparentFrame", "TransparentFrame"},
      {17, "Cursor", ""},               {0, "Button", "Button"},
      {3, "Label", "Label"},            {1, "TextBox", "TextBox"},
      {10, "RichTextBox", "RichTextBox"}, {2, "Image", "Image"},
      {6, "CheckBox", "CheckBox"},      {5, "OptionButton", "OptionButton"},
      {4, "ListBox", "ListBox"},        {7, "ComboBox", "ComboBox"},
      {16, "HtmlViewer", "HtmlViewer"}, {11, "Time", "Time"},
      {12, "OpenDialog", "OpenDialog"}, {13, "SaveDialog", "SaveDialog"},
      {14, "FileStream (Read/Write Files)", "FileStream"}, {18, "WinSock", "WinSock"}};
  return list;
}

const QList<ToolDef>& objectBarButtons() {
  static const QList<ToolDef> list = {
      {0, "Add New Form", ""},   {1, "Button", ""},       {2, "Label", ""},         {3, "TextBox", ""},
      {4, "RichTextBox", ""},    {5, "Image", ""},        {6, "CheckBox", ""},      {7, "OptionButton", ""},
      {8, "ListBox", ""},        {9, "ComboBox", ""},     {10, "Cursor", ""},       {11, "Menu", ""},
      {19, "PopUpMenu", ""},     {12, "TransparentFrame", ""}, {13, "HtmlViewer", ""}, {14, "WinSock", ""},
      {15, "Time", ""},          {16, "OpenDialog", ""},  {17, "SaveDialog", ""},
      {18, "FileStream (Read/Write Files)", "FileStream"}};
  return list;
}

// An explicit kind wins: only FileStream has one here, so its long tool tip gives "FileStream".
// `*def.kind` tests the first character, so "" counts as none. Indexes 0, 10 and 11 give "", and
// any other index gives its tool tip, e.g. 1 gives "Button".
QString objectBarKind(const ToolDef& def) {
  if (*def.kind) return QString::fromLatin1(def.kind);
  switch (def.index) {
    case 0: case 10: case 11: return {};  // add form, pointer, menu editor
    default: return QString::fromLatin1(def.toolTip);
  }
}

namespace {
QSize twipsSize(int width, int height) {
  return {ScreenMetrics::twipsToPixelsX(width), ScreenMetrics::twipsToPixelsY(height)};
}
}  // namespace

// New (0) is 400 x 340 twips, the declarations and examiner buttons (11, 12) are 420 x 340, and
// every other button is 420 x 350.
QSize toolbarButtonSize(int index) {
  if (index == 0) return twipsSize(400, 340);
  if (index == 11 || index == 12) return twipsSize(420, 340);
  return twipsSize(420, 350);
}

QSize toolboxButtonSize() { return twipsSize(480, 375); }

QToolButton* makeToolButton(const ToolDef& def, QSize size, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setToolTip(QString::fromLatin1(def.toolTip));
  // The picture is looked up by the tool tip just set, so the tool tip text must match a key of
  // the icon table or the button shows a grey square.
  button->setIcon(toolIcon(button->toolTip()));
  button->setIconSize(QSize(20, 20));
  button->setFixedSize(size);
  button->setAutoRaise(true);
  return button;
}

ObjectBar::ObjectBar(QWidget* parent) : QMdiSubWindow(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("ObjectBar"));
  setWindowFlags(Qt::SubWindow | Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);
  // Two rows of ten, twips: a gap sets the first column (Add New Form, Cursor) apart.
  constexpr int kRowTop = 370, kSecondColumn = 600, kColumnStep = 480;
  auto* client = new QWidget;
  // Twenty slots, so buttons_[def.index] is in range for the indexes 0 to 19. BtnObjet reads
  // through value(), which gives null for an index outside the list.
  buttons_.resize(20);
  const QList<ToolDef>& defs = objectBarButtons();
  for (int pos = 0; pos < defs.size(); ++pos) {
    const ToolDef& def = defs[pos];
    QToolButton* button = makeToolButton(def, toolboxButtonSize(), client);
    connect(button, &QToolButton::clicked, this, [this, i = def.index] { BtnObjet_Click(i); });
    // The kinds and the pointer stay pressed while they are the armed tool.
    button->setCheckable(!objectBarKind(def).isEmpty() || def.index == 10);
    buttons_[def.index] = button;
    // Column = pos % 10 and row = pos / 10. Column 0 is at 0 twips, column c at 600 + (c - 1) *
    // 480. TransparentFrame, at pos 13, lands in column 3 at 1560 twips on the row at 370.
    const int column = pos % 10;
    const int left = column == 0 ? 0 : kSecondColumn + (column - 1) * kColumnStep;
    button->move(ScreenMetrics::twipsToPixelsX(left), ScreenMetrics::twipsToPixelsY(pos / 10 * kRowTop));
  }
  client->setFixedSize(twipsSize(4950, 765));
  setWidget(client);
}

// Index 0 clears the selection, adds a form, and arms "Form" on whatever window is then active.
// Any other index acts only on an active window: 10 disarms it, and the rest except 11 arm their
// kind. Index 11 opens the menu editor even with no active window. In every case the active window
// goes into design mode, the project action is cleared and the main window's marks and buttons are
// refreshed.
void ObjectBar::BtnObjet_Click(int index) {
  ProjectState& s = project();
  MainWindow* main = MainWindow::instance();
  // The entry is searched by index, not position, because list order differs (PopUpMenu, index 19,
  // is at position 12). For an index the list lacks, def is end() and no kind is written.
  const auto def = std::find_if(objectBarButtons().begin(), objectBarButtons().end(),
                                 [index](const ToolDef& t) { return t.index == index; });
  if (index == 0) {
    if (DesignWindow* w = s.FormActivo.data()) w->selectObject(nullptr);
    addFormCommand();
    if (DesignWindow* w = s.FormActivo.data()) w->Objeto = QStringLiteral("Form");
    if (main) main->applyTransparentFrameRule();
  } else if (DesignWindow* w = s.FormActivo.data()) {
    if (index == 10) {
      w->selectObject(nullptr);
      w->Objeto.clear();
      w->IndexObjet = 0;
    } else if (index != 11 && def != objectBarButtons().end()) {
      w->Objeto = objectBarKind(*def);
    }
  }
  if (index == 11) showMenuEditor(false);
  if (DesignWindow* w = s.FormActivo.data()) w->m_bDesignMode = true;
  s.AccionProject.clear();
  if (main) {
    main->refreshLockMarks();
    main->refreshToolButtons();
  }
}
