#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <sys/stat.h>

#include "platform/testing/faults.h"
#include "platform/testing/script.h"
#include "platform/textfile.h"

namespace platform {
namespace {

using testing::readFile;
using testing::scratchFile;

TEST(TextFile, EveryWindows1252ByteRoundTrips) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  const QString text = decodeWindows1252(all);
  EXPECT_EQ(text[0x80], QChar(0x20AC));
  EXPECT_EQ(text[0xE9], QChar(0xE9));
  bool ok = false;
  EXPECT_EQ(encodeWindows1252(text, &ok), all);
  EXPECT_TRUE(ok);
}

TEST(TextFile, EncodingIsDetectedAndKeptByteForByte) {
  struct Case {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
  };
  const Case cases[] = {
      {"ascii", "<p>plain</p>\r\n", TextEncoding::Windows1252},
      {"ansi", "caf\xE9 \x80\r\n", TextEncoding::Windows1252},
      {"utf8", "caf\xC3\xA9 \xE2\x82\xAC\n", TextEncoding::Utf8},
      {"utf8 bom", "\xEF\xBB\xBFx", TextEncoding::Utf8},
      {"broken utf8", "\xC3(", TextEncoding::Windows1252},
      {"overlong", "\xC0\xAF", TextEncoding::Windows1252},
  };
  for (const Case& c : cases) {
    const QString path = scratchFile(c.name, c.bytes);
    QString text;
    TextEncoding enc{};
    ASSERT_TRUE(readTextFile(path, text, &enc)) << c.name;
    EXPECT_EQ(enc, c.encoding) << c.name;
    const QString out = QDir(testing::folders().scratch).filePath(QString(c.name) + ".out");
    ASSERT_TRUE(writeTextFile(out, text, enc)) << c.name;
    EXPECT_EQ(readFile(out), c.bytes) << c.name;
  }
}

TEST(TextFile, TextThatWindows1252CannotHoldIsWrittenAsUtf8) {
  const QString path = QDir(testing::folders().scratch).filePath("wide.txt");
  TextEncoding used{};
  ASSERT_TRUE(writeTextFile(path, QString::fromUtf8("\xE4\xB8\xAD caf\xC3\xA9"), TextEncoding::Windows1252, nullptr, &used));
  EXPECT_EQ(used, TextEncoding::Utf8);
  EXPECT_EQ(readFile(path), "\xE4\xB8\xAD caf\xC3\xA9");
}

TEST(TextFile, WhatIsWrittenReadsBackAsTheSameText) {
  // Windows-1252 letters whose bytes happen to form UTF-8 ("\xDF\xBB", "\xD7\xB2") go out as UTF-8.
  const QString cases[] = {
      QString::fromUtf8("Fu\xC3\x9F\xC2\xBB 10\xC3\x97\xC2\xB2"),
      QString::fromUtf8("\xC3\x83\xC2\xA9"),  // "Ã©"
      QString::fromUtf8("caf\xC3\xA9"),
      QStringLiteral("plain"),
  };
  for (const QString& text : cases) {
    const QString path = QDir(testing::folders().scratch).filePath("back.txt");
    ASSERT_TRUE(writeTextFile(path, text, TextEncoding::Windows1252));
    QString back;
    ASSERT_TRUE(readTextFile(path, back));
    EXPECT_EQ(back, text) << text.toStdString();
  }
}

TEST(TextFile, WriteThatTheSystemRefusesIsReportedAndKeepsTheOldFile) {
  // A short text is buffered whole until the file is closed, a long one is not: both must fail.
  const QByteArray texts[] = {"new text", QByteArray(300000, 'n')};
  for (const testing::WriteFault& fault : testing::writeFaults()) {
    for (const QByteArray& text : texts) {
      const QString folder = QDir(testing::folders().scratch).filePath("docs");
      const QString path = testing::writeFile(folder + "/doc.htm", "old text");
      testing::runInChild([&] {
        ASSERT_TRUE(fault.make(folder)) << fault.name.toStdString();
        QString error;
        EXPECT_FALSE(writeFileAtomically(path, text, &error)) << fault.name.toStdString();
        EXPECT_EQ(error, fault.error) << fault.name.toStdString();
        EXPECT_EQ(readFile(path), "old text") << fault.name.toStdString();
        // Nothing of the new text is left behind.
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(".filler");
        EXPECT_EQ(left, QStringList{"doc.htm"}) << fault.name.toStdString();
      });
      EXPECT_EQ(readFile(path), "old text") << fault.name.toStdString();
    }
  }
  // Without the fault the same write goes through.
  const QString path = scratchFile("doc.htm", "old text");
  EXPECT_TRUE(writeTextFile(path, "new text"));
  EXPECT_EQ(readFile(path), "new text");
}

// Once the new file has replaced the old one the write is made, even where the folder cannot then be
// opened to sync it (a folder the user may write to but not read).
TEST(TextFile, AWriteThatReplacedTheFileSucceedsEvenIfTheFolderCannotBeSynced) {
  const QString folder = QDir(testing::folders().scratch).filePath("dropbox");
  const QString path = testing::writeFile(folder + "/doc.htm", "old text");
  testing::runInChild([&] {
    ASSERT_TRUE(testing::makeFolderWriteOnly(folder));
    QString error;
    EXPECT_TRUE(writeFileAtomically(path, "new text", &error)) << error.toStdString();
  });
  EXPECT_EQ(readFile(path), "new text");
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.htm"});
}

TEST(TextFile, ReplacingKeepsTheFilesPermissionsAndFollowsALink) {
  const QString path = scratchFile("doc.htm", "old");
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  const QString link = QDir(testing::folders().scratch).filePath("link.htm");
  ASSERT_TRUE(QFile::link(path, link));
  ASSERT_TRUE(writeFileAtomically(link, "new"));
  EXPECT_EQ(readFile(path), "new");
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(TextFile, OnlyARegularFileIsReplaced) {
  QString error;
  EXPECT_FALSE(writeFileAtomically(testing::folders().scratch, "text", &error));
  EXPECT_EQ(error, "Is a directory");
  const QString fifo = QDir(testing::folders().scratch).filePath("pipe");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_FALSE(writeFileAtomically(fifo, "text", &error));
  EXPECT_EQ(error, "Not a regular file");
  EXPECT_FALSE(QFileInfo(fifo).isFile());
}

TEST(TextFile, WriteIntoAFolderThatCannotExistFails) {
  const QString blocker = scratchFile("plainfile", "x");
  QString error;
  EXPECT_FALSE(writeFileAtomically(blocker + "/doc.htm", "text", &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(TextFile, MissingFileIsAnError) {
  QString text = "unchanged", error;
  EXPECT_FALSE(readTextFile("/nonexistent/file.txt", text, nullptr, &error));
  EXPECT_EQ(text, "unchanged");
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace platform
