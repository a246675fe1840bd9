#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <ctime>
#include <sys/stat.h>
#include <functional>
#include <stdexcept>
#include <utility>
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "platform/dialogs/prompts.h"
#include "platform/files/inifile.h"
#include "platform/files/settings.h"
#include "platform/files/textfile.h"
#include "platform/windows/handlers.h"
#include "testing/faults.h"
#include "testing/process.h"
#include "testing/script.h"

namespace platform {
namespace {

using testing::folders;
using testing::readFile;
using testing::scratchFile;

TEST(IniFile, WritesKeepOtherSectionsCommentsAndOrder) {
  const QString path = scratchFile("a.ini",
                                   "; kept comment\r\n"
                                   "[Window]\r\n"
                                   "Left=10\r\n"
                                   "Top=20\r\n"
                                   "\r\n"
                                   "[Other]\r\n"
                                   "x = 1 \r\n");
  IniFile ini(path);
  ASSERT_TRUE(ini.writeString("window", "top", "25"));
  ASSERT_TRUE(ini.writeString("Window", "Width", "300"));
  ASSERT_TRUE(ini.writeString("New", "K", "v"));
  // The file's own CR LF line ends stay; a key keeps the case it was first written with.
  EXPECT_EQ(readFile(path),
            "; kept comment\r\n"
            "[Window]\r\n"
            "Left=10\r\n"
            "Top=25\r\n"
            "Width=300\r\n"
            "\r\n"
            "[Other]\r\n"
            "x = 1 \r\n"
            "\r\n"
            "[New]\r\n"
            "K=v\r\n");
  EXPECT_EQ(ini.readString("OTHER", "X"), "1");
}

TEST(IniFile, TwoWritersOnOneFileLoseNothing) {
  const QString path = QDir(folders().scratch).filePath("shared.ini");
  IniFile first(path), second(path);
  ASSERT_TRUE(first.writeString("Window", "Left", "1"));
  ASSERT_TRUE(second.writeString("MRU", "File1", "/a.htm"));
  ASSERT_TRUE(first.writeString("Window", "Top", "2"));
  EXPECT_EQ(second.readString("Window", "Left"), "1");
  EXPECT_EQ(first.readString("MRU", "File1"), "/a.htm");
  EXPECT_EQ(first.readSections(), (QStringList{"Window", "MRU"}));
}

// Writes held by one object reach the file in one replacement of it when the hold ends, made to the file
// as it is then: what another writer changed meanwhile stays, and the object reads it with its own.
TEST(IniFile, HeldWritesReachTheFileTogetherOverAnotherWritersChange) {
  const QString path = scratchFile("held.ini", "[A]\r\nx=1\r\n");
  IniFile ini(path);
  testing::FileOpens opens(path);
  ini.holdWrites();
  ASSERT_TRUE(ini.writeString("A", "x", "2"));
  ASSERT_TRUE(ini.writeStrings("B", {{"k", "v"}, {"j", "w"}}));
  EXPECT_EQ(ini.readString("A", "x"), "2");
  testing::runInChild([&] { ASSERT_TRUE(IniFile(path).writeString("C", "other", "1")); });
  EXPECT_EQ(readFile(path), "[A]\r\nx=1\r\n\r\n[C]\r\nother=1\r\n");
  EXPECT_EQ(ini.readString("C", "other"), "1");
  EXPECT_EQ(ini.readString("A", "x"), "2");
  EXPECT_TRUE(ini.writeHeld());
  EXPECT_EQ(readFile(path), "[A]\r\nx=2\r\n\r\n[C]\r\nother=1\r\n\r\n[B]\r\nk=v\r\nj=w\r\n");
  EXPECT_EQ(opens.replacements(), 2);  // the other writer's and this one's
}

// A hold ends its own hold only, however the work that took it ends: what an outer piece of work holds
// stays held when an inner one ends, also by an exception, and reaches the file, with the inner ones'
// writes, in one replacement as the outer one ends.
TEST(IniFile, AHoldEndsItsOwnHoldOnly) {
  const QString path = scratchFile("nested.ini", "[A]\nx=1\n");
  IniFile ini(path);
  testing::FileOpens opens(path);
  IniFile::HeldWrites outer(ini);
  ASSERT_TRUE(ini.writeString("A", "x", "2"));
  {
    IniFile::HeldWrites inner(ini);
    ASSERT_TRUE(ini.writeString("A", "y", "3"));
    EXPECT_TRUE(inner.end());
  }
  EXPECT_THROW(
      {
        const IniFile::HeldWrites inner(ini);
        ini.writeString("A", "z", "4");
        throw std::runtime_error("the work failed");
      },
      std::runtime_error);
  EXPECT_EQ(readFile(path), "[A]\nx=1\n");
  EXPECT_EQ(ini.readString("A", "z"), "4");
  EXPECT_TRUE(outer.end());
  EXPECT_EQ(readFile(path), "[A]\nx=2\ny=3\nz=4\n");
  EXPECT_EQ(opens.replacements(), 1);
}

// An object that writes many lines over its life (the settings of a long run) goes on reading and
// writing its file as before: every line it wrote, and each line's end, as the file has them.
TEST(IniFile, ManyLinesWrittenByOneObjectAreReadAndWrittenOnAsBefore) {
  const QByteArray start = "; kept\r\n[A]\r\nx=1\r\n";
  const QString path = scratchFile("many.ini", start);
  IniFile ini(path);
  QByteArray expected = start;
  {
    IniFile::HeldWrites held(ini);
    for (int i = 0; i < 2500; ++i) {
      ASSERT_TRUE(ini.writeString("A", "k" + QString::number(i), QString::number(i)));
      expected += "k" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    }
  }
  EXPECT_EQ(readFile(path), expected);
  ASSERT_TRUE(ini.writeString("A", "k7", "seven"));
  ASSERT_TRUE(ini.writeString("B", "after", "1"));
  expected.replace("\r\nk7=7\r\n", "\r\nk7=seven\r\n");
  EXPECT_EQ(readFile(path), expected + "\r\n[B]\r\nafter=1\r\n");
  EXPECT_EQ(ini.readString("A", "k2499"), "2499");
  EXPECT_EQ(ini.readString("a", "K7"), "seven");
}

TEST(IniFile, AWriteKeepsTheFilesEncodingAndLastLine) {
  struct Case {
    const char* name;
    QByteArray before;
    QByteArray after;
  };
  const Case cases[] = {
      {"windows-1252", "[A]\r\nName=caf\xE9\r\n", "[A]\r\nName=caf\xE9\r\nK=\xE9t\xE9\r\n"},
      {"utf-8", "[A]\nName=caf\xC3\xA9\n", "[A]\nName=caf\xC3\xA9\nK=\xC3\xA9t\xC3\xA9\n"},
      {"ascii", "[A]\nName=x", "[A]\nName=x\nK=\xC3\xA9t\xC3\xA9"},
      {"new", "", "[A]\nK=\xC3\xA9t\xC3\xA9\n"},
  };
  for (const Case& c : cases) {
    const QString path = scratchFile(QString(c.name) + ".ini", c.before);
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString("A", "K", QString::fromUtf8("\xC3\xA9t\xC3\xA9"))) << c.name;
    EXPECT_EQ(readFile(path), c.after) << c.name;
    EXPECT_EQ(ini.readString("A", "K"), QString::fromUtf8("\xC3\xA9t\xC3\xA9")) << c.name;
  }
}

// A file that begins with a byte-order mark (some editors save one) keeps its first section and the
// mark: reading finds the section's keys, and a write changes that section rather than adding another.
TEST(IniFile, AByteOrderMarkKeepsTheFirstSectionAndStays) {
  const auto utf16 = [](const char* text) {
    QByteArray bytes("\xFF\xFE");
    for (const char* c = text; *c; ++c) bytes += QByteArray(1, *c) + QByteArray(1, '\0');
    return bytes;
  };
  struct Case {
    const char* name;
    QByteArray before;
    QByteArray after;
  };
  const Case cases[] = {
      {"utf-8", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
      {"utf-8 with letters", "\xEF\xBB\xBF[S]\nname=caf\xC3\xA9\nk=1\n", "\xEF\xBB\xBF[S]\nname=caf\xC3\xA9\nk=2\n"},
      {"windows-1252 after the mark", "\xEF\xBB\xBF[S]\nname=caf\xE9\nk=1\n", "\xEF\xBB\xBF[S]\nname=caf\xE9\nk=2\n"},
      {"utf-16", utf16("[S]\r\nk=1\r\n"), utf16("[S]\r\nk=2\r\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = scratchFile(QString(c.name) + ".ini", c.before);
    IniFile ini(path);
    EXPECT_EQ(ini.readSections(), QStringList{"S"});
    EXPECT_EQ(ini.readString("S", "k"), "1");
    ASSERT_TRUE(ini.writeString("S", "k", "2")) << ini.lastError().toStdString();
    EXPECT_EQ(readFile(path), c.after);
  }
  // The settings store reads and writes its file the same way.
  const QString store = settingsFilePath("App");
  testing::writeFile(store, "\xEF\xBB\xBF[S]\nk=1\n");
  EXPECT_EQ(GetSetting("App", "S", "k"), "1");
  ASSERT_TRUE(SaveSetting("App", "S", "k", "2"));
  EXPECT_EQ(readFile(store), "\xEF\xBB\xBF[S]\nk=2\n");
}

// A second byte-order mark after the first is text of the first line (which is then no section header):
// a write elsewhere in the file keeps both marks, every byte of them.
TEST(IniFile, ASecondByteOrderMarkIsKeptAsTextOfTheFirstLine) {
  const QByteArray marks("\xEF\xBB\xBF\xEF\xBB\xBF");
  const QString path = scratchFile("marks.ini", marks + "[S]\r\nk=1\r\n");
  IniFile ini(path);
  EXPECT_EQ(ini.readSections(), QStringList());
  ASSERT_TRUE(ini.writeString("T", "k", "2")) << ini.lastError().toStdString();
  EXPECT_EQ(readFile(path), marks + "[S]\r\nk=1\r\n\r\n[T]\r\nk=2\r\n");
  ASSERT_TRUE(ini.writeString("T", "k", "3"));
  EXPECT_EQ(readFile(path), marks + "[S]\r\nk=1\r\n\r\n[T]\r\nk=3\r\n");
}

// A file that several programs write may hold lines of several encodings. Every line a write does not
// change keeps its bytes, whatever its encoding; a line written is in the file's encoding, or in UTF-8
// where that cannot hold it; and each line reads back as it was written, by this object and by another.
TEST(IniFile, EveryLineAWriteDoesNotChangeKeepsItsBytes) {
  const auto utf16 = [](const char16_t* text) {
    QByteArray bytes("\xFF\xFE");
    for (const char16_t* c = text; *c; ++c) bytes += QByteArray(1, char(*c & 0xFF)) + QByteArray(1, char(*c >> 8));
    return bytes;
  };
  const QString japanese = QString::fromUtf8("/home/u/\xE6\x97\xA5\xE6\x9C\xAC.txt");
  struct Case {
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    QString value;
    QByteArray after;
  };
  const Case cases[] = {
      {"a stray Windows-1252 byte beside another program's UTF-8",
       "[WindowPos]\r\nWidth=8010\xE9\r\n[Other program]\r\nname=caf\xC3\xA9\r\n", "WindowPos", "Width", "640",
       "[WindowPos]\r\nWidth=640\r\n[Other program]\r\nname=caf\xC3\xA9\r\n"},
      {"letters Windows-1252 cannot hold, in a Windows-1252 file",
       "[Other program]\nname=M\xFCller\n[Recent]\nFile1=/a.txt\n", "Recent", "File1", japanese,
       "[Other program]\nname=M\xFCller\n[Recent]\nFile1=/home/u/\xE6\x97\xA5\xE6\x9C\xAC.txt\n"},
      {"a new key in a file of both encodings", "[A]\nx=\xE9\n[B]\ny=\xC3\xA9\n", "B", "z",
       QString::fromUtf8("\xC3\xBC"), "[A]\nx=\xE9\n[B]\ny=\xC3\xA9\nz=\xFC\n"},
      {"Windows-1252 bytes that would read as UTF-8", "[A]\nx=\xE9\n", "A", "y", QString::fromUtf8("\xC3\x9F\xC2\xBB"),
       "[A]\nx=\xE9\ny=\xC3\x9F\xC2\xBB\n"},
      {"CR, LF and CR LF lines", "[A]\rx=\xE9\r\n[B]\ny=\xC3\xA9\n\r[C]\rz=1\r", "C", "z", "2",
       "[A]\rx=\xE9\r\n[B]\ny=\xC3\xA9\n\r[C]\rz=2\r"},
      {"a last line without an end gains one", "[A]\nx=\xC3\xA9\ny=\xE9", "A", "z", "1",
       "[A]\nx=\xC3\xA9\ny=\xE9\nz=1"},
      {"a UTF-8 file", "[A]\r\nx=caf\xC3\xA9\r\n", "A", "x", QString::fromUtf8("M\xC3\xBCller"),
       "[A]\r\nx=M\xC3\xBCller\r\n"},
      {"UTF-8's mark before Windows-1252 and UTF-8 lines", "\xEF\xBB\xBF[A]\nx=\xE9\ny=\xC3\xA9\n", "A", "x", "1",
       "\xEF\xBB\xBF[A]\nx=1\ny=\xC3\xA9\n"},
      {"UTF-16", utf16(u"[A]\r\nx=\u00E9\r\n[B]\r\ny=1\r\n"), "B", "y", QString::fromUtf8("\xE6\x97\xA5"),
       utf16(u"[A]\r\nx=\u00E9\r\n[B]\r\ny=\u65E5\r\n")},
      {"a value written as it was read (UTF-8 in Windows-1252)", "[A]\nx=\xE9\n[B]\ny=caf\xC3\xA9\n", "B", "y",
       QString::fromUtf8("caf\xC3\xA9"), "[A]\nx=\xE9\n[B]\ny=caf\xC3\xA9\n"},
      {"a value written as it was read (Windows-1252)", "[A]\r\nx=caf\xE9\r\n[B]\r\ny=\xC3\xA9\r\n", "A", "x",
       QString::fromUtf8("caf\xC3\xA9"), "[A]\r\nx=caf\xE9\r\n[B]\r\ny=\xC3\xA9\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = scratchFile("lines.ini", c.before);
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString(c.section, c.key, c.value)) << ini.lastError().toStdString();
    EXPECT_EQ(readFile(path), c.after);
    EXPECT_EQ(IniFile(path).readString(c.section, c.key), c.value);
    // Written again, by the same object or another, it changes no byte.
    ASSERT_TRUE(ini.writeString(c.section, c.key, c.value));
    ASSERT_TRUE(IniFile(path).writeString(c.section, c.key, c.value));
    EXPECT_EQ(readFile(path), c.after);
  }
}

// Each line of a file of several encodings is read in its own: a line that is valid UTF-8 as UTF-8, any
// other as Windows-1252.
TEST(IniFile, EachLineIsReadInItsOwnEncoding) {
  const QString path = scratchFile("mixed.ini",
                                   "[Other program]\r\nname=caf\xC3\xA9\r\nold=M\xFCller\r\n"
                                   "mark=\xEF\xBB\xBFx\r\n[\xC3\xA9t\xE9]\r\nk=1\r\n");
  const IniFile ini(path);
  EXPECT_EQ(ini.readSectionValues("Other program"),
            (QList<QPair<QString, QString>>{{"name", QString::fromUtf8("caf\xC3\xA9")},
                                            {"old", QString::fromUtf8("M\xC3\xBCller")},
                                            {"mark", QChar(QChar::ByteOrderMark) + QStringLiteral("x")}}));
  EXPECT_EQ(ini.readSections(), (QStringList{"Other program", QString::fromUtf8("\xC3\x83\xC2\xA9t\xC3\xA9")}));
}

// Every line keeps its own line end, so that a write that changes no value changes no byte, the first
// time or the second: a line that is not changed stays as it was read.
TEST(IniFile, AWriteOfTheSameValueChangesNoByte) {
  struct Case {
    const char* name;
    QByteArray before;
    const char* key;
    const char* value;
    QByteArray after;
  };
  const Case cases[] = {
      {"a line of carriage returns", "a=1\n\r\r\n", "K", "V", "a=1\n\r\r\n[S]\nK=V\n"},
      {"mixed line ends", "[S]\r\nK=V\nx=1\r\n", "x", "2", "[S]\r\nK=V\nx=2\r\n"},
      {"blanks around the value", "[S]\nK = V \n", "K", "V", "[S]\nK = V \n"},
      {"a quoted value", "[S]\nK=\"V\"\n", "K", "V", "[S]\nK=\"V\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = scratchFile("same.ini", c.before);
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString("S", c.key, c.value));
    EXPECT_EQ(readFile(path), c.after);
    ASSERT_TRUE(ini.writeString("S", c.key, c.value));
    EXPECT_EQ(readFile(path), c.after);
  }
}

// A line may end in CR LF, LF or CR alone, as editors of several systems leave it, and all three are read
// alike. Writing a value that is there already changes no byte; a changed value keeps its line's end, and
// a new line takes the end most of the file's lines have.
TEST(IniFile, LinesEndedByCrOrLfOrBothAreReadAlikeAndKeepTheirEnds) {
  struct Case {
    const char* name;
    QByteArray before;
    QByteArray after;  // with Name=Serif, Size=10 and [New] K=v written
  };
  const Case cases[] = {
      {"LF", "[Wrap]\nWrap=False\n[Font]\nName=Arial\n",
       "[Wrap]\nWrap=False\n[Font]\nName=Serif\nSize=10\n\n[New]\nK=v\n"},
      {"CR", "[Wrap]\rWrap=False\r[Font]\rName=Arial\r",
       "[Wrap]\rWrap=False\r[Font]\rName=Serif\rSize=10\r\r[New]\rK=v\r"},
      {"CR LF", "[Wrap]\r\nWrap=False\r\n[Font]\r\nName=Arial\r\n",
       "[Wrap]\r\nWrap=False\r\n[Font]\r\nName=Serif\r\nSize=10\r\n\r\n[New]\r\nK=v\r\n"},
      {"mixed, most of them CR", "[Wrap]\rWrap=False\r\n[Font]\rName=Arial\n",
       "[Wrap]\rWrap=False\r\n[Font]\rName=Serif\nSize=10\r\r[New]\rK=v\r"},
      {"CR, no end after the last line", "[Wrap]\rWrap=False\r[Font]\rName=Arial",
       "[Wrap]\rWrap=False\r[Font]\rName=Serif\rSize=10\r\r[New]\rK=v"},
      {"a blank line of each kind", "[Wrap]\r\rWrap=False\n\n[Font]\r\n\r\nName=Arial\r",
       "[Wrap]\r\rWrap=False\n\n[Font]\r\n\r\nName=Serif\rSize=10\r\r[New]\rK=v\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = scratchFile("ends.ini", c.before);
    IniFile ini(path);
    EXPECT_EQ(ini.readSections(), (QStringList{"Wrap", "Font"}));
    EXPECT_EQ(ini.readString("Wrap", "Wrap"), "False");
    EXPECT_EQ(ini.readSectionValues("Font"), (QList<QPair<QString, QString>>{{"Name", "Arial"}}));
    ASSERT_TRUE(ini.writeStrings("Wrap", {{"Wrap", "False"}}));
    ASSERT_TRUE(ini.writeStrings("Font", {{"Name", "Arial"}}));
    EXPECT_EQ(readFile(path), c.before);
    ASSERT_TRUE(ini.writeStrings("Font", {{"Name", "Serif"}, {"Size", "10"}}));
    ASSERT_TRUE(ini.writeString("New", "K", "v"));
    EXPECT_EQ(readFile(path), c.after);
    EXPECT_EQ(ini.readString("Font", "Size"), "10");
    // The settings store reads and writes its file the same way.
    const QString store = testing::writeFile(settingsFilePath("App"), c.before);
    EXPECT_EQ(GetSetting("App", "Wrap", "Wrap"), "False");
    ASSERT_TRUE(SaveSetting("App", "Font", "Name", "Arial"));
    EXPECT_EQ(readFile(store), c.before);
  }
}

TEST(IniFile, ProgramsWritingOneFileAtOnceKeepEachOthersSections) {
  const QString path = QDir(folders().scratch).filePath("shared.ini");
  constexpr int kWriters = 3, kKeys = 60;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      IniFile ini(path);
      bool ok = true;
      for (int k = 0; k < kKeys; ++k) ok &= ini.writeInteger(QString("Writer%1").arg(w), QString("Key%1").arg(k), k);
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  IniFile ini(path);
  for (int w = 0; w < kWriters; ++w) EXPECT_EQ(ini.readSection(QString("Writer%1").arg(w)).size(), kKeys) << w;
}

// A section or a key named twice is read from its first: a second section of a name is no part of the
// first, and ends the section before it.
TEST(IniFile, ASectionOrKeyNamedTwiceIsReadFromTheFirst) {
  const QString path = scratchFile("twice.ini", "[A]\nk=1\nK=2\n  [B]  \nx=1\nnot[a]=header\n[a]\nk=3\nj=4\n[C]\n");
  const IniFile ini(path);
  EXPECT_EQ(ini.readString("a", "K"), "1");
  EXPECT_EQ(ini.readString("A", "j", "none"), "none");
  EXPECT_FALSE(ini.valueExists("A", "j"));
  EXPECT_EQ(ini.readSectionValues("A"), (QList<QPair<QString, QString>>{{"k", "1"}, {"K", "2"}}));
  EXPECT_EQ(ini.readSectionValues("b"), (QList<QPair<QString, QString>>{{"x", "1"}, {"not[a]", "header"}}));
  EXPECT_EQ(ini.readSections(), (QStringList{"A", "B", "a", "C"}));
  EXPECT_TRUE(ini.sectionExists("c"));
  EXPECT_TRUE(ini.readSectionValues("C").isEmpty());
  EXPECT_FALSE(ini.sectionExists("D"));
}

TEST(IniFile, ValuesWithEdgeBlanksOrQuotesRoundTrip) {
  IniFile ini(QDir(folders().scratch).filePath("q.ini"));
  for (const QString& v : {QString(" lead"), QString("trail "), QString("\"quoted\""), QString(""), QString("a=b;c")}) {
    ASSERT_TRUE(ini.writeString("S", "K", v));
    EXPECT_EQ(ini.readString("S", "K", "missing"), v) << v.toStdString();
  }
}

TEST(IniFile, NumbersBoolsAndMissingValues) {
  const QString path = scratchFile("n.ini", "[S]\nDec=42\nHex=$1F\nBad=4x\nB=0\n");
  IniFile ini(path);
  EXPECT_EQ(ini.readInteger("S", "Dec", 7), 42);
  EXPECT_EQ(ini.readInteger("S", "Hex", 7), 31);
  EXPECT_EQ(ini.readInteger("S", "Bad", 7), 7);
  EXPECT_EQ(ini.readInteger("S", "None", 7), 7);
  EXPECT_FALSE(ini.readBool("S", "B", true));
  EXPECT_TRUE(ini.readBool("S", "None", true));
  EXPECT_FALSE(ini.valueExists("S", "None"));
  EXPECT_TRUE(ini.valueExists("s", "dec"));
}

TEST(IniFile, EraseSectionAndDeleteKey) {
  const QString path = scratchFile("e.ini", "[A]\nk=1\nj=2\n[B]\nk=3\n[C]\nk=4\n");
  IniFile ini(path);
  ASSERT_TRUE(ini.eraseSection("b"));
  ASSERT_TRUE(ini.deleteKey("A", "K"));
  EXPECT_EQ(readFile(path), "[A]\nj=2\n[C]\nk=4\n");
}

TEST(IniFile, FailedWriteLeavesFileAndReportsIt) {
  const QString path = scratchFile("x.ini", "[S]\nk=1\n");
  IniFile ini(path);
  testing::runInChild([&] {
    testing::limitFileSize(4);
    EXPECT_FALSE(ini.writeString("S", "k", "2"));
    EXPECT_EQ(ini.lastError(), "File too large");
  });
  EXPECT_EQ(ini.readString("S", "k"), "1");
  EXPECT_EQ(readFile(path), "[S]\nk=1\n");
}

// A write that leaves the file's bytes as they are does not write it: on a file the user may not write
// it succeeds quietly and the file is not even touched; a write that changes a byte is refused.
TEST(IniFile, AWriteThatChangesNothingLeavesTheFileAlone) {
  const QByteArray old = "; mine\r\n[S]\r\nk=1\r\nq=\" a \"\r\n";
  const QString folder = QDir(folders().scratch).filePath("mine");
  const QString path = testing::writeFile(folder + "/x.ini", old);
  testing::runInChild([&] {
    ASSERT_TRUE(testing::makeFilesReadOnly(folder));
    const QDateTime written = QFileInfo(path).lastModified();
    IniFile ini(path);
    EXPECT_TRUE(ini.writeString("s", "K", "1"));
    EXPECT_TRUE(ini.writeStrings("S", {{"k", "1"}, {"q", " a "}}));
    EXPECT_TRUE(ini.deleteKey("S", "none"));
    EXPECT_EQ(ini.lastError(), "");
    EXPECT_EQ(QFileInfo(path).lastModified(), written);
    EXPECT_FALSE(ini.writeString("S", "k", "2"));
    EXPECT_EQ(ini.lastError(), "Permission denied");
  });
  EXPECT_EQ(readFile(path), old);
}

// A file that is there but cannot be read is not an empty file: no write replaces it, whatever the
// write, and each says why.
TEST(IniFile, AFileThatCannotBeReadIsNeverWrittenOver) {
  const QByteArray old = "; mine\n[S]\nk=1\nother=2\n\n[T]\nx=3\n";
  const QString folder = QDir(folders().scratch).filePath("locked");
  const QString path = testing::writeFile(folder + "/x.ini", old);
  const std::vector<std::pair<const char*, std::function<bool(IniFile&)>>> writes = {
      {"write a key", [](IniFile& ini) { return ini.writeString("S", "k", "2"); }},
      {"write keys",
       [](IniFile& ini) {
         return ini.writeStrings("New", {{"a", "1"}, {"b", "2"}});
       }},
      {"erase a section", [](IniFile& ini) { return ini.eraseSection("T"); }},
      {"delete a key", [](IniFile& ini) { return ini.deleteKey("S", "other"); }},
  };
  for (const auto& [name, writeOne] : writes) {
    SCOPED_TRACE(name);
    testing::runInChild([&, &write = writeOne] {
      ASSERT_TRUE(testing::makeFilesUnreadable(folder));
      IniFile ini(path);
      EXPECT_EQ(ini.readString("S", "k", "none"), "none");
      EXPECT_FALSE(write(ini));
      EXPECT_EQ(ini.lastError(), "Permission denied");
    });
    EXPECT_EQ(readFile(path), old);
  }
  // A file that is not there is written from nothing.
  IniFile fresh(QDir(folder).filePath("new.ini"));
  EXPECT_TRUE(fresh.writeString("S", "k", "1"));
  EXPECT_EQ(readFile(fresh.fileName()), "[S]\nk=1\n");
}

// Another program holding the lock of a folder, for as long as it lives: an open file description of its
// own, as a program stopped or hung on a network disk holds it.
class FolderLock {
 public:
  explicit FolderLock(const QString& folder)
      : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    EXPECT_GE(fd_, 0);
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
  }
  ~FolderLock() { release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

const char* const kFolderHeld = "Another program holds it: its folder stayed locked for 5 seconds";

// A write whose folder another program holds and does not let go of gives up after a few seconds, says
// so and changes nothing; the change is kept, read as made, and written when the object goes, once the
// folder is free (then without waiting: the object's end is bounded too).
TEST(IniFile, AWriteGivesUpOnAFolderHeldByAnotherAndKeepsTheChange) {
  const QString folder = QDir(folders().scratch).filePath("held");
  const QString path = testing::writeFile(folder + "/x.ini", "[S]\r\nk=1\r\n");
  FolderLock holder(folder);
  {
    IniFile ini(path);
    EXPECT_FALSE(ini.writeString("S", "k", "2"));
    EXPECT_EQ(ini.lastError(), kFolderHeld);
    EXPECT_TRUE(ini.keepsChanges());
    EXPECT_EQ(readFile(path), "[S]\r\nk=1\r\n");
    EXPECT_EQ(ini.readString("S", "k"), "2");
    // Tried again without waiting, while the folder is held still: kept.
    EXPECT_TRUE(ini.writeKept());
    EXPECT_TRUE(ini.keepsChanges());
    EXPECT_EQ(readFile(path), "[S]\r\nk=1\r\n");
    holder.release();
    {
      IniFile::HeldWrites held(ini);
      ASSERT_TRUE(ini.writeString("S", "j", "3"));
    }
    EXPECT_EQ(readFile(path), "[S]\r\nk=2\r\nj=3\r\n");
    EXPECT_FALSE(ini.keepsChanges());
  }
  // When the object goes.
  FolderLock again(folder);
  {
    IniFile ini(path);
    EXPECT_FALSE(ini.writeString("S", "k", "4"));
    again.release();
  }
  EXPECT_EQ(readFile(path), "[S]\r\nk=4\r\nj=3\r\n");
}

// A settings folder that another program holds and does not let go of: the action that writes gives up
// after a few seconds and says which file and why, once; the file stays as it was; what the action
// wrote is kept and read as written, with what the rest of the action writes to that file (untried), and
// reaches the file at the end of the next action once the folder is free, an action that writes nothing
// of its own too.
TEST(SettingsStore, WritesThatFindTheFolderHeldAreToldOnceAndWrittenByTheNextAction) {
  const QString file = settingsFilePath("App");
  testing::writeFile(file, "[S]\nk=1\n");
  FolderLock holder(QFileInfo(file).absolutePath());
  testing::script().answer(QStringLiteral("Unable to save the settings to \"%1\".\n%2").arg(file, kFolderHeld));
  {
    const SettingsAction outer;
    {
      const SettingsAction inner;
      EXPECT_TRUE(SaveSetting("App", "S", "k", "2"));
    }
    EXPECT_EQ(testing::script().prompts.size(), 1);
    QString error;
    EXPECT_FALSE(SaveSetting("App", "S", "j", "3", &error));
    EXPECT_EQ(error, kFolderHeld);
    EXPECT_EQ(GetSetting("App", "S", "j"), "3");
  }
  EXPECT_EQ(testing::script().prompts.size(), 1);
  EXPECT_EQ(readFile(file), "[S]\nk=1\n");
  EXPECT_EQ(GetSetting("App", "S", "k"), "2");
  // An action while the folder is held still ends with the writes kept, and says nothing.
  runHandler([] {});
  EXPECT_EQ(testing::script().prompts.size(), 1);
  EXPECT_EQ(readFile(file), "[S]\nk=1\n");
  holder.release();
  runHandler([] {});
  EXPECT_EQ(readFile(file), "[S]\nk=2\nj=3\n");
}

// One action that writes several settings into a store the system refuses: the action reads what it
// wrote, the file is written when it ends, and then one message, the file as it was and read as it is.
TEST(SettingsStore, TheWritesOfOneActionThatFailAreReportedOnceAndNothingChanges) {
  const QString file = settingsFilePath("App");
  const QByteArray old = "[S]\nlong=0123456789\nkept=1\n";
  testing::writeFile(file, old);
  testing::runInChild([&] {
    testing::limitFileSize(old.size());
    testing::script().answer(QStringLiteral("Unable to save the settings to \"%1\".\nFile too large").arg(file));
    runHandler([] {
      EXPECT_TRUE(SaveSetting("App", "S", "more", "a value too long for the limit"));
      EXPECT_TRUE(SaveSetting("App", "S", "long", "1"));
      EXPECT_TRUE(DeleteSetting("App", "S", "kept"));
      EXPECT_EQ(GetSetting("App", "S", "more"), "a value too long for the limit");
      EXPECT_EQ(GetSetting("App", "S", "kept", "gone"), "gone");
      EXPECT_TRUE(testing::script().prompts.isEmpty());
    });
    EXPECT_EQ(testing::script().prompts.size(), 1);
    EXPECT_EQ(testing::script().prompts.last().icon, PromptIcon::Exclamation);
    EXPECT_EQ(readFile(file), old);
    EXPECT_EQ(GetAllSettings("App", "S"), (QList<QPair<QString, QString>>{{"long", "0123456789"}, {"kept", "1"}}));
  });
  EXPECT_EQ(readFile(file), old);
}

// A write outside any action is told of at once; an action inside another tells of its failure when it
// ends, and the rest of the outer one adds nothing.
TEST(SettingsStore, AFailedWriteIsToldAtTheEndOfItsActionAndOnlyOnce) {
  const QString file = settingsFilePath("App");
  testing::writeFile(file, "[S]\nk=1\n");
  testing::runInChild([&] {
    ASSERT_TRUE(testing::makeFolderReadOnly(QFileInfo(file).absolutePath()));
    const QString message = QStringLiteral("Unable to save the settings to \"%1\".\nPermission denied").arg(file);
    testing::script().answer(message);
    EXPECT_FALSE(SaveSetting("App", "S", "k", "2"));
    EXPECT_EQ(testing::script().prompts.size(), 1);

    testing::script().answer(message);
    {
      const SettingsAction outer;
      {
        const SettingsAction inner;
        EXPECT_TRUE(SaveSetting("App", "S", "k", "3"));
        EXPECT_EQ(testing::script().prompts.size(), 1);
      }
      EXPECT_EQ(testing::script().prompts.size(), 2);
      EXPECT_FALSE(SaveSetting("App", "S", "k", "4"));
    }
    EXPECT_EQ(testing::script().prompts.size(), 2);

    // The next action tries again.
    testing::script().answer(message);
    runHandler([] { SaveSetting("App", "S", "k", "5"); });
    EXPECT_EQ(testing::script().prompts.size(), 3);
  });
  EXPECT_EQ(readFile(file), "[S]\nk=1\n");
}

// A settings file is read once, however many keys are read from it, until it changes on disk: a change
// another program makes, by replacing the file or by writing it in place with its size and time of change
// kept, is read at the next key.
TEST(SettingsStore, AFileIsReadOnceUntilItChangesOnDisk) {
  const QString file = settingsFilePath("App");
  QByteArray text = "; written by hand\n[Other]\nx=1\n[S]\n";
  for (int k = 0; k < 200; ++k) text += QStringLiteral("k%1=v%1\n").arg(k, 3, 10, QLatin1Char('0')).toUtf8();
  testing::writeFile(file, text);
  testing::waitUntilUnchangedFor(file, 3);
  testing::FileOpens opens(file);
  for (int k = 0; k < 200; ++k) {
    const QString key = QStringLiteral("k%1").arg(k, 3, 10, QLatin1Char('0'));
    ASSERT_EQ(GetSetting("App", "S", key), QStringLiteral("v%1").arg(k, 3, 10, QLatin1Char('0')));
  }
  EXPECT_EQ(GetAllSettings("App", "Other"), (QList<QPair<QString, QString>>{{"x", "1"}}));
  EXPECT_EQ(opens.count(), 1);

  // Another program writes a value in place, the file's size and time of change as they were.
  struct stat before {};
  ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
  testing::runInChild([&] {
    testing::writeFileAsAnotherProgram(file, QByteArray(text).replace("k007=v007", "k007=new"),
                                       QDateTime::fromSecsSinceEpoch(before.st_mtim.tv_sec));
  });
  // Read when the change has settled too, as a reader finds it long after.
  testing::waitUntilUnchangedFor(file, 3);
  EXPECT_EQ(GetSetting("App", "S", "k007"), "new");
  EXPECT_EQ(GetSetting("App", "S", "k008"), "v008");
  // Another copy of the program replaces the file.
  testing::runInChild([] { ASSERT_TRUE(SaveSetting("App", "S", "k008", "other")); });
  testing::waitUntilUnchangedFor(file, 3);
  EXPECT_EQ(GetSetting("App", "S", "k008"), "other");
  EXPECT_EQ(GetSetting("App", "S", "k007"), "new");
}

// The writes of one action (a program writing its settings as it closes) reach the file together, in one
// replacement of it, by the time the action ends: another program's section and every line not written
// keep their bytes, and a read inside the action finds what it wrote.
TEST(SettingsStore, TheWritesOfOneActionReachTheFileInOneReplacement) {
  const QString file = settingsFilePath("App");
  const QByteArray other = testing::anotherProgramsSettings();
  testing::writeFile(file, other + "\r\n[Window]\r\nLeft=1\r\nTop=2\r\nGone=x\r\n[Font]\nName=Arial\n");
  EXPECT_EQ(GetSetting("App", "Window", "Left"), "1");
  testing::FileOpens opens(file);
  runHandler([] {
    const QList<QPair<QString, QString>> window = {{"Left", "10"}, {"Top", "20"}, {"Width", "300"}};
    for (const auto& [key, value] : window) EXPECT_TRUE(SaveSetting("App", "Window", key, value));
    EXPECT_TRUE(DeleteSetting("App", "Window", "Gone"));
    EXPECT_TRUE(SaveSetting("App", "Font", "Name", "Serif"));
    EXPECT_TRUE(SaveSetting("App", "Toolbar", "Balloons", "Yes"));
    EXPECT_EQ(GetSetting("App", "Window", "Left"), "10");
    EXPECT_EQ(GetSetting("App", "Window", "Gone", "none"), "none");
  });
  EXPECT_EQ(opens.replacements(), 1);
  EXPECT_EQ(readFile(file), other +
                                "\r\n[Window]\r\nLeft=10\r\nTop=20\r\nWidth=300\r\n[Font]\nName=Serif\n"
                                "\r\n[Toolbar]\r\nBalloons=Yes\r\n");
  EXPECT_EQ(GetSetting("App", "Other Program", "Key999"), " quoted 999 ");
}

// Another program that changes the file between two reads of this one is read at the second, however
// soon after the first it comes: in the same second, at the same size and with the time of modification
// set back to what it was, writing the file in place or replacing it, also just after this program wrote
// the file itself. (A change that leaves even the time of the inode's change as it was, within one tick
// of a coarse file system clock, is told by the file's bytes; a file system that keeps its times finer
// than that cannot make one for a test.)
TEST(SettingsStore, AnotherProgramsChangeIsReadAtTheNextReadHoweverSoonItComes) {
  const QString file = settingsFilePath("App");
  const QByteArray changed = "[S]\nk=new\n";
  struct Case {
    const char* name;
    bool writtenHere;  // this program wrote the file last
    bool inPlace;      // the other program writes into the file (else it replaces it)
  };
  const Case cases[] = {{"in place", false, true},
                        {"replaced", false, false},
                        {"in place after this program's write", true, true},
                        {"replaced after this program's write", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::writeFile(file, "[S]\nk=old\n");
    if (c.writtenHere) {
      ASSERT_TRUE(SaveSetting("App", "S", "k", "one"));
    }
    EXPECT_EQ(GetSetting("App", "S", "k"), c.writtenHere ? "one" : "old");
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
    testing::runInChild([&] {
      const QString written = c.inPlace ? file : file + ".new";
      testing::writeFile(written, changed);
      const timespec times[2] = {before.st_atim, before.st_mtim};
      ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(written).constData(), times, 0), 0);
      if (!c.inPlace) {
        ASSERT_EQ(::rename(QFile::encodeName(written).constData(), QFile::encodeName(file).constData()), 0);
      }
    });
    EXPECT_EQ(GetSetting("App", "S", "k"), "new");
  }
}

TEST(SettingsStore, OneFilePerApplicationUnderXdgConfig) {
  ASSERT_TRUE(SaveSetting("Nimbrel Edit", "Font", "Name", "Arial"));
  ASSERT_TRUE(SaveSetting("Nimbrel Edit", "Font", "Size", "9.75"));
  ASSERT_TRUE(SaveSetting("Nimbrel Edit", "Color", "Color", "16777215"));
  const QString path = folders().config + "/Nimbrel Edit/settings.ini";
  EXPECT_EQ(settingsFilePath("Nimbrel Edit"), path);
  EXPECT_EQ(readFile(path), "[Font]\nName=Arial\nSize=9.75\n\n[Color]\nColor=16777215\n");
  EXPECT_EQ(GetSetting("Nimbrel Edit", "Font", "Size"), "9.75");
  EXPECT_EQ(GetSetting("Nimbrel Edit", "Font", "Bold", "dflt"), "dflt");
  EXPECT_EQ(GetAllSettings("Nimbrel Edit", "Font"),
            (QList<QPair<QString, QString>>{{"Name", "Arial"}, {"Size", "9.75"}}));
  ASSERT_TRUE(DeleteSetting("Nimbrel Edit", "Font", "Name"));
  ASSERT_TRUE(DeleteSetting("Nimbrel Edit", "Color"));
  EXPECT_EQ(readFile(path), "[Font]\nSize=9.75\n\n");
}

}  // namespace
}  // namespace platform
