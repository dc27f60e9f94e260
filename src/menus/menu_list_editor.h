#pragma once
#include <optional>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <span>

#include "designer/user_names.h"
#include "menus/item_renames.h"

class DesignWindow;
struct SourceDraft;
namespace formfile {
enum class CaptionOf;
}
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The list editing that the menu editor and the popup-menu editor share: a list of lines
// (a first-level line, or a second-level one behind "..."), a caption box and a name box
// for the selected line, and the buttons that indent, outdent, move, delete, insert and
// add lines. Each editor is bound to the design window it was opened for; Ok and Example
// are each editor's own.
class MenuListEditor : public QDialog {
  Q_OBJECT
 public:
  enum Command { MenuCmd, SubMenuCmd, UpCmd, DownCmd, DelItemCmd, DelAllCmd, InsertCmd, OkCmd, CancelCmd, AddCmd, ExampleCmd };

  QListWidget* ListMenu() const { return list_; }
  QLineEdit* Texto(int index) const { return texto_[index]; }
  QLabel* Label1(int index) const { return label1_[index]; }
  QPushButton* Command1(int index) const { return command1_[index]; }

  DesignWindow* target() const { return window_; }
  QStringList lines() const;
  // The lines listed from the store whose name the user changed since; a line listed
  // without a name, emptied of its name or deleted is not among them.
  QList<ItemRename> renames() const;
  int selectedLine() const;

  // Whether Ok would store something other than what was listed when the editor opened.
  bool hasUnstoredEdits() const;
  // Runs Ok; false when it refused the list (after telling the user) and the editor stays.
  bool storeEdits();

  // Shows the selected line in the boxes and keeps an empty line at the end of the list.
  void ListMenu_Click();
  // Enter (13) in a box stores the boxes into the selected line and moves to the next.
  void Texto_KeyPress(int index, int keyAscii);
  void Command1_Click(int index);

 protected:
  MenuListEditor(const QString& title, DesignWindow& window, QWidget* parent);
  // Fills the list and selects its first line.
  void listLines(const QStringList& lines);
  // An example line: the first text, the form's name and the second text.
  struct ExampleLine {
    const char* before;
    const char* after;
  };
  // Blank lines go, then the example and one empty line are appended; no line is selected anew.
  void appendExample(std::span<const ExampleLine> example);
  // Places a control at a position given in twips.
  static void place(QWidget* widget, int left, int top, int width, int height);
  static void tint(QPushButton* button, const QColor& color);

  virtual void Ok() = 0;
  virtual void Example() = 0;
  // The names the store this editor stores into holds now; the project's names count them.
  virtual QStringList storedNames() const = 0;
  // Sets in `draft` the store this editor stores into as `lines` would fill it.
  virtual void draftStore(SourceDraft& draft, const QStringList& lines) const = 0;
  // The rule its lines' names follow.
  virtual NameSort nameSort() const = 0;
  // True, after telling the user, when `name` is none its lines can have.
  bool refuseFaultyName(const QString& name);
  // Where the form file keeps the caption of a first-level (`sub` false) or second-level line.
  virtual formfile::CaptionOf captionOf(bool sub) const = 0;
  // False, after telling the user, when a line given a new name since it was listed, or
  // added, bears a name in use: by another line, or by an object outside the edited store.
  bool listNamesFree();
  // False, after telling the user and selecting its line, when a caption cannot be kept at
  // the level its line stands at now.
  bool listCaptionsKept();
  // False, after telling the user, when an item stands above the first title: no title
  // would hold it, and storing would drop it. Then the captions as listCaptionsKept says,
  // the names as listNamesFree says, and
  // when items were renamed, the open code window must store its text and close.
  bool listStorable();
  // Closes without storing; the design window gets the focus.
  void Cancel();
  void focusTarget();

  QPointer<DesignWindow> window_;

 private:
  QString line(int row) const;
  void setLine(int row, const QString& text);
  void insertLine(int row, const QString& text);
  // Exchanges two lines together with the names they were listed under.
  void swapLines(int a, int b);
  // Selects a line (-1: none) and, for a line, shows it.
  void selectLine(int row);
  void storeBoxes();
  bool nameTaken(const QString& name, int row) const;
  // Who or what has `name` were row `row` (-1: a line added at the end) `rowLine`: the end
  // of the refusal, empty when it names nobody; nullopt when the name is free.
  std::optional<QString> nameOwner(const QString& name, int row, const QString& rowLine) const;
  bool refuseTakenName(int row, const QString& name, const QString& rowLine);
  // True, after telling the user, for a caption the list or the form file would not give back.
  bool refuseCaption(bool sub, const QString& caption);

  QListWidget* list_ = nullptr;
  QLineEdit* texto_[2] = {};
  QLabel* label1_[2] = {};
  QList<QPushButton*> command1_;
  QStringList listed_;
};
