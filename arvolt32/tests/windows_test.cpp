// Every window of the program as a user sees it: each text shows whole, and each window fits a 1024 x 768
// screen and opens inside it. The walk opens the frame with its children, palettes and floating toolbars,
// then every dialog the program can show, each the way the user reaches it, and looks at each window
// while it is shown.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "app/Av2_edit.h"
#include "app/Av2_html.h"
#include "app/Av2_main.h"
#include "app/DToolBar.h"
#include "app/FrameWindows.h"
#include "app/H_charp.h"
#include "app/H_submit.h"
#include "app/TagTables.h"
#include "dialogs.h"
#include "fixture.h"
#include "platform/controls/filelists.h"
#include "platform/controls/tledit.h"
#include "platform/dialogs/fontdialog.h"
#include "platform/dialogs/modal.h"
#include "platform/preview/previewview.h"
#include "tags/Av2_imgm.h"
#include "tags/TagEditors.h"
#include "testing/script.h"
#include "testing/user.h"
#include "testing/user.h"
#include "testing/looks.h"
#include "testing/windowcheck.h"

namespace arvolt32 {
namespace {

using platform::testing::Exceptions;
using platform::testing::Look;
using platform::testing::ModalWalker;
using platform::testing::processEvents;
using platform::testing::script;
using namespace arvolt32::testing;

// Controls that cannot show their whole text by design, and why.
const QString kMountPaths = "the drives are the system's mounted volumes, named by mount paths of any length";
const QString kFolderNames =
    "folders are the user's own, named as long as the user likes and indented by their depth: the list scrolls "
    "sideways, and the whole path shows above it or in the drive box";
const Exceptions kByDesign = {
    {"FrameForm/centralwidget/Explore/Panel1/DriveComboBox1", kMountPaths},
    {"ImgDlg_Form/DriveComboBox1", kMountPaths},
    {"FrameForm/centralwidget/Explore/DirectoryListBox1", kFolderNames},
    {"ImgDlg_Form/DirectoryListBox1", kFolderNames},
};

// The fields of an order form as a page submits them.
const QStringList kOrderForm = {"customer=Ann Lee",
                                "email=ann.lee@example.com",
                                "street=12 Harbour View Road",
                                "city=Port Elliot",
                                "postcode=5212",
                                "country=Australia",
                                "phone=+61 8 8554 1234",
                                "product=Garden bench, oak, 180 cm",
                                "quantity=2",
                                "delivery=weekday mornings",
                                "giftwrap=yes",
                                "comments=Please ring the bell at the side gate; the front door is not used.",
                                "send=Place order"};

void clickButton(QDialog& d, const char* name) {
  auto* b = d.findChild<QAbstractButton*>(QLatin1String(name));
  ASSERT_NE(b, nullptr) << name << " in " << d.objectName().toStdString();
  b->click();
}

class ArvoltWindows : public ArvoltTest {
 protected:
  // A pop-up menu of the toolbars: its button clicked, then its item.
  void chooseFromPopUp(const QString& button, const QString& item) {
    ASSERT_TRUE(click(button));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << button.toStdString();
    platform::testing::chooseFromMenu(menu, item);
  }
  // Opens every window of the program in turn and hands each to `look` while it shows; with
  // `commonDialogs`, also the real common dialogs the program's commands open and its help window.
  void walk(const Look& look, bool commonDialogs = false) {
    activate();
    properties(frame, [](QDialog& d) {
      platform::testing::control<QCheckBox>(&d, "RawCB")->setChecked(false);
      pressDefault(d);
    });
    const QString web = platform::testing::folders().scratch + "/web";
    QDir().mkpath(web);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    for (const char* name : {"background.jpeg", "logo.png", "photo.jpg", "icon.bmp"}) picture.save(web + "/" + name);
    // Qt writes no GIF: a picture of one pixel, byte by byte.
    platform::testing::writeFile(web + "/small.gif",
                                 QByteArray::fromHex("4749463839610100010080000000ffff0000000021f90400000000002c0000"
                                                     "0000010001000002024401003b"));
    const QString page = platform::testing::scratchFile("web/index.htm", "<HTML><BODY><P>Page</P></BODY></HTML>\r\n");
    platform::testing::control<platform::TDirectoryListBox>(frame, "DirectoryListBox1")->setDirectory(web);
    QDir::setCurrent(web);

    // The frame with two documents and the preview, the status line showing each hint of the program.
    TEditForm* editor = open(page);
    ASSERT_NE(editor, nullptr);
    newDocument();
    look(frame, "documents");
    ASSERT_TRUE(click("Special Character"));
    script().chooseFile(page);
    choose({"Browser", "Open..."});
    processEvents();
    look(frame, "preview");
    QStringList hints{edit(editor)->statusTip(), edit(editor)->toolTip()};
    for (QAction* a : frame->findChildren<QAction*>()) hints << a->statusTip();
    for (const QString& hint : hints) {
      if (hint.isEmpty()) continue;
      QStatusTipEvent tip(hint);
      QApplication::sendEvent(frame, &tip);
      processEvents();
      look(frame, "hint " + hint);
    }
    // The special characters and the two toolbars floating.
    look(charPalette(), QString());
    for (const char* name : {"MainToolBar", "FormatToolBar"}) {
      auto* bar = platform::testing::control<TDToolBar>(frame, name);
      const TDockStatus docked = bar->DockStatus();
      bar->setDockStatus(dsFloat);
      processEvents();
      look(bar, "floating");
      bar->setDockStatus(docked);
    }
    look(frame, "docked again");

    // Every dialog, from the frame's commands and the editor window's.
    ModalWalker dialogs(look);
    dialogs.inside["Form_AP"] = [](QDialog& d) { clickButton(d, "Button1"); };       // the HREF builder
    dialogs.inside["ImageDialog"] = [](QDialog& d) { clickButton(d, "ImageBtn"); };  // the image picker
    dialogs.inside["ImgDlg_Form"] = [&](QDialog& d) {
      // Every picture of the folder listed, one of them chosen.
      auto* types = d.findChild<QComboBox*>("FilterComboBox1");
      ASSERT_NE(types, nullptr);
      types->setCurrentIndex(types->count() - 1);
      auto* files = d.findChild<QListWidget*>("FileListBox1");
      ASSERT_NE(files, nullptr);
      EXPECT_EQ(files->count(), 6);  // the five pictures and the page
      files->setCurrentRow(0);
      processEvents();
      look(&d, "every picture");
    };
    dialogs.inside["FormOptions"] = [&](QDialog& d) {
      auto* pages = d.findChild<QTabWidget*>("TabbedNotebook1");
      ASSERT_NE(pages, nullptr);
      for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        processEvents();
        look(&d, pages->tabText(i));
        // The font dialogs of the page: the editor's font and the preview's two fonts.
        for (const char* opener : {"Button1", "BrowserStd", "BrowserPre"})
          if (auto* w = d.findChild<QWidget*>(opener); w && w->isVisible()) clickOn(w, QPoint(3, 3));
      }
    };
    dialogs.inside["Form_FrameWiz"] = [&](QDialog& d) {
      for (const char* layout : {"SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5"}) {
        clickButton(d, layout);
        processEvents();
        look(&d, layout);
      }
    };
    dialogs.inside["Form_Imgm"] = [&](QDialog& d) {
      platform::testing::activate(&d);
      platform::testing::chooseMenu(&d, {"File", "Open"});  // the image picker
      auto* image = d.findChild<QWidget*>("Image1");
      ASSERT_NE(image, nullptr);
      QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
      QTest::mouseMove(image, QPoint(40, 30));
      QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(40, 30));
      look(&d, "with a hot spot");
      if (auto* spot = d.findChild<THotSpot*>()) {
        QTest::mouseClick(spot, Qt::LeftButton, {}, QPoint(3, 3));
        platform::testing::chooseMenu(&d, {"Edit", "Properties"});  // the hot spot's address
      }
    };
    dialogs.inside["Form_Imgp"] = [](QDialog& d) { clickButton(d, "Button1"); };  // the HREF builder
    dialogs.inside["ToolEd"] = [&](QDialog& d) {
      // The item panel open for a new item, and for the first one of the list.
      clickButton(d, "Addbtn");
      look(&d, "Add");
      clickButton(d, "CancelBtn");
      auto* items = d.findChild<QListWidget*>("ToolLB");
      ASSERT_NE(items, nullptr);
      QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualItemRect(items->item(0)).center());
      clickButton(d, "EditBtn");
      look(&d, "Edit");
      clickButton(d, "CancelBtn");
    };
    for (int i = 0; i < TagCount; ++i) {
      TagBuffer buffer;
      TagEditors[size_t(i)](buffer, true);
    }
    // A form submitted from the page in the preview: an order form of a dozen fields. (The viewer's own
    // report of a submission stands for the page's: the engine shows no page on the test's screen.)
    ASSERT_NE(Form_HTMLView, nullptr);
    Q_EMIT platform::testing::control<platform::PreviewView>(Form_HTMLView, "Viewer")
        ->formSubmitted("http://www.example.com/cgi-bin/order.pl", "POST", kOrderForm);
    choose({"Help", "About..."});
    choose({"File", "Edit HTML ToolBar..."});
    for (int i = 0; i < 4; ++i)
      script().chooseFont([&](platform::FontDialog& d) {
        platform::FontChooser chooser(d);
        chooser.show();
        processEvents();
        look(&chooser, QString());
        chooser.reject();
      });
    choose({"File", "Properties..."});
    choose({"File", "New Frame..."});
    focus(editor);
    ASSERT_EQ(active(), editor);
    chooseFromPopUp("Insert Table", "Wizard...");
    click("Insert Unordered List");
    chooseFromPopUp("Insert Image", "Map Wizard...");
    choose({"Text", "Change Edit Font"});
    choose({"Edit", "Find"});
    choose({"Edit", "Replace"});
    // The spelling check on a word it does not know.
    focus(editor);
    platform::testing::press(Qt::Key_A, Qt::ControlModifier);
    platform::testing::type("<P>Thiss page</P>");
    choose({"Text", "Check Spelling"});
    if (commonDialogs) {
      installDataFile("arvohelp.hlp");
      // The browser program is asked for where none is set; without one, nothing is started.
      script().answer("No program is set for external browser 1: nothing was started.");
      focus(editor);
      dialogs.realDialogs(frame, {{"File", "Open..."},
                                  {"File", "Save As"},
                                  {"File", "Print SetUp"},
                                  {"File", "Print"},
                                  {"File", "Refresh Ext Viewer 1"},
                                  {"Help", "Contents"}});
      for (const char* title : {"Select HTML file", "Print Setup", "Print", "Select Internet Browser"})
        EXPECT_TRUE(dialogs.shown.contains(title)) << title;
    }
    EXPECT_TRUE(script().finished()) << script().pendingText().toStdString();
    QStringList expected{"SplashForm",     "ToolEd",     "FormOptions",      "Form_FrameWiz",
                         "TableDialog",    "ListDialog", "Form_Imgm",        "ImgDlg_Form",
                         "Form_Imgp",      "Form_RefB",  "TLEditFindDialog", "TLEditReplaceDialog",
                         "LEditSpellDlg1", "SubmitForm"};
    for (const QString& name : expected) EXPECT_TRUE(dialogs.shown.contains(name)) << name.toStdString();
  }
};

