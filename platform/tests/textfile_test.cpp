#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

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

TEST(TextFile, FailedWriteKeepsTheOldFile) {
  const QString path = scratchFile("doc.htm", "old text");
  failWritesTo(path);
  QString error;
  EXPECT_FALSE(writeTextFile(path, "new text", TextEncoding::Windows1252, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readFile(path), "old text");
  failWritesTo({});
  EXPECT_TRUE(writeTextFile(path, "new text"));
  EXPECT_EQ(readFile(path), "new text");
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
