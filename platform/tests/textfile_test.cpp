#include <gtest/gtest.h>

#include <numeric>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/textfile.h"
#include "testing/faults.h"
#include "testing/script.h"
#include "testing/wait.h"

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
      {"utf8 bom", "\xEF\xBB\xBFx", TextEncoding::Utf8Bom},
      {"utf8 bom twice", "\xEF\xBB\xBF\xEF\xBB\xBF<p>caf\xC3\xA9", TextEncoding::Utf8Bom},
      {"utf8 bom only", "\xEF\xBB\xBF", TextEncoding::Utf8Bom},
      {"utf8 bom past a megabyte", "\xEF\xBB\xBF" + QByteArray(3 << 19, 'x') + "\xC3\xA9", TextEncoding::Utf8Bom},
      {"bom before windows-1252",
       "\xEF\xBB\xBF"
       "caf\xE9",
       TextEncoding::Windows1252},
      {"broken utf8", "\xC3(", TextEncoding::Windows1252},
      {"overlong", "\xC0\xAF", TextEncoding::Windows1252},
      {"utf16 le",
       QByteArray("\xFF\xFE"
                  "a\0\xE9\0\xAC\x20\r\0\n\0\x3D\xD8\x00\xDE",
                  16),
       TextEncoding::Utf16LE},
      {"utf16 be", QByteArray("\xFE\xFF\0a\0\n", 6), TextEncoding::Utf16BE},
      {"utf16 lone surrogate",
       QByteArray("\xFF\xFE\x00\xD8"
                  "a\0",
                  6),
       TextEncoding::Utf16LE},
      {"utf16 mark only", "\xFF\xFE", TextEncoding::Utf16LE},
      {"odd length after a utf16 mark",
       QByteArray("\xFF\xFE"
                  "a\0b",
                  5),
       TextEncoding::Windows1252},
      {"utf16 past a megabyte", "\xFF\xFE" + QByteArray(3 << 19, 'x') + QByteArray("\x3D\xD8\x00\xDE", 4),
       TextEncoding::Utf16LE},
  };
  for (const Case& c : cases) {
    const QString path = scratchFile(c.name, c.bytes);
    QString text;
    TextEncoding enc{};
    ASSERT_TRUE(readTextFile(path, text, &enc)) << c.name;
    EXPECT_EQ(enc, c.encoding) << c.name;
    // Decoded a byte at a time, the bytes give the same text: a character cut between pieces comes whole.
    QString pieces;
    TextDecoder decoder(enc);
    for (const char b : c.bytes) pieces += decoder.decode(QByteArrayView(&b, 1));
    EXPECT_TRUE(pieces == text) << c.name;
    // Read in pieces of a megabyte, and held in pieces cut anywhere (in a character too), the bytes are
    // found the same encoding.
    ByteChunks chunks;
    ASSERT_TRUE(readFileChunks(path, chunks)) << c.name;
    EXPECT_EQ(detectEncoding(chunks), c.encoding) << c.name;
    EXPECT_TRUE(std::accumulate(chunks.begin(), chunks.end(), QByteArray()) == c.bytes) << c.name;
    for (qsizetype cut = 0; cut <= c.bytes.size(); cut = cut < 24 ? cut + 1 : std::max(cut + 1, c.bytes.size() - 3))
      EXPECT_EQ(detectEncoding(ByteChunks{c.bytes.left(cut), c.bytes.mid(cut)}), c.encoding)
          << c.name << " cut at " << cut;
    const QString out = QDir(testing::folders().scratch).filePath(QString(c.name) + ".out");
    ASSERT_TRUE(writeTextFile(out, text, enc)) << c.name;
    EXPECT_EQ(readFile(out), c.bytes) << c.name;
  }
}

// A byte-order mark that begins a file is no character of its text, read whole or a piece at a time: the
// text is what follows it, a U+FEFF after it included. Written in that encoding, the text gets the mark
// in front again; a text that begins with U+FEFF written as UTF-8 gets one too, so that it reads back
// as the same text.
TEST(TextFile, AByteOrderMarkIsNoCharacterOfTheText) {
  const QChar zwnbsp(QChar::ByteOrderMark);
  const struct {
    const char* name;
    QByteArray bytes;
    QString text;
  } read[] = {
      {"utf-8", "\xEF\xBB\xBF<p>caf\xC3\xA9", QString::fromUtf8("<p>caf\xC3\xA9")},
      {"utf-8, a second mark", "\xEF\xBB\xBF\xEF\xBB\xBFx", zwnbsp + QStringLiteral("x")},
      {"utf-16 le", QByteArray("\xFF\xFE<\0\xE9\0\xAC\x20", 8), QString::fromUtf8("<\xC3\xA9\xE2\x82\xAC")},
      {"utf-16 be", QByteArray("\xFE\xFF\0<\x20\xAC", 6), QString::fromUtf8("<\xE2\x82\xAC")},
      {"utf-16, a second mark", QByteArray("\xFF\xFE\xFF\xFEx\0", 6), zwnbsp + QStringLiteral("x")},
  };
  for (const auto& c : read) {
    QString text;
    ASSERT_TRUE(readTextFile(scratchFile("marked.htm", c.bytes), text)) << c.name;
    EXPECT_EQ(text, c.text) << c.name;
    // A piece at a time, cut within the mark.
    TextDecoder decoder(detectEncoding(c.bytes));
    QString pieces = decoder.decode(QByteArrayView(c.bytes).first(1));
    pieces += decoder.decode(QByteArrayView(c.bytes).sliced(1));
    EXPECT_EQ(pieces, c.text) << c.name;
  }
  const struct {
    const char* name;
    QString text;
    TextEncoding encoding, used;
    QByteArray bytes;
  } written[] = {
      {"utf-16", QStringLiteral("<p>"), TextEncoding::Utf16LE, TextEncoding::Utf16LE,
       QByteArray("\xFF\xFE<\0p\0>\0", 8)},
      {"utf-16, U+FEFF first", zwnbsp + QStringLiteral("x"), TextEncoding::Utf16BE, TextEncoding::Utf16BE,
       QByteArray("\xFE\xFF\xFE\xFF\0x", 6)},
      {"utf-8 with its mark", QStringLiteral("x"), TextEncoding::Utf8Bom, TextEncoding::Utf8Bom, "\xEF\xBB\xBFx"},
      {"utf-8, U+FEFF first", zwnbsp + QStringLiteral("x"), TextEncoding::Utf8, TextEncoding::Utf8Bom,
       "\xEF\xBB\xBF\xEF\xBB\xBFx"},
      {"windows-1252, U+FEFF first", zwnbsp + QStringLiteral("x"), TextEncoding::Windows1252, TextEncoding::Utf8Bom,
       "\xEF\xBB\xBF\xEF\xBB\xBFx"},
  };
  for (const auto& c : written) {
    const QString path = QDir(testing::folders().scratch).filePath("written.htm");
    TextEncoding used{};
    ASSERT_TRUE(writeTextFile(path, c.text, c.encoding, nullptr, &used)) << c.name;
    EXPECT_EQ(used, c.used) << c.name;
    EXPECT_EQ(readFile(path), c.bytes) << c.name;
    QString back;
    ASSERT_TRUE(readTextFile(path, back)) << c.name;
    EXPECT_EQ(back, c.text) << c.name;
  }
}