// The findings of a walk, each line once, with the state of the window it was first seen in.
class Findings {
 public:
  void add(const QList<platform::testing::Finding>& findings, const QString& state) {
    for (const auto& f : findings) {
      const QString line = f.where + ": " + f.what;
      if (!lines_.contains(line)) lines_.insert(line, state);
    }
  }
  QString text() const {
    QStringList out;
    for (auto it = lines_.cbegin(); it != lines_.cend(); ++it)
      out << (it.value().isEmpty() ? it.key() : it.key() + "  [" + it.value() + "]");
    return out.join("\n");
  }

 private:
  QMap<QString, QString> lines_;
};

TEST_F(ArvoltWindows, EveryTextShowsWhole) {
  Findings found;
  walk([&found](QWidget* window, const QString& state) {
    platform::testing::keepPictures({window}, state);
    found.add(platform::testing::cutTexts(window, kByDesign), state);
  });
  EXPECT_EQ(found.text(), QString());
}

TEST_F(ArvoltWindows, EveryWindowFitsItsScreenWithItsButtonsInReach) {
  Findings found;
  walk(
      [&found](QWidget* window, const QString& state) {
        found.add(platform::testing::misplacedWindows(window, kByDesign), state);
        found.add(platform::testing::buttonsOutOfReach({window}, kByDesign), state);
      },
      true);
  EXPECT_EQ(found.text(), QString());
}

