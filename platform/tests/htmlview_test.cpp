/*
 * Tests HtmlView, a viewer that loads local files, HTML text and web pages, keeps a back and
 * forward history, reports links through signals, and prints. Helpers write pages and images into
 * the scratch folder. Others count red pixels in a grab of the view, to prove that an image or
 * colour was drawn, and find the on-screen point of a text to click or hover over it. TinyServer
 * answers HTTP requests from a table of responses, so that asynchronous loading, replies that are
 * not pages, timeouts and stopping can all be checked. Printed output is read back from PDF to
 * check its pages, their text and where that text lies.
 */
#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QNetworkReply>
#include <QPointer>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <ostream>

#include "platform/help/htmlview.h"
#include "platform/print/printer.h"
#include "testing/pdf.h"
#include "testing/script.h"
#include "testing/wait.h"

namespace platform {
namespace {

using testing::folders;
using testing::script;

QString scratchPath(const QString& name) { return QDir(folders().scratch).filePath(name); }

// Creates any missing folders first, so nested names such as site/pics/red.png can be written
// directly. Returns the full path of the written file.
QString write(const QString& name, const QByteArray& bytes) {
  const QString path = scratchPath(name);
  QDir().mkpath(QFileInfo(path).absolutePath());
  return testing::writeFile(path, bytes);
}

// Encodes the image in memory through a QBuffer. A failed encode is reported as a test failure,
// but whatever bytes were written are still returned, so the calling test carries on.
QByteArray encodeImage(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
  return bytes;
}

// A 7 x 5 picture of pure red.
QImage redPicture() {
  QImage image(7, 5, QImage::Format_RGB32);
  image.fill(Qt::red);
  return image;
}

// How many pixels of the view's drawing are (nearly) pure red.
int redPixels(QWidget& view) {
  // grab renders the view itself into a pixmap, so the count reflects what the view draws, not
  // what else is on the screen.
  const QImage shot = view.grab().toImage();
  int count = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      // Small margins around pure red let pixels with slight colour shifts from rendering still
      // count.
      if (c.red() > 240 && c.green() < 20 && c.blue() < 20) ++count;
    }
  return count;
}

// A point inside the first occurrence of `text` on the view, in viewport coordinates.
QPoint pointOf(HtmlView& view, const QString& text) {
  // The match selects the text. A position one character past its start lies inside the word
  // rather than on its edge, so the rectangle's centre falls on the text.
  QTextCursor found = view.document()->find(text);
  EXPECT_FALSE(found.isNull()) << text.toStdString();
  QTextCursor at(view.document());
  at.setPosition(found.selectionStart() + 1);
  return view.cursorRect(at).center();
}

void click(HtmlView& view, const QString& linkText) {
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(view, linkText));
}

void moveMouse(HtmlView& view, QPoint to) {
  // A move with no button held, sent straight to the viewport, drives the hover handling without a
  // real mouse.
  QMouseEvent move(QEvent::MouseMove, to, view.viewport()->mapToGlobal(to), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &move);
}

QString fileUrl(const QString& path) { return QUrl::fromLocalFile(path).toString(); }

class HtmlViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.resize(500, 300);
    view.show();
  }
  // Some tests change the process's current folder, and restoring it keeps later tests
  // independent.
  void TearDown() override { QDir::setCurrent(folder); }
  // Taken when the fixture is built, before any test changes the current folder.
  const QString folder = QDir::currentPath();
  HtmlView view;
};

TEST_F(HtmlViewTest, LocalPageShowsItsImageResolvedFromItsFolder) {
  write(QStringLiteral("site/pics/red.png"), encodeImage(redPicture(), "png"));
  const QString page = write(QStringLiteral("site/page.html"),
                             "<html><head><title>Pictures</title></head><body>"
                             "<p>Before</p><img src=\"pics/red.png\" width=\"70\" height=\"50\">"
                             "<p>After</p></body></html>");
  // The page is opened from another folder: the image still resolves against the page's own folder.
  QDir::setCurrent(folders().root);
  QDir(folders().root).mkpath("pics");
  // A file with the same relative name that is not a picture sits under the new current folder.
  // Had the image been resolved against the current folder, it would not decode.
  testing::writeFile(folders().root + "/pics/red.png", "not a picture");
  QSignalSpy finished(&view, &HtmlView::navigationFinished);
  ASSERT_TRUE(view.loadFile(page));
  // A local page finishes loading before loadFile returns: the signal has already fired once.
  ASSERT_EQ(finished.size(), 1);
  EXPECT_EQ(finished[0][0].toUrl(), QUrl::fromLocalFile(page));
  EXPECT_EQ(view.title(), "Pictures");
  EXPECT_EQ(view.currentFile(), page);
  // The resource keeps its natural 7 x 5 size. Drawn at 70 x 50 it covers 3500 pixels, which is
  // why the checks below ask for more than 3000.
  const QImage resource = view.document()->resource(QTextDocument::ImageResource, QUrl("pics/red.png")).value<QImage>();
  EXPECT_EQ(resource.size(), QSize(7, 5));
  EXPECT_GT(redPixels(view), 3000);  // drawn at the size the page gives it

  // Images switched off: the shown page draws none, and on again brings them back.
  view.setViewImages(false);
  EXPECT_EQ(redPixels(view), 0);
  view.setViewImages(true);
  EXPECT_GT(redPixels(view), 3000);
}

