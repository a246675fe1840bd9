// The colour box, the vertical tab strip, the HREF builder, the image picker, the file buttons of the tag
// dialogs, the special-character palette and the about box.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "app/Colredit.h"
#include "app/EntityNames.h"
#include "app/FrameWindows.h"
#include "app/H_charp.h"
#include "app/PaintBox.h"
#include "app/Vtab.h"
#include "dialogs.h"
#include "fixture.h"
#include "platform/base/app.h"
#include "platform/base/vbformat.h"
#include "platform/controls/filelists.h"
#include "platform/controls/tledit.h"
#include "tags/H_hrefb.h"
#include "tags/Imgdlgm.h"
#include "tags/TagEditors.h"
#include "testing/keys.h"
#include "testing/script.h"
#include "testing/user.h"

namespace arvolt32 {
namespace {

using platform::testing::folders;
using platform::testing::processEvents;
using platform::testing::script;
using platform::testing::scratchFile;
using namespace arvolt32::testing;

// ---------------------------------------------------------------- colour box

TEST(ArvoltColorEdit, OnlyHexDigitsAreTypedAndShownInUpperCase) {
  // Typed text keeps only hex digits, in upper case: from "g G#ab 12cDeF" the g, G, blanks and '#'
  // are dropped, leaving AB12CDEF.
  TColorEdit box;
  platform::testing::activate(&box);
  ASSERT_EQ(platform::testing::focused(), &box);
  platform::testing::type("g G#ab 12cDeF");
  EXPECT_EQ(box.text(), "AB12CDEF");
  platform::testing::press(Qt::Key_Backspace);
  EXPECT_EQ(box.text(), "AB12CDE");
  box.setText("ff00aa");  // a parsed colour
  EXPECT_EQ(box.text(), "FF00AA");
}

TEST(ArvoltColorEdit, TextAndValueAreByteSwapsOfEachOther) {
  // The text is RRGGBB and the value is BBGGRR: FF8000 swaps to 0x0080FF. Only the first six
  // characters count, so the trailing "xyz" is ignored.
  EXPECT_EQ(TColorEdit::HexToColor("FF8000"), 0x0080FF);
  EXPECT_EQ(TColorEdit::HexToColor("0000FFxyz"), 0xFF0000);
  EXPECT_EQ(TColorEdit::HexToColor(""), 0);
  EXPECT_EQ(TColorEdit::colorToHex(0x0080FF), "FF8000");
  EXPECT_EQ(TColorEdit::colorToHex(0), "000000");
  for (const char* bad : {"FF", "GG0000"}) {
    try {
      TColorEdit::HexToColor(bad);
      ADD_FAILURE() << bad;
    } catch (const platform::EConvertError& e) {
      // The error quotes the byte-swapped text with a '$' before it, so GG0000 shows as $0000GG,
      // while the two-character FF stays FF.
      EXPECT_EQ(e.message(), bad == QLatin1String("FF") ? "'$FF' is not a valid integer value"
                                                        : "'$0000GG' is not a valid integer value");
    }
  }
}

TEST(ArvoltColorEdit, TheButtonSitsInsideTheRightEnd) {
  TColorEdit box;
  box.resize(73, 21);
  box.show();
  // For a 73 x 21 box the 19 x 19 button ends at x 71, two pixels short of the width, and its
  // height is two short of 21.
  EXPECT_EQ(box.button()->geometry(), QRect(52, 0, 19, 19));
}

TEST(ArvoltColorEdit, TheColourDialogStartsOnTheTextAndItsChoiceIsTaken) {
  TColorEdit box;
  int changes = 0;
  QObject::connect(&box, &TColorEdit::OnColorChange, [&changes](TColorEdit*) { ++changes; });
  box.setText("0000FF");
  // The queued answer serves the next colour dialog. That dialog opens on the box's text, so
  // 0000FF starts it on blue, and the red choice becomes text FF0000 and value 0x0000FF.
  script().chooseColor(QColor(255, 0, 0));
  box.button()->click();
  ASSERT_EQ(script().colorDialogs.size(), 1);
  EXPECT_EQ(script().colorDialogs[0].color, QColor(0, 0, 255));
  EXPECT_EQ(box.text(), "FF0000");
  EXPECT_EQ(box.colorValue(), 0x0000FF);
  EXPECT_EQ(changes, 1);
  // The user types another colour; choosing the one the box kept still puts it in the box.
  box.setText("00FF00");
  script().chooseColor(QColor(255, 0, 0));
  box.button()->click();
  EXPECT_EQ(box.text(), "FF0000");
  // Black on a new box (its value is 0 from the start) is taken too.
  TColorEdit fresh;
  fresh.setText("123456");
  script().chooseColor(QColor(0, 0, 0));
  fresh.button()->click();
  EXPECT_EQ(fresh.text(), "000000");
  // Cancel changes nothing; an empty box opens the dialog on black.
  TColorEdit empty;
  script().cancelColorDialog();
  empty.button()->click();
  EXPECT_EQ(script().colorDialogs.last().color, QColor(0, 0, 0));
  EXPECT_EQ(empty.text(), "");
  // SetColorValue with the value the box has changes nothing.
  box.setText("ABCDEF");
  // 0x0000FF is the value the box already holds, so its typed text ABCDEF is not rewritten.
  box.SetColorValue(0x0000FF);
  EXPECT_EQ(box.text(), "ABCDEF");
}

TEST(ArvoltColorEdit, ATextThatIsNoColourIsReportedAndTheDialogStaysShut) {
  TColorEdit box;
  box.setText("12");
  // The queued answer expects this message box; the bad text is reported before any colour dialog
  // opens.
  script().answer("'$12' is not a valid integer value.");
  box.button()->click();
  EXPECT_TRUE(script().colorDialogs.isEmpty());
  EXPECT_EQ(box.text(), "12");
}

// ---------------------------------------------------------------- vertical tab strip

TEST(ArvoltVTab, TabsAndPresses) {
  // Item indices here start at 1, with -1 meaning no item. Every left press, even one on an empty
  // strip, emits OnDownClick.
  TVTab strip;
  int clicks = 0;
  QObject::connect(&strip, &TVTab::OnDownClick, [&clicks](QObject*) { ++clicks; });
  strip.resize(30, 360);
  EXPECT_EQ(strip.ItemIndex(), -1);
  QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(10, 10));  // no items: ignored, but a click
  EXPECT_EQ(strip.ItemIndex(), -1);
  strip.setItems({"DOC", "TEXT", "FORM", "LIST", "CUSTOM"});
  EXPECT_EQ(strip.ItemIndex(), 1);
  strip.setMaxTabHeight(60);
  EXPECT_EQ(strip.tabHeight(), 60);
  // A press maps to y / tabHeight + 1: with 60-pixel tabs, y 130 gives 3 and y 330 gives 6.
  QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(10, 130));
  EXPECT_EQ(strip.ItemIndex(), 3);
  QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(10, 330));
  EXPECT_EQ(strip.ItemIndex(), 6);
  EXPECT_EQ(clicks, 3);
  QTest::mouseClick(&strip, Qt::RightButton, {}, QPoint(10, 10));
  EXPECT_EQ(strip.ItemIndex(), 6);
  EXPECT_EQ(clicks, 3);
  strip.setItemIndex(7);
  EXPECT_EQ(strip.ItemIndex(), -1);
  strip.setMaxTabHeight(0);
  // A maximum of 0 lets the tabs share the height: 360 / 5 items = 72.
  EXPECT_EQ(strip.tabHeight(), 72);
  for (int r : {9, -1}) {
    // Both 9 and -1 are refused and the radius falls back to 4, while 8 is accepted.
    strip.setRadius(r);
    EXPECT_EQ(strip.Radius(), 4);
  }
  strip.setRadius(8);
  EXPECT_EQ(strip.Radius(), 8);
  strip.setItems({});
  EXPECT_EQ(strip.ItemIndex(), 0);
}

