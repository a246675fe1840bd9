#pragma once
// Failures made by the system, not by the program: a test runs the user's steps in a child process (a
// fork of the test, windows and all) where the system refuses writes, and the child's failed
// expectations are reported in the test.
//
//   runInChild([&] {
//     limitFileSize(4);
//     script().answer("...");            // questions are answered in the child, so set them here
//     QTest::keyClick(focusWidget(), Qt::Key_S, Qt::ControlModifier);
//     EXPECT_EQ(readFile(path), "old");
//   });
//
// What the child changes on disk stays (the parent can look at it); what it changes in the program's
// windows does not.

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace platform::testing {

// Runs body in a forked child and waits for it (kPatienceMs at most). Every failed expectation of the
// child, an unanswered scripted question, a crash or a hang fails the running test. Afterwards the
// test's folders are the test's own again (readable and writable).
void runInChild(const std::function<void()>& body);

// A child process as runInChild makes it, for a test that stops or kills it while it works (the system's
// own ways of ending a program half way):
//
//   ChildProcess save([&] { writeFileAtomically(path, bytes); });
//   ASSERT_TRUE(save.waitUntil([&] { return readFile(path).startsWith("new"); }));
//   save.kill();   // SIGKILL: nothing of the program runs after it
//
// Whatever way it ends, the test's folders are the test's own again afterwards.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<void()>& body);
  ~ChildProcess();  // kills a child that still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Tests `condition` here, over and over, until it holds (true) while the child runs; false (a failure
  // of the test) when the child ends first or kPatienceMs pass.
  bool waitUntil(const std::function<bool()>& condition);
  void kill();    // ends the child at once (SIGKILL) and waits until it is gone
  void stop();    // halts the child (SIGSTOP): it keeps what it holds (open files, locks) and does nothing
  void resume();  // lets a halted child go on (SIGCONT)
  // Waits for the child's end (kPatienceMs at most); its failed expectations, an unanswered question, a
  // crash or a hang fail the running test, as in runInChild.
  void finish();

 private:
  bool running();  // whether the child has not ended yet (reaping it when it has)
  void ended();

  int pid_ = -1;
  int pipe_ = -1;   // the child's report
  int status_ = 0;  // how the child ended
  bool ended_ = false;
  QByteArray report_;
};

// In the child: no file may grow past `bytes` (RLIMIT_FSIZE). The signal the system sends with the
// refused write (SIGXFSZ) is left as the process has it: the programs ignore it from their start, so
// that the write fails with EFBIG instead of ending the program.
void limitFileSize(long long bytes);

// As root, in the child: the test's folders are opened for reading (the settings and runtime folders
// become nobody's own) and the child goes on as user "nobody" (uid and group 65534). False otherwise.
bool becomeNobody();

// Saves through symbolic links that another user planted in a folder all users share (as in /tmp), to
// lead the user's save to the user's own files. As root (the user), in a folder of the test's own: the
// user's document "docs/page.htm", holding `bytes`, and a folder "shared" where user "nobody" makes the
// links (in a child process that goes on as "nobody"). For each case, `open` opens the document by the
// case's path as the user does; the shared folder then becomes sticky and writable by every user (as
// /tmp is), and `save` changes and saves the document as the user does, expecting the reason the save is
// refused with (the links' rule names the planted link), or none when the link is one of the user's own
// and the save goes through. Afterwards the document has new bytes only where the save went through,
// every link stays as it was made, and nothing new is in the shared folder, nor beside the document where
// the save was refused. False (nothing run) when the test does not run as root.
bool checkSavesThroughPlantedLinks(const QByteArray& bytes, const std::function<void(const QString& path)>& open,
                                   const std::function<void(const QString& path, const QString& refusal)>& save);

