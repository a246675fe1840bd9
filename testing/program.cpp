#include "testing/program.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "platform/windows/screenfit.h"
#include "testing/faults.h"

namespace platform::testing {
namespace {

// Whether a top-level window twice the size of the screen shows fitted onto it.
bool aWindowTooLargeShowsFitted() {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window;
  window.setWindowTitle(QStringLiteral("Too large"));
  window.setGeometry(QRect(screen.topLeft(), screen.size() * 2));
  window.show();
  return window.width() < 2 * screen.width() && window.height() < 2 * screen.height() &&
         screen.contains(window.frameGeometry());
}

}  // namespace

void expectStartSetsUpProgramRules(const std::function<void()>& start) {
  runInChild([&] {
    // As a program is before its start: SIGXFSZ ends it, and no rule fits its windows.
    std::signal(SIGXFSZ, SIG_DFL);
    delete keepWindowsInShape();
    ASSERT_FALSE(aWindowTooLargeShowsFitted()) << "the test program's own rule for windows is still there";

    start();
    EXPECT_TRUE(aWindowTooLargeShowsFitted());
    const QByteArray path = QFile::encodeName(folders().scratch + QStringLiteral("/limited"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    limitFileSize(4);
    EXPECT_EQ(::write(fd, "abcd", 4), 4);
    // Past the limit: ended here by SIGXFSZ unless the program ignores it.
    errno = 0;
    EXPECT_EQ(::write(fd, "e", 1), -1);
    EXPECT_EQ(errno, EFBIG);
    ::close(fd);
  });
}

}  // namespace platform::testing
