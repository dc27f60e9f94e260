#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

// The objects examiner (FormViewObjects): the object types of Add001.tq, the members of
// the chosen type and the help text of the type or of the chosen member. It only reads.
class ObjectsExaminer : public QWidget {
  Q_OBJECT
 public:
  explicit ObjectsExaminer(QWidget* parent = nullptr);

  QLineEdit* Text1() const { return text1_; }
  QListWidget* Lista() const { return lista_; }
  QListWidget* ListaPro() const { return listaPro_; }
  QPlainTextEdit* Editor() const { return editor_; }

  void LlenarObjetos();
  void Lista_Click();
  void ListaPro_Click();
  void Text1_Change();
  // The help key of a member of a type (both lower case).
  static QString memberHelpKey(const QString& type, const QString& member);

 private:
  QLineEdit* text1_;
  QListWidget* lista_;
  QListWidget* listaPro_;
  QPlainTextEdit* editor_;
};