// Another user swapping a folder on the user's path for a symbolic link, over and over, to lead the
// user's saves into another folder. As root: the folder's parent becomes as /tmp is (root's, sticky and
// writable by every user), the folder (made when it is not there) user "nobody"'s, and beside it, named
// `folder + " link"`, nobody makes a link that leads to `to`. While `saves` runs here, a child process that
// goes on as "nobody" exchanges the folder's name and the link's in a loop (renameat2 with
// RENAME_EXCHANGE), so that a path through the folder's name leads, at any moment, now into the folder,
// now through the link. The saves start once the first exchange is made; afterwards the folder has its
// name again and the link its own. False (nothing run) when the test does not run as root.
bool whileAFolderIsSwappedForALink(const QString& folder, const QString& to, const std::function<void()>& saves);
// The same for a file of user "nobody"'s that the user saves (as root may save another user's file): the
// file at `file` becomes nobody's (it must be there), its folder as /tmp is, and nobody exchanges the
// file's name with a link to `to` in a loop. False (nothing run) when the test does not run as root.
bool whileAFileIsSwappedForALink(const QString& file, const QString& to, const std::function<void()>& saves);

// Whether this test may mount file systems (it runs as root): fillDisk needs it.
bool canMountFileSystems();
// In the child: puts a small tmpfs over the folder, in a mount namespace of the child's own, with the
// folder's files copied onto it (with their times of change), and fills it to the last byte. Writes under the folder then fail with
// ENOSPC. False when it could not.
bool fillDisk(const QString& folder);
// In the child: the system reports `meminfo` as the state of its memory (the text /proc/meminfo gives),
// from a file of the test's put over /proc/meminfo in a mount namespace of the child's own. A later call
// changes what it reports. False when it could not (the test may not mount file systems).
bool reportMemory(const QByteArray& meminfo);

// In the child: the folder's contents may be read but nothing in it written, created or removed, as for
// an unprivileged user's file in another user's folder. As root the child becomes user "nobody" (uid
// 65534) and the test's folders are opened for reading; otherwise the folder is made read-only.
bool makeFolderReadOnly(const QString& folder);
// In the child: the files in the folder may be read but not written, though the folder may be (files
// made, replaced or removed in it), as for read-only files in a folder of one's own. As root the child
// becomes "nobody", the folder and the files its own and the files read-only (mode 0444); otherwise the
// files are made read-only.
bool makeFilesReadOnly(const QString& folder);
// In the child: nothing may be made, removed or renamed in the folder, but its files may be written, as
// in a shared folder whose files the user may change. As root the child becomes "nobody", the folder
// root's and its files nobody's, writable by all (mode 0666); otherwise the folder is made read-only.
bool makeFolderReadOnlyButFilesWritable(const QString& folder);
// In the child: the folder may not be read or entered, the same way.
bool makeFolderUnreadable(const QString& folder);
// In the child: files may be made and replaced in the folder, but the folder itself may not be read
// (listed or opened), the same way; the folder is the child's own.
bool makeFolderWriteOnly(const QString& folder);
// In the child: the files in the folder may not be read, but the folder may still be written to (its
// files replaced), as for files another user left in a folder of one's own. As root the child becomes
// "nobody", the folder its own and the files root's, readable by root alone; otherwise the files lose
// every permission.
bool makeFilesUnreadable(const QString& folder);

// The ways the system refuses a save into a folder that this test can make: a write limit, a full disk
// (only where file systems can be mounted) and a read-only folder. `make` runs in the child; `error` is
// the system's reason as the programs show it; `newFiles` says whether a new file is refused too.
struct WriteFault {
  QString name;
  std::function<bool(const QString& folder)> make;
  QString error;
  bool newFiles = true;
};
std::vector<WriteFault> writeFaults();
// The ways the system refuses a save over a file that is there: those of writeFaults() and a read-only
// file (in a folder the user may write to, where only the existing file is refused).
std::vector<WriteFault> overwriteFaults();
// The ways the system refuses to have a file rewritten that is read first and written back whole (a
// settings file): those of overwriteFaults() and a file that cannot be read.
std::vector<WriteFault> rewriteFaults();

// A write the system refuses keeps what was there: for every fault of overwriteFaults(), for a write over
// the file `earlier` and, where the fault refuses new files, for a new file beside it, `write` runs in a child process where the fault is made
// in earlier's folder and writes `file` as the user would (checking what the user is told); then, in
// the child and afterwards, the folder's files must be as they were, `earlier` byte for byte.
void checkRefusedWrites(const QString& earlier,
                        const std::function<void(const WriteFault& fault, const QString& file)>& write);

}  // namespace platform::testing
