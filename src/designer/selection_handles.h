#pragma once
#include <QPointF>
#include <QWidget>

class DesignWindow;

// One of the eight small squares around the selected control; a press on it starts a
// resize of the edges it stands for.
class SelectionHandle : public QWidget {
 public:
  SelectionHandle(int index, DesignWindow* window, QWidget* parent);
  int index() const { return index_; }
  // Where it was last placed, in twips (a middle handle may lie on a half twip).
  QPointF posTwips;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int index_;
  DesignWindow* window_;
};

// The rubber band of a move or resize: a two-pixel black outline over the windows.
class RubberBand : public QWidget {
 public:
  explicit RubberBand(QWidget* parent);
  // Places the outline on a rectangle in screen pixels and shows it.
  void place(const QRect& global);
  QRect globalRect() const { return global_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect global_;
};
