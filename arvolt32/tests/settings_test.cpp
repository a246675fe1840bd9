/*
 * These tests check TSettings, which loads its fields from the ini file at SettingsIniPath() when
 * constructed and writes them back there with Save. A default-constructed TSettings supplies
 * defaults for keys the file lacks, and it parses numbers written in several forms. Save writes
 * every key in a fixed section order, keeps sections it does not own, and raises EIniFileException
 * if the write fails. The tests pair writeFile and readFile on that path with constructing
 * TSettings, so each test controls exactly what the next constructor reads.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "app/H_utils.h"
#include "app/Settings.h"
#include "platform/files/inifile.h"
#include "platform/files/textfile.h"
#include "testing/faults.h"
#include "testing/script.h"

namespace arvolt32 {
namespace {

using platform::testing::readFile;
using platform::testing::writeFile;

TEST(ArvoltSettings, FirstRunDefaults) {
  const TSettings s;
  EXPECT_TRUE(s.MainTB && s.FormatTB && s.Explore && s.HTMLTB && s.Status);
  EXPECT_TRUE(s.UseDDE && s.UseDDE2);
  EXPECT_EQ(s.Browser, "");
  EXPECT_TRUE(s.LowerCase && s.WordWrap && s.CreateBAK && s.SyntaxC && s.Raw && s.Temp);
  EXPECT_FALSE(s.Mac || s.Unix || s.AutoIndent);
  EXPECT_EQ(s.Font.Name, "System");
  EXPECT_EQ(s.Font.Size, 10);
  EXPECT_EQ(s.Font.Color, 0);
  EXPECT_EQ(s.Syntax, 32768);
  EXPECT_EQ(s.Comment, 16711680);
  EXPECT_EQ(s.BG, 16777215);
  EXPECT_EQ(s.HTab, 3);
  EXPECT_EQ(s.DocExt, "html");
  EXPECT_EQ(s.BrowserBGColor, -2147483633);
}

// The expected text fixes the order of sections and keys, the blank line between sections, and the
// defaults of keys that FirstRunDefaults does not check, such as Browser2 and the [Browser]
// section.
TEST(ArvoltSettings, FirstSaveWritesEveryKeyInOrder) {
  TSettings s;
  s.Save();
  EXPECT_EQ(readFile(SettingsIniPath()),
            "[Window]\nMainTB=1\nFormatTB=1\nExplore=1\nHTMLTB=1\nStatus=1\n\n"
            "[ExtBrowser]\nUseDDE=1\nBrowser=\nUseDDE2=1\nBrowser2=\n\n"
            "[Dialog]\nDocExt=html\nDocFilter=HTML files (*.html)|*.html|HTM Files (*.htm)|*.htm|All Files|*.*\n"
            "ImgExt=jpg\nImgFilter=JPeg Images (*.jpg)|*.jpg|Gif Images (*.gif)|*.gif|All Images|*.*\n\n"
            "[Edit]\nFont=System\nFontSize=10\nFontColor=0\nSyntax=32768\nComment=16711680\nBG=16777215\nHTab=3\n"
            "SyntaxC=1\nMac=0\nUnix=0\nCreateBAK=1\nLowerCase=1\nWordWrap=1\nDefaultDir=\nAutoIndent=0\n\n"
            "[Browser]\nBG=-2147483633\nFontColor=0\nFont=Arial\nFontSize=8\nHotSpot=16711680\nPreFont=Courier\n\n"
            "[Options]\nRaw=1\nTemp=1\n");
}

TEST(ArvoltSettings, NumberForms) {
  struct Case {
    const char* value;
    int want;
  };
  // A 0x, 0X or $ prefix means hex and a leading minus sign is allowed; text that does not parse,
  // a bare prefix and an empty value all fall back to the default 32768. $8000000F does not fit in
  // an int, so the expected value is its 32-bit two's complement, -2147483633.
  const Case cases[] = {
      {"0x80", 128}, {"0X80", 128}, {"$80", 128}, {"128", 128}, {"-5", -5}, {"abc", 32768}, {"0x", 32768},
      {"0xZZ", 32768}, {"$8000000F", -2147483633}, {"", 32768},
  };
  for (const Case& c : cases) {
    // Each pass rewrites the whole file, so the constructor sees only this case's Syntax value.
    writeFile(SettingsIniPath(), QByteArray("[Edit]\nSyntax=") + c.value + "\n");
    // The streamed value labels whichever case fails.
    EXPECT_EQ(TSettings().Syntax, c.want) << c.value;
  }
}

TEST(ArvoltSettings, ReadsBackWhatItWroteAndCutsFontNames) {
  // A 40-character font name is cut to 31 characters on load, and WordWrap=7 shows that any
  // nonzero number reads as true.
  writeFile(SettingsIniPath(), "[Browser]\nFont=" + QByteArray(40, 'F') + "\n[Edit]\nWordWrap=7\nMac=0\n");
  TSettings s;
  EXPECT_EQ(s.BrowserFont, QString(31, 'F'));
  EXPECT_TRUE(s.WordWrap);
  s.Browser = "/usr/bin/firefox";
  s.Explore = false;
  s.Font = TFont{"DejaVu Sans Mono", 12, 255};
  s.DefaultDir = "/home/u/web site";
  s.Save();
  // A fresh TSettings reads only what Save wrote, so every value must survive the round trip,
  // including a path that contains a space.
  const TSettings t;
  EXPECT_EQ(t.Browser, "/usr/bin/firefox");
  EXPECT_FALSE(t.Explore);
  EXPECT_EQ(t.Font.Name, "DejaVu Sans Mono");
  EXPECT_EQ(t.Font.Size, 12);
  EXPECT_EQ(t.Font.Color, 255);
  EXPECT_EQ(t.DefaultDir, "/home/u/web site");
}

TEST(ArvoltSettings, KeepsOtherSectionsOfTheFile) {
  writeFile(SettingsIniPath(), "[main]\nLeft=10\n[Editor]\nTop=5\n");
  // [main] and [Editor] are not sections Save writes, so they must still be in the file
  // afterwards.
  TSettings().Save();
  platform::IniFile ini(SettingsIniPath());
  EXPECT_EQ(ini.readString("main", "Left"), "10");
  EXPECT_EQ(ini.readString("Editor", "Top"), "5");
}

// The message names the file and, on a line of its own, the system's reason.
TEST(ArvoltSettings, FailedWriteRaisesWithTheFileNameAndTheSystemsReason) {
  writeFile(SettingsIniPath(), "[Window]\nMainTB=0\n");
  // s is loaded before the folder is made read-only, so only the write in Save can fail.
  TSettings s;
  platform::testing::runInChild([&] {
    ASSERT_TRUE(platform::testing::makeFolderReadOnly(QFileInfo(SettingsIniPath()).absolutePath()));
    try {
      s.Save();
      ADD_FAILURE() << "no error";
    } catch (const EIniFileException& e) {
      EXPECT_EQ(e.message(), "Unable to write to " + SettingsIniPath() + ".\nPermission denied");
    }
  });
  // The file still holds its earlier content, so a failed Save does not truncate or partly rewrite
  // it.
  EXPECT_EQ(readFile(SettingsIniPath()), "[Window]\nMainTB=0\n");
}

}  // namespace
}  // namespace arvolt32
