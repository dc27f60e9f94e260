#include <gtest/gtest.h>

#include "platform/process_launcher.h"

// A Windows program runs through wine on other hosts when wine is there; nothing goes
// through a shell, so every argument arrives as it was given.
TEST(HostCommand, WindowsProgramsRunThroughWineWhenItIsThere) {
  const QStringList args = {QStringLiteral("/COMPILE"), QStringLiteral("my \"icon\".ico"), QStringLiteral("a b.com")};
  const HostCommand plain = hostCommand(QStringLiteral("/opt/rq/Rc.exe"), args, QString());
  EXPECT_EQ(plain.program, QStringLiteral("/opt/rq/Rc.exe"));
  EXPECT_EQ(plain.arguments, args);
  const HostCommand other = hostCommand(QStringLiteral("/usr/bin/true"), args, QStringLiteral("/usr/bin/wine"));
  EXPECT_EQ(other.program, QStringLiteral("/usr/bin/true"));
  const HostCommand wine = hostCommand(QStringLiteral("/opt/rq/Rc.EXE"), args, QStringLiteral("/usr/bin/wine"));
#ifdef Q_OS_WIN
  EXPECT_EQ(wine.program, QStringLiteral("/opt/rq/Rc.EXE"));
  EXPECT_EQ(wine.arguments, args);
#else
  EXPECT_EQ(wine.program, QStringLiteral("/usr/bin/wine"));
  EXPECT_EQ(wine.arguments, QStringList{QStringLiteral("/opt/rq/Rc.EXE")} + args);
#endif
}
