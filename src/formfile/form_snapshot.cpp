#include "formfile/form_snapshot.h"

#include "designer/design_window.h"
#include "formfile/form_reader.h"
#include "formfile/form_writer.h"
#include "platform/file_read.h"
#include "platform/private_temp.h"
#include "platform/safe_save.h"
#include "project/grid_services.h"
#include "project/project_state.h"

namespace {
// What the last call of the writer put into the file, so that the reader takes back only
// that: a file of another form, an older one or one changed since is stale.
struct WrittenSnapshot {
  int form = 0;
  QByteArray bytes;
};
WrittenSnapshot& lastWritten() {
  static WrittenSnapshot written;
  return written;
}

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}
}  // namespace

QString snapshotPath() { return PrivateTemp::file(QStringLiteral("~1.txt")); }

bool GuardarFormTemp(int formNumber, QString* error) {
  using namespace formfile;
  lastWritten() = {};
  const auto composed = composeForm(formNumber, Mode::Snapshot);
  if (!composed) return fail(error, QStringLiteral("Form ") + QString::number(formNumber) + QStringLiteral(" is not in the project."));
  // A line not written is a control the rebuild would lose.
  if (!composed->leftOut.isEmpty())
    return fail(error, composed->leftOut.join(QStringLiteral(", ")) + QStringLiteral(" could not be written: its record is missing."));
  const QString path = snapshotPath();
  if (path.isEmpty()) return fail(error, QStringLiteral("No private temporary folder could be made for the form's copy."));
  QByteArray bytes = encodeForm(composed->text, Mode::Snapshot);
  if (!saveFileWhole(path, bytes, error)) return false;
  lastWritten() = {formNumber, std::move(bytes)};
  return true;
}

bool LeerFormTemp(int formNumber, QString* error) {
  const WrittenSnapshot& written = lastWritten();
  const QString unreadable = QStringLiteral("The copy of the form could not be read back: ");
  if (written.form != formNumber || written.bytes.isEmpty())
    return fail(error, unreadable + QStringLiteral("no copy of this form was written."));
  QString why;
  const auto bytes = readWholeFile(snapshotPath(), kMaxTextFileBytes, &why);
  if (!bytes) return fail(error, unreadable + why);
  if (*bytes != written.bytes) return fail(error, unreadable + QStringLiteral("it changed after it was written."));
  ProjectState& s = project();
  DesignWindow* window = formNumber >= 1 && formNumber < s.FormUsers.size() ? s.FormUsers[formNumber].data() : nullptr;
  const formfile::FormReadResult read =
      formfile::readFormText(QString::fromUtf8(*bytes), QString(), {formfile::Mode::Snapshot, window});
  if (read.formNumber == 0) return fail(error, unreadable + read.notes.lines().join(QLatin1Char(' ')));
  // The grid may have shown a control that is now another object: it shows the form.
  if (window && window == s.FormActivo) MostrarPropiedades(QStringLiteral("Form"), formRecord(formNumber)->Name);
  return true;
}
