// A form of the most controls it holds is drawn within the main-thread stack the program
// is built with: Qt paints sibling widgets recursively, so the cap on a form's controls
// and the stack the build files give the executables go together.
#include <QPixmap>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "designer_fixture.h"

namespace {
using K = ControlKind;

// Draws the window in a child process whose main thread may grow its stack to `bytes` at
// most; true when it was drawn, false when the child died of it.
bool drawsWithinStack(DesignWindow& window, rlim_t bytes) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    rlimit limit{};
    getrlimit(RLIMIT_STACK, &limit);
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_STACK, &limit) != 0) _exit(2);
    std::signal(SIGSEGV, SIG_DFL);
    const QPixmap drawn = window.grab();
    _exit(drawn.isNull() ? 3 : 0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

// On 1 MiB, the stack Windows gives a program unless its build says otherwise, the same
// form overflows it: the child dies.
TEST_F(DesignerTest, AFormOfTheMostControlsIsDrawnWithinTheProgramsStack) {
  for (int i = 1; i <= kMaxFormControls; ++i) w->loadControl(K::Label, i, "L" + QString::number(i))->show();
  ASSERT_EQ(w->controls().size(), kMaxFormControls);
  EXPECT_TRUE(drawsWithinStack(*w, TARVELLE_MAIN_STACK_BYTES));
}
