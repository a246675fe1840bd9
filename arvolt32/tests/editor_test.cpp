#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <utility>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "dialogs.h"
#include "fixture.h"
#include "platform/controls/tledit.h"
#include "platform/files/textfile.h"
#include "testing/faults.h"
#include "testing/keys.h"
#include "testing/markedpages.h"
#include "testing/script.h"
#include "testing/textinside.h"
#include "testing/user.h"
#include "testing/wait.h"
#include "testing/windowcheck.h"

namespace arvolt32 {
namespace {

using platform::testing::control;
using platform::testing::folders;
using platform::testing::menuItem;
using platform::testing::processEvents;
using platform::testing::readFile;
using platform::testing::scratchFile;
using platform::testing::script;
using platform::testing::writeFile;
using testing::edit;
using testing::panelText;
using testing::popUpMenu;
using testing::properties;
using testing::text;

const QByteArray kSkeleton =
    "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN//3.0\"><HTML>\r\n"
    "<HEAD><TITLE> Put_Your_Title_Here </TITLE></HEAD>\r\n"
    "<BODY>\r\n"
    "\r\n"
    "\r\n"
    "<HR>\r\n"
    "</BODY>\r\n"
    "</HTML>\r\n";

class ArvoltEditor : public testing::ArvoltTest {
 protected:
  // Opens the page, adds "typed" at its end and saves it with Ctrl+S in its editor, as the user does; the
  // page's window (none when it did not open).
  TEditForm* openTypeAndSave(const QString& path) {
    TEditForm* e = open(path);
    if (!e) return nullptr;
    typeAtEnd(e, "typed");
    platform::testing::press(Qt::Key_S, Qt::ControlModifier);
    processEvents();
    return e;
  }
  // An editor window on a document holding exactly `text`, its editor with the keyboard focus; none when
  // the focus went elsewhere.
  TEditForm* focusedEditorWith(const QString& text) {
    TEditForm* e = open(scratchFile(QStringLiteral("focused%1.htm").arg(++documents_), text.toLatin1()));
    focus(e);
    return platform::testing::focused() == edit(e) ? e : nullptr;
  }
  int documents_ = 0;
  // The window's menu item (Edit or Text menu, or its pop-up menu) of that name.
  static QAction* item(TEditForm* e, const char* name) { return control<QAction>(e, name); }
};

TEST_F(ArvoltEditor, NewDocumentWithoutTemplate) {
  TEditForm* e = newDocument();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->windowTitle(), "Untitled");
  EXPECT_EQ(text(e), QString::fromLatin1(kSkeleton));
  EXPECT_EQ(edit(e)->LineCount(), 9);
  EXPECT_EQ(panelText(e, "CursPosP"), "5 : 0");
  EXPECT_EQ(panelText(e, "ModeP"), "Insert");
  EXPECT_TRUE(e->IsModified());  // New leaves the flag as its insertions left it
  EXPECT_EQ(panelText(e, "StateP"), "MOD");
  EXPECT_EQ(tabs()->tabText(0), "Untitled");
  // Untitled, the first Save asks for a name.
  script().cancelFileDialog();
  save();
  EXPECT_EQ(script().fileDialogs.size(), 1);
}

// The caret's place shows whole in its panel, however far along a long line the caret is.
TEST_F(ArvoltEditor, TheCaretsPlaceShowsWholeFarAlongALongLine) {
  const QString path = scratchFile("long.htm", QByteArray(2000000, 'a') + "\r\n" + QByteArray(5, 'b'));
  TEditForm* e = open(path);
  ASSERT_NE(e, nullptr);
  testing::select(e, 1, 2000000, 1, 2000000);
  processEvents();
  EXPECT_EQ(panelText(e, "CursPosP"), "1 : 2000000");
  for (const platform::testing::Finding& f : platform::testing::cutTexts(e->window()))
    EXPECT_FALSE(f.where.endsWith("/CursPosP")) << f.what.toStdString();
}

// A page of megabytes takes the keys typed as soon as it shows; the toolbar's Save, clicked while the rest
// still goes in, writes the whole page with them, and Ctrl+Z takes them back.
TEST_F(ArvoltEditor, KeysTypedAsABigPageShowsAreSavedWithTheWholePage) {
  QByteArray page;
  for (int i = 0; i < 200000; ++i) page += "<p>line " + QByteArray::number(i) + "</p>\r\n";
  const QString path = scratchFile("big.htm", page);
  TEditForm* e = open(path);
  ASSERT_TRUE(edit(e)->isLoading());
  QTest::keyClick(platform::testing::focused(), Qt::Key_X);
  EXPECT_TRUE(edit(e)->isLoading());
  save();
  EXPECT_EQ(readFile(path), "x" + page);
  platform::testing::press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text(e), QString::fromLatin1(page));
}

TEST_F(ArvoltEditor, NewDocumentFromTemplateAsksForANameOnFirstSave) {
  writeFile(platform::besideProgram("template.htm"), "<html>mine</html>\r\n");
  TEditForm* e = newDocument();
  EXPECT_EQ(text(e), "<html>mine</html>\r\n");
  EXPECT_EQ(e->windowTitle(), "Untitled");
  const QString target = folders().scratch + "/named.html";
  script().chooseFile(target, [](const platform::FileDialog& d) {
    EXPECT_EQ(d.mode, platform::FileDialog::Mode::Save);
    EXPECT_EQ(d.defaultExt, "html");
    EXPECT_EQ(d.filter, "HTML files (*.html)|*.html|HTM Files (*.htm)|*.htm|All Files|*.*");
  });
  save();
  EXPECT_EQ(readFile(target), "<html>mine</html>\r\n");
  EXPECT_EQ(e->windowTitle(), target);
  EXPECT_EQ(tabs()->tabText(0), "named.html");
  EXPECT_EQ(recentFiles().value(0), target);
  EXPECT_FALSE(QFile::exists(folders().scratch + "/named.BAK"));  // no old file, no backup
}