TEST_F(HtmlViewTest, LinksToLocalPagesAreFollowedWithBackAndForward) {
  const QString a =
      write(QStringLiteral("a.html"), "<p><a href=\"sub/b.html\">to b</a> <a href=\"c.htm\">to c</a></p>");
  const QString b = write(QStringLiteral("sub/b.html"), "<title>B</title><p><a href=\"../a.html\">back to a</a></p>");
  const QString c = write(QStringLiteral("c.htm"), "<p>page c</p>");
  ASSERT_TRUE(view.loadFile(a));
  QSignalSpy clicked(&view, &HtmlView::linkClicked);
  click(view, "to b");
  ASSERT_EQ(clicked.size(), 1);
  EXPECT_EQ(clicked[0][0].toUrl(), QUrl::fromLocalFile(b));
  // The second argument is the link exactly as written in the page; the first is resolved against
  // the page's folder.
  EXPECT_EQ(clicked[0][1].toString(), "sub/b.html");
  EXPECT_EQ(view.currentFile(), b);
  EXPECT_EQ(view.title(), "B");
  // The history lists the newest entry first, and historyIndex 0 is the newest.
  EXPECT_EQ(view.history(), QStringList({b, a}));
  EXPECT_EQ(view.historyIndex(), 0);
  EXPECT_TRUE(view.canGoBack());
  EXPECT_FALSE(view.canGoForward());

  // Going back moves the index toward older entries and makes forward possible.
  view.back();
  EXPECT_EQ(view.currentFile(), a);
  EXPECT_EQ(view.historyIndex(), 1);
  EXPECT_TRUE(view.canGoForward());
  EXPECT_FALSE(view.canGoBack());
  view.back();  // nothing older
  EXPECT_EQ(view.currentFile(), a);
  view.forward();
  EXPECT_EQ(view.currentFile(), b);
  view.forward();  // nothing newer
  EXPECT_EQ(view.currentFile(), b);

  // A new page from an older entry drops the entries in front of it.
  view.setHistoryIndex(1);
  EXPECT_EQ(view.currentFile(), a);
  click(view, "to c");
  EXPECT_EQ(view.currentFile(), c);
  // b was in front of a and is dropped; c takes the front.
  EXPECT_EQ(view.history(), QStringList({c, a}));

  // Showing the same file again keeps one entry for it.
  view.loadFile(c);
  EXPECT_EQ(view.history(), QStringList({c, a}));
}

// With a cap of 3, five loads keep the three newest pages. pages is built newest first to match
// the history order.
TEST_F(HtmlViewTest, HistoryKeepsAtMostItsCountAndIgnoresIndexesOutsideIt) {
  view.setHistoryMaxCount(3);
  QStringList pages;
  for (int i = 1; i <= 5; ++i) {
    pages.prepend(write(QStringLiteral("p%1.html").arg(i), QStringLiteral("<p>page %1</p>").arg(i).toUtf8()));
    view.loadFile(pages.first());
  }
  EXPECT_EQ(view.history(), pages.mid(0, 3));
  view.setHistoryIndex(2);
  EXPECT_EQ(view.currentFile(), pages[2]);
  QSignalSpy starting(&view, &HtmlView::navigationStarting);
  // Indexes 3 and -1 lie outside the three entries, so they start no navigation and the shown page
  // stays.
  view.setHistoryIndex(3);
  view.setHistoryIndex(-1);
  EXPECT_EQ(starting.size(), 0);
  EXPECT_EQ(view.currentFile(), pages[2]);
}

