// The internal preview window: the document shown as a browser shows it (frames, forms, style sheets,
// scripts, images), its links followed, history, printing, the address under the mouse on the status line,
// links to programs and web addresses, forms submitted into "Submit Results", and the way back to the
// editor.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>

#include "app/Av2_edit.h"
#include "app/Av2_html.h"
#include "app/Av2_main.h"
#include "app/H_submit.h"
#include "app/Settings.h"
#include "dialogs.h"
#include "fixture.h"
#include "platform/controls/tledit.h"
#include "platform/preview/previewview.h"
#include "platform/print/printer.h"
#include "tags/Framwiz.h"
#include "testing/faults.h"
#include "testing/keys.h"
#include "testing/pdf.h"
#include "testing/preview.h"
#include "testing/script.h"
#include "testing/user.h"

namespace arvolt32 {
namespace {

using platform::testing::control;
using platform::testing::evaluate;
using platform::testing::folders;
using platform::testing::menuItem;
using platform::testing::processEvents;
using platform::testing::scratchFile;
using platform::testing::script;
using platform::testing::waitForPage;
using platform::testing::waitInPage;
using platform::testing::waitUntil;

QByteArray redPng() { return platform::testing::pictureFile(QSize(7, 5), Qt::red); }

QString page(const QString& title, const QString& body, const QString& head = {}) {
  return "<html><head><title>" + title + "</title>" + head + "</head><body>" + body + "</body></html>";
}

QString fileUrl(const QString& path) { return QUrl::fromLocalFile(path).toString(); }

// Whether the browser engine has been loaded into this program.
bool engineLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

class ArvoltPreview : public testing::ArvoltTest {
 protected:
  void TearDown() override {
    ArvoltTest::TearDown();
    QDir::setCurrent(folder_);
  }

  // The viewer of the preview window, as the user sees it.
  static platform::PreviewView* viewer(TForm_HTMLView* view) { return control<platform::PreviewView>(view, "Viewer"); }
  // A menu item of the preview window (its Browser menu or its pop-up menu).
  static QAction* item(TForm_HTMLView* view, const QString& name) { return control<QAction>(view, name); }
  // Refresh HTML Viewer (Ctrl+R) in the File menu.
  void refreshItem() { choose({"File", "Refresh Int Viewer"}); }
  // The preview window, after the frame's Refresh HTML Viewer on the active editor window has shown its
  // page.
  TForm_HTMLView* refresh() {
    if (Form_HTMLView) {
      EXPECT_TRUE(waitForPage(*viewer(Form_HTMLView), [&] { refreshItem(); }));
    } else {
      refreshItem();
      EXPECT_NE(Form_HTMLView, nullptr);
      if (!Form_HTMLView) return nullptr;
      platform::PreviewView& v = *viewer(Form_HTMLView);
      EXPECT_TRUE(waitUntil([&] { return !v.isLoading() && !v.url().isEmpty(); }));
    }
    return Form_HTMLView;
  }
  // The preview window showing the file itself (no temporary copy), opened in an editor window first.
  TForm_HTMLView* showFile(const QString& path) {
    open(path);
    testing::properties(frame, [](QDialog& d) {
      control<QCheckBox>(&d, "TempCB")->setChecked(false);
      testing::pressDefault(d);
    });
    TForm_HTMLView* view = refresh();
    if (view) {
      EXPECT_EQ(viewer(view)->currentFile(), path);
    }
    return view && viewer(view)->currentFile() == path ? view : nullptr;
  }
  // Browser, Open... choosing the file, as long as the preview is active.
  void browse(const QString& path) {
    script().chooseFile(path);
    choose({"Browser", "Open..."});
  }
  using ArvoltTest::click;
  // A click on the element of the page the selector names.
  void click(platform::PreviewView& v, const QString& selector) { platform::testing::click(v, selector); }
  // Waits for the page that an action shows.
  bool shows(const std::function<void()>& action) { return waitForPage(*viewer(Form_HTMLView), action); }
  QString js(const QString& script) { return evaluate(*viewer(Form_HTMLView), script).toString(); }