TEST_F(ArvoltEditor, SaveKeepsThePreviousVersionAsBackup) {
  const QString path = scratchFile("page.htm", "version 1\r\n");
  writeFile(folders().scratch + "/page.BAK", "older backup");
  TEditForm* e = open(path);
  typeAtEnd(e, "two");
  EXPECT_EQ(panelText(e, "StateP"), "MOD");
  save();
  EXPECT_EQ(readFile(path), "version 1\r\ntwo");
  EXPECT_EQ(readFile(folders().scratch + "/page.BAK"), "version 1\r\n");
  EXPECT_EQ(panelText(e, "StateP"), "");
  EXPECT_FALSE(e->IsModified());
}

// The backup copy is as private as the document and belongs to the same user: it takes the document's
// permissions, and its owner and group where the one saving may give them (root saving a user's page),
// whether the copy is new or was made before with other permissions.
TEST_F(ArvoltEditor, TheBackupKeepsTheDocumentsPermissionsAndOwner) {
  struct Case {
    const char* name;
    mode_t mode;
    bool anotherUsers;
    bool backupThere;
  };
  const Case cases[] = {{"a private page", 0600, false, false},
                        {"a script", 0755, false, false},
                        {"a private page with a backup made before", 0600, false, true},
                        {"another user's page", 0640, true, false}};
  constexpr uid_t kOther = 4321;
  constexpr gid_t kOtherGroup = 4322;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.anotherUsers && ::geteuid() != 0) continue;
    const QString folder = folders().scratch + "/" + c.name;
    const QString path = writeFile(folder + "/page.htm", "on disk\r\n");
    const QString backup = folder + "/page.BAK";
    if (c.backupThere) writeFile(backup, "older backup");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
    if (c.anotherUsers) {
      ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kOther, kOtherGroup), 0);
    }
    TEditForm* e = openTypeAndSave(path);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(readFile(path), "on disk\r\ntyped");
    EXPECT_EQ(readFile(backup), "on disk\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(backup).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    if (c.anotherUsers) {
      EXPECT_EQ(st.st_uid, kOther);
      EXPECT_EQ(st.st_gid, kOtherGroup);
    }
    windowOf(e)->close();
    processEvents();
  }
}

// A backup is a new file that takes the backup's name: a link planted at that name (by another user, to
// root's file; or a second name of another file) is replaced, never followed, and the file it led to
// keeps its bytes, owner and permissions.
TEST_F(ArvoltEditor, ABackupReplacesALinkPlantedAtItsNameAndNeverWritesThroughIt) {
  struct Case {
    const char* name;
    bool symbolic;
    bool plantedByAnotherUser;  // in a folder of that user's, saved by root
  };
  std::vector<Case> cases = {{"a symbolic link", true, false}, {"a second name", false, false}};
  if (::geteuid() == 0) cases.push_back({"another user's link to root's file", true, true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = folders().scratch + "/" + c.name;
    const QString victim = writeFile(folder + "/private/victim.txt", "the victim's bytes");
    ASSERT_EQ(::chmod(QFile::encodeName(victim).constData(), 0600), 0);
    const QString path = writeFile(folder + "/site/page.htm", "on disk\r\n");
    const QString backup = folder + "/site/page.BAK";
    if (c.symbolic) {
      ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(backup).constData()), 0);
    } else {
      ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(backup).constData()), 0);
    }
    if (c.plantedByAnotherUser) {
      // The page and the folder it is in are another user's, who planted the link.
      for (const QString& own : {path, QFileInfo(path).absolutePath()})
        ASSERT_EQ(::chown(QFile::encodeName(own).constData(), 4321, 4321), 0);
      ASSERT_EQ(::lchown(QFile::encodeName(backup).constData(), 4321, 4321), 0);
      ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(victim).constData(), &before), 0);
    TEditForm* e = openTypeAndSave(path);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(readFile(path), "on disk\r\ntyped");
    EXPECT_EQ(readFile(victim), "the victim's bytes");
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(victim).constData(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    EXPECT_EQ(after.st_nlink, 1u);
    struct stat copy {};
    ASSERT_EQ(::lstat(QFile::encodeName(backup).constData(), &copy), 0);
    EXPECT_TRUE(S_ISREG(copy.st_mode));
    EXPECT_NE(copy.st_ino, after.st_ino);
    EXPECT_EQ(readFile(backup), "on disk\r\n");
    windowOf(e)->close();
    processEvents();
  }
}

QString saveError(const QString& path, const QString& reason = "File too large") {
  return QStringLiteral("Cannot save file %1.\n%2").arg(path, reason);
}

// Sets or clears the flag by which the system keeps a file from every change, even root's (chattr +i).
bool setImmutable(const QString& path, bool on) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}

// A page opened through a link that another user planted in a folder all users share (to the page or to
// a folder on the way): Ctrl+S writes nothing, neither the page the link leads to nor a backup of it
// beside the link, where that user could read it; the message says why and the page stays changed.
// Through a link of the user's own the page is saved and backed up.
TEST_F(ArvoltEditor, ASaveThroughALinkAnotherUserPlantedWritesNothingNotEvenTheBackup) {
  TEditForm* e = nullptr;
  const bool ran = platform::testing::checkSavesThroughPlantedLinks(
      "<P>mine</P>\r\n",
      [&](const QString& path) {
        e = open(path);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->Caption(), path);
      },
      [&](const QString& path, const QString& refusal) {
        typeAtEnd(e, "typed");
        if (!refusal.isEmpty()) script().answer(saveError(path, refusal));
        platform::testing::press(Qt::Key_S, Qt::ControlModifier);
        processEvents();
        EXPECT_TRUE(script().finished());
        EXPECT_EQ(e->IsModified(), !refusal.isEmpty());
        if (refusal.isEmpty()) {
          EXPECT_EQ(readFile(path), "<P>mine</P>\r\ntyped");
          EXPECT_EQ(readFile(QFileInfo(path).absolutePath() + "/page.BAK"), "<P>mine</P>\r\n");
        } else {
          script().answer(QStringLiteral("Save Changes to '%1'?").arg(path), platform::mrNo);
        }
        windowOf(e)->close();
        processEvents();
      });
  if (!ran) GTEST_SKIP() << "needs root to act as another user";
}