// Links to a program with arguments, a PDF, mail, FTP and an image are reported through
// linkClicked and linkNotFollowed. None starts a navigation or launches anything.
TEST_F(HtmlViewTest, LinksToOtherKindsOfFileAreReportedNotFollowed) {
  write(QStringLiteral("setup.exe"), "MZ");
  const QString page = write(QStringLiteral("links.html"),
                             "<p><a href=\"setup.exe /q\">program</a></p><p><a href=\"report.pdf\">pdf</a></p>"
                             "<p><a href=\"mailto:someone@example.com\">mail</a></p>"
                             "<p><a href=\"ftp://example.com/a.html\">ftp</a></p>"
                             "<p><a href=\"photo.png\">photo</a></p>");
  ASSERT_TRUE(view.loadFile(page));
  struct Case {
    QString text;
    QString address;
    QUrl url;
  };
  // Relative links resolve to full local file URLs against the page's folder, with the argument
  // kept as part of the name.
  const QList<Case> cases = {
      {"program", "setup.exe /q", QUrl::fromLocalFile(scratchPath("setup.exe /q"))},
      {"pdf", "report.pdf", QUrl::fromLocalFile(scratchPath("report.pdf"))},
      {"mail", "mailto:someone@example.com", QUrl("mailto:someone@example.com")},
      {"ftp", "ftp://example.com/a.html", QUrl("ftp://example.com/a.html")},
      {"photo", "photo.png", QUrl::fromLocalFile(scratchPath("photo.png"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    QSignalSpy clicked(&view, &HtmlView::linkClicked);
    QSignalSpy notFollowed(&view, &HtmlView::linkNotFollowed);
    QSignalSpy starting(&view, &HtmlView::navigationStarting);
    click(view, c.text);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][1].toString(), c.address);
    ASSERT_EQ(notFollowed.size(), 1);
    EXPECT_EQ(notFollowed[0][0].toUrl(), c.url);
    EXPECT_EQ(starting.size(), 0);
    EXPECT_EQ(view.currentFile(), page);
  }
  EXPECT_EQ(view.history().size(), 1);
  EXPECT_TRUE(script().launches.isEmpty());
  // The program can expand a link into the file it names.
  EXPECT_EQ(view.linkToFilePath("setup.exe"), scratchPath("setup.exe"));
  // A web address names no local file, so the expansion is empty.
  EXPECT_EQ(view.linkToFilePath("http://example.com/setup.exe"), "");
}

TEST_F(HtmlViewTest, AHandledLinkIsLeftToTheProgram) {
  const QString page = write(QStringLiteral("a.html"), "<p><a href=\"b.html\">next</a></p>");
  write(QStringLiteral("b.html"), "<p>b</p>");
  ASSERT_TRUE(view.loadFile(page));
  // A slot that sets handled takes the link over, so the view neither follows it nor reports it as
  // not followed. The connection is direct, so the flag is set before the view reads it.
  QObject::connect(&view, &HtmlView::linkClicked, [](const QUrl&, const QString&, bool* handled) { *handled = true; });
  QSignalSpy notFollowed(&view, &HtmlView::linkNotFollowed);
  click(view, "next");
  EXPECT_EQ(view.currentFile(), page);
  EXPECT_EQ(notFollowed.size(), 0);
}

// A navigationStarting slot that sets cancel stops every way in. loadFile returns false, a clicked
// link and a reload are each asked about once, and nothing finishes, fails or changes.
TEST_F(HtmlViewTest, ANavigationCancelledWhenStartingChangesNothing) {
  const QString a = write(QStringLiteral("a.html"), "<title>A</title><p><a href=\"b.html\">next</a></p>");
  const QString b = write(QStringLiteral("b.html"), "<title>B</title>");
  ASSERT_TRUE(view.loadFile(a));
  QList<QUrl> asked;
  QObject::connect(&view, &HtmlView::navigationStarting, [&](const QUrl& url, bool* cancel) {
    asked << url;
    *cancel = true;
  });
  QSignalSpy finished(&view, &HtmlView::navigationFinished);
  QSignalSpy failed(&view, &HtmlView::navigationFailed);
  EXPECT_FALSE(view.loadFile(b));
  click(view, "next");
  view.reload();
  // The reload asks about the page already shown, a.
  EXPECT_EQ(asked, QList<QUrl>({QUrl::fromLocalFile(b), QUrl::fromLocalFile(b), QUrl::fromLocalFile(a)}));
  EXPECT_EQ(view.currentFile(), a);
  EXPECT_EQ(view.title(), "A");
  EXPECT_EQ(view.history(), QStringList({a}));
  EXPECT_EQ(finished.size(), 0);
  EXPECT_EQ(failed.size(), 0);
}

// linkHovered fires only when the link under the mouse changes, and leaving a link sends an empty
// string.
TEST_F(HtmlViewTest, HoverReportsTheLinkAsWrittenAndEmptyWhenLeaving) {
  const QString page = write(QStringLiteral("a.html"),
                             "<p>plain words here</p><p><a href=\"sub/Next Page.html\">next</a></p>");
  ASSERT_TRUE(view.loadFile(page));
  QSignalSpy hovered(&view, &HtmlView::linkHovered);
  moveMouse(view, pointOf(view, "next"));
  ASSERT_EQ(hovered.size(), 1);
  // The link comes as written in the page, with its space kept rather than resolved or
  // percent-encoded.
  EXPECT_EQ(hovered[0][0].toString(), "sub/Next Page.html");
  moveMouse(view, pointOf(view, "next") + QPoint(1, 0));  // still on it: nothing new
  EXPECT_EQ(hovered.size(), 1);
  moveMouse(view, pointOf(view, "words"));
  ASSERT_EQ(hovered.size(), 2);
  EXPECT_EQ(hovered[1][0].toString(), "");
}

// A link to an anchor in the same page scrolls without starting a navigation or adding a history
// entry.
TEST_F(HtmlViewTest, AnchorsScrollWithinTheDocument) {
  QByteArray html = "<p><a href=\"#end\">to the end</a></p>";
  for (int i = 0; i < 200; ++i) html += "<p>line</p>";
  html += "<p><a name=\"end\"></a>The end</p>";
  const QString page = write(QStringLiteral("long.html"), html);
  ASSERT_TRUE(view.loadFile(page));
  EXPECT_EQ(view.scrollPosition(), 0);
  QSignalSpy starting(&view, &HtmlView::navigationStarting);
  click(view, "to the end");
  // Two hundred short paragraphs put the anchor well past 1000 pixels down.
  EXPECT_GT(view.scrollPosition(), 1000);
  EXPECT_EQ(starting.size(), 0);
  EXPECT_EQ(view.history().size(), 1);

  // A document opened at an anchor starts there.
  view.loadHtml("<p>other</p>");
  ASSERT_EQ(view.scrollPosition(), 0);
  // A URL with a fragment loads the page and scrolls to that anchor in one step.
  ASSERT_TRUE(view.openUrl(QUrl(fileUrl(page) + "#end")));
  EXPECT_GT(view.scrollPosition(), 1000);
  // Back and forward return where the reader was.
  view.setScrollPosition(500);
  view.back();
  view.forward();
  EXPECT_EQ(view.scrollPosition(), 500);
}

// HTML given as text with a base URL resolves its image and links as if it were a file at that
// base. It stays in the history, so going back shows it again with its title and URL.
TEST_F(HtmlViewTest, HtmlTextResolvesAgainstItsBaseAndStaysInTheHistory) {
  write(QStringLiteral("site/red.png"), encodeImage(redPicture(), "png"));
  const QString next = write(QStringLiteral("site/next.html"), "<title>Next</title>");
  const QUrl base = QUrl::fromLocalFile(scratchPath("site/draft.html"));
  view.loadHtml(
      "<title>Draft</title><img src=\"red.png\" width=\"70\" height=\"50\"><p><a href=\"next.html\">next</a></p>",
      base);
  EXPECT_EQ(view.title(), "Draft");
  EXPECT_GT(redPixels(view), 3000);
  click(view, "next");
  EXPECT_EQ(view.currentFile(), next);
  view.back();
  EXPECT_EQ(view.title(), "Draft");
  EXPECT_EQ(view.url(), base);
}

TEST_F(HtmlViewTest, ReloadReadsTheFileAgain) {
  const QString page = write(QStringLiteral("a.html"), "<p>first text</p>");
  ASSERT_TRUE(view.loadFile(page));
  write(QStringLiteral("a.html"), "<p>second text</p>");
  view.reload();
  EXPECT_TRUE(view.toPlainText().contains("second text"));
  // Reloading reads the file again without adding a history entry.
  EXPECT_EQ(view.history().size(), 1);
}

// Each case is written to a file and must show the expected text, so the view has to settle which
// encoding the bytes use: none declared, a declaration followed by a bad byte, a byte-order mark,
// or a declaration the bytes would also pass without.
TEST_F(HtmlViewTest, DocumentsAreReadInTheirEncoding) {
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const QList<Case> cases = {
      {"plain Windows-1252", "<p>caf\xE9 \x80</p>"},
      {"plain UTF-8", "<p>caf\xC3\xA9 \xE2\x82\xAC</p>"},
      {"declared UTF-8 with a bad byte", "<meta charset=\"utf-8\"><p>caf\xC3\xA9 \xE2\x82\xAC\xFF</p>"},
      {"declared Latin-1 that is valid UTF-8",
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"><p>caf\xC3\xA9</p>"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF<p>caf\xC3\xA9 \xE2\x82\xAC</p>"},
      {"text file", "caf\xE9 <b>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The text file gets a .txt name and must be shown as plain text, so its markup characters
    // appear as they are.
    const bool text = QByteArray(c.name) == "text file";
    const QString path = write(text ? "enc.txt" : "enc.html", c.bytes);
    ASSERT_TRUE(view.loadFile(path));
    const QString shown = view.toPlainText();
    // The declared single-byte encoding wins, so the bytes show as two characters where the other
    // cases show one.
    if (QByteArray(c.name).startsWith("declared Latin-1"))
      EXPECT_TRUE(shown.contains(QStringLiteral("caf\u00C3\u00A9"))) << shown.toStdString();
    else if (text)
      EXPECT_EQ(shown.trimmed(), QStringLiteral("caf\u00E9 <b>"));
    else
      EXPECT_TRUE(shown.contains(QStringLiteral("caf\u00E9 \u20AC"))) << shown.toStdString();
  }
}

// The starting slot cancels every navigation, so only the conversion from typed address to URL is
// checked.
TEST_F(HtmlViewTest, TypedAddressesAreReadAsFilesOrWebAddresses) {
  write(QStringLiteral("sub/page.html"), "<p>x</p>");
  QDir::setCurrent(folders().scratch);
  QList<QUrl> asked;
  QObject::connect(&view, &HtmlView::navigationStarting, [&](const QUrl& url, bool* cancel) {
    asked << url;
    *cancel = true;
  });
  // Relative names resolve against the current folder whether or not the file exists. Surrounding
  // spaces are trimmed and inner ones encoded, and a host name without a scheme gets http.
  const QList<QPair<QString, QUrl>> cases = {
      {"sub/page.html", QUrl::fromLocalFile(scratchPath("sub/page.html"))},
      {"Untitled.htm", QUrl::fromLocalFile(scratchPath("Untitled.htm"))},  // not there (yet): still a file
      {"/no/such/notes.txt", QUrl::fromLocalFile("/no/such/notes.txt")},
      {"file:///tmp/a.html", QUrl("file:///tmp/a.html")},
      {"  http://example.com/a b  ", QUrl("http://example.com/a%20b")},
      {"www.example.com/index", QUrl("http://www.example.com/index")},
      {"localhost:8080/x", QUrl("http://localhost:8080/x")},
      {"about:blank", QUrl("about:blank")},
  };
  for (const auto& [address, url] : cases) {
    SCOPED_TRACE(address.toStdString());
    asked.clear();
    EXPECT_FALSE(view.navigate(address));
    EXPECT_EQ(asked, QList<QUrl>({url}));
  }
}

// Schemes the view cannot show fail at once through navigationFailed and leave the current page
// shown.
TEST_F(HtmlViewTest, AddressesThatCannotBeShownFail) {
  const QString page = write(QStringLiteral("a.html"), "<p>a</p>");
  ASSERT_TRUE(view.loadFile(page));
  for (const char* address : {"ftp://example.com/a.html", "javascript:alert(1)", "mailto:a@example.com"}) {
    SCOPED_TRACE(address);
    QSignalSpy failed(&view, &HtmlView::navigationFailed);
    EXPECT_FALSE(view.navigate(address));
    EXPECT_EQ(failed.size(), 1);
    EXPECT_EQ(view.currentFile(), page);
  }
  QSignalSpy failed(&view, &HtmlView::navigationFailed);
  EXPECT_FALSE(view.loadFile(scratchPath("missing.html")));
  ASSERT_EQ(failed.size(), 1);
  // A missing file fails with a message that is not empty.
  EXPECT_FALSE(failed[0][1].toString().isEmpty());
  // A folder is refused as well, and the page shown before stays current.
  EXPECT_FALSE(view.loadFile(folders().scratch));
  EXPECT_EQ(view.currentFile(), page);
}

// Colour settings apply only where the page sets none. The plain page takes the red link colour
// and the red background; the white page keeps its own bgcolor.
TEST_F(HtmlViewTest, AppearanceSettingsApplyWhereTheDocumentSetsNone) {
  const QString plain = write(QStringLiteral("plain.html"),
                              "<p style=\"font-size: 40px\"><a href=\"x.html\">LINK</a></p><pre>code here</pre>");
  const QString white = write(QStringLiteral("white.html"), "<body bgcolor=\"#ffffff\"><p>text</p></body>");
  ASSERT_TRUE(view.loadFile(plain));
  EXPECT_EQ(redPixels(view), 0);
  view.setLinkColor(Qt::red);
  const int linkPixels = redPixels(view);
  // The 40-pixel link text covers between 50 and 5000 red pixels, far less than the whole view.
  EXPECT_GT(linkPixels, 50);
  EXPECT_LT(linkPixels, 5000);
  view.setBackgroundColor(Qt::red);
  // A red background fills most of the 500 x 300 view, which has 150000 pixels in all.
  EXPECT_GT(redPixels(view), 50000);
  ASSERT_TRUE(view.loadFile(white));
  // The white page draws no red: its own background is used, and it has no links.
  EXPECT_EQ(redPixels(view), 0);

  // After the font change, going back to the plain page must show its preformatted text in that
  // font.
  view.setPreformattedFontFamily("Courier New");
  view.back();
  QTextCursor code = view.document()->find("code here");
  ASSERT_FALSE(code.isNull());
  EXPECT_TRUE(code.charFormat().fontFamilies().toStringList().contains("Courier New"));
}

// loadImageFile picks a decoder only for bmp, gif, png, jpg and jpeg, ignoring case.
TEST(HtmlViewImages, LoadImageFileDecodesTheFiveKindsByExtension) {
  const QImage picture = redPicture();
  struct Case {
    QString name;
    QByteArray bytes;
    bool loads;
  };
  // The gif case holds png bytes and still decodes, so once the extension is accepted the content
  // decides. Files that are corrupt, empty or not images fail.
  const QList<Case> cases = {
      {"a.bmp", encodeImage(picture, "bmp"), true},
      {"a.gif", encodeImage(picture, "png"), true},  // decoded whatever the file holds
      {"a.png", encodeImage(picture, "png"), true},
      {"a.jpg", encodeImage(picture, "jpg"), true},
      {"a.jpeg", encodeImage(picture, "jpeg"), true},
      {"UPPER.PNG", encodeImage(picture, "png"), true},
      {"Mixed.JpEg", encodeImage(picture, "jpg"), true},
      {"a.ico", encodeImage(picture, "ico"), false},
      {"a.png.txt", encodeImage(picture, "png"), false},
      {"noextension", encodeImage(picture, "png"), false},
      {"corrupt.png", "\x89PNG\r\n\x1a\n this is not a picture", false},
      {"empty.gif", "", false},
      {"text.jpg", "<html>not a picture</html>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QImage image = loadImageFile(write(c.name, c.bytes));
    EXPECT_EQ(!image.isNull(), c.loads);
    if (c.loads) {
      EXPECT_EQ(image.size(), QSize(7, 5));
    }
  }
  // A missing file and a folder both give a null image.
  EXPECT_TRUE(loadImageFile(scratchPath("missing.png")).isNull());
  EXPECT_TRUE(loadImageFile(folders().scratch).isNull());
}

// A small web server for one test: answers each request for a known path with its response, "404"
// otherwise; a silent path is accepted and never answered.
class TinyServer : public QObject {
 public:
  // The defaults describe a 200 HTML reply. With silent set, the server logs the request and never
  // answers it.
  struct Response {
    QByteArray type = "text/html";
    QByteArray body;
    QByteArray status = "200 OK";
    bool silent = false;
  };

  TinyServer() {
    // Listens on a port the system chooses, and url() builds addresses from it.
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server.nextPendingConnection()) {
        // Each connection gets its own heap buffer, freed when the socket is destroyed, because a
        // request may arrive over several readyRead calls.
        auto* buffer = new QByteArray;
        QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
          *buffer += socket->readAll();
          // A request is complete at the blank line after its headers. The head is logged and cut
          // from the buffer, so a later request on the same connection starts clean; request
          // bodies are not read.
          const int end = buffer->indexOf("\r\n\r\n");
          if (end < 0) return;
          const QByteArray head = buffer->left(end);
          buffer->remove(0, end + 4);
          requests << head;
          // The path is the second word of the request line, as in GET /page.html HTTP/1.1.
          const QByteArray path = head.split(' ').value(1);
          // Paths not in the table get a plain 404 reply.
          const Response r = responses.value(path, Response{"text/plain", "not here", "404 Not Found"});
          if (r.silent) return;
          // Content-Length tells the client where the body ends without closing the connection.
          socket->write("HTTP/1.1 " + r.status + "\r\nContent-Type: " + r.type +
                        "\r\nContent-Length: " + QByteArray::number(r.body.size()) + "\r\n\r\n" + r.body);
        });
      }
    });
  }

  QUrl url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
  }

  QTcpServer server;
  QHash<QByteArray, Response> responses;
  QList<QByteArray> requests;
};