TEST(TextFile, TextThatWindows1252CannotHoldIsWrittenAsUtf8) {
  const QString path = QDir(testing::folders().scratch).filePath("wide.txt");
  TextEncoding used{};
  ASSERT_TRUE(
      writeTextFile(path, QString::fromUtf8("\xE4\xB8\xAD caf\xC3\xA9"), TextEncoding::Windows1252, nullptr, &used));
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
  for (const testing::WriteFault& fault : testing::overwriteFaults()) {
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

// A document reached through symbolic links is written where the system finds it: at the end of a chain
// of links, and for a relative link read through a linked folder, from the folder the link really is in
// (not from the folder its path names, which holds a file of the same name that must stay as it was).
TEST(TextFile, ALinkIsFollowedAsTheSystemFollowsIt) {
  struct Case {
    const char* name;
    std::vector<std::pair<QString, QString>> links;  // link, what it points to
    QString opened, written;
  };
  const std::vector<Case> cases = {
      {"a link to a link",
       {{"site/index.htm", "../work/index.htm"}, {"work/index.htm", "../real/index.htm"}},
       "site/index.htm",
       "real/index.htm"},
      {"a relative link in a linked folder",
       {{"site/pages", "../real/pages"}, {"real/pages/index.htm", "../index.htm"}},
       "site/pages/index.htm",
       "real/index.htm"},
      {"a link to a file not made yet", {{"real/index.htm", "new.htm"}}, "real/index.htm", "real/new.htm"},
      {"\"..\" after a linked folder", {{"site/pages", "../real/pages"}}, "site/pages/../index.htm", "real/index.htm"},
      {"a link whose own path passes links",
       {{"site/index.htm", "../work/hop/../index.htm"}, {"work/hop", "../real/pages"}},
       "site/index.htm",
       "real/index.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QDir root(QDir(testing::folders().scratch).filePath(c.name));
    ASSERT_TRUE(root.mkpath("site") && root.mkpath("work") && root.mkpath("real/pages"));
    testing::writeFile(root.filePath("real/index.htm"), "old");
    testing::writeFile(root.filePath("site/index.htm"), "another page");
    for (const auto& [link, to] : c.links) {
      QFile::remove(root.filePath(link));
      ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(root.filePath(link)).constData()), 0);
    }
    QString error;
    EXPECT_TRUE(writeFileAtomically(root.filePath(c.opened), "new", &error)) << error.toStdString();
    EXPECT_EQ(readFile(root.filePath(c.written)), "new");
    for (const auto& [link, to] : c.links)
      EXPECT_TRUE(QFileInfo(root.filePath(link)).isSymLink()) << link.toStdString();
    if (!QFileInfo(root.filePath("site/index.htm")).isSymLink()) {
      EXPECT_EQ(readFile(root.filePath("site/index.htm")), "another page");
    }
  }
}

// Links that lead round in a circle lead to no file, nor do more than 40 on the way (the system's count):
// nothing is written, and the reason names the link where the way gave up, the 41st. 40 lead to the file.
TEST(TextFile, LinksThatDoNotEndAreRefusedNamingTheLinkWhereTheWayGaveUp) {
  const QDir root(QDir(testing::folders().scratch).filePath("links"));
  ASSERT_TRUE(root.mkpath("."));
  const auto link = [&](const QString& name, const QString& to) {
    return ::symlink(QFile::encodeName(to).constData(), QFile::encodeName(root.filePath(name)).constData()) == 0;
  };
  ASSERT_TRUE(link("self.htm", "self.htm"));
  ASSERT_TRUE(link("a.htm", "b.htm") && link("b.htm", "./a.htm"));
  // "chain0" leads through "chain1" and on to "chain40", which leads to the file: 41 links.
  for (int i = 0; i <= 40; ++i)
    ASSERT_TRUE(link(QStringLiteral("chain%1").arg(i), i < 40 ? QStringLiteral("chain%1").arg(i + 1) : "end.htm"));
  const struct {
    const char* saved;
    const char* named;
  } refused[] = {{"self.htm", "self.htm"}, {"a.htm", "a.htm"}, {"b.htm", "b.htm"}, {"chain0", "chain40"}};
  const QStringList made = root.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const auto& c : refused) {
    SCOPED_TRACE(c.saved);
    QString error;
    EXPECT_FALSE(writeFileAtomically(root.filePath(c.saved), "new", &error));
    EXPECT_EQ(error, QStringLiteral("\"%1\" leads round in a circle of symbolic links, or past 40 of them: Too many "
                                    "levels of symbolic links")
                         .arg(root.filePath(c.named)));
    EXPECT_EQ(root.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), made);
  }
  QString error;
  EXPECT_TRUE(writeFileAtomically(root.filePath("chain1"), "new", &error)) << error.toStdString();
  EXPECT_EQ(readFile(root.filePath("end.htm")), "new");
  EXPECT_TRUE(QFileInfo(root.filePath("chain1")).isSymLink());
}