// Answers every message as a user who goes on saving does: yes to a question, OK to the rest; keeps what
// each said.
class GoOnSaving final : public platform::Prompter {
 public:
  platform::PromptAnswer ask(const platform::Prompt& prompt) override {
    told << prompt.text;
    return {(prompt.buttons & platform::mbYes) != 0 ? platform::mrYes : platform::mrOk, {}};
  }
  QStringList told;
};

// Reads a file in a folder held open (by its handle, whatever has the folder's name meanwhile), with its
// inode: none and 0 when it is not there.
std::pair<QByteArray, ino_t> readIn(int folder, const char* name) {
  const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st {};
  ::fstat(fd, &st);
  QFile file;
  QByteArray bytes;
  if (file.open(fd, QIODevice::ReadOnly)) bytes = file.readAll();
  file.close();
  ::close(fd);
  return {bytes, st.st_ino};
}

// Another user who swaps a folder of theirs on the page's path for a link of theirs to another folder, over
// and over, in a folder all users share (as /tmp): each Ctrl+S saves the page into the folder, with the
// text it held before as its backup beside it, or is refused naming the link, touching neither the page
// nor its backup, however the moments fall; never through the link, whether the folder the link leads to
// has a page of that name (which a save through the link would back up) or none (which would make the
// page look new, to be saved without a backup). That folder stays as it was, and once the swaps end the
// page and its backup are whole in their folder.
TEST_F(ArvoltEditor, SavesWhileAnotherUserSwapsAFolderOnThePathForALinkNeverGoThroughTheLink) {
  constexpr int kSaves = 100;
  for (const bool pageElsewhere : {true, false}) {
    SCOPED_TRACE(pageElsewhere ? "a page of that name elsewhere" : "no page of that name elsewhere");
    const QDir root(QDir(folders().scratch).filePath(QStringLiteral("swapped %1").arg(pageElsewhere)));
    const QString folder = root.filePath("shared/site"), elsewhere = root.filePath("elsewhere");
    const QString path = writeFile(folder + "/page.htm", "<P>mine</P>\r\n");
    if (pageElsewhere) writeFile(elsewhere + "/page.htm", "elsewhere's page");
    writeFile(elsewhere + "/page.BAK", "elsewhere's backup");
    const auto entries = [](const QString& in) {
      return QDir(in).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    };
    const QStringList inElsewhere = entries(elsewhere);
    // The folder itself, whatever has its name while the swaps go on.
    const int held = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    TEditForm* e = open(path);
    ASSERT_NE(e, nullptr);
    const QString refusal = QStringLiteral(
                                "\"%1\" is a symbolic link that another user made in a folder all users may write "
                                "to: it is not followed")
                                .arg(folder);
    GoOnSaving user;
    platform::setPrompter(&user);
    const auto changedQuestion = [&](const QString& told) {
      return told == platform::changedByAnotherProgramQuestion(path);
    };
    int saves = 0, saved = 0, refused = 0;
    int savedWithoutBackup = 0, refusedButChanged = 0;  // what never happens
    const bool ran = platform::testing::whileAFolderIsSwappedForALink(folder, elsewhere, [&] {
      saves = platform::testing::repeatUntil(
          kSaves, [&] { return saved > 0 && refused > 0; },
          [&] {
            const auto page = readIn(held, "page.htm"), backup = readIn(held, "page.BAK");
            typeAtEnd(e, "s");
            platform::testing::press(Qt::Key_S, Qt::ControlModifier);
            processEvents();
            const auto pageAfter = readIn(held, "page.htm"), backupAfter = readIn(held, "page.BAK");
            if (!e->IsModified()) {
              ++saved;
              if (backupAfter.first != page.first || backupAfter.second == backup.second) ++savedWithoutBackup;
            } else {
              ++refused;
              if (pageAfter != page || backupAfter != backup) ++refusedButChanged;
            }
          });
    });
    ::close(held);
    const QStringList toldWhileSwapped = std::exchange(user.told, {});
    if (!ran) {
      platform::setPrompter(&script());
      GTEST_SKIP() << "needs root to act as another user";
    }
    EXPECT_GT(saved, 0);
    EXPECT_GT(refused, 0);
    EXPECT_EQ(savedWithoutBackup, 0) << "of " << saved << " saves";
    EXPECT_EQ(refusedButChanged, 0) << "of " << refused << " refused saves";
    // What was said: a save refused for the link, or a question whether to save over a page that seemed
    // changed (its time read through the link).
    QStringList otherwise;
    for (const QString& told : toldWhileSwapped)
      if (!changedQuestion(told) && told != saveError(path, refusal)) otherwise << told;
    EXPECT_TRUE(otherwise.isEmpty()) << otherwise.join('\n').toStdString();
    EXPECT_EQ(entries(elsewhere), inElsewhere);
    if (pageElsewhere) {
      EXPECT_EQ(readFile(elsewhere + "/page.htm"), "elsewhere's page");
    }
    EXPECT_EQ(readFile(elsewhere + "/page.BAK"), "elsewhere's backup");
    // With the folder in its place, the page saves whole, with what it held before as its backup.
    const QByteArray before = readFile(path);
    EXPECT_TRUE(before.startsWith("<P>mine</P>\r\ns")) << before.toStdString();
    typeAtEnd(e, "!");
    platform::testing::press(Qt::Key_S, Qt::ControlModifier);
    processEvents();
    platform::setPrompter(&script());
    EXPECT_TRUE(std::all_of(user.told.begin(), user.told.end(), changedQuestion)) << user.told.join('\n').toStdString();
    EXPECT_FALSE(e->IsModified());
    EXPECT_EQ(readFile(path), "<P>mine</P>\r\n" + QByteArray(saves, 's') + "!");
    EXPECT_EQ(readFile(folder + "/page.BAK"), before);
    EXPECT_EQ(entries(folder), (QStringList{"page.BAK", "page.htm"}));
    windowOf(e)->close();
    processEvents();
  }
}