TEST_F(HtmlViewTest, WebPagesLoadAsynchronouslyWithTheirImages) {
  TinyServer server;
  server.responses["/page.html"] = {"text/html; charset=utf-8",
                                    "<title>Web caf\xC3\xA9</title><img src=\"/red.png\" width=\"70\" height=\"50\">"
                                    "<p><a href=\"other.html\">other</a></p>"};
  server.responses["/red.png"] = {"image/png", encodeImage(redPicture(), "png")};
  server.responses["/other.html"] = {"text/html", "<title>Other</title>"};
  const QString local = write(QStringLiteral("a.html"), "<title>Local</title>");
  ASSERT_TRUE(view.loadFile(local));

  QSignalSpy loading(&view, &HtmlView::loadingChanged);
  QSignalSpy finished(&view, &HtmlView::navigationFinished);
  // Both cache flags make the fetch skip the cache, which the first request shows by carrying
  // Cache-Control: no-cache.
  ASSERT_TRUE(view.navigate(server.url("/page.html").toString(), HtmlView::NoReadFromCache | HtmlView::NoWriteToCache));
  // Nothing has arrived yet: the local page is still shown.
  EXPECT_TRUE(view.isLoading());
  EXPECT_EQ(view.title(), "Local");
  ASSERT_TRUE(finished.wait(testing::kPatienceMs));
  EXPECT_EQ(finished[0][0].toUrl(), server.url("/page.html"));
  EXPECT_FALSE(view.isLoading());
  // loadingChanged fired twice: once on when the fetch started, and once off when it ended.
  EXPECT_EQ(loading.size(), 2);
  EXPECT_EQ(view.title(), QStringLiteral("Web caf\u00E9"));
  // Web entries appear in the history as URL strings and local ones as file paths.
  EXPECT_EQ(view.history(), QStringList({server.url("/page.html").toString(), local}));
  EXPECT_TRUE(server.requests[0].contains("Cache-Control: no-cache"));
  // The image arrives after the page.
  EXPECT_TRUE(QTest::qWaitFor([&] { return redPixels(view) > 3000; }, testing::kPatienceMs));

  // Relative links resolve against the web page.
  click(view, "other");
  ASSERT_TRUE(finished.wait(testing::kPatienceMs));
  EXPECT_EQ(view.url(), server.url("/other.html"));
  view.back();
  ASSERT_TRUE(finished.wait(testing::kPatienceMs));
  EXPECT_EQ(view.url(), server.url("/page.html"));
}