// ---------------------------------------------------------------- HREF builder

TEST(ArvoltHrefBuilder, AssemblesTheUrlOfEachScheme) {
  // In these cases http joins host, path and file and puts the target after '#'. Mailto and news
  // use the host alone. Telnet puts path and file as user:password before "@host", even when both
  // are empty. Wais puts the target before the path and drops the file.
  const struct {
    const char *scheme, *host, *path, *file, *target, *url;
  } cases[] = {
      {"http", "h", "p", "f", "", "http://h/p/f"},
      {"http", "h", "", "", "t", "http://h#t"},
      {"file", "", "", "a.htm", "", "file:///a.htm"},
      {"mailto", "a@b", "p", "f", "t", "mailto:a@b"},
      {"news", "comp.x", "", "", "", "news:comp.x"},
      {"telnet", "h", "", "", "", "telnet://:@h"},
      {"telnet", "h", "u", "pw", "t", "telnet://u:pw@h"},
      {"wais", "h", "p", "f", "t", "wais://h/t/p"},
  };
  for (const auto& c : cases) EXPECT_EQ(assembleUrl(c.scheme, c.host, c.path, c.file, c.target), c.url) << c.url;
}

TEST(ArvoltHrefBuilder, TheDialogFollowsTheScheme) {
  TForm_RefB b;
  b.show();
  EXPECT_EQ(control<QComboBox>(b, "ResourceLB")->currentText(), "file");
  EXPECT_EQ(b.url(), "file://");
  const auto choose = [&b](const char* scheme) { control<QComboBox>(b, "ResourceLB")->setCurrentText(QLatin1String(scheme)); };
  choose("http");
  control<QLineEdit>(b, "hostE")->setText("h");
  control<QLineEdit>(b, "PathE")->setText("p");
  control<QLineEdit>(b, "FileE")->setText("f");
  EXPECT_EQ(b.url(), "http://h/p/f");
  choose("mailto");
  EXPECT_EQ(control<QLabel>(b, "Label1")->text(), "E-Mail Address");
  EXPECT_EQ(control<QLabel>(b, "FirstSepL")->text(), ":");
  EXPECT_FALSE(control<QLineEdit>(b, "PathE")->isVisible());
  EXPECT_EQ(b.url(), "mailto:h");
  choose("http");  // hidden boxes kept their text
  EXPECT_EQ(b.url(), "http://h/p/f");
  choose("telnet");
  EXPECT_EQ(control<QLabel>(b, "PathL")->text(), "Logon UserName");
  EXPECT_EQ(control<QLabel>(b, "FileL")->text(), "Password");
  EXPECT_EQ(control<QLineEdit>(b, "FileE")->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(control<QLineEdit>(b, "targetE")->isVisible());
  EXPECT_EQ(b.url(), "telnet://p:f@h");
  choose("wais");
  EXPECT_EQ(control<QLabel>(b, "TargetL")->text(), "Type");
  EXPECT_FALSE(control<QLineEdit>(b, "FileE")->isVisible());
  EXPECT_EQ(control<QLineEdit>(b, "FileE")->echoMode(), QLineEdit::Normal);
  // The target box is empty here, so the wais form "host/target/path" gives a double slash.
  EXPECT_EQ(b.url(), "wais://h//p");
}

TEST(ArvoltHrefBuilder, TheDotsButtonFillsTheLinkBox) {
  // Modal handlers are taken in the order the dialogs open. The Form_AP handler's first Button1
  // click opens the first Form_RefB, which is accepted with a mailto address. The second click
  // meets the cancelling Form_RefB, so the link box keeps "kept", and that becomes the tag's HRef.
  script().modal("Form_AP", [](QDialog& d) {
    control<QPushButton>(d, "Button1")->click();
    EXPECT_EQ(control<QLineEdit>(d, "LinkEdit")->text(), "mailto:a@b.org");
    control<QLineEdit>(d, "LinkEdit")->setText("kept");
    control<QPushButton>(d, "Button1")->click();  // cancelled: the box keeps its text
    EXPECT_EQ(control<QLineEdit>(d, "LinkEdit")->text(), "kept");
    pressDefault(d);
  });
  script().modal("Form_RefB", [](QDialog& d) {
    control<QComboBox>(d, "ResourceLB")->setCurrentText("mailto");
    control<QLineEdit>(d, "hostE")->setText("a@b.org");
    pressDefault(d);
  });
  script().modal("Form_RefB", pressCancel);
  TagBuffer buffer;
  ASSERT_TRUE(EditATag(buffer, false));
  EXPECT_EQ(buffer, R"( HRef="kept")");
}

// ---------------------------------------------------------------- file buttons and image picker

class ArvoltPickers : public ::testing::Test {
 protected:
  // The web folder becomes current for each test, so every file the pickers return is named
  // relative to scratch/Web; TearDown restores the old folder.
  void SetUp() override {
    old_ = QDir::currentPath();
    root_ = folders().scratch + "/Web";
    QDir().mkpath(root_ + "/Images");
    QDir::setCurrent(root_);
  }
  void TearDown() override { QDir::setCurrent(old_); }
  // Writes a solid red PNG of the given size and returns its path, so callers can use the path
  // directly.
  static QString writeImage(const QString& path, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
  }
  QString old_, root_;
};

TEST_F(ArvoltPickers, FileButtonsNameTheFileRelativeToTheCurrentFolder) {
  // Each button opens one file dialog, and the two chooseFile answers serve them in order. The
  // first fills HRef; the second, one folder above Web, becomes "../Top.htm".
  script().modal("Form_AP", [](QDialog& d) {
    control<QToolButton>(d, "SpeedButton1")->click();
    control<QToolButton>(d, "SpeedButton2")->click();
    pressDefault(d);
  });
  script().chooseFile(root_ + "/Images/Photo Page.HTM", [](const platform::FileDialog& d) {
    EXPECT_EQ(d.title, "Select File");
    EXPECT_EQ(d.defaultExt, "html");
    EXPECT_EQ(d.filter, "HTML files (*.html)|*.html|HTM Files (*.htm)|*.htm|All Files|*.*");
  });
  script().chooseFile(folders().scratch + "/Top.htm");
  TagBuffer buffer;
  ASSERT_TRUE(EditATag(buffer, false));
  EXPECT_EQ(buffer, R"( HRef="Images/Photo Page.HTM" TARGET="../Top.htm")");
}

TEST_F(ArvoltPickers, TheSoundButtonOffersWaveFiles) {
  script().modal("Form_BGSoundP", [](QDialog& d) {
    control<QToolButton>(d, "SpeedButton1")->click();
    pressDefault(d);
  });
  script().chooseFile(root_ + "/Ding.WAV", [](const platform::FileDialog& d) {
    EXPECT_EQ(d.title, "Select Sound File");
    EXPECT_EQ(d.filter, "Wav Files|*.wav|All Files|*.*");
  });
  TagBuffer buffer;
  ASSERT_TRUE(EditBGSoundTag(buffer, true));
  EXPECT_EQ(buffer, R"( src="Ding.WAV")");
}

TEST_F(ArvoltPickers, TheImageButtonTakesTheFileAndItsSize) {
  writeImage(root_ + "/Images/Pic.PNG", 3, 2);
  // ImageBtn opens the picker. After the filter, folder and file are chosen, the dialog's tag gets
  // a relative SRC plus the picture's pixel size as WIDTH and HEIGHT.
  script().modal("ImageDialog", [](QDialog& d) {
    control<QToolButton>(d, "ImageBtn")->click();
    pressDefault(d);
  });
  script().modal("ImgDlg_Form", [this](QDialog& d) {
    auto& form = static_cast<QDialog&>(d);
    control<platform::TDirectoryListBox>(form, "DirectoryListBox1")->setDirectory(root_ + "/Images");
    control<platform::TFilterComboBox>(form, "FilterComboBox1")->setCurrentIndex(2);
    auto* files = control<platform::TFileListBox>(form, "FileListBox1");
    files->setCurrentItem(files->findItems("Pic.PNG", Qt::MatchExactly).value(0));
    // The preview shows the picture and its size.
    EXPECT_EQ(control<QLabel>(form, "Dimension")->text(), "3 x 2");
    auto* image = control<QLabel>(form, "Image1");
    EXPECT_FALSE(image->isHidden());
    EXPECT_EQ(image->pixmap().size(), QSize(3, 2));
    EXPECT_EQ(control<QLineEdit>(form, "Edit1")->text(), "Pic.PNG");
    pressDefault(d);
  });
  TagBuffer buffer;
  ASSERT_TRUE(EditImgTag(buffer, false));
  EXPECT_EQ(buffer, R"( SRC="Images/Pic.PNG" WIDTH="3" HEIGHT="2")");
  // Browsing folders in the picker must not leave the process's current folder changed.
  EXPECT_EQ(QDir::currentPath(), root_);
}

TEST_F(ArvoltPickers, ThePickerNamesFilesRelativeToItsStartFolder) {
  writeImage(folders().scratch + "/Up.png", 5, 4);
  writeImage(root_ + "/Here.gif", 1, 1);
  TImgDlg picker;
  picker.setFilter("Gif|*.gif|PNG|*.png|All|*.*");
  script().modal("ImgDlg_Form", [this](QDialog& d) { pickImage(d, folders().scratch, "Up.png", true); });
  ASSERT_TRUE(picker.Execute());
  // Names are relative to the folder that was current when the picker ran, so a file one level up
  // gets "../".
  EXPECT_EQ(picker.RelFileName(), "../Up.png");
  EXPECT_EQ(picker.filename(), folders().scratch + "/Up.png");
  EXPECT_EQ(picker.IWidth(), 5);  // read from the file also with the preview off
  EXPECT_EQ(picker.IHeight(), 4);
  script().modal("ImgDlg_Form", [this](QDialog& d) { pickImage(d, root_, "Here.gif"); });
  ASSERT_TRUE(picker.Execute());
  EXPECT_EQ(picker.RelFileName(), "Here.gif");
  // Cancel leaves the results as they were.
  script().modal("ImgDlg_Form", pressCancel);
  EXPECT_FALSE(picker.Execute());
  EXPECT_EQ(picker.RelFileName(), "Here.gif");
  EXPECT_EQ(picker.IWidth(), 1);
}

TEST_F(ArvoltPickers, AFileThatIsNoImageHasNoPreviewAndNoSize) {
  // A file holding text instead of picture data: its size reads as 0 x 0 and the preview hides.
  scratchFile("Web/Broken.gif", "not a picture");
  TImgDlg picker;
  picker.setFilter("All|*.*");
  script().modal("ImgDlg_Form", [this](QDialog& d) {
    auto* files = control<platform::TFileListBox>(d, "FileListBox1");
    control<platform::TDirectoryListBox>(d, "DirectoryListBox1")->setDirectory(root_);
    files->setCurrentItem(files->findItems("Broken.gif", Qt::MatchExactly).value(0));
    EXPECT_EQ(control<QLabel>(d, "Dimension")->text(), "0 x 0");
    EXPECT_TRUE(control<QLabel>(d, "Image1")->isHidden());
    // A double click chooses the file.
    Q_EMIT files->itemDoubleClicked(files->currentItem());
  });
  ASSERT_TRUE(picker.Execute());
  EXPECT_EQ(picker.RelFileName(), "Broken.gif");
  EXPECT_EQ(picker.IWidth(), 0);
}

TEST_F(ArvoltPickers, TheBodyImageButtonFillsTheBackground) {
  // The body dialog's button runs the same picker, and its choice fills BACKGROUND.
  writeImage(root_ + "/Tile.png", 2, 2);
  script().modal("Form_BodyP", [](QDialog& d) {
    control<QToolButton>(d, "SpeedButton1")->click();
    pressDefault(d);
  });
  script().modal("ImgDlg_Form", [this](QDialog& d) { pickImage(d, root_, "Tile.png"); });
  TagBuffer buffer;
  ASSERT_TRUE(EditBodyTag(buffer, false));
  EXPECT_EQ(buffer, R"( BACKGROUND="Tile.png")");
}

// ---------------------------------------------------------------- special characters and about box

TEST(ArvoltCharPalette, CellsAndTheirTexts) {
  // Cells sit on a 24-pixel pitch, 7 to a row, numbered from 1, and a coordinate that is a
  // multiple of 24 is a border. So (160, 230) is column 160/24 = 6 and row 230/24 = 9, giving 9 *
  // 7 + 6 + 1 = 70. At x 170 the column would be the eighth, outside the grid, so the result is 0.
  EXPECT_EQ(TForm_Charp::cellAt({1, 1}), 1);
  EXPECT_EQ(TForm_Charp::cellAt({24, 5}), 0);  // a border line
  EXPECT_EQ(TForm_Charp::cellAt({25, 5}), 2);
  EXPECT_EQ(TForm_Charp::cellAt({160, 230}), 70);
  EXPECT_EQ(TForm_Charp::cellAt({170, 5}), 0);
  const struct {
    int cell;
    bool raw;
    QString text;
  } cases[] = {
      {1, false, "&amp;"},  {1, true, "&amp;"},   {6, true, "&copy;"},  {5, false, "&#160;"},
      {48, false, "&eacute;"}, {48, true, QString(QChar(233))}, {7, false, "&Agrave;"}, {70, false, "&yuml;"},
      {30, false, ""},      {30, true, QString(QChar(215))},   {62, false, ""},
  };
  // In raw mode cells 48 and 30 give the character itself, but cells 1 and 6 keep their entities.
  // Out of raw mode cell 5 gives a numeric reference, and cells 30 and 62 give nothing.
  for (const auto& c : cases) EXPECT_EQ(TForm_Charp::cellText(c.cell, c.raw), c.text) << c.cell << c.raw;
}

class ArvoltCharPaletteWindow : public ArvoltTest {
 protected:
  // The Raw setting, in the Properties dialog.
  void setRaw(bool raw) {
    // The Raw setting is switched through the Properties dialog, not set directly on the palette.
    properties(frame, [raw](QDialog& d) {
      platform::testing::control<QCheckBox>(&d, "RawCB")->setChecked(raw);
      pressDefault(d);
    });
  }
};

TEST_F(ArvoltCharPaletteWindow, AClickInsertsTheCellWhereTheButtonWentDown) {
  setRaw(false);
  TEditForm* e = ArvoltTest::open(scratchFile("c.htm", "x"));
  ASSERT_TRUE(click("Special Character"));
  processEvents();
  TForm_Charp* palette = charPalette();
  ASSERT_NE(palette, nullptr);
  EXPECT_TRUE(palette->isVisible());
  EXPECT_TRUE(palette->windowFlags() & Qt::WindowDoesNotAcceptFocus);
  EXPECT_TRUE(palette->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(palette->windowTitle(), "Form_Charp");
  auto* box = platform::testing::control<TPaintBox>(palette, "Panel1");
  const auto moveTo = [box](QPointF over) {
    QMouseEvent move(QEvent::MouseMove, over, box->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &move);
  };
  // Column 5, row 6 is cell 6 * 7 + 5 + 1 = 48, whose entity is &eacute;.
  moveTo({24 * 5 + 5, 24 * 6 + 5});  // code 233
  EXPECT_EQ(palette->windowTitle(), "&eacute;");
  // Over the multiplication and division signs, which have no entity, the title bar shows nothing: not
  // the last entity, and not the program's name, which the window system puts in a title without text.
  for (const QPointF over : {QPointF(24 * 1 + 5, 24 * 4 + 5), QPointF(24 * 5 + 5, 24 * 8 + 5)}) {
    // Hovering a cell that has an entity first makes sure the title really changes when the
    // pointer then moves to a cell without one.
    moveTo({24 * 5 + 5, 24 * 6 + 5});
    moveTo(over);
    // The window handle's title is the text handed to the window system, which may differ from
    // windowTitle().
    const QString shown = palette->windowHandle()->title();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.trimmed().isEmpty()) << shown.toStdString();
  }
  // The press lands in cell 1 and the release lands elsewhere; the cell under the press is the one
  // inserted.
  QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(60, 60));
  EXPECT_EQ(edit(e)->Text(), "&amp;x");
  // The multiplication sign has no entity: nothing goes in, and a selection stays.
  focus(e);
  platform::testing::press(Qt::Key_A, Qt::ControlModifier);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(24 * 1 + 5, 24 * 4 + 5));  // cell 30, code 215
  EXPECT_EQ(edit(e)->Text(), "&amp;x");
  // In raw mode cell 48 gives the character itself, and it replaces the whole selection made with
  // Ctrl+A.
  setRaw(true);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(24 * 5 + 5, 24 * 6 + 5));
  EXPECT_EQ(edit(e)->Text(), QString(QChar(233)));
  // While the preview is the active window nothing is inserted, not even into the editor window
  // behind it.
  script().chooseFile(scratchFile("shown.htm", "<P>shown</P>"));
  choose({"Browser", "Open..."});
  processEvents();
  // With the preview active no editor counts as active, so the palette has no target even though
  // one editor is open.
  ASSERT_EQ(active(), nullptr);
  ASSERT_EQ(editors(), QList<TEditForm*>{e});
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(edit(e)->Text(), QString(QChar(233)));
}

TEST_F(ArvoltCharPaletteWindow, AfterAClickOnTheCharactersTypedLettersLandInTheDocument) {
  setRaw(false);
  TEditForm* e = ArvoltTest::open(scratchFile("k.htm", ""));
  activate();
  QTest::mouseClick(edit(e)->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
  ASSERT_TRUE(click("Special Character"));
  processEvents();
  // The ampersand.
  QTest::mouseClick(platform::testing::control<TPaintBox>(charPalette(), "Panel1"), Qt::LeftButton, {}, QPoint(5, 5));
  platform::testing::type("x");
  EXPECT_EQ(edit(e)->Text(), "&amp;x");
  EXPECT_EQ(platform::testing::focused(), edit(e));
}

TEST_F(ArvoltCharPaletteWindow, AboutBoxShowsTheTitle) {
  script().modal("SplashForm", [](QDialog& d) {
    EXPECT_EQ(control<QLabel>(d, "VersionLabel")->text(), "Arvolt32 v2.4a");
    pressDefault(d);
  });
  choose({"Help", "About..."});
  EXPECT_EQ(script().modals, QStringList{"SplashForm"});
}

}  // namespace
}  // namespace arvolt32