// Another user who swaps their page, which the user saves (root editing another user's page, which has a
// second name and so is written in place), for a link of theirs to the user's private file, over and
// over, in a folder all users share (as /tmp): each Ctrl+S saves the page, with its backup, or is refused,
// naming the page, for the link or because the page changed during the save, and then makes no backup;
// the private file is never written, nor copied into the backup.
TEST_F(ArvoltEditor, SavesWhileAnotherUserSwapsThePageForALinkNeverWriteOrCopyWhatItLeadsTo) {
  constexpr int kSaves = 100;
  const QDir root(QDir(folders().scratch).filePath("page swapped"));
  const QString path = writeFile(root.filePath("shared/page.htm"), "<P>theirs</P>\r\n");
  ASSERT_EQ(
      ::link(QFile::encodeName(path).constData(), QFile::encodeName(root.filePath("shared/index.htm")).constData()), 0);
  const QString victim = writeFile(root.filePath("private/victim.txt"), "the victim's bytes");
  ASSERT_EQ(::chmod(QFile::encodeName(victim).constData(), 0600), 0);
  const int held = ::open(QFile::encodeName(root.filePath("shared")).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  TEditForm* e = open(path);
  ASSERT_NE(e, nullptr);
  const QString real = QFileInfo(root.filePath("shared")).canonicalFilePath() + "/page.htm";
  const QStringList refusals = {
      saveError(path, QStringLiteral("\"%1\" is a symbolic link that another user made in a folder all users may "
                                     "write to: it is not followed")
                          .arg(real)),
      saveError(path, QStringLiteral("\"%1\" changed during the save: another file or a link took its name after it "
                                     "was checked")
                          .arg(real))};
  GoOnSaving user;
  platform::setPrompter(&user);
  int saved = 0, refused = 0, savedWithoutBackup = 0, refusedButChanged = 0, backupOfTheVictim = 0;
  const bool ran = platform::testing::whileAFileIsSwappedForALink(path, victim, [&] {
    platform::testing::repeatUntil(
        kSaves, [&] { return saved > 0 && refused > 0; },
        [&] {
          const auto page = readIn(held, "index.htm"), backup = readIn(held, "page.BAK");
          typeAtEnd(e, "s");
          platform::testing::press(Qt::Key_S, Qt::ControlModifier);
          processEvents();
          const auto pageAfter = readIn(held, "index.htm"), backupAfter = readIn(held, "page.BAK");
          if (backupAfter.first.contains("victim")) ++backupOfTheVictim;
          if (!e->IsModified()) {
            ++saved;
            if (backupAfter.first != page.first || backupAfter.second == backup.second) ++savedWithoutBackup;
          } else {
            ++refused;
            if (pageAfter != page || backupAfter != backup) ++refusedButChanged;
          }
        });
  });
  ::close(held);
  const QStringList told = std::exchange(user.told, {});
  platform::setPrompter(&script());
  if (!ran) GTEST_SKIP() << "needs root to act as another user";
  EXPECT_GT(saved, 0);
  EXPECT_GT(refused, 0);
  EXPECT_EQ(savedWithoutBackup, 0) << "of " << saved << " saves";
  EXPECT_EQ(refusedButChanged, 0) << "of " << refused << " refused saves";
  EXPECT_EQ(backupOfTheVictim, 0);
  EXPECT_EQ(readFile(victim), "the victim's bytes");
  QStringList otherwise;
  for (const QString& said : told)
    if (said != platform::changedByAnotherProgramQuestion(path) && !refusals.contains(said)) otherwise << said;
  EXPECT_TRUE(otherwise.isEmpty()) << otherwise.join('\n').toStdString();
  if (e->IsModified()) script().answer(QStringLiteral("Save Changes to '%1'?").arg(path), platform::mrNo);
  windowOf(e)->close();
  processEvents();
}

// A save that fails where its backup could have been written (a write limit that the old text is within
// and the new one is not): the page and the backup it had are as they were; the save is told as failed.
TEST_F(ArvoltEditor, AFailedSaveKeepsTheBackupItHadThoughANewOneCouldBeWritten) {
  const QString folder = folders().scratch + "/limited";
  const QString path = writeFile(folder + "/page.htm", "on disk\r\n");
  const QString backup = writeFile(folder + "/page.BAK", "the version before");
  TEditForm* e = open(path);
  ASSERT_NE(e, nullptr);
  typeAtEnd(e, "a text too long for the limit");
  platform::testing::runInChild([&] {
    platform::testing::limitFileSize(20);
    script().answer(saveError(path));
    platform::testing::press(Qt::Key_S, Qt::ControlModifier);
    processEvents();
    EXPECT_TRUE(e->IsModified());
  });
  EXPECT_EQ(readFile(path), "on disk\r\n");
  EXPECT_EQ(readFile(backup), "the version before");
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"page.BAK", "page.htm"}));
  script().answer(QStringLiteral("Save Changes to '%1'?").arg(path), platform::mrNo);
  windowOf(e)->close();
  processEvents();
}