// A link in a sticky folder that every user may write to (such as /tmp) may have been planted there by
// anyone, to lead a save to the user's own files: it is followed only where the system follows it for this
// user (its guard for shared folders), when it is the user's own or the folder's owner's, or the folder is
// not shared that way. Otherwise the save is refused and says why; the file it leads to and the link stay
// as they were, and nothing new is in the folder. Root is held to the same rule, as by the system.
TEST(TextFile, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give links to other users";
  constexpr uid_t kRoot = 0, kOther = 4321, kNobody = 65534;
  struct Case {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner, linkOwner;
    bool byNobody;  // saved by "nobody", else by root
    bool chain;     // the user saves through a link of the user's own that leads to the planted one
    bool followed;
    bool folder = false;  // the planted link leads to the document's folder, on the way to the document
  };
  const Case cases[] = {
      {"another user's link in a sticky folder all may write to", 01777, kRoot, kOther, true, false, false},
      {"the same, saved through a link of the user's own", 01777, kRoot, kOther, true, true, false},
      {"the same, saved by root", 01777, kRoot, kOther, false, false, false},
      {"the user's own link there", 01777, kRoot, kNobody, true, false, true},
      {"a link of the folder's owner", 01777, kOther, kOther, true, false, true},
      {"another user's link in a folder all may write to, not sticky", 0777, kRoot, kOther, true, false, true},
      {"another user's link in a sticky folder only its owner may write to", 01755, kRoot, kOther, true, false, true},
      {"another user's link to the document's folder", 01777, kRoot, kOther, true, false, false, true},
      {"another user's link to the folder, saved through a link of the user's own", 01777, kRoot, kOther, true, true,
       false, true},
      {"another user's link to the folder, saved by root", 01777, kRoot, kOther, false, false, false, true},
      {"a link of the folder's owner to the document's folder", 01777, kOther, kOther, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QDir root(QDir(testing::folders().scratch).filePath(c.name));
    ASSERT_TRUE(root.mkpath("shared") && root.mkpath("home"));
    const QString doc = testing::writeFile(root.filePath("home/doc.htm"), "old");
    const QByteArray home = QFile::encodeName(root.filePath("home")),
                     shared = QFile::encodeName(root.filePath("shared"));
    ASSERT_EQ(::chown(home.constData(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(QFile::encodeName(doc).constData(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(shared.constData(), c.folderOwner, c.folderOwner), 0);
    ASSERT_EQ(::chmod(shared.constData(), c.folderMode), 0);
    const QByteArray planted = shared + "/page.htm";
    const QByteArray leadsTo = c.folder ? home : QFile::encodeName(doc);
    ASSERT_EQ(::symlink(leadsTo.constData(), planted.constData()), 0);
    ASSERT_EQ(::lchown(planted.constData(), c.linkOwner, c.linkOwner), 0);
    // The document's path through the planted link.
    const QByteArray through = c.folder ? planted + "/doc.htm" : planted;
    const QByteArray mine = home + "/mine.htm";
    ASSERT_EQ(::symlink(through.constData(), mine.constData()), 0);
    ASSERT_EQ(::lchown(mine.constData(), kNobody, kNobody), 0);
    const QString saved = QFile::decodeName(c.chain ? mine : through);
    const QString refusal = QStringLiteral(
                                "\"%1\" is a symbolic link that another user made in a folder all users may write "
                                "to: it is not followed")
                                .arg(QFile::decodeName(planted));
    testing::runInChild([&] {
      if (c.byNobody) {
        ASSERT_TRUE(testing::becomeNobody());
      }
      QString error;
      EXPECT_EQ(writeFileAtomically(saved, "new", &error), c.followed) << error.toStdString();
      if (!c.followed) {
        EXPECT_EQ(error, refusal);
      }
      // A copy beside the document, through the link to its folder, is held to the same rule.
      if (c.folder) {
        EXPECT_EQ(writeCopyOfFile(doc, QFile::decodeName(planted + "/doc.BAK"), &error), c.followed)
            << error.toStdString();
        if (!c.followed) {
          EXPECT_EQ(error, refusal);
        }
      }
    });
    EXPECT_EQ(readFile(doc), c.followed ? "new" : "old");
    EXPECT_EQ(QFileInfo(QFile::decodeName(planted)).symLinkTarget(), QFile::decodeName(leadsTo));
    EXPECT_EQ(QDir(QFile::decodeName(shared))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"page.htm"});
    QStringList inHome{"doc.htm", "mine.htm"};
    if (c.folder && c.followed) inHome.prepend("doc.BAK");
    EXPECT_EQ(
        QDir(QFile::decodeName(home)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        inHome);
  }
}

// Another user who swaps a folder of theirs on the path for a link of theirs, over and over, in a folder
// all users share (as /tmp), cannot lead a write through the link, however the moments fall: each save,
// write in place (of a file with a second name) and backup goes whole into the folder that was found, or
// is refused naming the link when the link was found; the folder the link leads to stays as it was, and
// the folder on the path holds what the last write that went through wrote, and nothing else.
TEST(TextFile, AFolderSwappedForALinkWhileWritingNeverLeadsAWriteThroughTheLink) {
  constexpr int kWrites = 300;
  struct Case {
    const char* name;
    bool secondName;  // the page has another name beside it, so it is written in place
    bool backup;      // a backup of the page is written, beside it
  };
  const Case cases[] = {{"replaced whole", false, false}, {"written in place", true, false}, {"a backup", false, true}};
  const auto entries = [](const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QDir root(QDir(testing::folders().scratch).filePath(QStringLiteral("swapped/") + c.name));
    const QString folder = root.filePath("shared/site"), elsewhere = root.filePath("elsewhere");
    const QString page = testing::writeFile(folder + "/page.htm", "the page"), backup = folder + "/page.BAK";
    for (const QString& name : QStringList{"page.htm", "other.htm", "page.BAK"})
      testing::writeFile(elsewhere + "/" + name, "elsewhere's " + name.toUtf8());
    if (c.secondName) {
      ASSERT_EQ(::link(QFile::encodeName(page).constData(), QFile::encodeName(folder + "/other.htm").constData()), 0);
    }
    const QStringList inElsewhere = entries(elsewhere);
    const QString refusal = QStringLiteral(
                                "\"%1\" is a symbolic link that another user made in a folder all users may write "
                                "to: it is not followed")
                                .arg(folder);
    int made = 0, refused = 0;
    QByteArray last = "the page";
    QStringList otherwise;  // what the writes that were refused for another reason said
    const bool ran = testing::whileAFolderIsSwappedForALink(folder, elsewhere, [&] {
      int i = 0;
      testing::repeatUntil(
          kWrites, [&] { return made > 0 && refused > 0; },
          [&] {
            const QByteArray bytes = "write " + QByteArray::number(i++);
            QString error;
            if (c.backup ? writeCopyOfFile(page, backup, &error) : writeFileAtomically(page, bytes, &error)) {
              ++made;
              if (!c.backup) last = bytes;
            } else if (error == refusal) {
              ++refused;
            } else if (otherwise.size() < 5) {
              otherwise << error;
            }
          });
    });
    if (!ran) GTEST_SKIP() << "needs root to act as another user";
    EXPECT_TRUE(otherwise.isEmpty()) << otherwise.join("; ").toStdString();
    // The folder was found at times, the link at others.
    EXPECT_GT(made, 0);
    EXPECT_GT(refused, 0);
    EXPECT_EQ(entries(elsewhere), inElsewhere);
    for (const QString& name : inElsewhere) EXPECT_EQ(readFile(elsewhere + "/" + name), "elsewhere's " + name.toUtf8());
    EXPECT_EQ(readFile(page), last);
    if (c.secondName) {
      EXPECT_EQ(readFile(folder + "/other.htm"), last);
    }
    if (c.backup) {
      EXPECT_EQ(readFile(backup), "the page");
      EXPECT_EQ(entries(folder), (QStringList{"page.BAK", "page.htm"}));
    } else {
      EXPECT_EQ(entries(folder), (c.secondName ? QStringList{"other.htm", "page.htm"} : QStringList{"page.htm"}));
    }
  }
}

struct stat statOf(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
  return st;
}

QStringList filesIn(const QString& folder) {
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  names.removeAll(".filler");
  return names;
}

// A save walks its path once (SaveTarget) and then writes, or first reads the old text for a backup, as
// arvolt32 does; meanwhile another program may give the name to something else: another file's second
// name (a hard link), a symbolic link to it, or nothing. The page has a second name of its own, so that it
// is written in place (opened by its name). Whatever had the name, nothing is read or written through it:
// the reason names the file and says that it changed during the save, the other file keeps its bytes and
// its time of change, the page its bytes, and no copy is left beside it.
TEST(TextFile, ANameThatChangesAfterTheSavesWalkIsNeitherWrittenNorReadThrough) {
  struct Case {
    const char* name;
    // Gives the page's name to something else (`spare` is a free name beside it).
    std::function<bool(const char* victim, const char* page, const char* spare)> change;
    QStringList left;  // in the page's folder afterwards
  };
  const Case cases[] = {
      {"another file's second name",
       [](const char* victim, const char* page, const char* spare) {
         return ::link(victim, spare) == 0 && ::rename(spare, page) == 0;
       },
       {"other.htm", "page.htm"}},
      {"a symbolic link to another file",
       [](const char* victim, const char* page, const char* spare) {
         return ::symlink(victim, spare) == 0 && ::rename(spare, page) == 0;
       },
       {"other.htm", "page.htm"}},
      {"nothing", [](const char*, const char* page, const char*) { return ::unlink(page) == 0; }, {"other.htm"}}};
  const auto timeOf = [](const QString& path) {
    const struct stat st = statOf(path);
    return std::pair(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
  };
  for (const Case& c : cases) {
    for (const bool writing : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (writing ? ", writing" : ", reading the old text"));
      const QString folder =
          QDir(testing::folders().scratch).filePath(QStringLiteral("changed/%1 %2").arg(c.name).arg(writing));
      const QString page = testing::writeFile(folder + "/site/page.htm", "the page");
      ASSERT_EQ(::link(QFile::encodeName(page).constData(), QFile::encodeName(folder + "/site/other.htm").constData()),
                0);
      const QString victim = testing::writeFile(folder + "/private/victim.txt", "the victim's bytes");
      const auto victimTime = timeOf(victim);
      SaveTarget target(page);
      ASSERT_TRUE(target.isAllowed()) << target.refusal().toStdString();
      ASSERT_TRUE(target.exists());
      // Another program, between the walk and the open.
      testing::runInChild([&] {
        EXPECT_TRUE(c.change(QFile::encodeName(victim).constData(), QFile::encodeName(page).constData(),
                             QFile::encodeName(folder + "/site/spare").constData()))
            << std::strerror(errno);
      });
      QString error;
      EXPECT_FALSE(writing ? target.write("new bytes", &error) : target.readOld(&error));
      EXPECT_EQ(error, QStringLiteral("\"%1\" changed during the save: another file or a link took its name after it "
                                      "was checked")
                           .arg(QFileInfo(folder).canonicalFilePath() + "/site/page.htm"));
      EXPECT_EQ(readFile(victim), "the victim's bytes");
      EXPECT_EQ(timeOf(victim), victimTime);
      EXPECT_EQ(readFile(folder + "/site/other.htm"), "the page");
      EXPECT_EQ(QDir(folder + "/site").entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                c.left);
      // Nor is the old text kept for a copy, nor a write made through the name once it was found changed.
      if (!writing) {
        EXPECT_FALSE(target.writeOldBeside("page.BAK"));
        EXPECT_FALSE(target.isAllowed());
        QString refusal;
        EXPECT_FALSE(target.write("new bytes", &refusal));
        EXPECT_EQ(refusal, error);
        EXPECT_EQ(readFile(victim), "the victim's bytes");
      }
    }
  }
}

// Another user who swaps their file, which the user saves (root saving another user's page), for a link of
// theirs to the user's private file, over and over, in a folder all users share (as /tmp). The page has a
// second name, so it is written in place (opened by its name after the walk). Each write writes the page,
// or is refused: for the link, where the walk found it, or because the file changed during the save,
// where the link took the name between the walk and the open; the private file is never written.
TEST(TextFile, AFileSwappedForALinkWhileWritingInPlaceNeverLeadsAWriteThroughTheLink) {
  constexpr int kWrites = 300;
  const QDir root(QDir(testing::folders().scratch).filePath("file swapped"));
  const QString page = testing::writeFile(root.filePath("shared/page.htm"), "the page");
  const QString other = root.filePath("shared/other.htm");
  ASSERT_EQ(::link(QFile::encodeName(page).constData(), QFile::encodeName(other).constData()), 0);
  const QString victim = testing::writeFile(root.filePath("private/victim.txt"), "the victim's bytes");
  ASSERT_EQ(::chmod(QFile::encodeName(victim).constData(), 0600), 0);
  const struct stat victimBefore = statOf(victim);
  const QString real = QFileInfo(root.filePath("shared")).canonicalFilePath() + "/page.htm";
  const QString linkFound = QStringLiteral(
                                "\"%1\" is a symbolic link that another user made in a folder all users may write "
                                "to: it is not followed")
                                .arg(real);
  const QString changed =
      QStringLiteral("\"%1\" changed during the save: another file or a link took its name after it was checked")
          .arg(real);
  int made = 0, refusedForTheLink = 0, refusedAsChanged = 0;
  QByteArray last = "the page";
  QStringList otherwise;  // what the writes that were refused for another reason said
  const bool ran = testing::whileAFileIsSwappedForALink(page, victim, [&] {
    int i = 0;
    testing::repeatUntil(
        kWrites, [&] { return made > 0 && refusedForTheLink > 0 && refusedAsChanged > 0; },
        [&] {
          const QByteArray bytes = "write " + QByteArray::number(i++);
          QString error;
          if (writeFileAtomically(page, bytes, &error)) {
            ++made;
            last = bytes;
          } else if (error == linkFound) {
            ++refusedForTheLink;
          } else if (error == changed) {
            ++refusedAsChanged;
          } else if (otherwise.size() < 5) {
            otherwise << error;
          }
        });
  });
  if (!ran) GTEST_SKIP() << "needs root to act as another user";
  EXPECT_TRUE(otherwise.isEmpty()) << otherwise.join("; ").toStdString();
  EXPECT_GT(made, 0);
  EXPECT_GT(refusedForTheLink, 0);
  EXPECT_GT(refusedAsChanged, 0);
  EXPECT_EQ(readFile(victim), "the victim's bytes");
  const struct stat victimAfter = statOf(victim);
  EXPECT_EQ(victimAfter.st_mtim.tv_sec, victimBefore.st_mtim.tv_sec);
  EXPECT_EQ(victimAfter.st_mtim.tv_nsec, victimBefore.st_mtim.tv_nsec);
  EXPECT_EQ(readFile(page), last);
  EXPECT_EQ(readFile(other), last);
  EXPECT_EQ(
      QDir(root.filePath("shared")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
      (QStringList{"other.htm", "page.htm", "page.htm link"}));
}

// The old text a save read is kept beside the path's own name, also where that name is a link to a file
// in another folder; a copy's name that is the saved file's own (a page named as its backup, or a link to
// the backup's name) leaves the saved file as the save wrote it.
TEST(TextFile, TheOldTextIsKeptBesideTheNameAndNeverOverTheSavedFile) {
  struct Case {
    const char* name;
    const char* page;      // in "site"
    const char* linkTo;    // the page is a link to this, when given
    const char* saved;     // the file the save writes (from the folder above "site")
    QByteArray copyHolds;  // what "site/page.BAK" holds afterwards
  };
  const Case cases[] = {
      {"a file", "page.htm", nullptr, "site/page.htm", "old"},
      {"a link to a file in another folder", "page.htm", "../real/index.htm", "real/index.htm", "old"},
      {"a file named as its copy", "page.BAK", nullptr, "site/page.BAK", "new"},
      {"a link to its copy's name", "page.htm", "page.BAK", "site/page.BAK", "new"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QDir folder(QDir(testing::folders().scratch).filePath(QStringLiteral("beside/") + c.name));
    const QString saved = testing::writeFile(folder.filePath(c.saved), "old");
    const QString page = folder.filePath(QStringLiteral("site/") + c.page);
    ASSERT_TRUE(folder.mkpath("site"));
    if (c.linkTo) {
      ASSERT_EQ(::symlink(c.linkTo, QFile::encodeName(page).constData()), 0);
    }
    SaveTarget target(page);
    QString error;
    ASSERT_TRUE(target.exists());
    ASSERT_TRUE(target.readOld(&error)) << error.toStdString();
    ASSERT_TRUE(target.write("new", &error)) << error.toStdString();
    EXPECT_TRUE(target.writeOldBeside("page.BAK", &error)) << error.toStdString();
    EXPECT_EQ(readFile(saved), "new");
    EXPECT_EQ(readFile(folder.filePath("site/page.BAK")), c.copyHolds);
    if (c.linkTo) {
      EXPECT_EQ(QFileInfo(page).symLinkTarget(), QFileInfo(folder.filePath(c.saved)).absoluteFilePath());
    }
  }
}

// A file the user may write, in a folder the user may not (a shared folder of another user's): no new
// file can take its place, and it could be written in place only with a copy of it kept beside it, which
// the folder does not allow; so nothing is written, and the reason says so.
TEST(TextFile, AWritableFileInAFolderTheUserCannotWriteIsLeftAsItWasAndTheReasonSaysWhy) {
  const QString folder = QDir(testing::folders().scratch).filePath("rodir");
  const QString path = testing::writeFile(folder + "/doc.txt", "old text that is longer");
  const ino_t inode = statOf(path).st_ino;
  testing::runInChild([&] {
    ASSERT_TRUE(testing::makeFolderReadOnlyButFilesWritable(folder));
    for (const QByteArray& text : {QByteArray("new"), QByteArray(100000, 'n')}) {
      QString error;
      EXPECT_FALSE(writeFileAtomically(path, text, &error));
      EXPECT_EQ(error, "No safety copy of the old file can be made in its folder: Permission denied");
      EXPECT_EQ(readFile(path), "old text that is longer");
    }
    EXPECT_EQ(statOf(path).st_ino, inode);
    EXPECT_EQ(filesIn(folder), QStringList{"doc.txt"});
  });
  EXPECT_EQ(readFile(path), "old text that is longer");
}

// A file with a second name keeps it: both names show the new text.
TEST(TextFile, AHardLinkedFileKeepsItsLinks) {
  const QString path = scratchFile("doc.htm", "old");
  const QString other = QDir(testing::folders().scratch).filePath("other.htm");
  ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
  ASSERT_TRUE(writeFileAtomically(path, "new text"));
  EXPECT_EQ(readFile(path), "new text");
  EXPECT_EQ(readFile(other), "new text");
  EXPECT_EQ(statOf(path).st_nlink, 2u);
  EXPECT_EQ(statOf(path).st_ino, statOf(other).st_ino);
  EXPECT_EQ(filesIn(testing::folders().scratch), (QStringList{"doc.htm", "other.htm"}));
}

// Another user's file keeps its owner and group, whoever may write it: root, or a member of the
// file's group.
TEST(TextFile, AnotherUsersFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users";
  constexpr uid_t kOther = 4321;
  constexpr gid_t kNogroup = 65534;
  struct Case {
    const char* writer;
    bool asGroupMember;
  };
  for (const Case c : {Case{"root", false}, Case{"a member of the file's group", true}}) {
    SCOPED_TRACE(c.writer);
    const QString folder = QDir(testing::folders().scratch).filePath("shared");
    const QString path = testing::writeFile(folder + "/doc.htm", "old");
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kOther, kNogroup), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    testing::runInChild([&] {
      if (c.asGroupMember) {
        ASSERT_TRUE(testing::becomeNobody());  // nobody's group is the file's
      }
      QString error;
      EXPECT_TRUE(writeFileAtomically(path, "new text", &error)) << error.toStdString();
    });
    EXPECT_EQ(readFile(path), "new text");
    const struct stat st = statOf(path);
    EXPECT_EQ(st.st_uid, kOther);
    EXPECT_EQ(st.st_gid, kNogroup);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(filesIn(folder), QStringList{"doc.htm"});
  }
}

// A write in place killed half way (the program killed while it writes over a file with a second name):
// the file is part new and part old, but a whole copy of the old text is beside it, under a name its user
// sees, and the next write of the file leaves that copy alone.
TEST(TextFile, AnInPlaceWriteKilledHalfWayLeavesAWholeCopyOfTheOldTextBesideTheFile) {
  const QByteArray old(32 << 20, 'o'), text(40 << 20, 'n');
  const QString folder = QDir(testing::folders().scratch).filePath("site");
  bool halfWay = false;
  for (int attempt = 0; attempt < 5 && !halfWay; ++attempt) {
    QDir(folder).removeRecursively();
    const QString path = testing::writeFile(folder + "/page.htm", old);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(folder + "/index.htm").constData()), 0);
    const int watched = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(watched, 0);
    testing::ChildProcess save([&] { writeFileAtomically(path, text); });
    // Killed as soon as the first new byte is in the file.
    const bool started = save.waitUntil([&] {
      char first = 0;
      return ::pread(watched, &first, 1, 0) == 1 && first == 'n';
    });
    save.kill();
    ::close(watched);
    ASSERT_TRUE(started);
    if (readFile(path) == text) continue;  // the write was over before the kill came: once more
    halfWay = true;
    QStringList whole;
    for (const QString& name : filesIn(folder))
      if (readFile(folder + "/" + name) == old) whole << name;
    ASSERT_EQ(whole, QStringList{"page (copy before saving).htm"});
    EXPECT_EQ(copiesBeforeSaving(path), QStringList{folder + "/page (copy before saving).htm"});
    QString error;
    ASSERT_TRUE(writeFileAtomically(path, "saved again", &error)) << error.toStdString();
    EXPECT_EQ(readFile(folder + "/" + whole[0]), old);
    EXPECT_EQ(filesIn(folder), (QStringList{"index.htm", "page (copy before saving).htm", "page.htm"}));
  }
  EXPECT_TRUE(halfWay) << "every write was over before the kill came";
}

// Opening a document beside which copies of its old text were left by saves that did not end tells the
// user, in one message, which they are and what they hold; only files of exactly those names count, in
// the order of their numbers, and nothing is removed.
TEST(TextFile, OpeningAFileTellsOfTheCopiesThatUnfinishedSavesLeftBesideIt) {
  const QString one =
      "A save of \"%1\" did not end, and the file may be incomplete. Its text from before that save is "
      "kept beside it:%2\nCompare the two, and delete the copy once you no longer need it.";
  const QString several =
      "Saves of \"%1\" did not end, and the file may be incomplete. Its text from before each of "
      "those saves is kept beside it:%2\nCompare them, and delete the copies once you no longer "
      "need them.";
  struct Case {
    const char* name;
    QString opened;                                  // in the case's folder
    QStringList files;                               // beside it (a name ending in "/" is a folder)
    std::vector<std::pair<QString, QString>> links;  // link, what it points to
    QStringList copies;                              // what copiesBeforeSaving finds, in the case's folder
    QString message;                                 // with %1 the opened path, <case> the case's folder
  };
  const std::vector<Case> cases = {
      {"no copy", "page.htm", {}, {}, {}, {}},
      {"one copy",
       "page.htm",
       {"page (copy before saving).htm"},
       {},
       {"page (copy before saving).htm"},
       one.arg("%1", "\n\"page (copy before saving).htm\"")},
      {"copies in the order of their numbers",
       "page.htm",
       {"page (copy before saving 10).htm", "page (copy before saving 2).htm", "page (copy before saving).htm"},
       {},
       {"page (copy before saving).htm", "page (copy before saving 2).htm", "page (copy before saving 10).htm"},
       several.arg("%1",
                   "\n\"page (copy before saving).htm\"\n\"page (copy before saving 2).htm\"\n"
                   "\"page (copy before saving 10).htm\"")},
      {"names that are not its copies",
       "page.htm",
       {"page (copy before saving).html", "page (copy before saving 1).htm", "page (copy before saving 02).htm",
        "page (copy before saving x).htm", "other (copy before saving).htm", "page (copy before saving 3).htm/",
        "page.htm (copy before saving)"},
       {},
       {},
       {}},
      {"a file without a type",
       "README",
       {"README (copy before saving)"},
       {},
       {"README (copy before saving)"},
       one.arg("%1", "\n\"README (copy before saving)\"")},
      {"a link to a file in another folder",
       "site/page.htm",
       {"real/page (copy before saving).htm", "site/page (copy before saving).htm"},
       {{"site/page.htm", "../real/page.htm"}},
       {"real/page (copy before saving).htm"},
       one.arg("%1", "\n\"<case>/real/page (copy before saving).htm\"")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QDir root(QDir(testing::folders().scratch).filePath(c.name));
    ASSERT_TRUE(root.mkpath("real") && root.mkpath("site"));
    testing::writeFile(root.filePath(c.links.empty() ? c.opened : "real/page.htm"), "new part");
    for (const QString& file : c.files) {
      if (file.endsWith('/')) {
        ASSERT_TRUE(root.mkpath(file));
      } else {
        testing::writeFile(root.filePath(file), "old text");
      }
    }
    for (const auto& [link, to] : c.links)
      ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(root.filePath(link)).constData()), 0);
    const QString opened = root.filePath(c.opened);
    QStringList copies;
    for (const QString& copy : c.copies) copies << root.filePath(copy);
    EXPECT_EQ(copiesBeforeSaving(opened), copies);
    // Beside a link, the copies beside the file it leads to, by their whole path.
    const QString message =
        c.message.isEmpty() ? QString() : QString(c.message).replace("<case>", root.path()).arg(opened);
    if (!message.isEmpty()) testing::script().answer(message);
    tellOfCopiesBeforeSaving(opened);
    EXPECT_TRUE(testing::script().finished()) << testing::script().pendingText().toStdString();
    ASSERT_EQ(testing::script().prompts.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
      EXPECT_EQ(testing::script().prompts.last().icon, PromptIcon::Information);
    }
    testing::script().clear();
    for (const QString& file : c.files) EXPECT_TRUE(QFileInfo::exists(root.filePath(file))) << file.toStdString();
  }
}

// A save killed half way leaves its hidden new file behind; the next save of the same file removes it,
// but never the new file of a save that is still running (halted half way here), which then ends well.
TEST(TextFile, TheNextSaveRemovesWhatAKilledSaveLeftButNotTheFileOfARunningSave) {
  const QString folder = QDir(testing::folders().scratch).filePath("site");
  const QString path = testing::writeFile(folder + "/page.htm", "old");
  const QByteArray big(48 << 20, 'b'), bigger(56 << 20, 'c');
  const auto others = [&] {
    QStringList names = filesIn(folder);
    names.removeAll("page.htm");
    return names;
  };
  const auto written = [&](const QStringList& names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& name) { return QFileInfo(folder + "/" + name).size() > 0; });
  };
  QStringList left;
  for (int attempt = 0; attempt < 5 && left.isEmpty(); ++attempt) {
    testing::ChildProcess killed([&] { writeFileAtomically(path, big); });
    const bool started = killed.waitUntil([&] { return written(others()); });
    killed.kill();
    ASSERT_TRUE(started);
    left = others();
  }
  ASSERT_EQ(left.size(), 1) << "every save was over before the kill came";
  EXPECT_TRUE(left[0].startsWith('.')) << left[0].toStdString();

  // Another save starts and is halted half way, once it has a new file of its own.
  testing::ChildProcess running([&] {
    QString error;
    EXPECT_TRUE(writeFileAtomically(path, bigger, &error)) << error.toStdString();
  });
  const bool started = running.waitUntil([&] {
    const QStringList now = others();
    return !now.contains(left[0]) && written(now);
  });
  running.stop();
  ASSERT_TRUE(started) << "what the killed save left stayed";
  const QStringList held = others();
  ASSERT_EQ(held.size(), 1);
  // A save of the same file meanwhile leaves the running save's file alone.
  QString error;
  EXPECT_TRUE(writeFileAtomically(path, "mine", &error)) << error.toStdString();
  EXPECT_EQ(readFile(path), "mine");
  EXPECT_EQ(others(), held);
  running.resume();
  running.finish();
  EXPECT_EQ(readFile(path).size(), bigger.size());
  EXPECT_TRUE(others().isEmpty()) << others().join(' ').toStdString();
}

// A backup killed half way (the program killed while it copies the old page) leaves no backup, never a
// part of one: the copy takes the backup's name only whole. The next backup removes what it left.
TEST(TextFile, ABackupKilledHalfWayLeavesNoPartOfOne) {
  const QByteArray page(48 << 20, 'p');
  const QString folder = QDir(testing::folders().scratch).filePath("site");
  const QString path = testing::writeFile(folder + "/page.htm", page);
  const QString backup = folder + "/page.BAK";
  bool halfWay = false;
  for (int attempt = 0; attempt < 5 && !halfWay; ++attempt) {
    QFile::remove(backup);
    testing::ChildProcess copy([&] { writeCopyOfFile(path, backup); });
    const bool started = copy.waitUntil([&] {
      for (const QString& name : filesIn(folder))
        if (name.startsWith('.') && QFileInfo(folder + "/" + name).size() > 0) return true;
      return false;
    });
    copy.kill();
    ASSERT_TRUE(started);
    if (readFile(backup) == page) continue;  // the copy was made before the kill came: once more
    halfWay = true;
    EXPECT_FALSE(QFileInfo::exists(backup)) << "a backup of " << QFileInfo(backup).size() << " bytes";
  }
  ASSERT_TRUE(halfWay) << "every copy was made before the kill came";
  QString error;
  ASSERT_TRUE(writeCopyOfFile(path, backup, &error)) << error.toStdString();
  EXPECT_EQ(readFile(backup), page);
  EXPECT_EQ(filesIn(folder), (QStringList{"page.BAK", "page.htm"}));
}

// A file written in place (it has a second name) past a write limit or on a full disk: the room for the
// longer text, or the room for the copy kept beside the file while it is written, is refused before any
// old byte is overwritten, so the file keeps its bytes and is not even touched (its modification time
// stays), and no copy stays behind.
TEST(TextFile, AnInPlaceWriteTheSystemRefusesFailsBeforeItWritesAnything) {
  struct Fault {
    const char* name;
    std::function<bool(const QString&)> make;
    QString error;
    bool full = false;  // the disk is full to the last byte when the write starts
  };
  std::vector<Fault> faults = {{"write limit",
                                [](const QString&) {
                                  testing::limitFileSize(1000);
                                  return true;
                                },
                                "File too large"}};
  if (testing::canMountFileSystems()) {
    faults.push_back({"full disk", testing::fillDisk, "No space left on device"});
    faults.push_back({"full disk, no room for a copy", testing::fillDisk,
                      "No safety copy of the old file can be made in its folder: No space left on device", true});
  }
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    const QString folder = QDir(testing::folders().scratch).filePath("linked");
    const QString path = testing::writeFile(folder + "/doc.txt", "old text");
    const QString other = folder + "/other.txt";
    testing::runInChild([&] {
      ASSERT_TRUE(fault.make(folder));
      QFile::remove(other);
      ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
      if (fault.full) {
        // The room the copy of the second name left goes too.
        QFile filler(folder + "/.filler");
        ASSERT_TRUE(filler.open(QIODevice::Append | QIODevice::Unbuffered));
        while (filler.write(QByteArray(512, 'x')) > 0) {}
        while (filler.write("x", 1) > 0) {}
      }
      const struct stat before = statOf(path);
      QString error;
      EXPECT_FALSE(writeFileAtomically(path, QByteArray(100000, 'n'), &error));
      EXPECT_EQ(error, fault.error);
      EXPECT_EQ(readFile(path), "old text");
      const struct stat after = statOf(path);
      EXPECT_EQ(after.st_size, before.st_size);
      EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
      EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
      EXPECT_EQ(filesIn(folder), (QStringList{"doc.txt", "other.txt"}));
    });
    EXPECT_EQ(readFile(path), "old text");
  }
}

