/*
 * Checks FileExists against files made in the test program folder. A plain file counts, and so
 * does a name matching it through * or ?. A missing name, a dot-led hidden file, a folder and an
 * empty path do not.
 */
#include <QDir>

#include "support/test_env.h"
#include "project/file_exists.h"

TEST_F(ProgramFolderTest, FileExistsCountsNormalFilesOnly) {
  writeFile(QStringLiteral("main.ftq"), "x");
  writeFile(QStringLiteral(".hidden.ftq"), "x");
  QDir(programFolder()).mkdir(QStringLiteral("folder.ftq"));
  const QList<std::pair<QString, bool>> cases = {{"main.ftq", true},   {"missing.ftq", false}, {".hidden.ftq", false},
                                                 {"folder.ftq", false}, {"m*.ftq", true},       {"ma?n.ftq", true},
                                                 {"z*.ftq", false}};
  for (const auto& [name, expected] : cases) EXPECT_EQ(FileExists(file(name)), expected) << name.toStdString();
  EXPECT_FALSE(FileExists(QString()));
}