// A backup that cannot be written (a read-only one of the user's, one the system keeps from every change,
// a folder of that name) is told, with the reason, once the save it belongs to is made; the page is saved
// and whatever had the backup's name stays as it was.
TEST_F(ArvoltEditor, ABackupThatCannotBeWrittenIsToldAndTheSaveGoesOn) {
  struct Case {
    const char* name;
    std::function<bool(const QString& backup)> make;  // in the child that saves
    QString reason;
  };
  std::vector<Case> cases = {
      {"a read-only backup",
       [](const QString& backup) {
         const QByteArray name = QFile::encodeName(backup);
         if (::geteuid() != 0) return ::chmod(name.constData(), 0444) == 0;
         // As root the user is "nobody", whose page, folder and backup these are, and who made the backup
         // read-only.
         const QByteArray folder = QFile::encodeName(QFileInfo(backup).absolutePath());
         for (const QByteArray& own : {folder, folder + "/page.htm", name})
           if (::chown(own.constData(), 65534, 65534) != 0) return false;
         return platform::testing::becomeNobody() && ::chmod(name.constData(), 0444) == 0;
       },
       "Permission denied"},
      {"a folder of that name", [](const QString& backup) { return QFile::remove(backup) && QDir().mkdir(backup); },
       "Is a directory"},
  };
  // Where the file system and the user can make a file immutable (root, on most local file systems).
  const QString probe = scratchFile("probe", "");
  if (setImmutable(probe, true) && setImmutable(probe, false))
    cases.push_back({"an immutable backup", [](const QString& backup) { return setImmutable(backup, true); },
                     "Operation not permitted"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = folders().scratch + "/" + c.name;
    const QString path = writeFile(folder + "/page.htm", "on disk\r\n");
    const QString backup = writeFile(folder + "/page.BAK", "the previous version");
    TEditForm* e = open(path);
    ASSERT_NE(e, nullptr);
    typeAtEnd(e, "typed");
    platform::testing::runInChild([&] {
      ASSERT_TRUE(c.make(backup));
      script().answer(
          QStringLiteral("Cannot create file %1.\n%2\n%3 was saved without a backup.").arg(backup, c.reason, path));
      platform::testing::press(Qt::Key_S, Qt::ControlModifier);
      processEvents();
      EXPECT_FALSE(e->IsModified());
      EXPECT_EQ(panelText(e, "StateP"), "");
      EXPECT_EQ(recentFiles().value(0), path);
    });
    setImmutable(backup, false);
    EXPECT_EQ(readFile(path), "on disk\r\ntyped");
    if (QFileInfo(backup).isFile()) {
      EXPECT_EQ(readFile(backup), "the previous version");
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"page.BAK", "page.htm"}));
    script().answer(QStringLiteral("Save Changes to '%1'?").arg(path), platform::mrNo);
    windowOf(e)->close();
    processEvents();
  }
}

TEST_F(ArvoltEditor, BackupNamesReplaceTheLastExtension) {
  const struct {
    const char* file;
    const char* backup;
  } cases[] = {{"a.b.htm", "a.b.BAK"}, {"noext", "noext.BAK"}};
  for (const auto& c : cases) {
    const QString path = scratchFile(c.file, "x");
    TEditForm* e = open(path);
    typeAtEnd(e, "y");
    save();
    EXPECT_EQ(readFile(folders().scratch + "/" + c.backup), "x") << c.file;
  }
  QDir().mkpath(folders().scratch + "/dir.d");
  const QString inDotted = scratchFile("dir.d/plain", "z");
  TEditForm* e = open(inDotted);
  typeAtEnd(e, "!");
  save();
  EXPECT_EQ(readFile(folders().scratch + "/dir.d/plain.BAK"), "z");
}

TEST_F(ArvoltEditor, WithoutCreateBakNoBackupIsMade) {
  restartWith({{"Edit", "CreateBAK", "0"}});
  const QString path = scratchFile("page.htm", "v1");
  TEditForm* e = open(path);
  typeAtEnd(e, "+");
  save();
  EXPECT_EQ(readFile(path), "v1+");
  EXPECT_FALSE(QFile::exists(folders().scratch + "/page.BAK"));
}

TEST_F(ArvoltEditor, AFailedSaveLeavesDocumentAndBackupWhole) {
  for (const platform::testing::WriteFault& fault : platform::testing::overwriteFaults()) {
    const QString folder = folders().scratch + "/site";
    const QString path = writeFile(folder + "/page.htm", "on disk\r\n");
    writeFile(folder + "/page.BAK", "the previous version");
    TEditForm* e = open(path);
    typeAtEnd(e, "typed");
    platform::testing::runInChild([&] {
      script().prompts.clear();
      ASSERT_TRUE(fault.make(folder));
      script().answer(saveError(path, fault.error));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
      EXPECT_EQ(script().prompts.size(), 1) << fault.name.toStdString();
      EXPECT_EQ(readFile(path), "on disk\r\n") << fault.name.toStdString();
      // The backup copy could not be made either: the old one is whole.
      EXPECT_EQ(readFile(folder + "/page.BAK"), "the previous version") << fault.name.toStdString();
      EXPECT_TRUE(e->IsModified()) << fault.name.toStdString();
      EXPECT_EQ(panelText(e, "StateP"), "MOD") << fault.name.toStdString();
      EXPECT_TRUE(recentFiles().isEmpty()) << fault.name.toStdString();
      EXPECT_TRUE(text(e).endsWith("typed")) << fault.name.toStdString();
      // Leaving still asks about the document.
      script().answer(QStringLiteral("Save Changes to '%1'?").arg(path), platform::mrCancel);
      choose({"File", "Exit"});
      processEvents();
      EXPECT_TRUE(frame->isVisible()) << fault.name.toStdString();
    });
    script().answer(QStringLiteral("Save Changes to '%1'?").arg(path), platform::mrNo);
    windowOf(e)->close();
    processEvents();
  }
}

