/*
 * Tests the paths helpers and Dialogs::toQtFilter. It covers when a path counts as absolute, how a
 * relative path written with either separator joins a base folder, and how a path splits into its
 * file name and its folders. It also checks that a filter of description|pattern pairs becomes
 * Qt's "description (patterns)" entries joined by ";;". Some expectations hold only off Windows.
 */
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/paths.h"

TEST(Paths, AbsoluteOnlyWhenTheHostSaysSo) {
  // Only a path that starts at the root counts as absolute; a bare name, a backslash-relative path
  // and an empty string do not.
  EXPECT_TRUE(paths::isAbsolute("/home/u/a.ftq"));
  EXPECT_FALSE(paths::isAbsolute("a.ftq"));
  EXPECT_FALSE(paths::isAbsolute("Pics\\Logo.bmp"));
  EXPECT_FALSE(paths::isAbsolute(""));
#ifndef Q_OS_WIN
  // The first three characters decide nothing: a relative path may share them.
  EXPECT_FALSE(paths::isAbsolute("C:\\p\\a.ftq"));
  // Off Windows a leading backslash is taken as the root separator, so this path counts as
  // absolute.
  EXPECT_TRUE(paths::isAbsolute("\\home\\u\\a.ftq"));
#endif
}

TEST(Paths, ResolvesRelativePathsAgainstTheBaseFolder) {
#ifndef Q_OS_WIN
  // Backslashes become forward slashes, a base with or without its trailing slash gives exactly
  // one separator, and an absolute path ignores the base.
  EXPECT_EQ(paths::resolve("Pics\\Logo.bmp", "/p/demo/"), "/p/demo/Pics/Logo.bmp");
  EXPECT_EQ(paths::resolve("a.ftq", "/p/demo"), "/p/demo/a.ftq");
  EXPECT_EQ(paths::resolve("/x/a.ftq", "/p/demo/"), "/x/a.ftq");
#endif
  // An empty path stays empty rather than turning into the base folder.
  EXPECT_EQ(paths::resolve("", "/p/"), "");
}

TEST(Paths, FileNameAndFolderAcceptBothSeparators) {
  EXPECT_EQ(paths::fileName("C:\\p\\main.ftq"), "main.ftq");
  EXPECT_EQ(paths::fileName("/p/main.ftq"), "main.ftq");
  EXPECT_EQ(paths::fileName("main.ftq"), "main.ftq");
  // folderOf keeps the trailing separator in the path's own style and gives "" when the path has
  // no separator.
  EXPECT_EQ(paths::folderOf("C:\\Work\\Demo\\Demo.tqp"), "C:\\Work\\Demo\\");
  EXPECT_EQ(paths::folderOf("/w/d/Demo.tqp"), "/w/d/");
  EXPECT_EQ(paths::folderOf("Demo.tqp"), "");
  // Every enclosing folder is listed from the top down, without the file name; the doubled slash
  // stays as written and yields no empty folder.
  EXPECT_EQ(paths::foldersOf("C:\\Work\\Demo\\Demo.tqp"), QStringList({"C:", "C:\\Work", "C:\\Work\\Demo"}));
  EXPECT_EQ(paths::foldersOf("/w//d/Demo.tqp"), QStringList({"/w", "/w//d"}));
  EXPECT_EQ(paths::foldersOf("Demo.tqp"), QStringList());
}

TEST(Dialogs, FiltersBecomeQtFilters) {
#ifdef Q_OS_WIN
  const QString everyFile = "All Files (*.*)";
#else
  const QString everyFile = "All Files (*)";  // "*.*" would hide the files without a dot
#endif
  EXPECT_EQ(Dialogs::toQtFilter("Icon Files|*.ico"), "Icon Files (*.ico)");
  EXPECT_EQ(Dialogs::toQtFilter("All Files|*.*"), everyFile);
  // Patterns separated by ";" go space-separated inside the parentheses, and the pairs are joined
  // by ";;".
  EXPECT_EQ(Dialogs::toQtFilter("Pictures|*.bmp;*.jpg|All Files|*.*"), "Pictures (*.bmp *.jpg);;" + everyFile);
  // A description that names its patterns shows them once.
  EXPECT_EQ(Dialogs::toQtFilter("Form (*.ftq)|*.ftq|All Files (*.*)|*.*"), "Form (*.ftq);;" + everyFile);
  // Parentheses that are not the patterns do not count as naming them, so the patterns are still
  // added after them.
  EXPECT_EQ(Dialogs::toQtFilter("Tarvelle Project (Old Version)|*.ptq|All Files|*.*"),
            "Tarvelle Project (Old Version) (*.ptq);;" + everyFile);
}
