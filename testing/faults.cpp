/*
 * Runs test bodies in forked child processes and makes file writes fail in set ways: a file size
 * limit, a full tmpfs mounted over a folder, changed owners and modes, links made by another user,
 * and a name exchanged with a link while saves run. ChildProcess forks, the child collects every
 * gtest failure of its body and writes "ok" or "failed" plus the list to a pipe before it exits,
 * and the parent polls that pipe and turns the result into its own failures in finish(). The make*
 * helpers are meant to run inside such a child, since they give folders away, switch to "nobody"
 * for good or mount in a new namespace, and each time a child ends, ended() makes the test folders
 * the test's own again. The fault lists pair these helpers with the error text a refused write is
 * expected to show.
 */
#include "testing/faults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QThreadPool>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "testing/script.h"
#include "testing/wait.h"

namespace platform::testing {
namespace {

// Used as both the user id and the group id of "nobody".
constexpr uid_t kNobody = 65534;

// Loops over partial writes and retries on EINTR; on an error or a zero-byte write it stops
// without reporting, so the reader then sees a shorter report than was meant.
void writeAllTo(int fd, const QByteArray& bytes) {
  const char* p = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, size_t(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= n;
  }
}

// Reads until end of file or an error; on the parent's non-blocking pipe, an empty pipe fails with
// EAGAIN and ends the loop, so this returns only what has arrived so far and can be called again
// later.
QByteArray readAllFrom(int fd) {
  QByteArray out;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return out;
    out.append(buffer, n);
  }
}

// Calls f(path, isDir) for the folder and everything under it (symbolic links left out).
template <typename F>
void forTree(const QString& root, F f) {
  // The root itself is passed first, as a folder, before anything under it.
  f(root, true);
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    // Symbolic links are neither passed on nor descended into, so chmod and chown below never
    // reach through a link to somewhere outside the tree.
    if (!info.isSymLink()) f(info.filePath(), info.isDir());
  }
}

void addMode(const QString& path, mode_t bits) {
  struct stat st {};
  const QByteArray name = QFile::encodeName(path);
  // Keeps every existing bit, setuid and sticky included, and only adds; a failed stat or chmod is
  // ignored.
  if (::stat(name.constData(), &st) == 0) ::chmod(name.constData(), (st.st_mode & 07777) | bits);
}

// Makes a folder tree the test's own again after a child changed its permissions.
void restorePermissions(const QString& root) {
  // Folders get rwx and files rw for the owner; an empty root is skipped.
  if (!root.isEmpty()) forTree(root, [](const QString& p, bool dir) { addMode(p, dir ? S_IRWXU : S_IRUSR | S_IWUSR); });
}

// As root: lets every user read the test's folders (the settings and runtime folders become nobody's
// own), so that the child can go on as "nobody".
bool openTestFolders() {
  // 0755 for folders and 0644 for files: everyone can read and enter, and only the owner can
  // write.
  forTree(folders().root, [](const QString& p, bool dir) { addMode(p, dir ? 0755 : 0644); });
  bool ok = true;
  // Any single chown failure makes the result false, but the remaining paths are still handed
  // over.
  for (const QString& own : {folders().config, folders().runtime})
    forTree(own,
            [&ok](const QString& p, bool) { ok &= ::chown(QFile::encodeName(p).constData(), kNobody, kNobody) == 0; });
  return ok;
}

constexpr uid_t kKeepOwner = uid_t(-1);

// Gives the files in the folder the mode and, unless kKeepOwner, the owner (and the group of that name).
bool setFiles(const QString& folder, mode_t mode, uid_t owner = kKeepOwner) {
  // Only plain files directly in the folder are changed, not subfolders; the group id is taken
  // equal to the user id, and the first failure returns false with earlier files already changed.
  for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
    const QByteArray name = QFile::encodeName(file.filePath());
    if (owner != kKeepOwner && ::chown(name.constData(), owner, gid_t(owner)) != 0) return false;
    if (::chmod(name.constData(), mode) != 0) return false;
  }
  return true;
}

// Supplementary groups and the group id are dropped before the user id, because once the process
// is "nobody" it may no longer change its groups.
bool switchToNobody() { return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0; }

}  // namespace