  QMdiSubWindow* childOf(QWidget* w) const { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }
  bool inMenuBar(QMenu* menu) const {
    return frame->menuBar()->actions().contains(menu->menuAction()) && menu->menuAction()->isVisible();
  }
  // The frame's own Browser menu shows.
  bool framesBrowserMenu() const { return control<QMenu>(frame, "Browser1")->menuAction()->isVisible(); }
  // The viewer's pop-up menu, opened as a click of the right mouse button on the page opens it.
  QMenu* popUpMenu(TForm_HTMLView* view) {
    platform::PreviewView* v = viewer(view);
    Q_EMIT v->customContextMenuRequested(QPoint(5, 5));
    processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  const QString site = folders().scratch + "/site";

 private:
  const QString folder_ = QDir::currentPath();
};

TEST_F(ArvoltPreview, ShowsTheDocumentWithItsImagesFollowsItsLinksAndLeadsBackToTheEditor) {
  platform::testing::writeFile(site + "/pics/red.png", redPng());
  const QString b = scratchFile("site/b.htm", page("Page B", "<p>This is B</p>").toUtf8());
  const QString a = scratchFile("site/a.htm", page("Page A",
                                                   "<img id=pic src=\"pics/red.png\" width=\"70\" height=\"50\">"
                                                   "<p><a id=tob href=\"b.htm\">to b</a></p><p id=end>end</p>")
                                                  .toUtf8());
  TEditForm* editor = open(a);
  ASSERT_NE(editor, nullptr);
  TForm_HTMLView* view = refresh();
  ASSERT_NE(view, nullptr);
  platform::PreviewView& v = *viewer(view);
  EXPECT_EQ(area()->activeSubWindow(), childOf(view));
  EXPECT_EQ(view->windowTitle(), "arvotmp.htm [Page A]");
  EXPECT_EQ(v.currentFile(), site + "/arvotmp.htm");
  EXPECT_TRUE(view->ShowsTempFile());
  EXPECT_EQ(view->DocumentFile(), "");
  EXPECT_TRUE(waitInPage(v, "document.getElementById('pic').complete"));
  EXPECT_EQ(js("document.getElementById('pic').naturalWidth + 'x' + document.getElementById('pic').naturalHeight"),
            "7x5");

  // The address under the mouse shows on the frame's status line.
  QLabel* hint = control<QLabel>(frame, "hintPanel");
  platform::testing::pointAt(v, "#tob");
  EXPECT_TRUE(waitUntil([&] { return hint->text() == fileUrl(b); })) << hint->text().toStdString();
  platform::testing::pointAt(v, "#end");
  EXPECT_TRUE(waitUntil([&] { return hint->text().isEmpty(); }));

  // Edit Document (the viewer's pop-up menu) returns to the window the preview came from.
  QMenu* popUp = popUpMenu(view);
  ASSERT_NE(popUp, nullptr);
  ASSERT_TRUE(platform::testing::chooseFromMenu(popUp, "Edit Document"));
  EXPECT_EQ(active(), editor);
  refresh();

  ASSERT_TRUE(shows([&] { click(v, "#tob"); }));
  EXPECT_EQ(v.currentFile(), b);
  EXPECT_EQ(view->windowTitle(), "Page B");
  EXPECT_TRUE(item(view, "BackButton")->isEnabled());
  EXPECT_FALSE(item(view, "FwdButton")->isEnabled());

  // Back is F11 while the viewer has the focus: the user clicks into the page first.
  activate();
  QWidget* page = platform::testing::inputWidget(v);
  ASSERT_NE(page, nullptr);
  QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(page->width() - 5, page->height() - 5));
  ASSERT_TRUE(platform::testing::focused() == &v || v.isAncestorOf(platform::testing::focused()));
  ASSERT_TRUE(shows([&] { platform::testing::press(Qt::Key_F11); }));
  EXPECT_EQ(v.currentFile(), site + "/arvotmp.htm");
  EXPECT_TRUE(item(view, "FwdButton1")->isEnabled());
  ASSERT_TRUE(shows([&] { choose({"Browser", "Forward"}); }));
  EXPECT_EQ(v.currentFile(), b);

  // Back left the editor's document: now Edit Document (the toolbar's button) opens the shown file in an
  // editor window of its own.
  EXPECT_EQ(tool("ReloadSB")->toolTip(), "Edit HTML Document");
  clickTool("ReloadSB");
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->Caption(), b);
  EXPECT_EQ(editors().size(), 2);
}

// The caption follows the document shown, in the child window's title bar and, while it is maximised,
// in the frame's: a followed link to a document without a title leaves it blank, and Back shows the
// title of the document before again.
TEST_F(ArvoltPreview, TheCaptionFollowsTheDocumentShownAlsoOneWithoutATitle) {
  const QString untitled =
      scratchFile("site/untitled.htm", "<html><body><p><a id=toa href=\"a.htm\">to a</a></p></body></html>");
  const QString a = scratchFile("site/a.htm", page("Page A", "<p><a id=on href=\"untitled.htm\">on</a></p>").toUtf8());
  TForm_HTMLView* view = showFile(a);
  ASSERT_NE(view, nullptr);
  platform::PreviewView& v = *viewer(view);
  QMdiSubWindow* child = childOf(view);
  EXPECT_EQ(child->windowTitle(), "a.htm [Page A]");
  const QString frameTitle = frame->windowTitle();
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "as it opened");
    if (maximised) child->showMaximized();
    ASSERT_TRUE(shows([&] { click(v, "#on"); }));
    ASSERT_EQ(v.currentFile(), untitled);
    EXPECT_EQ(view->windowTitle(), "");
    EXPECT_EQ(child->windowTitle().trimmed(), "");
    EXPECT_FALSE(frame->windowTitle().contains("Page A")) << frame->windowTitle().toStdString();
    ASSERT_TRUE(shows([&] { choose({"Browser", "Back"}); }));
    ASSERT_EQ(v.currentFile(), a);
    EXPECT_EQ(child->windowTitle(), "Page A");
    if (maximised) {
      EXPECT_EQ(frame->windowTitle(), frameTitle + " - [Page A]");
    } else {
      EXPECT_EQ(frame->windowTitle(), frameTitle);
    }
  }
}

