#pragma once
#include <QWidget>

class QLabel;

// The splash window (FormLogo) shown above everything while the deferred start-up runs;
// its label carries the progress text.
class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  SplashWindow();
  QLabel* Label1() const { return label_; }
  void setProgress(const QString& text);

 private:
  QLabel* label_ = nullptr;
};

// Keeps a window above all others (or no longer) and shows it without activating it.
void FormOnTop(QWidget* window, bool onTop);
