#pragma once
#include <QList>
#include <QString>

// A form whose show calls must go through its opener procedure (it has a transparent frame).
struct FramedForm {
  QString name;
  int number = 0;
};

// Every show call of a framed form, "Name.Show" in any letter case, becomes a call of
// "TrnspAbrFrm" and its number; the opener's own "Name.Show1" becomes "Name.Show".
// Only whole names count, and only in code: not inside string literals or comments,
// not as part of a longer name (MyForm1.Show, Form1.ShowModal, Form1.ShowHint).
QString rewriteShowCalls(const QString& source, const QList<FramedForm>& forms);