// F11 (Back) and F12 (Forward) step through the history again and again with the focus in the page: a
// step leaves the focus in the page, as a followed link does.
TEST_F(ArvoltPreview, BackAndForwardKeysStepAgainAndAgain) {
  const QString c = scratchFile("site/c.htm", page("Page C", "<p>This is C</p>").toUtf8());
  const QString b = scratchFile("site/b.htm", page("Page B", "<p><a id=toc href=\"c.htm\">to c</a></p>").toUtf8());
  const QString a = scratchFile("site/a.htm", page("Page A", "<p><a id=tob href=\"b.htm\">to b</a></p>").toUtf8());
  TForm_HTMLView* view = showFile(a);
  ASSERT_NE(view, nullptr);
  platform::PreviewView& v = *viewer(view);
  activate();
  // The user follows two links with the mouse, then steps with the keys alone.
  ASSERT_TRUE(shows([&] { click(v, "#tob"); }));
  ASSERT_TRUE(shows([&] { click(v, "#toc"); }));
  ASSERT_EQ(v.currentFile(), c);
  const struct {
    Qt::Key key;
    QString shown;
  } steps[] = {{Qt::Key_F11, b}, {Qt::Key_F11, a}, {Qt::Key_F12, b},
               {Qt::Key_F12, c}, {Qt::Key_F11, b}, {Qt::Key_F11, a}};
  for (const auto& s : steps) {
    ASSERT_TRUE(platform::testing::focused() == &v || v.isAncestorOf(platform::testing::focused()))
        << (platform::testing::focused() ? platform::testing::focused()->metaObject()->className() : "no focus");
    ASSERT_TRUE(shows([&] { platform::testing::press(s.key); })) << QFileInfo(s.shown).fileName().toStdString();
    EXPECT_EQ(v.currentFile(), s.shown);
  }
}

// A link followed in a frame of a frameset is a step of the history: F11 shows the frameset as it was
// before the link, F12 with the linked page again, as often as the user presses them; the Browser menu
// lists the linked page.
TEST_F(ArvoltPreview, LinksFollowedInAFramesetAreInTheBackAndForwardHistory) {
  // Each document in a frame tells the frameset which it is, until the frameset has heard it.
  const QString tell =
      "<script>setInterval(() => top.postMessage({name: window.name, title: document.title}, '*'), 50)"
      "</script>";
  scratchFile(
      "site/menu.htm",
      page("Menu", "<a href=\"p1.htm\" target=main style=\"display: block; height: 90vh\">p1</a>" + tell).toUtf8());
  scratchFile("site/r.htm", page("R", "<p>r</p>" + tell).toUtf8());
  const QString p1 = scratchFile("site/p1.htm", page("P1", "<p>p1</p>" + tell).toUtf8());
  const QString frameset = scratchFile(
      "site/frames.htm",
      "<html><head><title>Frames</title><script>window.told = {};"
      "addEventListener('message', e => told[e.data.name] = e.data.title);</script></head>"
      "<frameset cols=\"*,*\"><frame name=menu src=\"menu.htm\"><frame name=main src=\"r.htm\"></frameset></html>");
  TForm_HTMLView* view = showFile(frameset);
  ASSERT_NE(view, nullptr);
  platform::PreviewView& v = *viewer(view);
  const auto mainShows = [&](const QString& title) { return waitInPage(v, "told.main === '" + title + "'"); };
  ASSERT_TRUE(mainShows("R"));

  // The user clicks the link in the left frame.
  activate();
  const QVariantList menu = evaluate(v,
                                     "(() => { const r = document.querySelector('frame').getBoundingClientRect();"
                                     " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                                .toList();
  ASSERT_EQ(menu.size(), 2);
  QTest::mouseClick(platform::testing::inputWidget(v), Qt::LeftButton, {}, QPoint(menu[0].toInt(), menu[1].toInt()));
  ASSERT_TRUE(mainShows("P1"));
  ASSERT_TRUE(waitUntil([&] { return v.history().size() == 2; }));
  EXPECT_EQ(v.history(), (QStringList{p1, frameset}));
  EXPECT_EQ(item(view, "HistoryItem0")->text(), p1);
  EXPECT_TRUE(item(view, "BackButton")->isEnabled());
  EXPECT_FALSE(item(view, "FwdButton")->isEnabled());

  const struct {
    Qt::Key key;
    QString main;
    int index;
  } steps[] = {{Qt::Key_F11, "R", 1}, {Qt::Key_F12, "P1", 0}, {Qt::Key_F11, "R", 1}, {Qt::Key_F12, "P1", 0}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.main.toStdString());
    ASSERT_TRUE(shows([&] { platform::testing::press(s.key); }));
    EXPECT_TRUE(mainShows(s.main)) << js("JSON.stringify(told)").toStdString();
    EXPECT_EQ(v.historyIndex(), s.index);
    EXPECT_EQ(v.currentFile(), frameset);
    EXPECT_EQ(item(view, "BackButton")->isEnabled(), s.index == 0);
    EXPECT_EQ(item(view, "FwdButton")->isEnabled(), s.index == 1);
  }
}

TEST_F(ArvoltPreview, F1ShowsTheProgramsHelpAtThePreviewsTopic) {
  open(scratchFile("site/a.htm", page("Page A", "<p>a</p>").toUtf8()));
  TForm_HTMLView* view = refresh();
  ASSERT_NE(view, nullptr);
  // The user clicks into the page, then presses F1.
  activate();
  QWidget* input = platform::testing::inputWidget(*viewer(view));
  ASSERT_NE(input, nullptr);
  QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(input->width() - 5, input->height() - 5));
  platform::testing::press(Qt::Key_F1);
  // The page passes the key it does not use back to the window, in its own time; one press shows the
  // topic once, also after a further turn of the page.
  ASSERT_TRUE(waitUntil([] { return !script().helpRequests.isEmpty(); }));
  js("1");
  platform::testing::processEvents();
  ASSERT_EQ(script().helpRequests.size(), 1);
  EXPECT_EQ(script().helpRequests[0].helpFile, platform::besideProgram("arvohelp.hlp"));
  EXPECT_EQ(script().helpRequests[0].command, platform::HelpCommand::Context);
  EXPECT_EQ(script().helpRequests[0].context, 95);
}