// A read-only file is not replaced by a user, though its folder would let it be; root may write it, as
// the system lets root.
TEST(TextFile, AReadOnlyFileIsWrittenOnlyAsTheSystemAllows) {
  const QString folder = QDir(testing::folders().scratch).filePath("mine");
  const QString path = testing::writeFile(folder + "/locked.txt", "old");
  testing::runInChild([&] {
    ASSERT_TRUE(testing::makeFilesReadOnly(folder));
    QString error;
    EXPECT_FALSE(writeFileAtomically(path, "new", &error));
    EXPECT_EQ(error, "Permission denied");
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(statOf(path).st_mode & 07777, 0444u);
    EXPECT_EQ(filesIn(folder), QStringList{"locked.txt"});
  });
  if (::geteuid() != 0) return;
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
  QString error;
  EXPECT_TRUE(writeFileAtomically(path, "new", &error)) << error.toStdString();
  EXPECT_EQ(readFile(path), "new");
  EXPECT_EQ(statOf(path).st_mode & 07777, 0444u);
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

// A file read to be written back whole (a settings file) that another program makes and removes over and
// over is read as it is at that moment: not there (as empty) or whole, never as one that cannot be read.
TEST(TextFile, AFileToRewriteThatComesAndGoesIsReadAsNotThereOrWhole) {
  const QString path = QDir(testing::folders().scratch).filePath("settings.ini");
  const QByteArray bytes = "[Window]\nTop=10\n", name = QFile::encodeName(path), made = name + ".new";
  testing::ChildProcess other([&] {
    for (;;) {
      const int fd = ::open(made.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::close(fd) != 0 ||
          ::rename(made.constData(), name.constData()) != 0 || ::unlink(name.constData()) != 0)
        ::_exit(1);
    }
  });
  int empty = 0, whole = 0;
  QStringList failures;
  testing::repeatUntil(
      1000, [&] { return empty > 0 && whole > 0; },
      [&] {
        QByteArray read = "unread";
        QString error;
        if (!readFileToRewrite(path, read, &error)) {
          if (failures.size() < 5) failures << error;
        } else if (read.isEmpty()) {
          ++empty;
        } else {
          EXPECT_EQ(read, bytes);
          ++whole;
        }
      });
  other.kill();
  EXPECT_TRUE(failures.isEmpty()) << failures.join("; ").toStdString();
  EXPECT_GT(empty, 0);
  EXPECT_GT(whole, 0);
}

TEST(TextFile, AStampTellsWhetherAnotherProgramChangedTheFile) {
  const QDateTime taken = QDateTime::fromSecsSinceEpoch(1600000000);
  struct Case {
    const char* name;
    std::function<void(const QString&)> meanwhile;
    bool changed;
  };
  const auto setTime = [](const QString& path, const QDateTime& time) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
  };
  const auto rewrite = [](const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  };
  const Case cases[] = {
      {"untouched", [](const QString&) {}, false},
      {"read again", [](const QString& path) { readFile(path); }, false},
      {"same size, later time",
       [&](const QString& path) {
         rewrite(path, "OTHER");
         setTime(path, taken.addSecs(1));
       },
       true},
      {"same time, other size",
       [&](const QString& path) {
         rewrite(path, "longer");
         setTime(path, taken);
       },
       true},
      {"a millisecond later", [&](const QString& path) { setTime(path, taken.addMSecs(1)); }, true},
      {"replaced by a new file",
       [&](const QString& path) {
         ASSERT_TRUE(writeFileAtomically(path, "again"));
         setTime(path, taken.addSecs(-60));
       },
       true},
      {"removed", [](const QString& path) { QFile::remove(path); }, false},
  };
  for (const Case& c : cases) {
    const QString path = scratchFile(QStringLiteral("stamped.htm"), "first");
    setTime(path, taken);
    const FileStamp stamp = fileStampOf(path);
    EXPECT_TRUE(stamp.isKnown()) << c.name;
    EXPECT_EQ(stamp.size, 5) << c.name;
    c.meanwhile(path);
    EXPECT_EQ(changedSince(path, stamp), c.changed) << c.name;
  }
  // A window that has no file yet writes without a question, whatever is at the path; so does one that
  // writes another file than its own.
  const QString path = scratchFile(QStringLiteral("new.htm"), "someone's");
  EXPECT_FALSE(fileStampOf(path + ".none").isKnown());
  EXPECT_FALSE(changedSince(path, FileStamp{}));
  const FileStamp own = fileStampOf(scratchFile(QStringLiteral("own.htm"), "own"));
  EXPECT_FALSE(changedSince(path, own));
  // The stamp names the file however the path was written.
  QFile::remove(path);
  const QString own2 = QFileInfo(own.path).absolutePath() + QStringLiteral("/./own.htm");
  EXPECT_EQ(fileStampOf(own2), own);
}

}  // namespace
}  // namespace platform