// A reply that is not a page fails the navigation and is reported as a link not followed, and the
// local page stays shown.
TEST_F(HtmlViewTest, AWebAddressOfAnotherKindOfFileIsNotShown) {
  TinyServer server;
  server.responses["/setup.exe"] = {"application/octet-stream", QByteArray(1000, 'x')};
  const QString local = write(QStringLiteral("a.html"), "<title>Local</title>");
  ASSERT_TRUE(view.loadFile(local));
  QSignalSpy failed(&view, &HtmlView::navigationFailed);
  QSignalSpy notFollowed(&view, &HtmlView::linkNotFollowed);
  // openUrl returns true as soon as the fetch starts; the failure arrives later as a signal.
  ASSERT_TRUE(view.openUrl(server.url("/setup.exe")));
  ASSERT_TRUE(failed.wait(testing::kPatienceMs));
  EXPECT_EQ(notFollowed.size(), 1);
  EXPECT_EQ(view.currentFile(), local);
  EXPECT_FALSE(view.isLoading());
}

TEST_F(HtmlViewTest, ASilentServerEndsInFailureAfterTheTimeout) {
  TinyServer server;
  server.responses["/slow.html"] = {"text/html", "", "200 OK", true};
  const QString local = write(QStringLiteral("a.html"), "<title>Local</title>");
  ASSERT_TRUE(view.loadFile(local));
  // With a 300 ms timeout, the unanswered request fails with a message about the missing answer
  // and never finishes.
  view.setTimeout(300);
  QSignalSpy failed(&view, &HtmlView::navigationFailed);
  QSignalSpy finished(&view, &HtmlView::navigationFinished);
  ASSERT_TRUE(view.openUrl(server.url("/slow.html")));
  ASSERT_TRUE(failed.wait(testing::kPatienceMs));
  EXPECT_EQ(failed[0][0].toUrl(), server.url("/slow.html"));
  EXPECT_TRUE(failed[0][1].toString().contains("did not answer")) << failed[0][1].toString().toStdString();
  EXPECT_EQ(finished.size(), 0);
  EXPECT_FALSE(view.isLoading());
  EXPECT_EQ(view.currentFile(), local);
}