TEST_F(ArvoltPreview, AFramesetFromTheFrameWizardShowsItsFrames) {
  // Each frame is a document of its own that the page cannot look into: it tells the page what it shows,
  // until the page has heard it.
  const QString tell =
      "<script>setInterval(() => parent.postMessage({%1: document.getElementById('t').textContent}, '*'),"
      " 50);</script>";
  scratchFile("site/left.htm", page("Left", "<p id=t>Left page</p>" + tell.arg("left")).toUtf8());
  scratchFile("site/right.htm", page("Right", "<p id=t>Right page</p>" + tell.arg("right")).toUtf8());
  QDir::setCurrent(site);
  script().modal("Form_FrameWiz", [](QDialog& d) {
    control<QLineEdit>(&d, "SrcE1")->setText("left.htm");
    control<QLineEdit>(&d, "SrcE2")->setText("right.htm");
    control<QPushButton>(&d, "Button2")->click();
  });
  choose({"File", "New Frame..."});
  ASSERT_NE(active(), nullptr);
  ASSERT_TRUE(testing::text(active()).startsWith("<FRAMESET COLS=\"*,*\">"));

  TForm_HTMLView* view = refresh();
  ASSERT_NE(view, nullptr);
  platform::PreviewView& v = *viewer(view);
  EXPECT_EQ(v.currentFile(), site + "/arvotmp.htm");
  evaluate(v, "window.told = {}; addEventListener('message', e => Object.assign(told, e.data))");
  ASSERT_TRUE(waitInPage(v, "frames.length === 2 && 'left' in told && 'right' in told"));
  EXPECT_EQ(js("told.left"), "Left page");
  EXPECT_EQ(js("told.right"), "Right page");
  // The frames share the width; the text for browsers without frames is not shown.
  EXPECT_EQ(js("[...document.querySelectorAll('frame')].map(f => Math.abs(f.getBoundingClientRect().width - "
               "innerWidth / 2) < 4).join()"),
            "true,true");
  EXPECT_EQ(js("document.body.innerText"), "");
}

TEST_F(ArvoltPreview, StyleSheetsAndScriptsShowTheirResult) {
  scratchFile("site/look.css", "h1 { color: rgb(200, 0, 0); text-align: center } .box { width: 123px }");
  const QString doc = scratchFile(
      "site/styled.htm", page("Styled",
                              "<h1 id=h>Heading</h1><div class=box id=box></div>"
                              "<script>document.getElementById('box').textContent = 'written ' + (6 * 7);</script>",
                              "<link rel=stylesheet href=\"look.css\"><style>#box { border: 2px solid black }</style>")
                             .toUtf8());
  open(doc);
  TForm_HTMLView* view = refresh();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(js("getComputedStyle(document.getElementById('h')).color"), "rgb(200, 0, 0)");
  EXPECT_EQ(js("getComputedStyle(document.getElementById('h')).textAlign"), "center");
  EXPECT_EQ(js("document.getElementById('box').getBoundingClientRect().width"), "127");
  EXPECT_EQ(js("document.getElementById('box').textContent"), "written 42");
}

TEST_F(ArvoltPreview, TheBrowserSettingsAreThePagesDefaults) {
  restartWith({{"Browser", "Font", "DejaVu Sans"},
               {"Browser", "FontSize", "12"},
               {"Browser", "FontColor", QString::number(0x00302010)},  // BGR: #102030
               {"Browser", "HotSpot", QString::number(0x000000C0)}});  // #c00000
  const QString bare =
      scratchFile("site/bare.htm", page("Bare", "<p id=p>text</p><a id=a href=\"x.htm\">link</a>").toUtf8());
  const QString own = scratchFile(
      "site/own.htm",
      page("Own", "<p id=p>text</p><a id=a href=\"x.htm\">link</a>",
           "<style>p { color: rgb(0, 90, 0); font-family: serif; font-size: 30px } a { color: rgb(0, 0, 90) }</style>")
          .toUtf8());
  open(bare);
  TForm_HTMLView* view = refresh();
  ASSERT_NE(view, nullptr);
  const auto style = [&](const QString& id, const QString& property) {
    return js("getComputedStyle(document.getElementById('" + id + "'))." + property);
  };
  EXPECT_EQ(style("p", "color"), "rgb(16, 32, 48)");
  EXPECT_EQ(style("a", "color"), "rgb(192, 0, 0)");
  EXPECT_EQ(style("p", "fontSize"), "16px");
  EXPECT_EQ(style("p", "fontFamily").remove('"'), "DejaVu Sans");

  ASSERT_TRUE(shows([&] { browse(own); }));
  EXPECT_EQ(style("p", "color"), "rgb(0, 90, 0)");
  EXPECT_EQ(style("a", "color"), "rgb(0, 0, 90)");
  EXPECT_EQ(style("p", "fontSize"), "30px");
  EXPECT_EQ(style("p", "fontFamily"), "serif");
}

