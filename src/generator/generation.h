#pragma once
#include <QSet>
#include <QString>

#include "generator/source_builder.h"

// What one run of the generator carries from form to form.
struct Generation {
  SourceBuilder out;
  QString programFolder;
  QString projectFolder;
  // The default icon is declared once per program, by the first form that uses it.
  bool defaultIconDone = false;
  // The variables that read an HtmlViewer's page are declared once per program.
  bool pageVariablesDeclared = false;
  // The declared forms and controls, case-folded; filled when first asked.
  QSet<QString> objectNames;

  // A stored path as the compiler must find it: relative ones lie in the project folder.
  QString resolved(const QString& stored) const;
  QString defaultIconPath() const;
};