TEST_F(ArvoltEditor, AFailedSaveAsKeepsTheOldName) {
  TEditForm* e = newDocument();
  const QString target = folders().scratch + "/new.html";
  platform::testing::runInChild([&] {
    ASSERT_TRUE(platform::testing::makeFolderReadOnly(folders().scratch));
    script().chooseFile(target).answer(saveError(target, "Permission denied"));
    choose({"File", "Save As"});
    EXPECT_EQ(e->windowTitle(), "Untitled");
    EXPECT_EQ(tabs()->tabText(0), "Untitled");
    EXPECT_TRUE(e->IsModified());
    EXPECT_FALSE(QFile::exists(target));
    // The next Save asks for a name again.
    script().cancelFileDialog();
    save();
    EXPECT_EQ(script().fileDialogs.size(), 2);
  });
}

// Save As over a file the user made read-only, in a folder of the user's own: the save is refused with
// the system's reason, the file and the backup beside it (which the user may write) keep their bytes.
TEST_F(ArvoltEditor, SaveAsOverAReadOnlyFileIsRefusedAndKeepsItsBackup) {
  const QString folder = folders().scratch + "/mine";
  const QString target = writeFile(folder + "/locked.htm", "kept\r\n");
  writeFile(folder + "/locked.BAK", "the previous version");
  TEditForm* e = newDocument();
  typeAtEnd(e, "typed");
  processEvents();
  platform::testing::runInChild([&] {
    ASSERT_TRUE(platform::testing::makeFilesReadOnly(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder + "/locked.BAK").constData(), 0644), 0);
    script().chooseFile(target).answer(saveError(target, "Permission denied"));
    choose({"File", "Save As"});
    EXPECT_EQ(e->windowTitle(), "Untitled");
    EXPECT_TRUE(e->IsModified());
    EXPECT_EQ(readFile(target), "kept\r\n");
    EXPECT_EQ(readFile(folder + "/locked.BAK"), "the previous version");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"locked.BAK", "locked.htm"}));
  });
  EXPECT_EQ(readFile(target), "kept\r\n");
}

TEST_F(ArvoltEditor, CloseQuestionAnswers) {
  struct Case {
    const char* name;
    int answer;
    bool cancelSaveDialog;
    bool failWrite;
    bool closes;
    bool saved;
  };
  const Case cases[] = {
      {"yes saves and closes", platform::mrYes, false, false, true, true},
      {"no closes unsaved", platform::mrNo, false, false, true, false},
      {"cancel keeps it", platform::mrCancel, false, false, false, false},
      {"yes, failed save keeps it", platform::mrYes, false, true, false, false},
  };
  for (const Case& c : cases) {
    const QString path = scratchFile(QString("c%1.htm").arg(c.answer) + (c.failWrite ? "f" : ""), "old");
    TEditForm* e = open(path);
    typeAtEnd(e, "new");
    QMdiSubWindow* child = windowOf(e);
    const auto closeAndCheck = [&] {
      script().answer(QStringLiteral("Save Changes to '%1'?").arg(path), c.answer);
      if (c.failWrite) script().answer(saveError(path));
      EXPECT_EQ(child->close(), c.closes) << c.name;
      processEvents();
      EXPECT_EQ(editors().contains(e), !c.closes) << c.name;
      EXPECT_EQ(readFile(path), c.saved ? QByteArray("oldnew") : QByteArray("old")) << c.name;
      if (!c.closes) {
        EXPECT_TRUE(e->IsModified()) << c.name;
      }
    };
    if (c.failWrite) {
      platform::testing::runInChild([&] {
        platform::testing::limitFileSize(1);
        closeAndCheck();
      });
    } else {
      closeAndCheck();
    }
    if (!c.closes) {
      script().answer(QStringLiteral("Save Changes to '%1'?").arg(path), platform::mrNo);
      child->close();
      processEvents();
    }
  }
  const auto& prompts = script().prompts;
  ASSERT_FALSE(prompts.isEmpty());
  EXPECT_EQ(prompts[0].title, "Confirm");
  EXPECT_EQ(prompts[0].buttons, platform::mbYesNoCancel);
}

TEST_F(ArvoltEditor, YesThenCancelledSaveDialogKeepsAnUntitledWindowOpen) {
  TEditForm* e = newDocument();
  script().answer("Save Changes to 'Untitled'?", platform::mrYes).cancelFileDialog();
  EXPECT_FALSE(windowOf(e)->close());
  EXPECT_EQ(editors().size(), 1);
  EXPECT_TRUE(e->IsModified());
}

TEST_F(ArvoltEditor, UnchangedWindowClosesWithoutAQuestion) {
  const QString path = scratchFile("quiet.htm", "x");
  TEditForm* e = open(path);
  EXPECT_TRUE(windowOf(e)->close());
  processEvents();
  EXPECT_TRUE(editors().isEmpty());
  EXPECT_EQ(tabs()->count(), 0);
}

// A changed document reloaded from a file that can no longer be read: the message says why, and the
// window keeps its text, its name and its changed state.
TEST_F(ArvoltEditor, AFileThatCannotBeReadKeepsTheWindowAsItWas) {
  const QString path = scratchFile("first.htm", "first");
  TEditForm* e = open(path);
  typeInto(e, "x");
  platform::testing::runInChild([&] {
    ASSERT_TRUE(platform::testing::makeFilesUnreadable(folders().scratch));
    open(path, [&] {
      script().answer("Selected File is already open do you want to reload from disk ?", platform::mrOk);
      script().answer(QStringLiteral("Cannot open file %1.\n").arg(path) + "Permission denied");
    });
    EXPECT_EQ(e->windowTitle(), path);
    EXPECT_EQ(text(e), "xfirst");
    EXPECT_TRUE(e->IsModified());
    EXPECT_EQ(editors(), QList<TEditForm*>{e});
  });
}

