#include "formfile/form_snapshot.h"

#include <QFile>
#include <QStringDecoder>

#include "formfile/form_writer.h"
#include "platform/private_temp.h"
#include "platform/safe_save.h"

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

bool LeerFormTemp(int formNumber, const QString& /*filePath*/, QString* error) {
  const WrittenSnapshot& written = lastWritten();
  const QString unreadable = QStringLiteral("The copy of the form could not be read back");
  QFile file(snapshotPath());
  if (written.form != formNumber || written.bytes.isEmpty())
    return fail(error, unreadable + QStringLiteral(": no copy of this form was written."));
  if (!file.open(QIODevice::ReadOnly)) return fail(error, unreadable + QStringLiteral(": ") + file.errorString());
  const QByteArray bytes = file.read(written.bytes.size() + 1);
  if (file.error() != QFileDevice::NoError) return fail(error, unreadable + QStringLiteral(": ") + file.errorString());
  if (bytes != written.bytes) return fail(error, unreadable + QStringLiteral(": it changed after it was written."));
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(bytes);
  if (utf8.hasError()) return fail(error, unreadable + QStringLiteral(": it is not UTF-8 text."));
  (void)text;
  return true;
}
