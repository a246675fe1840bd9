// The Properties dialog: the settings in its controls, OK writes them back, anything else changes nothing.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "app/Av2_main.h"
#include "app/H_optns.h"
#include "app/Settings.h"
#include "fixture.h"
#include "platform/inifile.h"
#include "platform/testing/keys.h"
#include "platform/testing/script.h"
#include "ui_Av2_main.h"
#include "ui_H_optns.h"

namespace arvolt32 {
namespace {

using platform::testing::folders;
using platform::testing::readFile;
using platform::testing::script;

// A check box or edit box of the dialog and the setting it shows.
struct BoolBinding {
  bool TSettingsValues::*setting;
  QCheckBox* Ui::TFormOptions::*control;
};
struct TextBinding {
  QString TSettingsValues::*setting;
  QLineEdit* Ui::TFormOptions::*control;
};
const BoolBinding kBools[] = {
    {&TSettingsValues::SyntaxC, &Ui::TFormOptions::SyntaxCB},     {&TSettingsValues::Unix, &Ui::TFormOptions::UnixCB},
    {&TSettingsValues::Mac, &Ui::TFormOptions::MacCB},            {&TSettingsValues::WordWrap, &Ui::TFormOptions::WordWrapCB},
    {&TSettingsValues::AutoIndent, &Ui::TFormOptions::AutoIndentCB}, {&TSettingsValues::UseDDE, &Ui::TFormOptions::UseDDECB},
    {&TSettingsValues::UseDDE2, &Ui::TFormOptions::UseDDECB2},    {&TSettingsValues::Raw, &Ui::TFormOptions::RawCB},
    {&TSettingsValues::Temp, &Ui::TFormOptions::TempCB},          {&TSettingsValues::CreateBAK, &Ui::TFormOptions::CreateBAKCB},
    {&TSettingsValues::LowerCase, &Ui::TFormOptions::LowerCaseCB},
};
const TextBinding kTexts[] = {
    {&TSettingsValues::DefaultDir, &Ui::TFormOptions::DefaultDirE}, {&TSettingsValues::Browser, &Ui::TFormOptions::BrowserE},
    {&TSettingsValues::Browser2, &Ui::TFormOptions::BrowserE2},     {&TSettingsValues::DocExt, &Ui::TFormOptions::DocExtE},
    {&TSettingsValues::DocFilter, &Ui::TFormOptions::DocFilterE},   {&TSettingsValues::ImgExt, &Ui::TFormOptions::ImgExtE},
    {&TSettingsValues::ImgFilter, &Ui::TFormOptions::ImgFilterE},
};

// The fonts and colours: a setting read from a control, and a control changed.
struct Binding {
  const char* name;
  std::function<int(const TSettingsValues&)> setting;  // a colour, size or number
  std::function<int(const TFormOptions&)> control;
  std::function<void(TFormOptions&, int)> change;
};
const Binding kOthers[] = {
    {"FontSize", [](auto& s) { return s.Font.Size; }, [](auto& d) { return d.StdTextLFont.Size; },
     [](auto& d, int v) { d.StdTextLFont.Size = v; }},
    {"FontColor", [](auto& s) { return s.Font.Color; }, [](auto& d) { return d.StdTextLFont.Color; },
     [](auto& d, int v) { d.StdTextLFont.Color = v; }},
    {"Syntax", [](auto& s) { return s.Syntax; }, [](auto& d) { return d.SyntaxLFont.Color; },
     [](auto& d, int v) { d.SyntaxLFont.Color = v; }},
    {"Comment", [](auto& s) { return s.Comment; }, [](auto& d) { return d.CommentsLFont.Color; },
     [](auto& d, int v) { d.CommentsLFont.Color = v; }},
    {"BG", [](auto& s) { return s.BG; }, [](auto& d) { return d.EditBGPColor; }, [](auto& d, int v) { d.EditBGPColor = v; }},
    {"HTab", [](auto& s) { return s.HTab; }, [](auto& d) { return d.ui->TabSizeSE->value(); },
     [](auto& d, int v) { d.ui->TabSizeSE->setValue(v); }},
    {"BrowserBGColor", [](auto& s) { return s.BrowserBGColor; }, [](auto& d) { return d.BrowserBGColor; },
     [](auto& d, int v) { d.BrowserBGColor = v; }},
    {"BrowserFontSize", [](auto& s) { return s.BrowserFontSize; }, [](auto& d) { return d.BrowserStdFont.Size; },
     [](auto& d, int v) { d.BrowserStdFont.Size = v; }},
    {"BrowserFontColor", [](auto& s) { return s.BrowserFontColor; }, [](auto& d) { return d.BrowserStdFont.Color; },
     [](auto& d, int v) { d.BrowserStdFont.Color = v; }},
    {"HotSpot", [](auto& s) { return s.HotSpot; }, [](auto& d) { return d.BrowserLinkFont.Color; },
     [](auto& d, int v) { d.BrowserLinkFont.Color = v; }},
};

class ArvoltProperties : public testing::FrameTest {
 protected:
  TSettings& settings() { return *frame->FSettings; }
  // The settings as the file would hold them.
  QByteArray savedSettings() {
    settings().Save();
    return readFile(settings().iniPath());
  }
  // File, Properties... with the dialog played by `handler`.
  void properties(std::function<void(TFormOptions&)> handler) {
    script().modal("FormOptions", [&](QDialog& d) { handler(static_cast<TFormOptions&>(d)); });
    frame->ui->cmdProperties->trigger();
  }
};

TEST_F(ArvoltProperties, ControlsShowTheSettingsAndOkWritesThemBack) {
  TSettings& s = settings();
  // Values unlike the defaults, so that a control left unfilled shows.
  for (const BoolBinding& b : kBools) s.*b.setting = !(s.*b.setting);
  int n = 0;
  for (const TextBinding& t : kTexts) s.*t.setting = QString("before %1").arg(++n);
  s.Font = TFont{"Liberation Serif", 12, 0x123456};
  s.Syntax = 0x010203;
  s.Comment = 0x040506;
  s.BG = 0x070809;
  s.HTab = 5;
  s.BrowserBGColor = 0x0A0B0C;
  s.BrowserFont = "Liberation Sans";
  s.BrowserFontSize = 11;
  s.BrowserFontColor = 0x0D0E0F;
  s.HotSpot = 0x101112;
  s.PreFont = "Liberation Mono";

  properties([&](TFormOptions& d) {
    EXPECT_EQ(d.windowTitle(), "Properties");
    EXPECT_EQ(d.property("HelpContext").toInt(), 23);
    platform::testing::activate(&d);
    QTest::mouseClick(d.ui->DocExtE, Qt::LeftButton);
    platform::testing::press(Qt::Key_F1);
    ASSERT_EQ(script().helpRequests.size(), 1);
    EXPECT_EQ(script().helpRequests[0].context, 23);
    EXPECT_EQ(script().helpRequests[0].helpFile, frame->HelpFile());
    for (const BoolBinding& b : kBools) EXPECT_EQ((d.ui.get()->*b.control)->isChecked(), s.*b.setting) << (d.ui.get()->*b.control)->objectName().toStdString();
    for (const TextBinding& t : kTexts) EXPECT_EQ((d.ui.get()->*t.control)->text(), s.*t.setting) << (d.ui.get()->*t.control)->objectName().toStdString();
    for (const Binding& o : kOthers) EXPECT_EQ(o.control(d), o.setting(s)) << o.name;
    EXPECT_EQ(d.StdTextLFont.Name, "Liberation Serif");
    // The tag and comment samples have the editor font in their own colours.
    EXPECT_EQ(d.SyntaxLFont.Name, "Liberation Serif");
    EXPECT_EQ(d.CommentsLFont.Size, 12);
    // The link and preformatted samples: the preview's face and size; the link's colour, the text's colour.
    EXPECT_EQ(d.BrowserStdFont.Name, "Liberation Sans");
    EXPECT_EQ(d.BrowserLinkFont.Name, "Liberation Sans");
    EXPECT_EQ(d.BrowserLinkFont.Size, 11);
    EXPECT_TRUE(d.BrowserLinkFont.Underline);
    EXPECT_EQ(d.BrowserPreFont.Name, "Liberation Mono");
    EXPECT_EQ(d.BrowserPreFont.Size, 11);
    EXPECT_EQ(d.BrowserPreFont.Color, 0x0D0E0F);
    // The samples show them.
    EXPECT_EQ(d.ui->StdTextL->palette().color(QPalette::WindowText), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(d.ui->EditBGP->palette().color(QPalette::Window), QColor(0x09, 0x08, 0x07));

    for (const BoolBinding& b : kBools) (d.ui.get()->*b.control)->setChecked(!(d.ui.get()->*b.control)->isChecked());
    int m = 0;
    for (const TextBinding& t : kTexts) (d.ui.get()->*t.control)->setText(QString("after %1").arg(++m));
    int v = 2;
    for (const Binding& o : kOthers) o.change(d, v++);
    d.StdTextLFont.Name = "DejaVu Sans";
    d.StdTextLFont.Bold = true;
    d.BrowserStdFont.Name = QString(40, 'F');
    d.BrowserPreFont.Name = QString(35, 'P');
    d.ui->OKButton->click();
  });

  for (const BoolBinding& b : kBools) {
    TSettingsValues defaults;
    EXPECT_EQ(s.*b.setting, defaults.*b.setting);  // flipped twice
  }
  int m = 0;
  for (const TextBinding& t : kTexts) EXPECT_EQ(s.*t.setting, QString("after %1").arg(++m));
  int v = 2;
  for (const Binding& o : kOthers) EXPECT_EQ(o.setting(s), v++) << o.name;
  EXPECT_EQ(s.Font.Name, "DejaVu Sans");
  EXPECT_TRUE(s.Font.Bold);  // the whole font is copied
  EXPECT_EQ(s.BrowserFont, QString(31, 'F'));
  EXPECT_EQ(s.PreFont, QString(31, 'P'));
}

TEST_F(ArvoltProperties, CancelCloseBoxAndUnchangedOkLeaveEverySetting) {
  const QByteArray before = savedSettings();
  const auto changeEverything = [](TFormOptions& d) {
    for (const BoolBinding& b : kBools) (d.ui.get()->*b.control)->setChecked(!(d.ui.get()->*b.control)->isChecked());
    for (const TextBinding& t : kTexts) (d.ui.get()->*t.control)->setText("changed");
    for (const Binding& o : kOthers) o.change(d, 4);
    d.StdTextLFont.Name = "DejaVu Sans";
  };
  properties([&](TFormOptions& d) {
    changeEverything(d);
    d.ui->CancelButton->click();
  });
  EXPECT_EQ(savedSettings(), before);
  properties([&](TFormOptions& d) {
    changeEverything(d);
    d.reject();  // the close box
  });
  EXPECT_EQ(savedSettings(), before);
  // OK without a change: every value as it was, the preview's system colour and the "System" font too.
  properties([&](TFormOptions& d) { d.ui->OKButton->click(); });
  EXPECT_EQ(savedSettings(), before);
  EXPECT_TRUE(before.contains("\nBG=-2147483633\n"));
  EXPECT_TRUE(before.contains("\nFont=System\n"));
}

TEST_F(ArvoltProperties, TabSizeIsLimitedToOneToEight) {
  settings().HTab = 12;
  properties([&](TFormOptions& d) {
    EXPECT_EQ(d.ui->TabSizeSE->value(), 8);
    EXPECT_EQ(d.ui->TabSizeSE->minimum(), 1);
    d.ui->OKButton->click();
  });
  EXPECT_EQ(settings().HTab, 8);
}

TEST_F(ArvoltProperties, EditorFontKeepsTheTagAndCommentColours) {
  properties([&](TFormOptions& d) {
    script().chooseFont([](platform::FontDialog& f) {
      EXPECT_EQ(f.name, "System");
      EXPECT_EQ(f.maxSize, 14);  // 15 points cannot be chosen
      EXPECT_TRUE(f.effects);
      f.name = "DejaVu Sans";
      f.size = 13;
      f.color = QColor(0x11, 0x22, 0x33);
    });
    d.ui->Button1->click();
    EXPECT_EQ(d.StdTextLFont.Name, "DejaVu Sans");
    EXPECT_EQ(d.StdTextLFont.Color, 0x332211);
    for (const TFont* f : {&d.StdTextLFont, &d.SyntaxLFont, &d.CommentsLFont}) {
      EXPECT_EQ(f->Name, "DejaVu Sans");
      EXPECT_EQ(f->Size, 13);
    }
    EXPECT_EQ(d.SyntaxLFont.Color, clGreen);
    EXPECT_EQ(d.CommentsLFont.Color, clBlue);
    EXPECT_EQ(d.ui->SyntaxL->font().pointSize(), 13);
    d.ui->OKButton->click();
  });
  EXPECT_EQ(settings().Font.Name, "DejaVu Sans");
  EXPECT_EQ(settings().Font.Size, 13);
  EXPECT_EQ(settings().Syntax, clGreen);
  EXPECT_EQ(settings().Comment, clBlue);
}

TEST_F(ArvoltProperties, TheFontDialogsOfferOnlyWhatTheSettingsKeep) {
  // No size above 14 points and no style, strike-out or underline, which no setting keeps; the colour
  // where the sample's colour is taken from the dialog (the preformatted font keeps only its face).
  struct Case {
    const char* opener;
    bool colour;
  };
  const Case cases[] = {{"Button1", true}, {"BrowserStd", true}, {"BrowserPre", false}};
  properties([&](TFormOptions& d) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.opener);
      bool looked = false;
      script().playFontDialog([&](QWidget& chooser) {
        looked = true;
        auto* sizes = chooser.findChild<QListWidget*>("fontSizes");
        ASSERT_NE(sizes, nullptr);
        ASSERT_GT(sizes->count(), 0);
        for (int i = 0; i < sizes->count(); ++i) EXPECT_LE(sizes->item(i)->text().toInt(), 14) << sizes->item(i)->text().toStdString();
        EXPECT_FALSE(chooser.findChild<QWidget*>("fontStyles")->isVisible());
        for (QCheckBox* box : chooser.findChildren<QCheckBox*>()) EXPECT_FALSE(box->isVisible()) << box->text().toStdString();
        EXPECT_EQ(chooser.findChild<QWidget*>("colorCombo")->isVisible(), c.colour);
        platform::testing::press(Qt::Key_Escape);
      });
      auto* opener = d.findChild<QWidget*>(c.opener);
      ASSERT_NE(opener, nullptr);
      QTest::mouseClick(opener, Qt::LeftButton, {}, QPoint(3, 3));
      EXPECT_TRUE(looked);
    }
    d.ui->OKButton->click();
  });
}

