// The Properties dialog: the settings in its controls, OK writes them back, anything else changes nothing.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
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
#include "app/Graphics.h"
#include "app/H_optns.h"
#include "app/Settings.h"
#include "dialogs.h"
#include "fixture.h"
#include "platform/files/inifile.h"
#include "testing/keys.h"
#include "testing/script.h"
#include "testing/user.h"

namespace arvolt32 {
namespace {

using platform::testing::control;
using platform::testing::folders;
using platform::testing::readFile;
using platform::testing::script;

// A check box or edit box of the dialog and the setting it shows.
struct BoolBinding {
  bool TSettingsValues::*setting;
  const char* control;
  const char* section;
  const char* key;
};
struct TextBinding {
  QString TSettingsValues::*setting;
  const char* control;
  const char* section;
  const char* key;
};
const BoolBinding kBools[] = {
    {&TSettingsValues::SyntaxC, "SyntaxCB", "Edit", "SyntaxC"},       {&TSettingsValues::Unix, "UnixCB", "Edit", "Unix"},
    {&TSettingsValues::Mac, "MacCB", "Edit", "Mac"},                   {&TSettingsValues::WordWrap, "WordWrapCB", "Edit", "WordWrap"},
    {&TSettingsValues::AutoIndent, "AutoIndentCB", "Edit", "AutoIndent"}, {&TSettingsValues::UseDDE, "UseDDECB", "ExtBrowser", "UseDDE"},
    {&TSettingsValues::UseDDE2, "UseDDECB2", "ExtBrowser", "UseDDE2"}, {&TSettingsValues::Raw, "RawCB", "Options", "Raw"},
    {&TSettingsValues::Temp, "TempCB", "Options", "Temp"},             {&TSettingsValues::CreateBAK, "CreateBAKCB", "Edit", "CreateBAK"},
    {&TSettingsValues::LowerCase, "LowerCaseCB", "Edit", "LowerCase"},
};
const TextBinding kTexts[] = {
    {&TSettingsValues::DefaultDir, "DefaultDirE", "Edit", "DefaultDir"}, {&TSettingsValues::Browser, "BrowserE", "ExtBrowser", "Browser"},
    {&TSettingsValues::Browser2, "BrowserE2", "ExtBrowser", "Browser2"},  {&TSettingsValues::DocExt, "DocExtE", "Dialog", "DocExt"},
    {&TSettingsValues::DocFilter, "DocFilterE", "Dialog", "DocFilter"},   {&TSettingsValues::ImgExt, "ImgExtE", "Dialog", "ImgExt"},
    {&TSettingsValues::ImgFilter, "ImgFilterE", "Dialog", "ImgFilter"},
};

// A text for an edit box of the dialog; for the default folder, a folder that is there (the program
// enters it when it starts).
QString textValue(const TextBinding& t, const QString& word, int n) {
  if (QLatin1String(t.control) != QLatin1String("DefaultDirE")) return QString("%1 %2").arg(word).arg(n);
  const QString folder = folders().scratch + '/' + word;
  QDir().mkpath(folder);
  return folder;
}

// The colour a sample shows: its text's (a label) or its face's (a panel).
TColor textColour(QDialog& d, const char* sample) {
  return qColorToColor(control<QWidget>(&d, sample)->palette().color(QPalette::WindowText));
}
TColor faceColour(QDialog& d, const char* sample) {
  return qColorToColor(control<QWidget>(&d, sample)->palette().color(QPalette::Window));
}
QFont sampleFont(QDialog& d, const char* sample) { return control<QWidget>(&d, sample)->font(); }
// A click on a sample, where it shows.
void clickSample(QDialog& d, const char* sample) {
  QTest::mouseClick(control<QWidget>(&d, sample), Qt::LeftButton, {}, QPoint(2, 2));
}
// The font dialog of a sample's button or of the sample itself, answered with `edit`.
void changeFont(QDialog& d, const char* opener, std::function<void(platform::FontDialog&)> edit) {
  script().chooseFont(std::move(edit));
  clickSample(d, opener);
}
// The colour dialog of a sample's button or of the sample itself, answered with `colour`.
void changeColour(QDialog& d, const char* opener, TColor colour) {
  script().chooseColor(colorToQColor(colour));
  clickSample(d, opener);
}
// A system colour chosen from the pop-up menu of the preview's background.
void chooseSystemColour(QDialog& d, const QString& name) {
  QWidget* background = control<QWidget>(&d, "BrowserBG");
  Q_EMIT background->customContextMenuRequested(QPoint(2, 2));
  platform::testing::processEvents();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  platform::testing::chooseFromMenu(menu, name);
}

// The fonts and colours: a setting, what the dialog shows of it, and the user's change of it in the
// dialog, which gives the value the setting then has.
struct Binding {
  const char* name;
  const char* section;
  const char* key;
  std::function<int(const TSettingsValues&)> setting;  // a colour, size or number
  std::function<int(QDialog&)> shown;
  std::function<int(QDialog&, int)> change;
};
const Binding kOthers[] = {
    {"FontSize", "Edit", "FontSize", [](auto& s) { return s.Font.Size; },
     [](QDialog& d) { return sampleFont(d, "StdTextL").pointSize(); },
     [](QDialog& d, int v) {
       changeFont(d, "Button1", [v](platform::FontDialog& f) { f.size = v; });
       return v;
     }},
    {"FontColor", "Edit", "FontColor", [](auto& s) { return s.Font.Color; },
     [](QDialog& d) { return textColour(d, "StdTextL"); },
     [](QDialog& d, int v) {
       changeFont(d, "Button1", [v](platform::FontDialog& f) { f.color = colorToQColor(v); });
       return v;
     }},
    {"Syntax", "Edit", "Syntax", [](auto& s) { return s.Syntax; }, [](QDialog& d) { return textColour(d, "SyntaxL"); },
     [](QDialog& d, int v) {
       changeColour(d, "Button2", v);
       return v;
     }},
    {"Comment", "Edit", "Comment", [](auto& s) { return s.Comment; }, [](QDialog& d) { return textColour(d, "CommentsL"); },
     [](QDialog& d, int v) {
       changeColour(d, "Button3", v);
       return v;
     }},
    {"BG", "Edit", "BG", [](auto& s) { return s.BG; }, [](QDialog& d) { return faceColour(d, "EditBGP"); },
     [](QDialog& d, int v) {
       changeColour(d, "EditBGP", v);
       return v;
     }},
    {"HTab", "Edit", "HTab", [](auto& s) { return s.HTab; },
     [](QDialog& d) { return control<QSpinBox>(&d, "TabSizeSE")->value(); },
     [](QDialog& d, int v) {
       control<QSpinBox>(&d, "TabSizeSE")->setValue(v);
       return v;
     }},
    {"BrowserBGColor", "Browser", "BG", [](auto& s) { return s.BrowserBGColor; },
     [](QDialog& d) { return faceColour(d, "BrowserBG"); },
     [](QDialog& d, int) {
       chooseSystemColour(d, "clWindow");
       return int(clWindow);
     }},
    {"BrowserFontSize", "Browser", "FontSize", [](auto& s) { return s.BrowserFontSize; },
     [](QDialog& d) { return sampleFont(d, "BrowserStd").pointSize(); },
     [](QDialog& d, int v) {
       changeFont(d, "BrowserStd", [v](platform::FontDialog& f) { f.size = v; });
       return v;
     }},
    {"BrowserFontColor", "Browser", "FontColor", [](auto& s) { return s.BrowserFontColor; },
     [](QDialog& d) { return textColour(d, "BrowserStd"); },
     [](QDialog& d, int v) {
       changeFont(d, "BrowserStd", [v](platform::FontDialog& f) { f.color = colorToQColor(v); });
       return v;
     }},
    {"HotSpot", "Browser", "HotSpot", [](auto& s) { return s.HotSpot; }, [](QDialog& d) { return textColour(d, "BrowserLink"); },
     [](QDialog& d, int v) {
       changeColour(d, "BrowserLink", v);
       return v;
     }},
};

class ArvoltProperties : public testing::ArvoltTest {
 protected:
  // A default folder the program entered goes with the test.
  void TearDown() override {
    ArvoltTest::TearDown();
    QDir::setCurrent(folder_);
  }
  const QString folder_ = QDir::currentPath();
  // The settings as the program wrote them at its end: the program is started again afterwards.
  QByteArray savedSettings() {
    stop();
    const QByteArray bytes = readFile(SettingsIniPath());
    start();
    return bytes;
  }
  // The settings the program keeps, as it wrote them at its end (the program is started again).
  std::unique_ptr<TSettings> settings() {
    stop();
    auto s = std::make_unique<TSettings>(SettingsIniPath());
    start();
    return s;
  }
  // File, Properties... with the dialog played by `handler`.
  void properties(std::function<void(QDialog&)> handler) { testing::properties(frame, std::move(handler)); }
  static void ok(QDialog& d) { control<QPushButton>(&d, "OKButton")->click(); }
};

TEST_F(ArvoltProperties, ControlsShowTheSettingsAndOkWritesThemBack) {
  // Values unlike the defaults, so that a control left unfilled shows.
  const TSettingsValues defaults;
  stop();
  {
    platform::IniFile ini(SettingsIniPath());
    for (const BoolBinding& b : kBools) ini.writeString(b.section, b.key, defaults.*b.setting ? "0" : "1");
    int n = 0;
    for (const TextBinding& t : kTexts) ini.writeString(t.section, t.key, textValue(t, "before", ++n));
    testing::writeSettings({{"Edit", "Font", "Liberation Serif"}, {"Edit", "FontSize", "12"},
                            {"Edit", "FontColor", QString::number(0x123456)}, {"Edit", "Syntax", QString::number(0x010203)},
                            {"Edit", "Comment", QString::number(0x040506)}, {"Edit", "BG", QString::number(0x070809)},
                            {"Edit", "HTab", "5"}, {"Browser", "BG", QString::number(0x0A0B0C)},
                            {"Browser", "Font", "Liberation Sans"}, {"Browser", "FontSize", "11"},
                            {"Browser", "FontColor", QString::number(0x0D0E0F)}, {"Browser", "HotSpot", QString::number(0x101112)},
                            {"Browser", "PreFont", "Liberation Mono"}});
  }
  start();
  const TSettings s(SettingsIniPath());

  properties([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Properties");
    EXPECT_EQ(d.property("HelpContext").toInt(), 23);
    platform::testing::activate(&d);
    QTest::mouseClick(control<QLineEdit>(&d, "DocExtE"), Qt::LeftButton);
    platform::testing::press(Qt::Key_F1);
    ASSERT_EQ(script().helpRequests.size(), 1);
    EXPECT_EQ(script().helpRequests[0].context, 23);
    EXPECT_EQ(script().helpRequests[0].helpFile, frame->HelpFile());
    for (const BoolBinding& b : kBools) EXPECT_EQ(control<QCheckBox>(&d, b.control)->isChecked(), s.*b.setting) << b.control;
    for (const TextBinding& t : kTexts) EXPECT_EQ(control<QLineEdit>(&d, t.control)->text(), s.*t.setting) << t.control;
    for (const Binding& o : kOthers) EXPECT_EQ(o.shown(d), o.setting(s)) << o.name;
    EXPECT_EQ(sampleFont(d, "StdTextL").family(), "Liberation Serif");
    // The tag and comment samples have the editor font in their own colours.
    EXPECT_EQ(sampleFont(d, "SyntaxL").family(), "Liberation Serif");
    EXPECT_EQ(sampleFont(d, "CommentsL").pointSize(), 12);
    // The link and preformatted samples: the preview's face and size; the link's colour, the text's colour.
    EXPECT_EQ(sampleFont(d, "BrowserStd").family(), "Liberation Sans");
    EXPECT_EQ(sampleFont(d, "BrowserLink").family(), "Liberation Sans");
    EXPECT_EQ(sampleFont(d, "BrowserLink").pointSize(), 11);
    EXPECT_TRUE(sampleFont(d, "BrowserLink").underline());
    EXPECT_EQ(sampleFont(d, "BrowserPre").family(), "Liberation Mono");
    EXPECT_EQ(sampleFont(d, "BrowserPre").pointSize(), 11);
    EXPECT_EQ(textColour(d, "BrowserPre"), 0x0D0E0F);
    // The samples show them.
    EXPECT_EQ(control<QWidget>(&d, "StdTextL")->palette().color(QPalette::WindowText), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(control<QWidget>(&d, "EditBGP")->palette().color(QPalette::Window), QColor(0x09, 0x08, 0x07));

    for (const BoolBinding& b : kBools) control<QCheckBox>(&d, b.control)->setChecked(!control<QCheckBox>(&d, b.control)->isChecked());
    int m = 0;
    for (const TextBinding& t : kTexts) control<QLineEdit>(&d, t.control)->setText(textValue(t, "after", ++m));
    int v = 2;
    for (const Binding& o : kOthers) o.change(d, v++);
    changeFont(d, "Button1", [](platform::FontDialog& f) {
      f.name = "DejaVu Sans";
      f.bold = true;
    });
    changeFont(d, "BrowserStd", [](platform::FontDialog& f) { f.name = QString(40, 'F'); });
    changeFont(d, "BrowserPre", [](platform::FontDialog& f) { f.name = QString(35, 'P'); });
    ok(d);
  });
  // The whole font is copied: a new editor window shows it bold.
  TEditForm* e = newDocument();
  EXPECT_TRUE(testing::edit(e)->font().bold());
  EXPECT_EQ(testing::edit(e)->font().family(), "DejaVu Sans");

  const std::unique_ptr<TSettings> after = settings();
  for (const BoolBinding& b : kBools) EXPECT_EQ(after.get()->*b.setting, defaults.*b.setting) << b.control;  // flipped twice
  int m = 0;
  for (const TextBinding& t : kTexts) EXPECT_EQ(after.get()->*t.setting, textValue(t, "after", ++m));
  int v = 2;
  for (const Binding& o : kOthers) {
    const int want = o.name == QLatin1String("BrowserBGColor") ? int(clWindow) : v;
    EXPECT_EQ(o.setting(*after), want) << o.name;
    ++v;
  }
  EXPECT_EQ(after->Font.Name, "DejaVu Sans");
  EXPECT_EQ(after->BrowserFont, QString(31, 'F'));
  EXPECT_EQ(after->PreFont, QString(31, 'P'));
}

TEST_F(ArvoltProperties, CancelCloseBoxAndUnchangedOkLeaveEverySetting) {
  const QByteArray before = savedSettings();
  const auto changeEverything = [](QDialog& d) {
    for (const BoolBinding& b : kBools) control<QCheckBox>(&d, b.control)->setChecked(!control<QCheckBox>(&d, b.control)->isChecked());
    int n = 0;
    for (const TextBinding& t : kTexts) control<QLineEdit>(&d, t.control)->setText(textValue(t, "changed", ++n));
    for (const Binding& o : kOthers) o.change(d, 4);
    changeFont(d, "Button1", [](platform::FontDialog& f) { f.name = "DejaVu Sans"; });
  };
  properties([&](QDialog& d) {
    changeEverything(d);
    control<QPushButton>(&d, "CancelButton")->click();
  });
  EXPECT_EQ(savedSettings(), before);
  properties([&](QDialog& d) {
    changeEverything(d);
    d.reject();  // the close box
  });
  EXPECT_EQ(savedSettings(), before);
  // OK without a change: every value as it was, the preview's system colour and the "System" font too.
  properties([&](QDialog& d) { ok(d); });
  EXPECT_EQ(savedSettings(), before);
  EXPECT_TRUE(before.contains("\nBG=-2147483633\n"));
  EXPECT_TRUE(before.contains("\nFont=System\n"));
}

TEST_F(ArvoltProperties, TabSizeIsLimitedToOneToEight) {
  restartWith({{"Edit", "HTab", "12"}});
  properties([&](QDialog& d) {
    EXPECT_EQ(control<QSpinBox>(&d, "TabSizeSE")->value(), 8);
    EXPECT_EQ(control<QSpinBox>(&d, "TabSizeSE")->minimum(), 1);
    ok(d);
  });
  EXPECT_EQ(settings()->HTab, 8);
}

TEST_F(ArvoltProperties, EditorFontKeepsTheTagAndCommentColours) {
  properties([&](QDialog& d) {
    changeFont(d, "Button1", [](platform::FontDialog& f) {
      EXPECT_EQ(f.name, "System");
      EXPECT_EQ(f.maxSize, 14);  // 15 points cannot be chosen
      EXPECT_TRUE(f.effects);
      f.name = "DejaVu Sans";
      f.size = 13;
      f.color = QColor(0x11, 0x22, 0x33);
    });
    EXPECT_EQ(sampleFont(d, "StdTextL").family(), "DejaVu Sans");
    EXPECT_EQ(textColour(d, "StdTextL"), 0x332211);
    for (const char* sample : {"StdTextL", "SyntaxL", "CommentsL"}) {
      EXPECT_EQ(sampleFont(d, sample).family(), "DejaVu Sans") << sample;
      EXPECT_EQ(sampleFont(d, sample).pointSize(), 13) << sample;
    }
    EXPECT_EQ(textColour(d, "SyntaxL"), clGreen);
    EXPECT_EQ(textColour(d, "CommentsL"), clBlue);
    ok(d);
  });
  const std::unique_ptr<TSettings> s = settings();
  EXPECT_EQ(s->Font.Name, "DejaVu Sans");
  EXPECT_EQ(s->Font.Size, 13);
  EXPECT_EQ(s->Syntax, clGreen);
  EXPECT_EQ(s->Comment, clBlue);
}

TEST_F(ArvoltProperties, TheFontDialogsOfferOnlyWhatTheSettingsKeep) {
  // No size above 14 points and no style, strike-out or underline, which no setting keeps; the colour
  // where the sample's colour is taken from the dialog (the preformatted font keeps only its face).
  struct Case {
    const char* opener;
    bool colour;
  };
  const Case cases[] = {{"Button1", true}, {"BrowserStd", true}, {"BrowserPre", false}};
  properties([&](QDialog& d) {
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
    ok(d);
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
  properties([&](QDialog& d) {
    platform::testing::activate(&d);
    script().playFontDialog(pick("DejaVu Serif", "13", 1));  // Maroon
    QTest::mouseClick(control<QWidget>(&d, "Button1"), Qt::LeftButton);
    script().playFontDialog(pick("DejaVu Sans", "11", 4));   // Navy
    QTest::mouseClick(control<QWidget>(&d, "BrowserStd"), Qt::LeftButton);
    EXPECT_TRUE(script().finished()) << script().pendingText().toStdString();
    // The samples show the choice.
    EXPECT_EQ(control<QWidget>(&d, "StdTextL")->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    EXPECT_EQ(sampleFont(d, "StdTextL").family(), "DejaVu Serif");
    EXPECT_FALSE(sampleFont(d, "StdTextL").underline());
    EXPECT_FALSE(sampleFont(d, "StdTextL").strikeOut());
    EXPECT_EQ(control<QWidget>(&d, "BrowserStd")->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    QTest::mouseClick(control<QWidget>(&d, "OKButton"), Qt::LeftButton);
  });
  // A new editor window takes the font without a line through or under it.
  TEditForm* e = newDocument();
  EXPECT_FALSE(testing::edit(e)->font().underline());
  EXPECT_FALSE(testing::edit(e)->font().strikeOut());
  stop();
  const TSettings s(SettingsIniPath());
  EXPECT_EQ(s.Font.Name, "DejaVu Serif");
  EXPECT_EQ(s.Font.Size, 13);
  EXPECT_EQ(s.Font.Color, TColor(0x000080));
  EXPECT_EQ(s.BrowserFont, "DejaVu Sans");
  EXPECT_EQ(s.BrowserFontSize, 11);
  EXPECT_EQ(s.BrowserFontColor, TColor(0x800000));
  const platform::IniFile ini(SettingsIniPath());
  const QList<QPair<const char*, const char*>> stored = {{"Edit", "Font"}, {"Edit", "FontSize"}, {"Edit", "FontColor"},
                                                         {"Browser", "Font"}, {"Browser", "FontSize"}, {"Browser", "FontColor"}};
  const QStringList expected = {"DejaVu Serif", "13", QString::number(0x000080), "DejaVu Sans", "11", QString::number(0x800000)};
  QStringList read;
  for (const auto& [section, key] : stored) read << ini.readString(section, key);
  EXPECT_EQ(read, expected);
}

// The preview's samples show in a font the preview shows: a face that is not installed shows in the
// desktop's stand-in for it (for "Arial", a face of the same measures) or in the desktop's font of its
// kind, never in a fixed-width font for the standard text.
TEST_F(ArvoltProperties, ThePreviewsSamplesShowInTheKindOfFontThePreviewShows) {
  // Whether a font draws every letter in the same width, as the user sees it.
  const auto fixedWidth = [](const QFont& font) {
    const QFontMetrics m(font);
    return m.horizontalAdvance(QLatin1Char('i')) == m.horizontalAdvance(QLatin1Char('W'));
  };
  const QString sans = QFontInfo(QFont()).family();  // the desktop's font, its sans-serif
  QFont monospace(QStringLiteral("monospace"));
  monospace.setStyleHint(QFont::Monospace);
  struct Case {
    QString browserFont;
    QString preFont;
    QString standardShown;  // "" for any proportional face
    QString preShown;       // "" for any fixed-width face
  };
  const Case cases[] = {
      {"Arial", "Courier", "", ""},  // the defaults, neither installed here
      {"No Such Face", "No Such Mono", sans, QFontInfo(monospace).family()},
      {"Liberation Serif", "DejaVu Sans Mono", "Liberation Serif", "DejaVu Sans Mono"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.browserFont.toStdString());
    stop();
    testing::writeSettings({{"Browser", "Font", c.browserFont}, {"Browser", "PreFont", c.preFont}});
    start();
    properties([&](QDialog& d) {
      for (const char* sample : {"BrowserStd", "BrowserLink"}) {
        const QFontInfo shown(sampleFont(d, sample));
        EXPECT_FALSE(fixedWidth(sampleFont(d, sample))) << sample << " shows in " << shown.family().toStdString();
        if (!c.standardShown.isEmpty()) {
          EXPECT_EQ(shown.family(), c.standardShown) << sample;
        }
      }
      const QFontInfo pre(sampleFont(d, "BrowserPre"));
      EXPECT_TRUE(fixedWidth(sampleFont(d, "BrowserPre"))) << pre.family().toStdString();
      if (!c.preShown.isEmpty()) {
        EXPECT_EQ(pre.family(), c.preShown);
      }
      control<QPushButton>(&d, "CancelButton")->click();
    });
  }
}

TEST_F(ArvoltProperties, PreviewFontsAndColours) {
  properties([&](QDialog& d) {
    // Standard text: the chosen font without its style; the link takes face and size, the
    // preformatted sample the size.
    changeFont(d, "BrowserStd", [](platform::FontDialog& f) {
      EXPECT_EQ(f.name, "Arial");
      EXPECT_EQ(f.size, 8);
      f.name = "DejaVu Serif";
      f.size = 12;
      f.bold = true;
      f.color = QColor(0, 0, 0x80);
    });
    EXPECT_EQ(sampleFont(d, "BrowserStd").family(), "DejaVu Serif");
    EXPECT_FALSE(sampleFont(d, "BrowserStd").bold());
    EXPECT_EQ(textColour(d, "BrowserStd"), 0x800000);
    EXPECT_EQ(sampleFont(d, "BrowserLink").family(), "DejaVu Serif");
    EXPECT_EQ(sampleFont(d, "BrowserLink").pointSize(), 12);
    EXPECT_EQ(textColour(d, "BrowserLink"), clBlue);
    EXPECT_TRUE(sampleFont(d, "BrowserLink").underline());
    // The preformatted font: the face the settings hold, the size of the standard text.
    EXPECT_EQ(sampleFont(d, "BrowserPre").pointSize(), 12);
    bool offered = false;
    changeFont(d, "BrowserPre", [&](platform::FontDialog& f) {
      offered = true;
      EXPECT_EQ(f.name, "Courier");
      f.name = "DejaVu Sans Mono";
      f.size = 6;
    });
    EXPECT_TRUE(offered);
    EXPECT_EQ(sampleFont(d, "BrowserPre").family(), "DejaVu Sans Mono");
    EXPECT_EQ(sampleFont(d, "BrowserPre").pointSize(), 12);
    // The colour dialogs of the samples.
    struct ColourCase {
      const char* opener;
      std::function<TColor()> value;
    };
    const ColourCase colours[] = {
        {"Button2", [&] { return textColour(d, "SyntaxL"); }},
        {"Button3", [&] { return textColour(d, "CommentsL"); }},
        {"EditBGP", [&] { return faceColour(d, "EditBGP"); }},
        {"BrowserLink", [&] { return textColour(d, "BrowserLink"); }},
    };
    int i = 0;
    for (const ColourCase& c : colours) {
      changeColour(d, c.opener, TColor(0x302010 + i));
      EXPECT_EQ(c.value(), TColor(0x302010 + i)) << i;
      ++i;
    }
    script().cancelColorDialog();
    clickSample(d, "Button2");
    EXPECT_EQ(textColour(d, "SyntaxL"), 0x302010);
    // The system colours of the background's pop-up menu.
    const QList<QAction*> items = control<QMenu>(&d, "ColorPopUp")->actions();
    ASSERT_EQ(items.size(), 25);
    EXPECT_EQ(items.first()->text(), "clScrollBar");
    EXPECT_EQ(items.last()->text(), "clInfoBk");
    chooseSystemColour(d, items[5]->text());
    EXPECT_EQ(control<QWidget>(&d, "BrowserBG")->palette().color(QPalette::Window), colorToQColor(clWindow));
    ok(d);
  });
  const std::unique_ptr<TSettings> s = settings();
  EXPECT_EQ(s->BrowserFont, "DejaVu Serif");
  EXPECT_EQ(s->BrowserFontSize, 12);
  EXPECT_EQ(s->BrowserFontColor, 0x800000);
  EXPECT_EQ(s->PreFont, "DejaVu Sans Mono");
  EXPECT_EQ(s->Syntax, 0x302010);
  EXPECT_EQ(s->Comment, 0x302011);
  EXPECT_EQ(s->BG, 0x302012);
  EXPECT_EQ(s->HotSpot, 0x302013);
  EXPECT_EQ(s->BrowserBGColor, clWindow);
}

TEST_F(ArvoltProperties, BrowserButtonsFillTheirOwnBox) {
  properties([&](QDialog& d) {
    script().chooseFile("/usr/bin/browser-two", [](const platform::FileDialog& f) {
      EXPECT_EQ(f.title, "Select Alternative Browser");
      EXPECT_TRUE(f.filter.startsWith("Executable Files (*.exe)|*.exe"));
      EXPECT_TRUE(f.fileMustExist);
    });
    control<QToolButton>(&d, "SpeedButton2")->click();
    script().chooseFile("/usr/bin/browser-one");
    control<QToolButton>(&d, "SpeedButton1")->click();
    // The chooser opens beside the program its box holds.
    const QString tools = QFileInfo(platform::testing::scratchFile("tools/browse", "")).absolutePath();
    auto* one = control<QLineEdit>(&d, "BrowserE");
    one->setText(tools + "/browse");
    script().cancelFileDialog();
    control<QToolButton>(&d, "SpeedButton1")->click();
    EXPECT_EQ(script().fileDialogs.last().initialDir, tools);
    EXPECT_EQ(one->text(), tools + "/browse");
    one->setText("/usr/bin/browser-one");
    EXPECT_EQ(control<QLineEdit>(&d, "BrowserE2")->text(), "/usr/bin/browser-two");
    ok(d);
  });
  const std::unique_ptr<TSettings> s = settings();
  EXPECT_EQ(s->Browser, "/usr/bin/browser-one");
  EXPECT_EQ(s->Browser2, "/usr/bin/browser-two");
}

TEST_F(ArvoltProperties, ColourNames) {
  EXPECT_EQ(colorNames().size(), 42);
  EXPECT_EQ(colorNames().first(), "clBlack");
  EXPECT_EQ(colorNames().last(), "clNone");
  const struct {
    const char* name;
    TColor value;
  } cases[] = {{"clRed", 0x0000FF}, {"clTeal", 0x808000}, {"clBtnFace", clBtnFace}, {"clInfoBk", TColor(0x80000018)}, {"clNone", 0x1FFFFFFF}};
  for (const auto& c : cases) {
    TColor v = 0;
    EXPECT_TRUE(identToColor(c.name, v)) << c.name;
    EXPECT_EQ(v, c.value) << c.name;
  }
  TColor v = 7;
  EXPECT_FALSE(identToColor("clPlaid", v));
  EXPECT_EQ(v, 7);
}

}  // namespace
}  // namespace arvolt32