TEST_F(ArvoltPreview, AFormSubmitsIntoSubmitResults) {
  const QString doc =
      scratchFile("site/form.htm",
                  page("Form",
                       "<form action=\"/cgi-bin/order.pl\" method=\"post\">"
                       "<input name=\"customer\" id=name><input type=checkbox name=gift value=yes checked>"
                       "<textarea name=note id=note></textarea>"
                       "<input type=submit name=send value=\"Send it\" id=send></form>"
                       "<form action=\"find.htm\"><input name=q value=\"a&amp;b\"><input type=submit id=find></form>")
                      .toUtf8());
  open(doc);
  TForm_HTMLView* view = refresh();
  ASSERT_NE(view, nullptr);
  platform::PreviewView& v = *viewer(view);
  EXPECT_EQ(js("document.getElementById('name').getBoundingClientRect().width > 50"), "true");

  // The user types a name into the field and clicks the button.
  activate();
  click(v, "#name");
  ASSERT_TRUE(waitInPage(v, "document.activeElement === document.getElementById('name')"));
  QTest::keyClicks(QApplication::focusWidget(), "Ann Lee");
  ASSERT_TRUE(waitInPage(v, "document.getElementById('name').value === 'Ann Lee'"));
  // And two lines into the text area.
  click(v, "#note");
  ASSERT_TRUE(waitInPage(v, "document.activeElement === document.getElementById('note')"));
  platform::testing::type("first line\nsecond line");
  ASSERT_TRUE(waitInPage(v, "document.getElementById('note').value === 'first line\\nsecond line'"));

  const struct {
    const char* button;
    QString action;
    QString method;
    QStringList results;
  } cases[] = {
      {"#send",
       "/cgi-bin/order.pl",
       "POST",
       {"customer=Ann Lee", "gift=yes", "note=first line\u21B5second line", "send=Send it"}},
      {"#find", "find.htm", "GET", {"q=a&b"}},
  };
  for (const auto& c : cases) {
    bool shown = false;
    script().modal("SubmitForm", [&](QDialog& f) {
      shown = true;
      auto* action = control<QLineEdit>(&f, "ActionText");
      auto* box = control<QListWidget>(&f, "ResultBox");
      EXPECT_EQ(f.windowTitle(), "Submit Results");
      EXPECT_EQ(action->text(), c.action);
      EXPECT_EQ(control<QLineEdit>(&f, "MethodText")->text(), c.method);
      QStringList lines;
      for (int i = 0; i < box->count(); ++i) lines << box->item(i)->text();
      EXPECT_EQ(lines, c.results);
      // One line per field, each as high as a line of text.
      for (int i = 0; i < box->count(); ++i)
        EXPECT_LT(box->visualItemRect(box->item(i)).height(), 2 * box->fontMetrics().height())
            << lines[i].toStdString();
      EXPECT_TRUE(action->isReadOnly());
      EXPECT_FALSE(action->focusPolicy() & Qt::TabFocus);
      EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus);
      // Enter closes it: Close is the default button.
      control<QPushButton>(&f, "Button1")->setFocus();
      QTest::keyClick(&f, Qt::Key_Return);
    });
    click(v, c.button);
    EXPECT_TRUE(waitUntil([&] { return shown; })) << c.button;
    EXPECT_TRUE(script().finished()) << c.button;
  }
  // The page stays; nothing was sent.
  EXPECT_EQ(v.currentFile(), site + "/arvotmp.htm");
  EXPECT_EQ(v.history().size(), 1);
}

TEST_F(ArvoltPreview, ALinkStartsAProgramOnlyWhenTheUserSaysSoAndWithItsWholePath) {
  const QString longFolder = QString(90, QLatin1Char('d'));
  scratchFile("site/my setup.exe", "MZ");
  scratchFile("site/readme.txt", "plain");
  const QString doc =
      scratchFile("site/links.htm", page("Links",
                                         "<p><a id=run href=\"setup.exe /q\">RunIt</a></p>"
                                         "<p><a id=long href='" +
                                             longFolder +
                                             "/tool.EXE -x \"y z\"'>LongOne</a></p>"
                                             "<p><a id=blanky href=\"my setup.exe\">Blanky</a></p>"
                                             "<p><a id=file href=\"file://" +
                                             folders().scratch +
                                             "/site/setup.exe\">FileLink</a></p>"
                                             "<p><a id=webprog href=\"ftp://host/setup.exe\">WebProg</a></p>"
                                             "<p><a id=web href=\"http://example.com/page.htm\">Web</a></p>"
                                             "<p><a id=text href=\"readme.txt\">TextDoc</a></p>")
                                        .toUtf8());
  TForm_HTMLView* view = showFile(doc);
  ASSERT_NE(view, nullptr);
  platform::PreviewView& v = *viewer(view);

  const auto ask = [](const QString& program, const QString& arguments) {
    return arguments.isEmpty() ? "This link starts the program \"" + program + "\".\nDo you want to start it?"
                               : "This link starts the program \"" + program + "\" with the arguments \"" + arguments +
                                     "\".\nDo you want to start it?";
  };
  const struct {
    QString link;
    QString question;  // empty: none is asked
    int answer;
    QString program;  // empty: nothing starts
    QStringList arguments;
  } cases[] = {
      {"#run", ask(site + "/setup.exe", "/q"), platform::vbNo, "", {}},
      {"#run", ask(site + "/setup.exe", "/q"), platform::vbYes, site + "/setup.exe", {"/q"}},
      {"#long",
       ask(site + '/' + longFolder + "/tool.EXE", "-x \"y z\""),
       platform::vbYes,
       site + '/' + longFolder + "/tool.EXE",
       {"-x", "y z"}},
      {"#blanky", ask(site + "/my setup.exe", ""), platform::vbYes, site + "/my setup.exe", {}},
      {"#file", ask(site + "/setup.exe", ""), platform::vbYes, site + "/setup.exe", {}},
      // Web addresses are the viewer's: they open in the user's browser, programs or not.
      {"#webprog", "", 0, "url:ftp://host/setup.exe", {}},
      {"#web", "", 0, "url:http://example.com/page.htm", {}},
  };
  for (const auto& c : cases) {
    script().launches.clear();
    if (!c.question.isEmpty()) script().answer(c.question, c.answer);
    click(v, c.link);
    EXPECT_TRUE(waitUntil([&] { return script().finished() && (c.program.isEmpty() || !script().launches.isEmpty()); }))
        << c.link.toStdString();
    processEvents();
    if (c.program.isEmpty()) {
      EXPECT_TRUE(script().launches.isEmpty()) << c.link.toStdString();
    } else {
      ASSERT_EQ(script().launches.size(), 1) << c.link.toStdString();
      EXPECT_EQ(script().launches[0].program, c.program);
      EXPECT_EQ(script().launches[0].arguments, c.arguments) << c.link.toStdString();
    }
    EXPECT_EQ(v.currentFile(), doc) << c.link.toStdString();
  }
  ASSERT_EQ(script().prompts.size(), 5);
  EXPECT_EQ(script().prompts[0].defaultButton, platform::vbNo);

  // A document the viewer shows is simply followed.
  script().launches.clear();
  ASSERT_TRUE(shows([&] { click(v, "#text"); }));
  EXPECT_EQ(v.currentFile(), site + "/readme.txt");
  EXPECT_TRUE(script().launches.isEmpty());
}