TEST_F(HtmlViewTest, StopEndsALoadingPage) {
  TinyServer server;
  server.responses["/slow.html"] = {"text/html", "", "200 OK", true};
  // A 60-second timeout keeps the timeout from ending the load, so only stop can end it.
  view.setTimeout(60000);
  QSignalSpy failed(&view, &HtmlView::navigationFailed);
  QSignalSpy loading(&view, &HtmlView::loadingChanged);
  ASSERT_TRUE(view.openUrl(server.url("/slow.html")));
  // stop is called only once the server holds the request, so there is an open fetch to end.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests.isEmpty(); }, testing::kPatienceMs));
  view.stop();
  EXPECT_EQ(failed.size(), 1);
  EXPECT_FALSE(view.isLoading());
  // loadingChanged went on and then off.
  ASSERT_EQ(loading.size(), 2);
  EXPECT_FALSE(loading[1][0].toBool());
  // A new navigation replaces one still loading, which ends as failed.
  ASSERT_TRUE(view.openUrl(server.url("/slow.html")));
  ASSERT_TRUE(testing::waitUntil([&] { return server.requests.size() == 2; }));
  const QString local = write(QStringLiteral("a.html"), "<title>Local</title>");
  // The local load takes over from the web fetch still in progress, which counts as a second
  // failure.
  ASSERT_TRUE(view.loadFile(local));
  EXPECT_EQ(failed.size(), 2);
  EXPECT_FALSE(view.isLoading());
  // Once the view has let both fetches go, nothing of them can come in any more.
  ASSERT_TRUE(testing::waitUntil([&] { return view.findChildren<QNetworkReply*>().isEmpty(); }));
  EXPECT_EQ(view.currentFile(), local);
}

