/*
 * Converts an old-version project into a form file and a project file of this version, then opens
 * the new project. ConvertOldVersion reads the old file first. It then refuses a form file name
 * that the Windows-1252 project file could not hold, and a target that is the old file itself. It
 * asks before replacing an existing target. Both new files are staged in one batch and committed
 * before the project is opened.
 */
#include "workspace/old_version.h"

#include <QFileInfo>

#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/message_text.h"
#include "platform/file_read.h"
#include "platform/paths.h"
#include "platform/safe_save.h"
#include "project/project_file_text.h"
#include "workspace/project_open.h"

namespace {
const QString kOldFilter = QStringLiteral("Tarvelle Project (Old Version)|*.ptq|All Files|*.*");
const QString kCrLf = QStringLiteral("\r\n");

bool sameFile(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  // Existing files are compared by canonical path, so links and ".." resolve to one file;
  // otherwise absolute paths are compared, since a missing file has no canonical path.
  return fa.exists() && fb.exists() ? fa.canonicalFilePath() == fb.canonicalFilePath() : fa.absoluteFilePath() == fb.absoluteFilePath();
}

// A file of the given name is replaced only when the user says so.
bool mayReplace(const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  return Dialogs::instance().message(QStringLiteral("The File ") + path + kCrLf + QStringLiteral("already exist. Replace it?"),
                                     Dialogs::Buttons::YesNo, Dialogs::Icon::Question) == Dialogs::Answer::Yes;
}

}  // namespace

bool ConvertOldVersion(const QString& oldPath) {
  Dialogs& dialogs = Dialogs::instance();
  QString error;
  const auto bytes = readWholeFile(oldPath, kMaxTextFileBytes, &error);
  if (!bytes) {
    dialogs.message(error + QStringLiteral("\r\nNothing was converted."), Dialogs::Buttons::Ok, Dialogs::Icon::Critical);
    return false;
  }
  const OldVersionTargets targets = oldVersionTargets(oldPath);
  // The project file is Windows-1252: it could not name such a form file, and the
  // converted project would open without its form.
  const QString formName = paths::fileName(targets.formFile);
  if (const QString part = outsideWindows1252(formName); !part.isEmpty()) {
    dialogs.message(QStringLiteral("The form file name ") + formName + QStringLiteral(" holds ") + part +
                        QStringLiteral(", which a project file cannot name.\r\n"
                                       "Nothing was converted; give the old project a name without them."),
                    Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
    return false;
  }
  // The form file is checked first: a No to replacing it ends the command before the project file
  // is asked about.
  for (const QString& target : {targets.formFile, targets.projectFile}) {
    if (sameFile(target, oldPath)) {
      dialogs.message(QStringLiteral("The old project ") + oldPath +
                          QStringLiteral(" has the name of the file its conversion writes; it is left as it is."),
                      Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
      return false;
    }
    if (!mayReplace(target)) return false;
  }
  // The old text goes from Windows-1252 to a string for conversion and back to bytes; the project
  // text names the form file by its bare name.
  const QByteArray formBytes = cp1252::encode(convertOldVersionText(cp1252::decode(*bytes)));
  const QByteArray projectBytes = cp1252::encode(oldVersionProjectText(paths::fileName(targets.formFile)));
  FileBatch batch;
  batch.add(targets.formFile, formBytes);
  batch.add(targets.projectFile, projectBytes);
  // A failed commit shows its error and opens nothing.
  if (!batch.commit(&error)) {
    dialogs.message(error, Dialogs::Buttons::Ok, Dialogs::Icon::Critical);
    return false;
  }
  return openProjectFile(targets.projectFile);
}

void mnuOpenOldVersion_Click() {
  // A cancelled file dialog converts nothing; the conversion's result is not used here.
  if (const auto path = askProjectToOpen(kOldFilter)) ConvertOldVersion(*path);
}