// A link inside a closed part of the page opens in the user's browser when clicked, and a click on a
// link that the page cancelled lends its address to nothing later: the page's script going there after
// the user's next clicks opens nothing.
TEST_F(ArvoltPreview, OpensTheLinksTheUserClicksAndNoCancelledOne) {
  const QString web = "http://127.0.0.1:8765/";
  const QString done = scratchFile("site/done.htm", page("Done", "<p>done</p>").toUtf8());
  const QString doc = scratchFile(
      "site/hostile.htm",
      page("Hostile",
           QString("<div id=closed></div><p><a id=link href=\"%1link\">cancelled</a></p><p id=plain>plain</p>"
                   "<script>document.getElementById('closed').attachShadow({mode: 'closed'}).innerHTML ="
                   "  '<a href=\"%1closed\" style=\"display: block; height: 30px\">closed</a>';"
                   "document.getElementById('link').addEventListener('click', e => e.preventDefault());"
                   "let plainClicks = 0; document.getElementById('plain').addEventListener('click', () => {"
                   "  if (++plainClicks < 2) return; location.href = '%1link';"
                   "  setTimeout(() => location.href = 'done.htm', 300); });</script>")
               .arg(web))
          .toUtf8());
  TForm_HTMLView* view = showFile(doc);
  ASSERT_NE(view, nullptr);
  platform::PreviewView& v = *viewer(view);
  activate();
  click(v, "#closed");
  ASSERT_TRUE(waitUntil([&] { return !script().launches.isEmpty(); }));
  EXPECT_EQ(script().launches.value(0).program, "url:" + web + "closed");

  script().launches.clear();
  click(v, "#link");
  click(v, "#plain");
  ASSERT_TRUE(shows([&] { click(v, "#plain"); }));
  EXPECT_EQ(v.currentFile(), done);
  processEvents();
  EXPECT_TRUE(script().launches.isEmpty()) << script().launches.value(0).program.toStdString();
}

// A link that cannot be opened (no program for a web or mail address, a page that is not there) is
// said in an error message with the whole address and the reason; the document stays.
TEST_F(ArvoltPreview, ALinkThatCannotBeOpenedIsSaidInAMessage) {
  const QString doc = scratchFile(
      "site/links.htm", page("Links",
                             "<p><a id=web href=\"http://example.com/a/rather/long/path/page.htm?q=1\">Web</a></p>"
                             "<p><a id=mail href=\"mailto:someone@example.com\">Mail</a></p>"
                             "<p><a id=missing href=\"missing.htm\">Missing</a></p>")
                            .toUtf8());
  TForm_HTMLView* view = showFile(doc);
  ASSERT_NE(view, nullptr);
  platform::PreviewView& v = *viewer(view);
  script().launchSucceeds = false;
  const struct {
    const char* link;
    QString message;
  } cases[] = {
      {"#web", "The test refused to open \"http://example.com/a/rather/long/path/page.htm?q=1\"."},
      {"#mail", "The test refused to open \"mailto:someone@example.com\"."},
      {"#missing", "\"" + site + "/missing.htm\" does not exist."},
  };
  for (const auto& c : cases) {
    script().answer(c.message);
    click(v, c.link);
    EXPECT_TRUE(waitUntil([&] { return script().finished(); })) << c.link;
    processEvents();
    EXPECT_EQ(script().prompts.last().title, "Error");
    EXPECT_EQ(v.currentFile(), doc);
  }
}