// The paragraphs printed on each page, checking that every text lies on its page.
QList<QStringList> printedParagraphs(const testing::PdfDocument& pdf) {
  QList<QStringList> pages(pdf.pageCount());
  for (const testing::PdfText& t : pdf.texts) {
    // Each text's page index picks that page's size, and a text outside it would mean the layout
    // put it off the paper.
    const QSizeF page = pdf.pages[t.page];
    EXPECT_TRUE(t.x >= 0 && t.x < page.width() && t.y > 0 && t.y <= page.height())
        << t.text.toStdString() << " at " << t.x << ", " << t.y;
    pages[t.page] << t.text;
  }
  return pages;
}

// Three hundred paragraphs fill at least three pages.
TEST_F(HtmlViewTest, PrintsTheDocumentInPages) {
  QByteArray html = "<title>Long</title>";
  for (int i = 1; i <= 300; ++i) html += "<p>Paragraph " + QByteArray::number(i) + "</p>";
  ASSERT_TRUE(view.loadFile(write(QStringLiteral("long.html"), html)));
  QPrinter printer(QPrinter::HighResolution);
  const QString out = testing::folders().scratch + "/printed.pdf";
  printer.setOutputFileName(out);
  // pageCount uses the same printer, so the number it gives must match the pages in the printed
  // PDF.
  const int pages = view.pageCount(printer);
  ASSERT_GE(pages, 3);

  QString error;
  // The range from 1 to 9999 runs past the last page, so every page is printed.
  ASSERT_TRUE(view.printDocument(printer, 1, 9999, &error)) << error.toStdString();
  testing::PdfDocument pdf = testing::readPdf(out);
  ASSERT_TRUE(pdf.ok) << pdf.error.toStdString();
  ASSERT_EQ(pdf.pageCount(), pages);
  // Every paragraph once, in order, and every page holds some.
  const QList<QStringList> all = printedParagraphs(pdf);
  QStringList expected, printed;
  for (int i = 1; i <= 300; ++i) expected << QStringLiteral("Paragraph %1").arg(i);
  for (const QStringList& page : all) {
    EXPECT_FALSE(page.isEmpty());
    printed += page;
  }
  EXPECT_EQ(printed, expected);

  // A range prints those pages only.
  ASSERT_TRUE(view.printDocument(printer, 2, 3, &error)) << error.toStdString();
  pdf = testing::readPdf(out);
  // Pages 2 and 3 must match the second and third pages of the full print exactly.
  EXPECT_EQ(printedParagraphs(pdf), all.mid(1, 2));
  // Starting at the last page with an end past it prints just that page.
  ASSERT_TRUE(view.printDocument(printer, pages, 9999, &error)) << error.toStdString();
  pdf = testing::readPdf(out);
  EXPECT_EQ(printedParagraphs(pdf), all.mid(pages - 1));

  // A start beyond the last page fails with a message.
  EXPECT_FALSE(view.printDocument(printer, pages + 1, 9999, &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(HtmlViewTest, PrintedPagesCarryTheDocumentsImages) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(QColor(12, 34, 56));
  write(QStringLiteral("pics/p.png"), encodeImage(picture, "png"));
  ASSERT_TRUE(view.loadFile(write(QStringLiteral("img.html"), "<p>Picture:</p><img src=\"pics/p.png\">")));
  QPrinter printer(QPrinter::HighResolution);
  const QString out = testing::folders().scratch + "/printed.pdf";
  printer.setOutputFileName(out);
  ASSERT_TRUE(view.printDocument(printer));
  const QByteArray pdf = testing::readFile(out);
  // The PDF must hold an image object 40 pixels wide, the size of the picture written above.
  EXPECT_TRUE(pdf.contains("/Subtype /Image"));
  EXPECT_TRUE(pdf.contains("/Width 40")) << "the picture itself, not a stand-in";
  // Switched off on the screen, off on paper.
  view.setViewImages(false);
  ASSERT_TRUE(view.printDocument(printer));
  // With images off, the picture's 40-pixel-wide image object is no longer in the output.
  EXPECT_FALSE(testing::readFile(out).contains("/Width 40"));
}

}  // namespace
}  // namespace platform
