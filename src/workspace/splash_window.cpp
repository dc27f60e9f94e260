/*
 * Builds the splash window: a fixed 360 by 190 frameless panel with a dark style, holding a column
 * with the picture, the title, the subtitle and, at the bottom, the label whose text setProgress
 * replaces. FormOnTop switches any window's stay-on-top flag and shows it again.
 */
#include "workspace/splash_window.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "workspace/tool_icons.h"

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  // Showing the splash does not make it the active window, so it does not take the keyboard focus.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(360, 190);
  setStyleSheet(QStringLiteral("SplashWindow { background: #24344d; border: 1px solid #0f1a2a; }"
                               "QLabel { color: #e8eef7; }"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 24, 24, 18);
  auto* picture = new QLabel(this);
  picture->setPixmap(toolIcon(QStringLiteral("Add New Form")).pixmap(48, 48));
  picture->setAlignment(Qt::AlignCenter);
  column->addWidget(picture);
  auto* title = new QLabel(QStringLiteral("Tarvelle"), this);
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: bold;"));
  column->addWidget(title);
  auto* subtitle = new QLabel(QStringLiteral("Form designer for RapidQ"), this);
  subtitle->setAlignment(Qt::AlignCenter);
  column->addWidget(subtitle);
  // The stretch takes the spare height, so the progress label sits at the bottom edge, apart from
  // the title block.
  column->addStretch(1);
  label_ = new QLabel(this);
  label_->setAlignment(Qt::AlignCenter);
  column->addWidget(label_);
}

void SplashWindow::setProgress(const QString& text) { label_->setText(text); }

// Qt hides a visible window when its window flags change, so show() is called after every change
// of the flag; a null window is ignored.
void FormOnTop(QWidget* window, bool onTop) {
  if (!window) return;
  window->setAttribute(Qt::WA_ShowWithoutActivating);
  window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  window->show();
}
