#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <optional>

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

// The host's launcher watches without waiting: a program that is not there fails at the
// start; one that runs reports its exit code and the end of what it wrote, however much.
TEST(ProcessLauncher, WatchesAProgramAndKeepsTheEndOfItsOutput) {
  ProcessLauncher::install(nullptr);
  ProcessLauncher& launcher = ProcessLauncher::instance();
  EXPECT_FALSE(launcher.start(QStringLiteral("/nonexistent/compiler"), {}, QDir::tempPath(),
                              [](const ProcessEnd&) { ADD_FAILURE() << "a program never started has no end"; }));
  std::optional<ProcessEnd> end;
  ASSERT_TRUE(launcher.start(QStringLiteral("/bin/sh"),
                             {QStringLiteral("-c"), QStringLiteral("yes 0123456789 | head -c 299992; echo last >&2; exit 4")},
                             QDir::tempPath(), [&end](const ProcessEnd& e) { end = e; }));
  ASSERT_TRUE(QTest::qWaitFor([&end] { return end.has_value(); }, 20000));
  EXPECT_EQ(end->exitCode, 4);
  EXPECT_FALSE(end->crashed);
  EXPECT_LE(end->output.size(), 16 * 1024);
  EXPECT_TRUE(end->output.endsWith(QStringLiteral("0123456789\nlast\n"))) << end->output.right(40).toStdString();
}