// A word typed at the very start of a page and saved changes no byte but its own (a byte-order mark
// stays the file's first bytes); undone and saved again, the page is the file it was.
TEST_F(ArvoltEditor, AWordTypedAtTheStartChangesNoOtherByteAndUndoGivesTheFileBack) {
  std::vector<platform::testing::MarkedPage> cases = {
      {"utf8", "caf\xc3\xa9\r\n", "Hi caf\xc3\xa9\r\n"},
      {"windows-1252", "caf\xe9 \x80 5\r\n", "Hi caf\xe9 \x80 5\r\n"},
      {"mixed-ends", "a\r\nb\nc\rd", "Hi a\r\nb\nc\rd"},
      {"empty", "", "Hi "},
      {"nul-and-tab", QByteArray("\ta\0b\r\n", 7), QByteArray("Hi \ta\0b\r\n", 10)},
  };
  for (const platform::testing::MarkedPage& marked : platform::testing::markedPages()) cases.push_back(marked);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = scratchFile(QString("%1.htm").arg(c.name), c.bytes);
    TEditForm* e = open(path);
    ASSERT_NE(e, nullptr);
    const QString opened = text(e);
    focus(e);
    platform::testing::press(Qt::Key_Home, Qt::ControlModifier);
    platform::testing::type("Hi ");
    EXPECT_EQ(panelText(e, "CursPosP"), "1 : 3");
    platform::testing::press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(path), c.typed);
    for (int undo = 0; undo < 3 && text(e) != opened; ++undo) platform::testing::press(Qt::Key_Z, Qt::ControlModifier);
    platform::testing::press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(path), c.bytes);
    choose({"File", "Close"});
    processEvents();
  }
}

TEST_F(ArvoltEditor, LineEndsOfTheSettings) {
  const struct {
    bool mac, unix_;
    QByteArray written;
  } cases[] = {{false, false, "a\r\nb\r\nc"}, {true, false, "a\rb\rc"}, {false, true, "a\nb\nc"}};
  int n = 0;
  for (const auto& c : cases) {
    restartWith({{"Edit", "Mac", c.mac ? "1" : "0"}, {"Edit", "Unix", c.unix_ ? "1" : "0"}});
    const QString path = scratchFile(QString("le%1.htm").arg(n++), "a\r\nb\r\n");
    TEditForm* e = open(path);
    typeAtEnd(e, "c");
    save();
    EXPECT_EQ(readFile(path), c.written);
  }
}

// Enter over a selection with Auto Indent on: the new line takes the indent of the line the selection
// starts in, whichever way the user made the selection.
TEST_F(ArvoltEditor, EnterOverASelectionIndentsLikeTheLineItStartsIn) {
  restartWith({{"Edit", "AutoIndent", "1"}});
  struct Case {
    int line, pos;   // where the caret is put
    Qt::Key extend;  // pressed twice with Shift
    bool thenEnd;    // Shift+End after it
  };
  const Case cases[] = {{1, 3, Qt::Key_Down, true}, {3, 7, Qt::Key_Up, false}};
  for (const Case& c : cases) {
    TEditForm* e = focusedEditorWith("  a\r\nbbb\r\n    ccc");
    ASSERT_NE(e, nullptr);
    platform::TLEdit* l = edit(e);
    testing::select(e, c.line, c.pos, c.line, c.pos);
    platform::testing::press(c.extend, Qt::ShiftModifier);
    platform::testing::press(c.extend, Qt::ShiftModifier);
    if (c.thenEnd) platform::testing::press(Qt::Key_End, Qt::ShiftModifier);
    ASSERT_EQ(l->SelLength(), 14) << c.line;
    platform::testing::press(Qt::Key_Return);
    EXPECT_EQ(l->Text(), "  a\r\n  ") << c.line;
    EXPECT_EQ(panelText(e, "CursPosP"), "2 : 2") << c.line;
  }
}

// The Insert key, on the main block or on the keypad with Num Lock off, switches between inserting and
// overwriting; the status line says which, and typing follows it.
TEST_F(ArvoltEditor, InsertKeySwitchesOverwriteAndTheStatusLineFollows) {
  for (const Qt::KeyboardModifiers keypad : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
    TEditForm* e = focusedEditorWith("abc");
    ASSERT_NE(e, nullptr);
    platform::TLEdit* l = edit(e);
    platform::testing::press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(panelText(e, "ModeP"), "Insert");
    platform::testing::press(Qt::Key_Insert, keypad);
    EXPECT_EQ(panelText(e, "ModeP"), "Overwrite") << int(keypad);
    platform::testing::type("X");
    EXPECT_EQ(l->Text(), "Xbc") << int(keypad);
    platform::testing::press(Qt::Key_Insert, keypad);
    EXPECT_EQ(panelText(e, "ModeP"), "Insert") << int(keypad);
    platform::testing::type("Y");
    EXPECT_EQ(l->Text(), "XYbc") << int(keypad);
  }
}

TEST_F(ArvoltEditor, FirstShowAppliesTheSettings) {
  restartWith({{"Edit", "Syntax", "255"},
               {"Edit", "HTab", "5"},
               {"Edit", "AutoIndent", "1"},
               {"Edit", "SyntaxC", "0"},
               {"Edit", "WordWrap", "0"}});
  TEditForm* e = newDocument();
  EXPECT_EQ(edit(e)->TabStopSize(), 5);
  EXPECT_TRUE(edit(e)->AutoIndent());
  EXPECT_FALSE(edit(e)->Highlight());
  EXPECT_FALSE(item(e, "syntaxHL")->isChecked());
  EXPECT_FALSE(edit(e)->WordWrap());
  EXPECT_TRUE(control<QScrollBar>(e, "ScrollBar1")->isEnabled());
  EXPECT_EQ(edit(e)->FontColor(), QColor(128, 0, 0));
  // The tag colour of the settings shows once colouring is on.
  ASSERT_TRUE(platform::testing::chooseFromMenu(popUpMenu(e), "Syntax Highlight"));
  EXPECT_EQ(testing::colourAt(e, 3, 1), QColor(255, 0, 0));  // <HEAD
  // Later changes of the settings do not reach a window already open.
  properties(frame, [](QDialog& d) {
    control<QSpinBox>(&d, "TabSizeSE")->setValue(8);
    testing::pressDefault(d);
  });
  e->hide();
  e->show();
  EXPECT_EQ(edit(e)->TabStopSize(), 5);
  EXPECT_EQ(edit(newDocument())->TabStopSize(), 8);
}