// "Submit Results" grows until its boxes show the action and its list each line whole, and no further
// than the screen: a submission longer or wider than that scrolls in the list.
TEST_F(ArvoltWindows, SubmitResultsShowsItsLinesWholeWithinTheScreen) {
  const QString order = "/cgi-bin/order.pl";
  QStringList hundreds;
  for (int i = 1; i <= 400; ++i) hundreds << QString("item%1=%2").arg(i).arg(i * 7);
  const struct {
    const char* name;
    QString action;
    QStringList lines;
    bool whole;  // every line can show whole on the screen
  } cases[] = {
      {"an order form", order, kOrderForm, true},
      {"a long action", "http://www.example.com/cgi-bin/search/site-wide/full-text/query-handler.pl", {"q=find"}, true},
      {"a comment wider than the screen",
       order,
       {"name=Ann", "comments=" + QString("a few words more ").repeated(30)},
       false},
      {"hundreds of fields", order, hundreds, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSubmitForm form(frame);
    form.showResults(c.action, "POST", c.lines);
    form.show();
    processEvents();
    EXPECT_EQ(platform::testing::describe(platform::testing::misplacedWindows(&form)), QString());
    if (c.whole) {
      EXPECT_EQ(platform::testing::describe(platform::testing::cutTexts(&form)), QString());
    }
    const QLineEdit* box = platform::testing::control<QLineEdit>(&form, "ActionText");
    EXPECT_LE(box->fontMetrics().horizontalAdvance(c.action), box->contentsRect().width() - 4);
  }
}

// Every menu of the program (the frame's with an editor window's and the preview's merged in, the pop-up
// menus and the image-map editor's) shows its separators as lines and no item without a name.
TEST_F(ArvoltWindows, MenusShowSeparatorsAsLinesAndNameEveryItem) {
  TEditForm* editor = open(platform::testing::scratchFile("m.htm", "<P>m</P>"));
  ASSERT_NE(editor, nullptr);
  choose({"File", "Refresh Int Viewer"});
  processEvents();
  TForm_Imgm imageMaps;
  QList<QMenu*> menus = frame->findChildren<QMenu*>();
  menus << editor->findChildren<QMenu*>() << imageMaps.findChildren<QMenu*>();
  if (TForm_HTMLView* preview = Form_HTMLView) menus << preview->findChildren<QMenu*>();
  ASSERT_GT(menus.size(), 10);
  QStringList wrong;
  for (QMenu* menu : menus)
    for (QAction* a : menu->actions()) {
      const QString text = a->text().trimmed();
      if (!a->isSeparator() && (text.isEmpty() || text == "-") && a->isVisible())
        wrong << menu->objectName() + ": \"" + a->text() + "\"";
    }
  EXPECT_EQ(wrong.join("\n"), QString());
}

}  // namespace
}  // namespace arvolt32