TEST_F(ArvoltPreview, PrintsAllPagesOrTheChosenOnes) {
  QString body;
  for (int i = 1; i <= 200; ++i) body += QStringLiteral("<p>Paragraph %1</p>").arg(i);
  open(scratchFile("long.htm", page("Long", body).toUtf8()));
  TForm_HTMLView* view = refresh();
  ASSERT_NE(view, nullptr);
  QAction* print = item(view, "Print1");
  // The tests' desktop has no printer: the user prints to a PDF file chosen in the print dialog.
  const QString out = folders().scratch + "/printed.pdf";
  const auto printed = [](const platform::testing::PdfDocument& pdf, const QString& text) {
    for (const auto& t : pdf.texts)
      if (t.text.trimmed() == text) return true;
    return false;
  };

  // The frame's Print prints the active preview, every page when no range is chosen.
  script().printToFile(out, [](platform::PrintDialog& d) {
    EXPECT_TRUE(d.allowPageNumbers);
    EXPECT_EQ(d.fromPage, 1);
    EXPECT_EQ(d.toPage, 1);
    EXPECT_EQ(d.maxPage, 9999);
  });
  choose({"File", "Print"});
  EXPECT_FALSE(print->isEnabled());  // until the pages are out
  ASSERT_TRUE(waitUntil([&] { return print->isEnabled(); }));
  platform::testing::PdfDocument pdf = platform::testing::readPdf(out);
  ASSERT_TRUE(pdf.ok) << pdf.error.toStdString();
  const int pages = pdf.pageCount();
  ASSERT_GE(pages, 3);
  EXPECT_TRUE(printed(pdf, "Paragraph 1"));
  EXPECT_TRUE(printed(pdf, "Paragraph 200"));

  script().printToFile(out, [](platform::PrintDialog& d) {
    d.pageNumbers = true;
    d.fromPage = 2;
    d.toPage = 3;
  });
  choose({"Browser", "Print"});
  ASSERT_TRUE(waitUntil([&] { return print->isEnabled(); }));
  pdf = platform::testing::readPdf(out);
  ASSERT_TRUE(pdf.ok) << pdf.error.toStdString();
  EXPECT_EQ(pdf.pageCount(), 2);
  EXPECT_FALSE(printed(pdf, "Paragraph 1"));

  // A range the document does not reach is said, and the last output stays.
  script().printToFile(out, [&](platform::PrintDialog& d) {
    d.pageNumbers = true;
    d.fromPage = pages + 1;
    d.toPage = pages + 2;
  });
  script().answer(QString("The document has no page %1.").arg(pages + 1));
  choose({"Browser", "Print"});
  EXPECT_TRUE(waitUntil([&] { return script().finished(); }));
  EXPECT_EQ(platform::testing::readPdf(out).pageCount(), 2);
}

TEST_F(ArvoltPreview, APrintToAPdfThatCannotBeWrittenSaysWhyAndKeepsTheEarlierPdf) {
  // The engine starts in the child, so it must not have started in this program yet.
  if (engineLoaded()) GTEST_SKIP() << "the preview has run in this program already: run the test alone";
  const QString out = folders().scratch + "/printed.pdf";
  platform::testing::writeFile(out, "%PDF-earlier");
  open(scratchFile("page.htm", page("Page", "<p>Paragraph</p>").toUtf8()));
  platform::testing::runInChild([&] {
    TForm_HTMLView* view = refresh();
    ASSERT_NE(view, nullptr);
    platform::testing::limitFileSize(4);
    script().printToFile(out);
    script().answer("Cannot print to \"" + out + "\": File too large");
    choose({"Browser", "Print"});
    EXPECT_TRUE(waitUntil([&] { return script().finished(); }));
  });
  EXPECT_EQ(platform::testing::readFile(out), "%PDF-earlier");
}

TEST_F(ArvoltPreview, TheBrowserMenuListsTheHistory) {
  // Asked for a file and cancelled: an empty preview, and no Browser menu while it is active.
  script().cancelFileDialog();
  choose({"Browser", "Open..."});
  TForm_HTMLView* view = Form_HTMLView;
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(area()->activeSubWindow(), childOf(view));
  EXPECT_FALSE(inMenuBar(view->browserMenu()));
  EXPECT_FALSE(framesBrowserMenu());

  QStringList files;
  for (const char* name : {"p1.htm", "p2.htm", "r&d.htm", "p4.htm", "p5.htm", "p6.htm", "p7.htm"})
    files << scratchFile(name, page(name, "<p>x</p>").toUtf8());
  // The first shown from its editor window, the document itself; the preview's own Browser menu opens
  // the others, one after another.
  TForm_HTMLView* first = showFile(files[0]);
  ASSERT_EQ(first, view);
  for (const QString& f : files.mid(1)) ASSERT_TRUE(shows([&] { browse(f); }));
  EXPECT_EQ(view->windowTitle(), "p7.htm [p7.htm]");
  EXPECT_TRUE(inMenuBar(view->browserMenu()));
  const QStringList history = viewer(view)->history();
  ASSERT_EQ(history.size(), 6);
  EXPECT_EQ(history[0], files[6]);
  for (int k = 0; k < 6; ++k) {
    QAction* entry = item(view, QString("HistoryItem%1").arg(k));
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text(), QString(history[k]).replace("&", "&&"));
    EXPECT_EQ(entry->isChecked(), k == 0);
  }
  ASSERT_TRUE(shows([&] { choose({"Browser", history[4]}); }));
  EXPECT_EQ(viewer(view)->currentFile(), files[2]);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(item(view, QString("HistoryItem%1").arg(k))->isChecked(), k == 4) << k;
  EXPECT_TRUE(item(view, "BackButton")->isEnabled());
  EXPECT_TRUE(item(view, "FwdButton")->isEnabled());
  EXPECT_EQ(view->windowTitle(), "r&d.htm");
}

TEST_F(ArvoltPreview, OpenShowsAChosenDocumentAndForgetsTheEditor) {
  TEditForm* editor = open(scratchFile("a.htm", page("A", "a").toUtf8()));
  TForm_HTMLView* view = refresh();
  const QString other = scratchFile("other.html", page("Other page", "o").toUtf8());
  script().chooseFile(other, [&](const platform::FileDialog& d) {
    EXPECT_EQ(d.title, "Open HTML document");
    EXPECT_EQ(d.filter, TSettingsValues().DocFilter);
    EXPECT_EQ(d.defaultExt, TSettingsValues().DocExt);
  });
  ASSERT_TRUE(shows([&] { choose({"Browser", "Open..."}); }));
  EXPECT_EQ(viewer(view)->currentFile(), other);
  EXPECT_EQ(view->windowTitle(), "other.html [Other page]");
  EXPECT_EQ(view->DocumentFile(), other);
  EXPECT_FALSE(view->ShowsTempFile());
  // The preview forgot the editor window: Edit Document opens the file shown.
  clickTool("ReloadSB");
  ASSERT_NE(active(), nullptr);
  EXPECT_NE(active(), editor);
  EXPECT_EQ(active()->Caption(), other);

  // A file that is not there is said at once; the page shown stays.
  script().chooseFile(site + "/gone.htm");
  script().answer("\"" + site + "/gone.htm\" does not exist.");
  choose({"Browser", "Open..."});
  EXPECT_TRUE(script().finished());
  EXPECT_EQ(viewer(view)->currentFile(), other);
}