// Without root it returns false and changes nothing; the && chain stops at the first step that
// fails.
bool becomeNobody() { return ::geteuid() == 0 && openTestFolders() && switchToNobody(); }

ChildProcess::ChildProcess(const std::function<void()>& body) {
  int pipeFds[2];
  // O_CLOEXEC keeps both pipe ends out of any program a process later executes.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    // Marked as ended with no process, so the destructor and finish() neither kill nor wait for
    // one.
    ended_ = true;
    return;
  }
  // Buffered stdio output is flushed first, or it would be written twice, once by each process.
  std::fflush(nullptr);
  // Only this thread goes on in the child: the shared pool, which Qt's painting hands work to, starts
  // with no threads there, so that it makes new ones instead of waiting for ones the child lacks.
  QThreadPool::globalInstance()->waitForDone();
  pid_ = ::fork();
  if (pid_ < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    ended_ = true;
    return;
  }
  // The child branch: it never returns from here, ending in _exit below.
  if (pid_ == 0) {
    ::close(pipeFds[0]);
    ::testing::TestPartResultArray results;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
      // Failures from every thread land in results instead of the child's copy of the test output;
      // an ASSERT in body only returns from body, and the pending-dialog check below still runs.
      body();
      // Checked inside the interceptor, so scripted questions or dialogs that never came are
      // reported like any other failure.
      if (!script().finished())
        ADD_FAILURE() << "these expected questions or dialogs never came: " << script().pendingText().toStdString();
    }
    QByteArray report;
    // Only failed results are listed, each as "file:line: message".
    for (int i = 0; i < results.size(); ++i) {
      const ::testing::TestPartResult& r = results.GetTestPartResult(i);
      if (!r.failed()) continue;
      report += QByteArray(r.file_name() ? r.file_name() : "?") + ":" + QByteArray::number(r.line_number()) + ": " +
                r.message() + '\n';
    }
    // "ok" is the only success text; finish() treats anything else as the child's failures.
    writeAllTo(pipeFds[1], report.isEmpty() ? QByteArray("ok") : "failed\n" + report);
    ::close(pipeFds[1]);
    // _exit skips atexit handlers and static destructors, so the copied gtest and Qt state is not
    // torn down a second time in the child.
    std::fflush(nullptr);
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  // The parent keeps the read end; making it non-blocking lets running() drain it without waiting.
  pipe_ = pipeFds[0];
  ::fcntl(pipe_, F_SETFL, O_NONBLOCK);
}

// A child still running when the object goes away is killed and reaped, so none outlives it.
ChildProcess::~ChildProcess() {
  if (!ended_) kill();
  if (pipe_ >= 0) ::close(pipe_);
}

// Drains the pipe on every call so a large report cannot fill it and stall the child; waitpid with
// WNOHANG returns 0 while the child runs, and only a reply naming this child leads to ended().
bool ChildProcess::running() {
  if (ended_) return false;
  report_ += readAllFrom(pipe_);
  if (::waitpid(pid_, &status_, WNOHANG) != pid_) return true;
  ended();
  return false;
}

// Reads whatever the child wrote just before exiting, then gives the test folder tree back to its
// owner, since the child may have handed it to "nobody" or removed permission bits.
void ChildProcess::ended() {
  ended_ = true;
  report_ += readAllFrom(pipe_);
  restorePermissions(folders().root);
}

// Polls the condition while the child runs, for at most kPatienceMs; it returns true as soon as
// the condition holds, and the failure text tells a child that ended apart from a timeout.
bool ChildProcess::waitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
  while (running() && std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    ::sched_yield();
  }
  ADD_FAILURE() << (ended_ ? "the child process ended before the moment the test waited for"
                           : "the moment the test waited for did not come in time");
  return false;
}

// SIGKILL followed by a blocking waitpid reaps the child, so ended() always runs after it.
void ChildProcess::kill() {
  if (ended_) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, &status_, 0);
  ended();
}