TEST_F(ArvoltEditor, TextMenuItems) {
  TEditForm* e = newDocument();
  // Word wrap on: the sideways scroll bar is off; the menu turns it on.
  EXPECT_TRUE(edit(e)->WordWrap());
  QScrollBar* sideways = control<QScrollBar>(e, "ScrollBar1");
  EXPECT_FALSE(sideways->isEnabled());
  e->textMenu()->popup(QPoint(0, 0));
  processEvents();
  EXPECT_TRUE(item(e, "WordWrap1")->isChecked());
  EXPECT_FALSE(item(e, "StripHTMLTags1")->isEnabled());
  EXPECT_FALSE(item(e, "Lowercase1")->isEnabled());
  e->textMenu()->hide();
  choose({"Text", "Word Wrap"});
  EXPECT_FALSE(edit(e)->WordWrap());
  EXPECT_TRUE(sideways->isEnabled());

  // Colouring: either item flips the pop-up item's check; the Text menu item shows the control's state.
  EXPECT_TRUE(item(e, "syntaxHL")->isChecked());
  choose({"Text", "Syntax Highlight"});
  EXPECT_FALSE(item(e, "syntaxHL")->isChecked());
  EXPECT_FALSE(edit(e)->Highlight());
  ASSERT_TRUE(platform::testing::chooseFromMenu(popUpMenu(e), "Syntax Highlight"));
  EXPECT_TRUE(item(e, "syntaxHL")->isChecked());
  EXPECT_TRUE(edit(e)->Highlight());

  focus(e);
  platform::testing::press(Qt::Key_A, Qt::ControlModifier);
  e->textMenu()->popup(QPoint(0, 0));
  processEvents();
  EXPECT_TRUE(item(e, "StripHTMLTags1")->isEnabled());
  EXPECT_TRUE(item(e, "Uppercase1")->isEnabled());
  EXPECT_TRUE(item(e, "SyntaxHighlight1")->isChecked());
  e->textMenu()->hide();
}

TEST_F(ArvoltEditor, HorizontalScrollBarMovesTheText) {
  restartWith({{"Edit", "WordWrap", "0"}});
  TEditForm* e = newDocument();
  typeAtEnd(e, QString(200, 'x'));
  QScrollBar* sideways = control<QScrollBar>(e, "ScrollBar1");
  // The text scrolled along with the caret, and the scroll bar with it; the caret back at the line's
  // start brings both back.
  processEvents();
  EXPECT_GT(edit(e)->FirstVisiblePos(), 0);
  EXPECT_EQ(sideways->value(), edit(e)->FirstVisiblePos());
  platform::testing::press(Qt::Key_Home);
  processEvents();
  EXPECT_EQ(edit(e)->FirstVisiblePos(), 0);
  EXPECT_EQ(sideways->value(), 0);
  // A page to the right with the scroll bar moves the text.
  QTest::mouseClick(sideways, Qt::LeftButton, {}, QPoint(sideways->width() - 30, sideways->height() / 2));
  processEvents();
  EXPECT_EQ(sideways->value(), sideways->pageStep());
  EXPECT_EQ(edit(e)->FirstVisiblePos(), sideways->pageStep());
}

// The colours a document shows in: known tag names and the ">" of their tags green, other markup words
// dark red, comments blue, entities dark red, other text in the settings' font colour.
TEST_F(ArvoltEditor, ColouringOfTokens) {
  const QString path = scratchFile("tokens.htm", "<TABLE> <b> <FOO> </B> <!DOCTYPE x> TABLE <!-- x --> &amp; text");
  TEditForm* e = open(path);
  ASSERT_NE(e, nullptr);
  const struct {
    const char* token;
    QColor want;
  } cases[] = {
      {"<TABLE", QColor(0, 128, 0)},     {"<b", QColor(0, 128, 0)},        {"<FOO", QColor(128, 0, 0)},
      {"</B", QColor(128, 0, 0)},        {"<!DOCTYPE", QColor(0, 128, 0)}, {" TABLE ", QColor(0, 0, 0)},
      {"<!-- x -->", QColor(0, 0, 255)}, {"&amp;", QColor(128, 0, 0)},     {"text", QColor(0, 0, 0)},
  };
  const QString line = edit(e)->LineText(1);
  for (const auto& c : cases) {
    const int at = int(line.indexOf(QString::fromLatin1(c.token)));
    ASSERT_GE(at, 0) << c.token;
    for (int i = 0; i < int(qstrlen(c.token)); ++i) {
      if (c.token[i] == ' ') continue;
      EXPECT_EQ(testing::colourAt(e, 1, at + i), c.want) << c.token << " at " << i;
    }
  }
  // The ">" of a known tag, as its name.
  EXPECT_EQ(testing::colourAt(e, 1, int(line.indexOf('>'))), QColor(0, 128, 0));
  // The page's background stays behind every token.
  edit(e)->viewport()->repaint();
  for (const QTextLayout::FormatRange& r : platform::testing::documentOf(*edit(e)).firstBlock().layout()->formats())
    EXPECT_FALSE(r.format.hasProperty(QTextFormat::BackgroundBrush)) << r.start;
}

}  // namespace
}  // namespace arvolt32