TEST_F(ArvoltPreview, ImagesCanBeSwitchedOff) {
  platform::testing::writeFile(site + "/red.png", redPng());
  open(scratchFile("site/a.htm", page("A", "<img id=pic src=\"red.png\">").toUtf8()));
  TForm_HTMLView* view = refresh();
  ASSERT_NE(view, nullptr);
  const QString width = "document.readyState === 'complete' && document.getElementById('pic').naturalWidth";
  QAction* images = item(view, "ShowImages");
  const QString caption = platform::testing::shownText(images->text());
  EXPECT_TRUE(images->isChecked());
  EXPECT_TRUE(waitInPage(*viewer(view), width + " === 7"));
  ASSERT_TRUE(shows([&] { choose({"Browser", caption}); }));
  EXPECT_FALSE(viewer(view)->viewImages());
  EXPECT_FALSE(images->isChecked());
  EXPECT_TRUE(waitInPage(*viewer(view), width + " === 0"));
  ASSERT_TRUE(shows([&] { choose({"Browser", caption}); }));
  EXPECT_TRUE(viewer(view)->viewImages());
  EXPECT_TRUE(images->isChecked());
  EXPECT_TRUE(waitInPage(*viewer(view), width + " === 7"));
}

TEST_F(ArvoltPreview, TheActivePreviewTakesTheFramesButtonsAndBrowserMenu) {
  TEditForm* editor = open(scratchFile("a.htm", page("A", "a").toUtf8()));
  TForm_HTMLView* view = refresh();
  EXPECT_FALSE(tool("BrowserBtn")->isEnabled());
  EXPECT_FALSE(tool("BrowserBtn2")->isEnabled());
  EXPECT_FALSE(tool("BSB")->isEnabled());
  EXPECT_EQ(tool("ReloadSB")->toolTip(), "Edit HTML Document");
  EXPECT_NE(menuItem(frame, {"File", "Edit Document"}), nullptr);
  EXPECT_TRUE(inMenuBar(view->browserMenu()));
  EXPECT_FALSE(framesBrowserMenu());

  focus(editor);
  EXPECT_TRUE(tool("BrowserBtn")->isEnabled());
  EXPECT_EQ(tool("ReloadSB")->toolTip(), "Refresh HTML Viewer");
  EXPECT_FALSE(inMenuBar(view->browserMenu()));
  EXPECT_TRUE(framesBrowserMenu());

  // Closed, the preview is gone; the next preview makes a new one.
  refresh();
  EXPECT_TRUE(childOf(view)->close());
  processEvents();
  EXPECT_EQ(Form_HTMLView, nullptr);
  EXPECT_TRUE(framesBrowserMenu());
  EXPECT_EQ(active(), editor);
  TForm_HTMLView* again = refresh();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(area()->subWindowList().size(), 2);
}

TEST_F(ArvoltPreview, ARefreshKeepsThePlaceAndTheHistory) {
  QString body;
  for (int i = 1; i <= 200; ++i) body += QStringLiteral("<p>Line %1</p>").arg(i);
  TEditForm* editor = open(scratchFile("long.htm", page("Long", body).toUtf8()));
  TForm_HTMLView* view = refresh();
  ASSERT_NE(view, nullptr);
  platform::PreviewView& v = *viewer(view);
  // The user scrolls the page down with the keyboard.
  activate();
  QWidget* pageWidget = platform::testing::inputWidget(v);
  ASSERT_NE(pageWidget, nullptr);
  QTest::mouseClick(pageWidget, Qt::LeftButton, {}, QPoint(pageWidget->width() / 2, 5));
  platform::testing::press(Qt::Key_PageDown);
  ASSERT_TRUE(waitInPage(v, "scrollY > 100"));
  const QString place = js("String(scrollY)");
  typeInto(editor, "<p>New first line</p>");
  refresh();
  EXPECT_EQ(js("document.body.firstElementChild.textContent"), "New first line");
  EXPECT_TRUE(waitInPage(v, "String(scrollY) === '" + place + "'"));
  EXPECT_EQ(v.history().size(), 1);
}

TEST_F(ArvoltPreview, TheEngineIsLoadedByTheFirstPreviewAndNotBefore) {
  // In a program of its own, which has previewed nothing yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        // (Named on the command line: the scripted user answers no file dialog in this program.)
        stop();
        start({scratchFile("a.htm", page("A", "<p>a</p>").toUtf8())});
        TEditForm* editor = active();
        typeInto(editor, "<p>typed</p>");
        if (engineLoaded()) {
          std::fputs("the engine was loaded before any preview\n", stderr);
          std::_Exit(1);
        }
        TForm_HTMLView* view = refresh();
        if (!view || !engineLoaded() || viewer(view)->title() != "A") {
          std::fputs("the preview did not load the engine and show the page\n", stderr);
          std::_Exit(2);
        }
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace arvolt32