// The user picks a face, a size and a colour from the font dialogs with the keyboard: the settings keep
// exactly that, and no strike-out or underline comes with it.
TEST_F(ArvoltProperties, WhatTheUserPicksInTheFontDialogsIsStored) {
  using platform::testing::press;
  using platform::testing::type;
  // Face, size, then the colour `down` rows below the first (Black) of the colour list.
  const auto pick = [](const QString& face, const QString& size, int down) {
    return [=](QWidget&) {
      type(face);
      press(Qt::Key_Tab);  // the size
      type(size);
      press(Qt::Key_Tab);  // the colour
      press(Qt::Key_Home);
      for (int i = 0; i < down; ++i) press(Qt::Key_Down);
      press(Qt::Key_Return);
    };
  };
  properties([&](TFormOptions& d) {
    platform::testing::activate(&d);
    script().playFontDialog(pick("DejaVu Serif", "13", 1));  // Maroon
    QTest::mouseClick(d.ui->Button1, Qt::LeftButton);
    script().playFontDialog(pick("DejaVu Sans", "11", 4));   // Navy
    QTest::mouseClick(d.ui->BrowserStd, Qt::LeftButton);
    EXPECT_TRUE(script().finished()) << script().pendingText().toStdString();
    // The samples show the choice.
    EXPECT_EQ(d.ui->StdTextL->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    EXPECT_EQ(d.ui->StdTextL->font().family(), "DejaVu Serif");
    EXPECT_FALSE(d.ui->StdTextL->font().underline());
    EXPECT_EQ(d.ui->BrowserStd->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    QTest::mouseClick(d.ui->OKButton, Qt::LeftButton);
  });
  const TSettings& s = settings();
  EXPECT_EQ(s.Font.Name, "DejaVu Serif");
  EXPECT_EQ(s.Font.Size, 13);
  EXPECT_EQ(s.Font.Color, TColor(0x000080));
  EXPECT_FALSE(s.Font.Underline);
  EXPECT_FALSE(s.Font.StrikeOut);
  EXPECT_EQ(s.BrowserFont, "DejaVu Sans");
  EXPECT_EQ(s.BrowserFontSize, 11);
  EXPECT_EQ(s.BrowserFontColor, TColor(0x800000));
  savedSettings();
  const platform::IniFile ini(settings().iniPath());
  const QList<QPair<const char*, const char*>> stored = {{"Edit", "Font"}, {"Edit", "FontSize"}, {"Edit", "FontColor"},
                                                         {"Browser", "Font"}, {"Browser", "FontSize"}, {"Browser", "FontColor"}};
  const QStringList expected = {"DejaVu Serif", "13", QString::number(0x000080), "DejaVu Sans", "11", QString::number(0x800000)};
  QStringList read;
  for (const auto& [section, key] : stored) read << ini.readString(section, key);
  EXPECT_EQ(read, expected);
}

TEST_F(ArvoltProperties, PreviewFontsAndColours) {
  properties([&](TFormOptions& d) {
    // Standard text: the chosen font without its style; the link takes face and size, the
    // preformatted sample the size.
    script().chooseFont([](platform::FontDialog& f) {
      EXPECT_EQ(f.name, "Arial");
      EXPECT_EQ(f.size, 8);
      f.name = "DejaVu Serif";
      f.size = 12;
      f.bold = true;
      f.color = QColor(0, 0, 0x80);
    });
    QTest::mouseClick(d.ui->BrowserStd, Qt::LeftButton);
    EXPECT_EQ(d.BrowserStdFont.Name, "DejaVu Serif");
    EXPECT_FALSE(d.BrowserStdFont.Bold);
    EXPECT_EQ(d.BrowserStdFont.Color, 0x800000);
    EXPECT_EQ(d.BrowserLinkFont.Name, "DejaVu Serif");
    EXPECT_EQ(d.BrowserLinkFont.Size, 12);
    EXPECT_EQ(d.BrowserLinkFont.Color, clBlue);
    EXPECT_TRUE(d.BrowserLinkFont.Underline);
    EXPECT_EQ(d.BrowserPreFont.Name, "Courier");
    EXPECT_EQ(d.BrowserPreFont.Size, 12);
    // The preformatted font: only the face.
    script().chooseFont([](platform::FontDialog& f) {
      f.name = "DejaVu Sans Mono";
      f.size = 6;
    });
    QTest::mouseClick(d.ui->BrowserPre, Qt::LeftButton);
    EXPECT_EQ(d.BrowserPreFont.Name, "DejaVu Sans Mono");
    EXPECT_EQ(d.BrowserPreFont.Size, 12);
    // The colour dialogs of the samples.
    struct ColourCase {
      std::function<void()> click;
      std::function<TColor()> value;
    };
    const ColourCase colours[] = {
        {[&] { d.ui->Button2->click(); }, [&] { return d.SyntaxLFont.Color; }},
        {[&] { d.ui->Button3->click(); }, [&] { return d.CommentsLFont.Color; }},
        {[&] { QTest::mouseClick(d.ui->EditBGP, Qt::LeftButton, {}, QPoint(2, 2)); }, [&] { return d.EditBGPColor; }},
        {[&] { QTest::mouseClick(d.ui->BrowserLink, Qt::LeftButton); }, [&] { return d.BrowserLinkFont.Color; }},
    };
    int i = 0;
    for (const ColourCase& c : colours) {
      script().chooseColor(QColor(0x10 + i, 0x20, 0x30));
      c.click();
      EXPECT_EQ(c.value(), TColor(0x302010 + i)) << i;
      ++i;
    }
    script().cancelColorDialog();
    d.ui->Button2->click();
    EXPECT_EQ(d.SyntaxLFont.Color, 0x302010);
    // The system colours of the background's pop-up menu.
    const QList<QAction*> items = d.ColorPopUp->actions();
    ASSERT_EQ(items.size(), 25);
    EXPECT_EQ(items.first()->text(), "clScrollBar");
    EXPECT_EQ(items.last()->text(), "clInfoBk");
    items[5]->trigger();
    EXPECT_EQ(d.BrowserBGColor, clWindow);
    d.ui->OKButton->click();
  });
  const TSettings& s = settings();
  EXPECT_EQ(s.BrowserFont, "DejaVu Serif");
  EXPECT_EQ(s.BrowserFontSize, 12);
  EXPECT_EQ(s.BrowserFontColor, 0x800000);
  EXPECT_EQ(s.PreFont, "DejaVu Sans Mono");
  EXPECT_EQ(s.Syntax, 0x302010);
  EXPECT_EQ(s.Comment, 0x302011);
  EXPECT_EQ(s.BG, 0x302012);
  EXPECT_EQ(s.HotSpot, 0x302013);
  EXPECT_EQ(s.BrowserBGColor, clWindow);
}

TEST_F(ArvoltProperties, BrowserButtonsFillTheirOwnBox) {
  properties([&](TFormOptions& d) {
    script().chooseFile("/usr/bin/browser-two", [](const platform::FileDialog& f) {
      EXPECT_EQ(f.title, "Select Alternative Browser");
      EXPECT_TRUE(f.filter.startsWith("Executable Files (*.exe)|*.exe"));
      EXPECT_TRUE(f.fileMustExist);
    });
    d.ui->SpeedButton2->click();
    script().chooseFile("/usr/bin/browser-one");
    d.ui->SpeedButton1->click();
    // The chooser opens beside the program its box holds.
    const QString tools = QFileInfo(platform::testing::scratchFile("tools/browse", "")).absolutePath();
    d.ui->BrowserE->setText(tools + "/browse");
    script().cancelFileDialog();
    d.ui->SpeedButton1->click();
    EXPECT_EQ(script().fileDialogs.last().initialDir, tools);
    EXPECT_EQ(d.ui->BrowserE->text(), tools + "/browse");
    d.ui->BrowserE->setText("/usr/bin/browser-one");
    EXPECT_EQ(d.ui->BrowserE2->text(), "/usr/bin/browser-two");
    d.ui->OKButton->click();
  });
  EXPECT_EQ(settings().Browser, "/usr/bin/browser-one");
  EXPECT_EQ(settings().Browser2, "/usr/bin/browser-two");
}

TEST_F(ArvoltProperties, ColourNames) {
  EXPECT_EQ(ColorNames().size(), 42);
  EXPECT_EQ(ColorNames().first(), "clBlack");
  EXPECT_EQ(ColorNames().last(), "clNone");
  const struct {
    const char* name;
    TColor value;
  } cases[] = {{"clRed", 0x0000FF}, {"clTeal", 0x808000}, {"clBtnFace", clBtnFace}, {"clInfoBk", TColor(0x80000018)}, {"clNone", 0x1FFFFFFF}};
  for (const auto& c : cases) {
    TColor v = 0;
    EXPECT_TRUE(IdentToColor(c.name, v)) << c.name;
    EXPECT_EQ(v, c.value) << c.name;
  }
  TColor v = 7;
  EXPECT_FALSE(IdentToColor("clPlaid", v));
  EXPECT_EQ(v, 7);
}

}  // namespace
}  // namespace arvolt32