// waitpid with WUNTRACED returns once the child has stopped; if it reports an exit instead, the
// status is kept and the child counts as ended.
void ChildProcess::stop() {
  if (ended_) return;
  ::kill(pid_, SIGSTOP);
  // Halted once the system says so (or ended meanwhile).
  int status = 0;
  if (::waitpid(pid_, &status, WUNTRACED) == pid_ && !WIFSTOPPED(status)) {
    status_ = status;
    ended();
  }
}

// Only a child that has not ended is sent SIGCONT.
void ChildProcess::resume() {
  if (!ended_) ::kill(pid_, SIGCONT);
}

void ChildProcess::finish() {
  // The child's report comes before it ends; a child that hangs is stopped.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
  // Polls every 5 ms until the child ends or kPatienceMs runs out.
  while (running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Checked in order: a timeout (the child is killed), an end by signal, then any report other
  // than "ok".
  if (!ended_) {
    kill();
    ADD_FAILURE() << "the child process did not finish in time";
  } else if (!WIFEXITED(status_)) {
    ADD_FAILURE() << "the child process ended by signal " << (WIFSIGNALED(status_) ? WTERMSIG(status_) : 0);
  } else if (report_ != "ok") {
    ADD_FAILURE() << "in the child process:\n" << report_.toStdString();
  }
}

// A temporary: finish() waits for the child and the destructor then closes the pipe.
void runInChild(const std::function<void()>& body) { ChildProcess(body).finish(); }

void limitFileSize(long long bytes) {
  // Soft and hard limits are set alike; the limit holds for the calling process and any process it
  // forks afterwards.
  const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ADD_FAILURE() << "setrlimit: " << std::strerror(errno);
}

namespace {

QStringList entriesOf(const QString& folder) {
  // Sorted names, hidden ones included, used to compare a folder before and after a save.
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

bool checkSavesThroughPlantedLinks(const QByteArray& bytes, const std::function<void(const QString&)>& open,
                                   const std::function<void(const QString&, const QString&)>& save) {
  // Returns false without root, so the caller can skip the check.
  if (::geteuid() != 0) return false;
  struct Link {
    QString name;  // in the case's folder
    QString to;    // what it holds
    bool planted;  // made by "nobody", else by the user
  };
  struct Case {
    const char* name;
    std::vector<Link> links;
    QString opened;   // in the case's folder
    QString refused;  // the link the save is refused for; empty when it goes through
  };
  // For example, in the second case "nobody" plants shared/dl pointing to ../docs, the document is
  // opened as shared/dl/page.htm, and the save must be refused with a message naming shared/dl.
  const std::vector<Case> cases = {
      {"a link to the document", {{"shared/page.htm", "../docs/page.htm", true}}, "shared/page.htm", "shared/page.htm"},
      {"a link to the document's folder", {{"shared/dl", "../docs", true}}, "shared/dl/page.htm", "shared/dl"},
      {"a link of the user's own that leads through a planted one",
       {{"shared/dl", "../docs", true}, {"way", "shared/dl/page.htm", false}},
       "way",
       "shared/dl"},
      {"a planted link that leads through another",
       {{"shared/dl", "../docs", true}, {"shared/hop", "dl/.", true}},
       "shared/hop/page.htm",
       "shared/hop"},
      {"a link of the user's own in the shared folder",
       {{"shared/mine", "../docs", false}},
       "shared/mine/page.htm",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a folder of its own under scratch, named after the case.
    const QDir root(QDir(folders().scratch).filePath(QStringLiteral("planted links/") + QLatin1String(c.name)));
    const QString shared = root.filePath(QStringLiteral("shared")), docs = root.filePath(QStringLiteral("docs"));
    const QString document = writeFile(root.filePath(QStringLiteral("docs/page.htm")), bytes);
    EXPECT_TRUE(QDir().mkpath(shared));
    // Writable by all while "nobody" plants links in it; the sticky bit comes only after the
    // document is opened.
    EXPECT_EQ(::chmod(QFile::encodeName(shared).constData(), 0777), 0);
    const auto makeLink = [&root](const Link& link) {
      // The target is stored exactly as given, so relative targets resolve from the link's own
      // folder.
      return ::symlink(QFile::encodeName(link.to).constData(),
                       QFile::encodeName(root.filePath(link.name)).constData()) == 0;
    };
    // Planted links are made by a child running as "nobody", which makes them its own; the user's
    // own links are made afterwards by this root process.
    runInChild([&] {
      ASSERT_TRUE(becomeNobody());
      for (const Link& link : c.links) {
        if (link.planted) {
          EXPECT_TRUE(makeLink(link)) << link.name.toStdString() << ": " << std::strerror(errno);
        }
      }
    });
    for (const Link& link : c.links) {
      if (!link.planted) {
        EXPECT_TRUE(makeLink(link)) << link.name.toStdString();
      }
    }
    // Snapshots taken before open and save, to show that neither leaves files behind.
    const QStringList inShared = entriesOf(shared), inDocs = entriesOf(docs);
    const QString opened = root.filePath(c.opened);
    open(opened);
    // Sticky and writable by all, as /tmp is; the system may guard such a folder's links itself from now on.
    EXPECT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    // The expected error names the refused link by its full path; an empty text means the save
    // must go through.
    const QString refused = c.refused.isEmpty()
                                ? QString()
                                : QStringLiteral(
                                      "\"%1\" is a symbolic link that another user made in a folder all "
                                      "users may write to: it is not followed")
                                      .arg(root.filePath(c.refused));
    save(opened, refused);
    if (refused.isEmpty()) {
      // A save that goes through is judged by the document's bytes changing.
      EXPECT_NE(readFile(document), bytes) << "the save did not reach the document";
    } else {
      // A refused save leaves the document's bytes and its folder's entries as they were.
      EXPECT_EQ(readFile(document), bytes);
      EXPECT_EQ(entriesOf(docs), inDocs);
    }
    // In every case the shared folder keeps exactly its entries.
    EXPECT_EQ(entriesOf(shared), inShared);
    // Each link must still be a link, owned by "nobody" when planted and by root otherwise, with
    // its target unchanged.
    for (const Link& link : c.links) {
      struct stat st {};
      const QByteArray name = QFile::encodeName(root.filePath(link.name));
      EXPECT_TRUE(::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode)) << link.name.toStdString();
      EXPECT_EQ(st.st_uid, link.planted ? kNobody : 0u) << link.name.toStdString();
      char to[4096];
      // readlink adds no terminating null, so n bytes are taken as they are; a failed call counts
      // as an empty target.
      const ssize_t n = ::readlink(name.constData(), to, sizeof to);
      EXPECT_EQ(QFile::decodeName(QByteArray(to, std::max<ssize_t>(n, 0))), link.to) << link.name.toStdString();
    }
  }
  return true;
}

namespace {

// Another user exchanging the name of `path` (a folder or a file, there already) with a link to `to`
// beside it, over and over, while `saves` runs (whileAFolderIsSwappedForALink).
void whileANameIsSwappedForALink(const QString& path, const QString& to, const std::function<void()>& saves) {
  // The link is made beside the name, in the same folder, as the name with " link" added.
  const QByteArray name = QFile::encodeName(path), link = name + " link",
                   parent = QFile::encodeName(QFileInfo(path).absolutePath());
  // The parent becomes root's, sticky and writable by all, and the name becomes "nobody"'s, so
  // that "nobody" may rename it there.
  EXPECT_EQ(::chown(parent.constData(), 0, 0), 0);
  EXPECT_EQ(::chmod(parent.constData(), 01777), 0);
  EXPECT_EQ(::chown(name.constData(), kNobody, kNobody), 0);
  EXPECT_EQ(::symlink(QFile::encodeName(to).constData(), link.constData()), 0) << std::strerror(errno);
  // lchown changes the link itself, not what it points to.
  EXPECT_EQ(::lchown(link.constData(), kNobody, kNobody), 0);
  const auto exchange = [&] {
    // RENAME_EXCHANGE swaps both names in one step, so at every moment the path is either the real
    // item or the link to `to`.
    return ::renameat2(AT_FDCWD, name.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE) == 0;
  };
  // What the two processes share: when to stop, and how many exchanges were made.
  struct Swaps {
    std::atomic<bool> stop{false};
    std::atomic<long> made{0};
  };
  // A shared anonymous mapping made before the fork is seen by both processes; the placement new
  // below builds the atomics inside it.
  void* memory = ::mmap(nullptr, sizeof(Swaps), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    ADD_FAILURE() << "mmap: " << std::strerror(errno);
    return;
  }
  auto* swaps = new (memory) Swaps;
  {
    ChildProcess swapper([&] {
      ASSERT_TRUE(becomeNobody());
      // Exchanges until the parent sets stop; a failed exchange ends the child with its error.
      while (!swaps->stop) {
        ASSERT_TRUE(exchange()) << std::strerror(errno);
        ++swaps->made;
      }
      // An odd count leaves the names swapped, so one more exchange puts the real item back under
      // its name before the child ends.
      if (swaps->made % 2 != 0) {
        ASSERT_TRUE(exchange()) << std::strerror(errno);
      }
    });
    // The saves start only after at least one exchange, so the swapping is under way while they
    // run; if the child ended first, waitUntil has already failed and the saves are skipped.
    if (swapper.waitUntil([&] { return swaps->made > 0; })) saves();
    swaps->stop = true;
    // Waits for the child's last exchange and its report before the shared memory is destroyed and
    // unmapped.
    swapper.finish();
  }
  swaps->~Swaps();
  ::munmap(memory, sizeof(Swaps));
}

}  // namespace

bool whileAFolderIsSwappedForALink(const QString& folder, const QString& to, const std::function<void()>& saves) {
  if (::geteuid() != 0) return false;
  // The folder is created if it is not there yet.
  EXPECT_TRUE(QDir().mkpath(folder));
  whileANameIsSwappedForALink(folder, to, saves);
  return true;
}

bool whileAFileIsSwappedForALink(const QString& file, const QString& to, const std::function<void()>& saves) {
  if (::geteuid() != 0) return false;
  // Unlike the folder case, the file must already exist; it is not created here.
  EXPECT_TRUE(QFileInfo(file).isFile());
  whileANameIsSwappedForALink(file, to, saves);
  return true;
}

// Only the effective user id is checked.
bool canMountFileSystems() { return ::geteuid() == 0; }

// Reads everything in the folder into memory, mounts a 1 MiB tmpfs over the folder in a mount
// namespace of this process, writes the contents back, and then takes all the space that is left.
bool fillDisk(const QString& folder) {
  // The folder's files, to put back on the new file system.
  QList<QPair<QString, QByteArray>> files;
  QList<struct timespec> times;
  QStringList dirs;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo f(it.next());
    const QString rel = QDir(folder).relativeFilePath(f.filePath());
    if (f.isDir()) {
      dirs << rel;
    } else {
      QFile in(f.filePath());
      // A file that cannot be read makes the whole call fail before anything is mounted.
      if (!in.open(QIODevice::ReadOnly)) return false;
      files << qMakePair(rel, in.readAll());
      struct stat info {};
      if (::stat(QFile::encodeName(f.filePath()).constData(), &info) != 0) return false;
      // times[i] belongs to files[i]; both lists grow in the same step.
      times << info.st_mtim;
    }
  }
  const QByteArray at = QFile::encodeName(folder);
  // The new mount namespace covers this process and the ones it forks later, not the rest of the
  // system.
  if (::unshare(CLONE_NEWNS) != 0) return false;
  // Makes every mount private, so the tmpfs mount below does not spread back to the original
  // namespace.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  // The tmpfs hides the folder's old contents from this process only.
  if (::mount("tmpfs", at.constData(), "tmpfs", 0, "size=1m,mode=0755") != 0) return false;
  // mkpath also creates missing parents, so the order of dirs does not matter.
  for (const QString& d : dirs) QDir(folder).mkpath(d);
  for (int i = 0; i < files.size(); ++i) {
    const auto& [rel, bytes] = files[i];
    QFile out(QDir(folder).filePath(rel));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) return false;
    // The copies are the same files to the program: a program that notes when its file changed (to the
    // nanosecond) sees no change.
    const struct timespec both[2] = {{0, UTIME_OMIT}, times[i]};
    // UTIME_OMIT leaves the access time as it is; only the modification time is set.
    if (::futimens(out.handle(), both) != 0) return false;
  }
  // Then every last block goes to a filler file.
  const int fd = ::open((at + "/.filler").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const QByteArray block(4096, 'x');
  // Writes until a write comes back short, then halves the size, 4096, 2048 and so on down to 1
  // byte, so that space smaller than a full block is taken too.
  for (int size = 4096; size > 0; size /= 2)
    while (::write(fd, block.constData(), size_t(size)) == size) {}
  ::close(fd);
  return true;
}

// Writes the given text to a scratch file; on the first call in a process it then bind-mounts that
// file over /proc/meminfo in a new mount namespace, and later calls only rewrite the file.
bool reportMemory(const QByteArray& meminfo) {
  static bool mounted = false;  // in this child
  const QString report = QDir(folders().scratch).filePath(QStringLiteral("meminfo"));
  // Written over in place: the file put over /proc/meminfo stays the same file.
  QFile f(report);
  // Truncating keeps the same file, so the existing bind mount shows the new text.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(meminfo) != meminfo.size()) return false;
  f.close();
  if (mounted) return true;
  // Without root this returns false without touching any mounts.
  if (!canMountFileSystems()) return false;
  if (::unshare(CLONE_NEWNS) != 0) return false;
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  if (::mount(QFile::encodeName(report).constData(), "/proc/meminfo", nullptr, MS_BIND, nullptr) != 0) return false;
  mounted = true;
  return true;
}

bool makeFolderReadOnly(const QString& folder) {
  // The folder is root's (also one among the folders "nobody" is given), with write permission for its
  // owner only.
  const QByteArray name = QFile::encodeName(folder);
  // Its files are root's too, or read-only for a user who owns them.
  if (::geteuid() == 0)
    return openTestFolders() && ::chown(name.constData(), 0, 0) == 0 && setFiles(folder, 0644, 0) && switchToNobody();
  // As root, the folder and files become root's and 0755 and 0644 come from openTestFolders, so
  // "nobody" can read but not write; without root, only the modes change, to 0444 and 0555.
  return setFiles(folder, 0444) && ::chmod(name.constData(), 0555) == 0;
}

bool makeFilesReadOnly(const QString& folder) {
  // Without root, only the files lose their write bits.
  if (::geteuid() != 0) return setFiles(folder, 0444);
  // Owner-only files at 0444 in a folder "nobody" owns: writing a file is refused, while new files
  // could still be created.
  return openTestFolders() && ::chown(QFile::encodeName(folder).constData(), kNobody, kNobody) == 0 &&
         setFiles(folder, 0444, kNobody) && switchToNobody();
}

bool makeFolderReadOnlyButFilesWritable(const QString& folder) {
  const QByteArray name = QFile::encodeName(folder);
  if (::geteuid() != 0) return ::chmod(name.constData(), 0555) == 0;
  // Root's folder at 0755 holds files "nobody" owns at 0666: existing files can be written, but
  // nothing in the folder can be created, removed or renamed.
  return openTestFolders() && ::chown(name.constData(), 0, 0) == 0 && ::chmod(name.constData(), 0755) == 0 &&
         setFiles(folder, 0666, kNobody) && switchToNobody();
}

bool makeFolderUnreadable(const QString& folder) {
  const QByteArray name = QFile::encodeName(folder);
  // A root-owned folder at 0700 can be neither listed nor entered by "nobody".
  if (::geteuid() == 0)
    return openTestFolders() && ::chown(name.constData(), 0, 0) == 0 && ::chmod(name.constData(), 0700) == 0 &&
           switchToNobody();
  // Without root the folder gets no permissions at all.
  return ::chmod(name.constData(), 0) == 0;
}

bool makeFolderWriteOnly(const QString& folder) {
  const QByteArray name = QFile::encodeName(folder);
  // Its files are the child's own too.
  if (::geteuid() == 0)
    return openTestFolders() && ::chown(name.constData(), kNobody, kNobody) == 0 && setFiles(folder, 0644, kNobody) &&
           ::chmod(name.constData(), 0300) == 0 && switchToNobody();
  return ::chmod(name.constData(), 0300) == 0;
}

bool makeFilesUnreadable(const QString& folder) {
  const bool root = ::geteuid() == 0;
  // The folder is the child's own, so that its files can still be replaced.
  if (root && (!openTestFolders() || ::chown(QFile::encodeName(folder).constData(), kNobody, kNobody) != 0))
    return false;
  // As root each file becomes root's at 0600; without root each file gets mode 0.
  const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& file : files) {
    const QByteArray name = QFile::encodeName(file.filePath());
    if (root && ::chown(name.constData(), 0, 0) != 0) return false;
    if (::chmod(name.constData(), root ? 0600 : 0) != 0) return false;
  }
  // Without root, success here means every file changed.
  return !root || switchToNobody();
}

// Each entry has a name, the step that makes writes in the folder fail, and the error text that
// refused writes are expected to report.
std::vector<WriteFault> writeFaults() {
  std::vector<WriteFault> faults;
  faults.push_back({QStringLiteral("write limit"),
                    [](const QString&) {
                      // A 4-byte limit, whatever the folder; the folder argument is ignored.
                      limitFileSize(4);
                      return true;
                    },
                    QStringLiteral("File too large")});
  // The full-disk case needs root for unshare and mount, so it is left out otherwise.
  if (canMountFileSystems())
    faults.push_back({QStringLiteral("full disk"), fillDisk, QStringLiteral("No space left on device")});
  faults.push_back({QStringLiteral("read-only folder"), makeFolderReadOnly, QStringLiteral("Permission denied")});
  return faults;
}

std::vector<WriteFault> overwriteFaults() {
  std::vector<WriteFault> faults = writeFaults();
  // The false leaves out the "new-" file in checkRefusedWrites, since only existing files are
  // read-only here.
  faults.push_back({QStringLiteral("read-only file"), makeFilesReadOnly, QStringLiteral("Permission denied"), false});
  return faults;
}

std::vector<WriteFault> rewriteFaults() {
  std::vector<WriteFault> faults = overwriteFaults();
  // Each list extends the one before it, so rewriteFaults holds every case of the other two.
  faults.push_back({QStringLiteral("unreadable file"), makeFilesUnreadable, QStringLiteral("Permission denied")});
  return faults;
}

namespace {
// The names of the files in a folder, hidden ones too, without the one fillDisk fills the disk with.
QStringList filesIn(const QString& folder) {
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  // The file fillDisk makes is removed from the list so it is not taken as a file a write left
  // behind.
  names.removeAll(QStringLiteral(".filler"));
  return names;
}
}  // namespace

// For each case of overwriteFaults, writes the existing file and, where newFiles allows, a new
// sibling; the earlier file's bytes and the folder's file list must stay the same both inside the
// child and after it.
void checkRefusedWrites(const QString& earlier, const std::function<void(const WriteFault&, const QString&)>& write) {
  const QFileInfo info(earlier);
  const QString folder = info.absolutePath();
  const QByteArray kept = readFile(earlier);
  const QStringList files = filesIn(folder);
  const auto unchanged = [&] {
    EXPECT_TRUE(readFile(earlier) == kept) << "the earlier file changed";
    EXPECT_EQ(filesIn(folder), files);
  };
  for (const WriteFault& fault : overwriteFaults()) {
    // For example, for /f/page.htm the new file is /f/new-page.htm.
    for (const QString& file : {earlier, folder + QStringLiteral("/new-") + info.fileName()}) {
      if (file != earlier && !fault.newFiles) continue;
      SCOPED_TRACE((fault.name + QStringLiteral(", ") + QFileInfo(file).fileName()).toStdString());
      runInChild([&] {
        // The fault is made inside the child, so owner changes, the switch to "nobody" and any
        // mounts end with it.
        ASSERT_TRUE(fault.make(folder));
        write(fault, file);
        unchanged();
      });
      // Checked again in the parent, whose mount namespace never saw the tmpfs and whose folder
      // permissions ended() has already restored.
      unchanged();
    }
  }
}

}  // namespace platform::testing
