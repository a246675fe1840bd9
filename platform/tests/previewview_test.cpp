// The preview view: the user's pages as the browser engine renders them (style sheets, scripts, frames,
// forms), nothing fetched from the network, web links handed to the user's browser, the history, the
// page's defaults, images on and off, printing, and the view without the engine.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <functional>
#include <memory>
#include <unistd.h>

#include "platform/preview/previewview.h"
#include "platform/print/printer.h"
#include "testing/keys.h"
#include "testing/pdf.h"
#include "testing/preview.h"
#include "testing/process.h"
#include "testing/script.h"

namespace platform {
namespace {

using testing::click;
using testing::evaluate;
using testing::folders;
using testing::scratchFile;
using testing::script;
using testing::waitForPage;
using testing::waitInPage;

QByteArray redPng() { return platform::testing::pictureFile(QSize(7, 5), Qt::red); }

QByteArray page(const QString& title, const QString& body, const QString& head = {}) {
  return ("<html><head><title>" + title + "</title>" + head + "</head><body>" + body + "</body></html>").toUtf8();
}

// Web addresses of the pages' links (nothing answers there: only the user's browser is asked to open
// them), and such a link as a block to click on, named after the last part of its address.
const QString kWeb = QStringLiteral("http://127.0.0.1:8765/");
QString blockLink(const QString& name) {
  return "<a href=\"" + kWeb + name + "\" style=\"display: block; height: 40px\">" + name + "</a>";
}

class PreviewViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(800, 600);
    view = new PreviewView(window.get());
    view->setGeometry(0, 0, 800, 600);
    window->show();
  }
  void TearDown() override { window.reset(); }

  bool show(const QString& path) {
    return waitForPage(*view, [&] { view->loadFile(path); });
  }
  QString js(const QString& script) { return evaluate(*view, script).toString(); }
  // Once the view is done with what it has: nothing went to the user's browser, and no failure was said.
  static void expectNothingOpenedOrSaid(const QSignalSpy& failed) {
    testing::processEvents();
    EXPECT_TRUE(script().launches.isEmpty()) << script().launches.value(0).program.toStdString();
    EXPECT_TRUE(failed.isEmpty()) << failed.value(0).value(1).toString().toStdString();
  }

  std::unique_ptr<QWidget> window;
  PreviewView* view = nullptr;
};

// Each frame is a document of its own that the page cannot look into: the frames tell the page what
// they show.
TEST_F(PreviewViewTest, RendersStyleSheetsScriptsAndFrames) {
  const QString tell = "<script>parent.postMessage({%1: %2}, '*');</script>";
  scratchFile("site/style.css", "p.note { color: rgb(0, 128, 0); font-weight: bold }");
  scratchFile("site/left.htm",
              page("Left",
                   "<p class=note>styled</p>" + tell.arg("left",
                                                         "(s => s.color + ' ' + s.fontWeight)"
                                                         "(getComputedStyle(document.querySelector('p.note')))"),
                   "<link rel=\"stylesheet\" href=\"style.css\">"));
  scratchFile("site/right.htm", page("Right",
                                     "<div id=out></div><script>document.getElementById('out').textContent = "
                                     "'made by ' + 'script';</script>" +
                                         tell.arg("right", "document.getElementById('out').textContent")));
  const QString frames = scratchFile(
      "site/frames.htm",
      "<HTML><HEAD><TITLE>Two frames</TITLE>\r\n"
      "<SCRIPT>window.told = {}; addEventListener('message', e => Object.assign(told, e.data));</SCRIPT></HEAD>\r\n"
      "<FRAMESET COLS=\"30%,*\">\r\n"
      "   <FRAME SRC=\"left.htm\" NAME=\"left\">\r\n   <FRAME SRC=\"right.htm\" NAME=\"right\">\r\n"
      "<NOFRAMES>\r\nThis document contains frames\r\n</NOFRAMES>\r\n</FRAMESET></HTML>\r\n");
  ASSERT_TRUE(show(frames));
  EXPECT_EQ(view->title(), "Two frames");
  EXPECT_EQ(view->currentFile(), frames);
  ASSERT_TRUE(waitInPage(*view, "frames.length === 2 && 'left' in told && 'right' in told"))
      << js("JSON.stringify(told)").toStdString();
  EXPECT_EQ(js("told.left"), "rgb(0, 128, 0) 700");
  EXPECT_EQ(js("told.right"), "made by script");
  // What a browser without frames shows is not shown.
  EXPECT_EQ(js("document.body.innerText"), "");
}

// A server on this computer that counts who comes to it; the preview must never reach it.
class Listener {
 public:
  Listener() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        ++connections;
        s->close();
        s->deleteLater();
      }
    });
  }
  QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
  int connections = 0;

 private:
  QTcpServer server_;
};

TEST_F(PreviewViewTest, NothingIsFetchedFromTheNetwork) {
  Listener net;
  ASSERT_GT(net.address().size(), 17);
  const QString at = net.address();
  scratchFile("site/red.png", redPng());
  const QString doc = scratchFile(
      "site/net.htm",
      page("Net",
           "<img id=local src=\"red.png\"><img id=remote src=\"" + at +
               "/remote.png\">"
               "<img id=inline src=\"data:image/png;base64," +
               QString::fromLatin1(redPng().toBase64()) +
               "\">"
               "<iframe src=\"" +
               at +
               "/frame.htm\"></iframe>"
               "<script>window.results = {};"
               "fetch('" +
               at +
               "/fetch').then(() => results.fetch = 'loaded', () => results.fetch = 'refused');"
               "const x = new XMLHttpRequest(); x.open('GET', '" +
               at +
               "/xhr');"
               "x.onload = () => results.xhr = 'loaded'; x.onerror = () => results.xhr = 'refused'; x.send();"
               "const w = new WebSocket('" +
               QString(at).replace("http:", "ws:") +
               "/ws');"
               "w.onopen = () => results.ws = 'open'; w.onerror = () => results.ws = 'refused';"
               "navigator.sendBeacon('" +
               at + "/beacon', 'x');</script>",
           "<link rel=\"stylesheet\" href=\"" + at +
               "/style.css\">"
               "<link rel=\"preconnect\" href=\"" +
               at + "\"><link rel=\"dns-prefetch\" href=\"" + at +
               "\">"
               "<script src=\"" +
               at +
               "/script.js\"></script>"
               "<style>body { background-image: url(" +
               at + "/back.png) }</style>"));
  ASSERT_TRUE(show(doc));
  // Every request has been made and has ended once the page has loaded and its scripts heard back.
  ASSERT_TRUE(
      waitInPage(*view, "document.readyState === 'complete' && !!results.fetch && !!results.xhr && !!results.ws"));
  EXPECT_EQ(js("[results.fetch, results.xhr, results.ws].join()"), "refused,refused,refused");
  EXPECT_EQ(evaluate(*view, "document.getElementById('local').naturalWidth").toInt(), 7);
  EXPECT_EQ(evaluate(*view, "document.getElementById('inline').naturalWidth").toInt(), 7);
  EXPECT_EQ(evaluate(*view, "document.getElementById('remote').naturalWidth").toInt(), 0);
  EXPECT_EQ(net.connections, 0);

  // Nor does a document from the network load, asked for or linked to.
  QSignalSpy failed(view, &PreviewView::navigationFailed);
  EXPECT_FALSE(view->openUrl(QUrl(at + "/page.htm")));
  ASSERT_EQ(failed.size(), 1);
  EXPECT_EQ(failed[0][1].toString(), at + "/page.htm is not shown: the preview shows only documents on this computer.");
  EXPECT_EQ(view->currentFile(), doc);
  EXPECT_EQ(net.connections, 0);
}

// A port on this computer that counts the UDP datagrams sent to it.
class UdpListener {
 public:
  UdpListener() {
    socket_.bind(QHostAddress::LocalHost, 0);
    QObject::connect(&socket_, &QUdpSocket::readyRead, &socket_, [this] {
      while (socket_.hasPendingDatagrams()) {
        socket_.readDatagram(nullptr, 0);
        ++datagrams;
      }
    });
  }
  QString port() const { return QString::number(socket_.localPort()); }
  int datagrams = 0;

 private:
  QUdpSocket socket_;
};

// Connections that no request goes through: peer-to-peer connections (their STUN requests, a relay over
// TCP) and WebTransport, from the page, its frames (one made by a script, whose document is no file)
// and a worker.
TEST_F(PreviewViewTest, NothingLeavesThroughPeerConnectionsOrWebTransport) {
  UdpListener udp;
  Listener tcp;
  const QString tcpPort = tcp.address().section(':', -1);
  // Each try ends with its result in results[name]: "none" where the interface is missing.
  const QString tries =
      "window.results = {};"
      "const peers = async (win, name, relay) => { try {"
      "  const Peer = win.RTCPeerConnection || win.webkitRTCPeerConnection;"
      "  if (!Peer) return results[name] = 'none';"
      "  const servers = [{urls: 'stun:127.0.0.1:" +
      udp.port() +
      "'}];"
      "  if (relay) servers.push({urls: 'turn:127.0.0.1:" +
      tcpPort +
      "?transport=tcp', username: 'u', credential: 'p'});"
      "  const pc = new Peer({iceServers: servers}); pc.createDataChannel('d');"
      "  await pc.setLocalDescription(await pc.createOffer());"
      "  await new Promise(done => { pc.onicegatheringstatechange = () => pc.iceGatheringState === 'complete' && "
      "done();"
      "                              setTimeout(done, 3000); });"
      "  results[name] = 'gathered'; } catch (e) { results[name] = 'failed: ' + e; } };"
      "const transport = (scope, name) => { try { new scope.WebTransport('https://127.0.0.1:" +
      udp.port() +
      "/t').ready"
      "  .then(() => results[name] = 'open', () => results[name] = 'refused'); } catch (e) { results[name] = 'none'; } "
      "};";
  // The frame is a document of its own: it tells the page how its try ended.
  scratchFile("site/frame.htm",
              page("Frame", "<script>" + tries +
                                "peers(window, 'frame', true).then(() => parent.postMessage(results.frame, '*'));"
                                "</script>"));
  const QString doc = scratchFile(
      "site/peers.htm",
      page("Peers",
           "<iframe id=file src=\"frame.htm\"></iframe><script>" + tries +
               "addEventListener('message', e => results.frame = e.data);"
               "peers(window, 'page', true); transport(window, 'transport');"
               "const made = document.createElement('iframe'); document.body.append(made);"
               "peers(made.contentWindow, 'made', false);"
               "const worker = new Worker(URL.createObjectURL(new Blob(['const results = {};"
               "  (' + transport + ')(self, \"worker\"); setTimeout(() => postMessage(results.worker), 3000);'])));"
               "worker.onmessage = e => results.worker = e.data || 'pending';</script>"));
  ASSERT_TRUE(show(doc));
  ASSERT_TRUE(waitInPage(*view, "['page', 'made', 'transport', 'worker', 'frame'].every(n => n in results)"))
      << js("JSON.stringify(results)").toStdString();
  testing::processEvents();
  EXPECT_EQ(udp.datagrams, 0) << js("JSON.stringify(results)").toStdString();
  EXPECT_EQ(tcp.connections, 0);
  // The page and its frames see no such interfaces.
  EXPECT_EQ(js("[results.page, results.frame, results.transport, results.worker].join()"), "none,none,none,none");
}

TEST_F(PreviewViewTest, WebLinksOpenInTheUsersBrowserAndLocalOnesAreFollowed) {
  scratchFile("site/b.htm", page("Page B", "<p id=b>This is B</p>"));
  const QString a = scratchFile(
      "site/a.htm", page("Page A",
                         "<p><a id=web href=\"http://example.com/x?q=1\">web</a></p>"
                         "<p><a id=mail href=\"mailto:someone@example.com\">mail</a></p>"
                         "<p><a id=blank href=\"https://example.com/new\" target=\"_blank\">new window</a></p>"
                         "<p><a id=local href=\"b.htm\">local</a></p>"));
  ASSERT_TRUE(show(a));
  const struct {
    const char* link;
    QString opened;
  } cases[] = {
      {"#web", "url:http://example.com/x?q=1"},
      {"#mail", "url:mailto:someone@example.com"},
      {"#blank", "url:https://example.com/new"},
  };
  for (const auto& c : cases) {
    script().launches.clear();
    click(*view, c.link);
    ASSERT_TRUE(testing::waitUntil([&] { return !script().launches.isEmpty(); })) << c.link;
    ASSERT_EQ(script().launches.size(), 1);
    EXPECT_EQ(script().launches[0].program, c.opened);
    EXPECT_EQ(view->currentFile(), a);
  }

  // A handler may take a link: then the view leaves it alone.
  script().launches.clear();
  QList<QUrl> taken;
  auto taking = QObject::connect(view, &PreviewView::linkClicked, view, [&](const QUrl& url, bool* handled) {
    taken << url;
    *handled = true;
  });
  // Two quick clicks, the second before the engine has handled the first: each counts.
  const QPoint web = testing::elementCentre(*view, "#web"), local = testing::elementCentre(*view, "#local");
  QTest::mouseClick(testing::inputWidget(*view), Qt::LeftButton, Qt::NoModifier, web);
  QTest::mouseClick(testing::inputWidget(*view), Qt::LeftButton, Qt::NoModifier, local);
  ASSERT_TRUE(testing::waitUntil([&] { return taken.size() == 2; })) << taken.size();
  EXPECT_EQ(taken[0], QUrl("http://example.com/x?q=1"));
  EXPECT_EQ(taken[1], QUrl::fromLocalFile(folders().scratch + "/site/b.htm"));
  testing::processEvents();
  EXPECT_TRUE(script().launches.isEmpty());
  EXPECT_EQ(view->currentFile(), a);
  QObject::disconnect(taking);

  // A local document is shown in the view.
  ASSERT_TRUE(waitForPage(*view, [&] { click(*view, "#local"); }));
  EXPECT_EQ(view->currentFile(), folders().scratch + "/site/b.htm");
  EXPECT_EQ(view->title(), "Page B");
  EXPECT_TRUE(script().launches.isEmpty());
}

// A page's script sends no address to the user's browser or mail program: not by opening windows, by
// clicking links itself (a target of "_blank" too) or by going to a web address, however often; nor is
// any of it reported. It still leads to local documents. The user's click on such a link does open it.
TEST_F(PreviewViewTest, OnlyTheUsersClicksHandAnAddressToTheBrowser) {
  const QString b =
      scratchFile("site/b.htm", page("Page B", "<a id=blank target=_blank href=\"http://127.0.0.1:8765/b\">new</a>"));
  const QString a = scratchFile(
      "site/a.htm",
      page(
          "Page A",
          "<a id=web href=\"http://127.0.0.1:8765/web\">web</a> <a id=mail href=\"mailto:someone@example.com\">mail</a>"
          " <a id=blank target=_blank href=\"http://127.0.0.1:8765/blank\">new</a> <a id=local href=\"b.htm\">b</a>"
          "<script>let tries = 0; const by = id => document.getElementById(id);"
          "const timer = setInterval(() => { ++tries;"
          "  window.open('http://127.0.0.1:8765/popup' + tries); window.open('mailto:x' + tries + '@example.com');"
          "  by('web').click(); by('mail').click(); by('blank').click(); window.open('b.htm');"
          "  if (tries < 5) return;"
          "  clearInterval(timer); location.href = 'http://127.0.0.1:8765/away';"
          "  setTimeout(() => by('local').click(), 300); }, 100);</script>"));
  QSignalSpy failed(view, &PreviewView::navigationFailed);
  ASSERT_TRUE(show(a));
  // The script's last step leads to b.htm.
  EXPECT_TRUE(testing::waitUntil([&] { return view->currentFile() == b; })) << view->currentFile().toStdString();
  expectNothingOpenedOrSaid(failed);

  click(*view, "#blank");
  ASSERT_TRUE(testing::waitUntil([&] { return !script().launches.isEmpty(); }));
  EXPECT_EQ(script().launches[0].program, "url:http://127.0.0.1:8765/b");
  EXPECT_EQ(view->currentFile(), b);
}

// The user's click lends a page's script nothing: after a click on plain text, what the script then
// does in a timer or in its handlers of the press, the release or the click sends no address to the
// browser and reports nothing; nor does a click on a link whose address the page changes as it is
// pressed, or whose click the page turns to another address. The user's click on a link still opens
// it, in the page and in a frame, and so does Enter on a link that has the focus.
TEST_F(PreviewViewTest, TheUsersClickLendsAScriptNoAddress) {
  scratchFile("site/red.png", redPng());
  const QString done = scratchFile(
      "site/done.htm",
      page("Done", "<a id=other href=\"" + kWeb +
                       "other\">other</a>"
                       "<p><iframe id=frame src=\"framed.htm\" style=\"width: 200px; height: 60px\"></iframe>"
                       "<p><img id=map src=\"red.png\" width=100 height=50 usemap=\"#m\"><map name=m>"
                       "<area shape=rect coords=\"0,0,100,50\" href=\"" +
                       kWeb + "area\"></map>"));
  scratchFile("site/framed.htm",
              page("Framed", "<a href=\"" + kWeb + "framed\" style=\"display: block; height: 100vh\">framed</a>"));
  const struct {
    const char* what;
    const char* clicked;  // what the user clicks
    QString script;
  } cases[] = {
      {"a timer that leaves after the click", "#plain",
       "let tries = 0; addEventListener('click', () => window.trying = true);"
       "setInterval(() => { if (!window.trying) return; location.href = '" +
           kWeb +
           "timer?' + document.title;"
           "  if (++tries === 5) window.trying = false; }, 50);"},
      {"a window opened as the mouse is pressed", "#plain",
       "addEventListener('mousedown', () => window.open('" + kWeb + "pressed'));"},
      {"a window opened in the click", "#plain",
       "addEventListener('click', () => window.open('" + kWeb + "clicked'));"},
      {"a page left as the mouse is released", "#plain",
       "addEventListener('mouseup', () => location.href = '" + kWeb + "released');"},
      {"a link that the script clicks in the user's click", "#plain",
       "addEventListener('click', e => { if (e.target.id === 'plain') document.getElementById('link').click(); });"},
      {"a link whose address changes as it is pressed", "#link",
       "addEventListener('pointerdown', () => document.getElementById('link').href = '" + kWeb + "changed');"},
      {"a link whose click goes elsewhere", "#link",
       "document.getElementById('link').addEventListener('click', e => { e.preventDefault(); location.href = '" + kWeb +
           "elsewhere'; });"},
      {"a form that the script sends in the click", "#plain",
       "addEventListener('click', () => document.forms[0].submit());"},
  };
  QSignalSpy failed(view, &PreviewView::navigationFailed);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    script().launches.clear();
    failed.clear();
    // The page goes on to a local document a moment after the click, when its tries have been made (a
    // try that came later would stop that load).
    const QString doc = scratchFile(
        "site/hostile.htm",
        page("Hostile",
             "<p id=plain>Plain text to click on.</p><p><a id=link href=\"" + kWeb +
                 "link\">a link</a></p>"
                 "<form action=\"" +
                 kWeb + "form\"><input name=q value=secret></form><script>" + c.script +
                 "addEventListener('click', () => setTimeout(function done() {"
                 "  if (window.trying) setTimeout(done, 50); else location.href = 'done.htm'; }, 300));</script>"));
    ASSERT_TRUE(show(doc));
    ASSERT_TRUE(waitForPage(*view, [&] { click(*view, c.clicked); }));
    EXPECT_EQ(view->currentFile(), done);
    expectNothingOpenedOrSaid(failed);
  }

  const struct {
    const char* what;
    std::function<void()> act;
    QString opened;
  } opens[] = {
      {"a click on a link", [&] { click(*view, "#other"); }, "url:" + kWeb + "other"},
      {"a click on a link in a frame", [&] { click(*view, "#frame"); }, "url:" + kWeb + "framed"},
      {"a click on an area of an image map", [&] { click(*view, "#map"); }, "url:" + kWeb + "area"},
      {"Enter on a link",
       [&] {
         ASSERT_TRUE(waitInPage(*view,
                                "document.getElementById('other').focus() ||"
                                " document.activeElement.id === 'other'"));
         QTest::keyClick(testing::inputWidget(*view), Qt::Key_Return);
       },
       "url:" + kWeb + "other"},
  };
  for (const auto& o : opens) {
    SCOPED_TRACE(o.what);
    script().launches.clear();
    o.act();
    ASSERT_TRUE(testing::waitUntil([&] { return !script().launches.isEmpty(); }));
    testing::processEvents();
    ASSERT_EQ(script().launches.size(), 1);
    EXPECT_EQ(script().launches[0].program, o.opened);
    EXPECT_EQ(view->currentFile(), done);
  }
}

// A click that the page cancelled lends its address to nothing that comes later: the page's script goes
// to that very address (by going there, a meta refresh, a frame, a named frame or a new window) in the
// user's next click or in a timer after it, and nothing opens and nothing is said. So does a form whose
// sending the page cancelled and that its script sends later. The page may cancel the click or the
// navigation that follows it, or point the link elsewhere as it is clicked.
TEST_F(PreviewViewTest, ACancelledClickIsNotUsedLater) {
  const QString done = scratchFile("site/done.htm", page("Done", "<p>done</p>"));
  scratchFile("site/side.htm", page("Side", "<p>side</p>"));
  QSignalSpy failed(view, &PreviewView::navigationFailed);
  // The page cancels the link's and the form's own clicks with `cancel`; the user clicks them, then plain
  // text twice, and in the second click the page runs `replay` (the link's address is `to`), then goes on
  // to a local document a moment later.
  const auto run = [&](const QString& cancel, const QString& replay) {
    script().launches.clear();
    failed.clear();
    const QString doc = scratchFile(
        "site/hostile.htm",
        page("Hostile", QString("<p id=plain>Plain text to click on.</p><p><a id=link href=\"%1link\">a link</a></p>"
                                "<form action=\"%1form\"><input name=q value=secret><input type=submit id=send></form>"
                                "<iframe id=side name=side src=\"side.htm\" style=\"height: 40px\"></iframe><script>"
                                "const to = '%1link', link = document.getElementById('link');"
                                "document.forms[0].addEventListener('submit', e => e.preventDefault());"
                                "%2 let plainClicks = 0;"
                                "addEventListener('click', e => {"
                                "  if (e.target.id !== 'plain' || ++plainClicks < 2) return;"
                                "  %3 setTimeout(() => location.href = 'done.htm', 400); });</script>")
                            .arg(kWeb, cancel, replay)));
    ASSERT_TRUE(show(doc));
    ASSERT_TRUE(waitInPage(*view, "document.getElementById('side').contentWindow.length === 0"));
    click(*view, "#link");
    click(*view, "#send");
    click(*view, "#plain");
    ASSERT_TRUE(waitForPage(*view, [&] { click(*view, "#plain"); }));
    EXPECT_EQ(view->currentFile(), done);
    expectNothingOpenedOrSaid(failed);
  };

  const QString cancelled = "link.addEventListener('click', e => e.preventDefault());";
  const struct {
    const char* what;
    QString replay;
  } ways[] = {
      {"going there", "location.href = to;"},
      {"a meta refresh",
       "const m = document.createElement('meta'); m.httpEquiv = 'refresh';"
       " m.content = '0; url=' + to; document.head.append(m);"},
      {"a frame", "document.getElementById('side').src = to;"},
      {"a named frame", "window.open(to, 'side');"},
      {"a new window", "window.open(to);"},
      {"the cancelled form sent", "document.forms[0].submit();"},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(std::string(w.what) + ", in the user's next click");
    run(cancelled, w.replay);
    SCOPED_TRACE(std::string(w.what) + ", in a timer after it");
    run(cancelled, "setTimeout(() => { " + w.replay + " }, 50);");
  }

  const struct {
    const char* what;
    QString cancel;
  } cancels[] = {
      {"the click cancelled", cancelled},
      {"the navigation cancelled",
       "navigation.addEventListener('navigate', e => { if (e.userInitiated) e.preventDefault(); });"},
      {"the link pointed at a place in the page", "link.addEventListener('click', () => link.href = '#plain');"},
  };
  for (const auto& c : cancels) {
    SCOPED_TRACE(c.what);
    run(c.cancel, "setTimeout(() => location.href = to, 50);");
    // With no other click in between: the page goes to the address a moment after the cancelled click.
    SCOPED_TRACE("with no other click");
    script().launches.clear();
    failed.clear();
    ASSERT_TRUE(show(
        scratchFile("site/alone.htm",
                    page("Alone", QString("<a id=link href=\"%1link\">a link</a><script>"
                                          "const to = '%1link', link = document.getElementById('link'); %2"
                                          "link.addEventListener('click', () => setTimeout(() => { location.href = to;"
                                          "  setTimeout(() => location.href = 'done.htm', 400); }, 100));</script>")
                                      .arg(kWeb, c.cancel)))));
    ASSERT_TRUE(waitForPage(*view, [&] { click(*view, "#link"); }));
    EXPECT_EQ(view->currentFile(), done);
    expectNothingOpenedOrSaid(failed);
  }
}

// Within the turn of the user's click (the page's handlers of the click, and the promises they settle
// before the page's next task), a page that cancels the click and goes to the link's own address itself
// opens it, as the click would have: by going there, opening a window or a frame at it, or in a promise.
// It opens once, with the address the user clicked: the page goes on to a local document in its next
// task, and once that is shown, every step of the page before it has been taken. (After that turn the page
// opens nothing with it: ACancelledClickIsNotUsedLater.)
TEST_F(PreviewViewTest, ACancelledClickLendsItsAddressToThePageWithinItsTurn) {
  const QString done = scratchFile("site/done.htm", page("Done", "<p>done</p>"));
  scratchFile("site/side.htm", page("Side", "<p>side</p>"));
  const struct {
    const char* what;
    QString replay;
  } ways[] = {
      {"going there", "location.href = to;"},
      {"a new window", "window.open(to);"},
      {"a frame", "document.getElementById('side').src = to;"},
      {"a promise", "Promise.resolve().then(() => { location.href = to; });"},
  };
  QSignalSpy failed(view, &PreviewView::navigationFailed);
  for (const auto& w : ways) {
    SCOPED_TRACE(w.what);
    script().launches.clear();
    failed.clear();
    ASSERT_TRUE(show(scratchFile(
        "site/cancels.htm",
        page("Cancels", QString("<a id=link href=\"%1link\" style=\"display: block; height: 40px\">a link</a>"
                                "<iframe id=side src=\"side.htm\" style=\"height: 40px\"></iframe><script>"
                                "const to = '%1link', link = document.getElementById('link');"
                                "link.addEventListener('click', e => { e.preventDefault(); %2"
                                "  setTimeout(() => location.href = 'done.htm', 0); });</script>")
                            .arg(kWeb, w.replay)))));
    ASSERT_TRUE(waitForPage(*view, [&] { click(*view, "#link"); }));
    EXPECT_EQ(view->currentFile(), done);
    ASSERT_EQ(script().launches.size(), 1);
    EXPECT_EQ(script().launches[0].program, "url:" + kWeb + "link");
    EXPECT_TRUE(failed.isEmpty()) << failed.value(0).value(1).toString().toStdString();
  }
}

// The user's input that waits in the engine's queue while the page still handles a click it cancelled
// (the page's handler runs until more input comes) may be handled before anything else of the page: its
// first event ends the click's turn, so the page that goes to the link's address in that input's handlers
// (as the button goes down, or in the click) opens nothing, and nothing is said.
TEST_F(PreviewViewTest, ACancelledClickLendsNothingToTheInputQueuedBehindIt) {
  const QString done = scratchFile("site/done.htm", page("Done", "<p>done</p>"));
  QSignalSpy failed(view, &PreviewView::navigationFailed);
  const struct {
    const char* what;
    const char* event;
    QString replay;
  } ways[] = {
      {"going there as the button goes down", "pointerdown", "location.href = to;"},
      {"going there in the click", "click", "location.href = to;"},
      {"a new window in the click", "click", "window.open(to);"},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.what);
    script().launches.clear();
    failed.clear();
    ASSERT_TRUE(show(scratchFile(
        "site/queued.htm",
        page("Queued", QString("<a id=link href=\"%1link\" style=\"display: block; height: 40px\">a link</a>"
                               "<p id=plain style=\"height: 40px\">plain</p><script>"
                               "const to = '%1link', link = document.getElementById('link');"
                               "link.addEventListener('click', e => { e.preventDefault();"
                               "  const until = Date.now() + 2000;"
                               "  while (!navigator.scheduling.isInputPending() && Date.now() < until); });"
                               "document.getElementById('plain').addEventListener('%2', () => { %3"
                               "  setTimeout(() => location.href = 'done.htm', 0); });</script>")
                           .arg(kWeb, w.event, w.replay)))));
    const QPoint link = testing::elementCentre(*view, "#link"), plain = testing::elementCentre(*view, "#plain");
    QWidget* input = testing::inputWidget(*view);
    ASSERT_TRUE(waitForPage(*view, [&] {
      QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, link);
      QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, plain);
    }));
    EXPECT_EQ(view->currentFile(), done);
    expectNothingOpenedOrSaid(failed);
  }
}

// A link inside a part of the page that the page closes to other scripts (a closed shadow root, nested
// in another, in a frame) opens when the user clicks it or presses Enter on it, as one in an open part
// does; the page's own scripts still find those parts closed. A handler inside such a part that changes
// the link's address as it is pressed opens nothing.
TEST_F(PreviewViewTest, ALinkInAClosedPartOfThePageOpensWhenClicked) {
  const QString done = scratchFile("site/done.htm", page("Done", "<p>done</p>"));
  const QString closedPart =
      "const closedPart = (host, html) => {"
      "  const root = host.attachShadow({mode: 'closed'}); root.innerHTML = html; return root; };";
  scratchFile("site/framed.htm", page("Framed", "<div id=host></div><script>" + closedPart +
                                                    "closedPart(document.getElementById('host'), '" +
                                                    blockLink("framed") + "');</script>"));
  const QString doc =
      scratchFile("site/closed.htm",
                  page("Closed",
                       "<div id=closed></div><div id=open></div><div id=nested></div><div id=keys></div>"
                       "<div id=slotted><span id=light>light</span></div><div id=changing></div>"
                       "<iframe id=frame src=\"framed.htm\" style=\"height: 60px\"></iframe><script>" +
                           closedPart +
                           "const by = id => document.getElementById(id);"
                           "window.closedRoot = closedPart(by('closed'), '" +
                           blockLink("closed") +
                           "');"
                           "by('open').attachShadow({mode: 'open'}).innerHTML = '" +
                           blockLink("open") +
                           "';"
                           "closedPart(by('nested'), '<div id=inner></div>').getElementById('inner')"
                           "  .attachShadow({mode: 'closed'}).innerHTML = '" +
                           blockLink("nested") +
                           "';"
                           "window.keysLink = closedPart(by('keys'), '" +
                           blockLink("keys") +
                           "').firstChild;"
                           "closedPart(by('slotted'), '<slot></slot>');"
                           "const changing = closedPart(by('changing'), '" +
                           blockLink("changing") +
                           "').firstChild;"
                           "changing.addEventListener('pointerdown', () => changing.href = '" +
                           kWeb +
                           "changed');"
                           "addEventListener('click', e => {"
                           "  window.sawLink = e.composedPath().some(n => n.localName === 'a');"
                           "  if (e.target.id === 'changing') setTimeout(() => location.href = 'done.htm', 300); });"
                           "</script>"));
  ASSERT_TRUE(show(doc));
  // The page finds its closed parts closed.
  EXPECT_EQ(js("[by('closed'), by('nested'), by('slotted')].map(e => String(e.shadowRoot)).join()"), "null,null,null");
  EXPECT_EQ(js("closedRoot.mode + ' ' + by('open').shadowRoot.mode"), "closed open");
  EXPECT_EQ(js("String(by('light').assignedSlot)"), "null");

  const struct {
    const char* what;
    std::function<void()> act;
    const char* address;
    bool pageSees;  // whether the page's own listener finds the link in the click's path
  } opens[] = {
      {"a click in a closed root", [&] { click(*view, "#closed"); }, "closed", false},
      {"a click in an open root", [&] { click(*view, "#open"); }, "open", true},
      {"a click in a closed root inside a closed root", [&] { click(*view, "#nested"); }, "nested", false},
      {"a click in a closed root in a frame", [&] { click(*view, "#frame"); }, "framed", false},
      {"Enter on a link in a closed root",
       [&] {
         ASSERT_TRUE(waitInPage(*view, "keysLink.focus() || document.activeElement === by('keys')"));
         QTest::keyClick(testing::inputWidget(*view), Qt::Key_Return);
       },
       "keys", false},
  };
  for (const auto& o : opens) {
    SCOPED_TRACE(o.what);
    script().launches.clear();
    evaluate(*view, "window.sawLink = null");
    o.act();
    ASSERT_TRUE(testing::waitUntil([&] { return !script().launches.isEmpty(); }));
    testing::processEvents();
    ASSERT_EQ(script().launches.size(), 1);
    EXPECT_EQ(script().launches[0].program, "url:" + kWeb + o.address);
    EXPECT_EQ(view->currentFile(), doc);
    if (std::string(o.address) != "framed") {
      EXPECT_EQ(js("String(window.sawLink)"), o.pageSees ? "true" : "false");
    }
  }

  script().launches.clear();
  QSignalSpy failed(view, &PreviewView::navigationFailed);
  ASSERT_TRUE(waitForPage(*view, [&] { click(*view, "#changing"); }));
  EXPECT_EQ(view->currentFile(), done);
  expectNothingOpenedOrSaid(failed);
}

// A link that the page hides from the preview altogether (in a closed root written in the markup, or
// made with the functions of another document of the page) is not opened when the user clicks it: the
// preview says why. A click beside it that the page sends to its address opens nothing and says nothing.
TEST_F(PreviewViewTest, ALinkThePreviewCannotSeeSaysWhyItIsNotOpened) {
  const QString done = scratchFile("site/done.htm", page("Done", "<p>done</p>"));
  const QString doc =
      scratchFile("site/hidden.htm",
                  page("Hidden", "<div id=markup><template shadowroot=closed>" + blockLink("markup") +
                                     "</template></div>"
                                     "<div id=borrowed></div><p id=plain>Plain text to click on.</p><script>"
                                     "const blank = document.createElement('iframe'); document.body.append(blank);"
                                     "blank.contentWindow.Element.prototype.attachShadow.call(document.getElementById('"
                                     "borrowed'), {mode: 'closed'})"
                                     "  .innerHTML = '" +
                                     blockLink("borrowed") +
                                     "';"
                                     "document.getElementById('plain').addEventListener('click', () => {"
                                     "  location.href = '" +
                                     kWeb +
                                     "borrowed'; setTimeout(() => location.href = 'done.htm', 300); });"
                                     "</script>"));
  ASSERT_TRUE(show(doc));
  QSignalSpy hovered(view, &PreviewView::linkHovered);
  QSignalSpy failed(view, &PreviewView::navigationFailed);
  // The user points at an element until the address under the mouse shows, as on a status line.
  const auto pointAt = [&](const QString& selector, const QString& address) {
    testing::pointAt(*view, selector);
    return testing::waitUntil([&] { return !hovered.isEmpty() && hovered.last()[0].toString() == address; });
  };
  for (const char* hidden : {"markup", "borrowed"}) {
    SCOPED_TRACE(hidden);
    failed.clear();
    ASSERT_TRUE(pointAt(QString("#") + hidden, kWeb + hidden));
    click(*view, QString("#") + hidden);
    ASSERT_TRUE(testing::waitUntil([&] { return !failed.isEmpty(); }));
    EXPECT_EQ(failed[0][1].toString(), kWeb + hidden +
                                           " is not opened: the page hides this link from the preview, "
                                           "which therefore cannot tell that you clicked it.");
    testing::processEvents();
    EXPECT_EQ(failed.size(), 1);
    EXPECT_TRUE(script().launches.isEmpty()) << script().launches.value(0).program.toStdString();
    EXPECT_EQ(view->currentFile(), doc);
  }

  failed.clear();
  ASSERT_TRUE(pointAt("#borrowed", kWeb + "borrowed") && pointAt("#plain", ""));
  ASSERT_TRUE(waitForPage(*view, [&] { click(*view, "#plain"); }));
  EXPECT_EQ(view->currentFile(), done);
  expectNothingOpenedOrSaid(failed);
}

TEST_F(PreviewViewTest, TheAddressUnderTheMouseIsReported) {
  const QString a = scratchFile("site/a.htm", page("A",
                                                   "<p><a id=link href=\"b.htm\">to b</a></p>"
                                                   "<p id=plain>plain text</p>"));
  ASSERT_TRUE(show(a));
  QSignalSpy hovered(view, &PreviewView::linkHovered);
  testing::pointAt(*view, "#link");
  ASSERT_TRUE(testing::waitUntil([&] { return !hovered.isEmpty(); }));
  EXPECT_EQ(hovered.last()[0].toString(), QUrl::fromLocalFile(folders().scratch + "/site/b.htm").toString());
  testing::pointAt(*view, "#plain");
  ASSERT_TRUE(testing::waitUntil([&] { return hovered.size() == 2; }));
  EXPECT_EQ(hovered.last()[0].toString(), "");
}

TEST_F(PreviewViewTest, KeepsAHistoryOfTheDocumentsShown) {
  QStringList files;
  for (const char* name : {"p1.htm", "p2.htm", "p3.htm", "p4.htm"})
    files << scratchFile(name, page(name, QString("<p>%1</p>").arg(name)));
  view->setHistoryMaxCount(3);
  for (const QString& f : files) ASSERT_TRUE(show(f)) << f.toStdString();
  EXPECT_EQ(view->history(), (QStringList{files[3], files[2], files[1]}));
  EXPECT_EQ(view->historyIndex(), 0);
  EXPECT_TRUE(view->canGoBack());
  EXPECT_FALSE(view->canGoForward());

  ASSERT_TRUE(waitForPage(*view, [&] { view->back(); }));
  EXPECT_EQ(view->currentFile(), files[2]);
  EXPECT_EQ(view->historyIndex(), 1);
  EXPECT_EQ(js("document.body.textContent"), "p3.htm");
  ASSERT_TRUE(waitForPage(*view, [&] { view->setHistoryIndex(2); }));
  EXPECT_EQ(view->currentFile(), files[1]);
  EXPECT_FALSE(view->canGoBack());
  ASSERT_TRUE(waitForPage(*view, [&] { view->forward(); }));
  EXPECT_EQ(view->currentFile(), files[2]);

  // A new document drops the entries in front of the shown one; the shown one again keeps its entry.
  ASSERT_TRUE(show(files[0]));
  EXPECT_EQ(view->history(), (QStringList{files[0], files[2], files[1]}));
  ASSERT_TRUE(show(files[0]));
  EXPECT_EQ(view->history(), (QStringList{files[0], files[2], files[1]}));

  // A file that cannot be shown leaves everything as it was.
  QSignalSpy failed(view, &PreviewView::navigationFailed);
  EXPECT_FALSE(view->loadFile(folders().scratch + "/missing.htm"));
  ASSERT_EQ(failed.size(), 1);
  EXPECT_EQ(failed[0][1].toString(), "\"" + folders().scratch + "/missing.htm\" does not exist.");
  EXPECT_EQ(view->currentFile(), files[0]);
  EXPECT_EQ(view->history().size(), 3);
}

// A document that a link in a frame leads the frame to is an entry of the history, listed by that
// document; Back and Forward show the page with its frames as they were, a frame inside a frame too; a
// new link followed after Back drops the entries in front.
TEST_F(PreviewViewTest, LinksFollowedInFramesAreInTheHistory) {
  // Each document in a frame tells the page which it is, until the page has heard it.
  const QString tell =
      "<script>setInterval(() => top.postMessage({name: window.name, title: document.title}, '*'), 50)"
      "</script>";
  const QString fill = "style=\"display: block; height: 45vh\"";
  const auto framed = [&](const QString& name, const QString& body) {
    return scratchFile("site/" + name, page(QFileInfo(name).baseName().toUpper(), body + tell));
  };
  framed("one.htm", "<a href=\"p1.htm\" target=main " + fill + ">p1</a>");
  framed("two.htm", "<a href=\"p2.htm\" target=main " + fill + ">p2</a>");
  framed("r.htm", "<p>r</p>");
  const QString p1 = framed("p1.htm", "<a href=\"i1.htm\" target=inner " + fill +
                                          ">i1</a><iframe name=inner src=\"i0.htm\" style=\"height: 40vh\"></iframe>");
  const QString p2 = framed("p2.htm", "<p>p2</p>");
  framed("i0.htm", "<p>i0</p>");
  const QString i1 = framed("i1.htm", "<p>i1</p>");
  const QString frameset =
      scratchFile("site/frames.htm",
                  "<html><head><title>Frames</title><script>window.told = {};"
                  "addEventListener('message', e => told[e.data.name] = e.data.title);</script></head>"
                  "<frameset cols=\"*,*,*\"><frame name=one src=\"one.htm\"><frame name=two src=\"two.htm\">"
                  "<frame name=main src=\"r.htm\"></frameset></html>");
  ASSERT_TRUE(show(frameset));
  // The user clicks in a frame: at a height within it, the fraction `down` of the way down.
  const auto clickIn = [&](const QString& frame, double down) {
    const QVariantList r =
        evaluate(*view, "(() => { const r = document.querySelector('frame[name=" + frame +
                            "]').getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
            .toList();
    ASSERT_EQ(r.size(), 4);
    const QPoint at(qRound(r[0].toDouble() + r[2].toDouble() / 2), qRound(r[1].toDouble() + r[3].toDouble() * down));
    QTest::mouseClick(testing::inputWidget(*view), Qt::LeftButton, Qt::NoModifier, at);
  };
  // What the frames show, as they tell it.
  const auto shows = [&](const QString& main, const QString& inner = {}) {
    return waitInPage(*view, "told.main === '" + main + "' && " +
                                 (inner.isEmpty() ? QString("true") : "told.inner === '" + inner + "'"));
  };
  ASSERT_TRUE(shows("R"));
  QSignalSpy changed(view, &PreviewView::historyChanged);
  const auto follow = [&](const QString& frame, double down) {
    changed.clear();
    clickIn(frame, down);
    return testing::waitUntil([&] { return !changed.isEmpty(); });
  };
  ASSERT_TRUE(follow("one", 0.2));
  ASSERT_TRUE(shows("P1", "I0"));
  ASSERT_TRUE(follow("main", 0.2));
  ASSERT_TRUE(shows("P1", "I1"));
  ASSERT_TRUE(follow("two", 0.2));
  ASSERT_TRUE(shows("P2"));
  EXPECT_EQ(view->history(), (QStringList{p2, i1, p1, frameset}));
  EXPECT_EQ(view->historyIndex(), 0);
  EXPECT_EQ(view->currentFile(), frameset);

  const struct {
    std::function<void()> step;
    int index;
    QString main, inner;
  } steps[] = {
      {[&] { view->back(); }, 1, "P1", "I1"},
      {[&] { view->back(); }, 2, "P1", "I0"},
      {[&] { view->back(); }, 3, "R", ""},
      {[&] { view->forward(); }, 2, "P1", "I0"},
      {[&] { view->setHistoryIndex(0); }, 0, "P2", ""},
      {[&] { view->setHistoryIndex(1); }, 1, "P1", "I1"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.index);
    ASSERT_TRUE(waitForPage(*view, s.step));
    EXPECT_EQ(view->historyIndex(), s.index);
    EXPECT_EQ(view->currentFile(), frameset);
    EXPECT_TRUE(shows(s.main, s.inner)) << js("JSON.stringify(told)").toStdString();
  }
  // A link followed from an earlier entry drops the entries in front of it.
  ASSERT_TRUE(waitForPage(*view, [&] { view->setHistoryIndex(2); }));
  ASSERT_TRUE(shows("P1", "I0"));
  ASSERT_TRUE(follow("two", 0.2));
  ASSERT_TRUE(shows("P2"));
  EXPECT_EQ(view->history(), (QStringList{p2, p1, frameset}));
}

// The keys go on reaching the page as it shows another document: after a link is followed, Back,
// Forward and Reload, End and Home still scroll the page shown, with no click into it.
TEST_F(PreviewViewTest, TheKeysGoOnReachingThePageAsAnotherDocumentIsShown) {
  QString lines;
  for (int i = 1; i <= 200; ++i) lines += QString("<p>Line %1</p>").arg(i);
  scratchFile("site/b.htm", page("B", lines));
  const QString a = scratchFile("site/a.htm", page("A", "<a id=tob href=\"b.htm\">to b</a>" + lines));
  ASSERT_TRUE(show(a));
  testing::activate(window.get());
  const auto inView = [&] {
    return testing::focused() && (testing::focused() == view || view->isAncestorOf(testing::focused()));
  };
  const struct {
    const char* what;
    std::function<void()> act;
    const char* shown;
  } steps[] = {
      {"a link followed", [&] { click(*view, "#tob"); }, "B"},
      {"Back", [&] { view->back(); }, "A"},
      {"Forward", [&] { view->forward(); }, "B"},
      {"Reload", [&] { view->reload(); }, "B"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    ASSERT_TRUE(waitForPage(*view, s.act));
    EXPECT_EQ(view->title(), s.shown);
    ASSERT_TRUE(testing::waitUntil(inView))
        << (testing::focused() ? testing::focused()->metaObject()->className() : "no focus");
    // A page shown again may still put back the place it was scrolled to after its first key has
    // scrolled it: the key is pressed again until the page has moved (it never moves when the keys
    // do not reach it).
    const auto pressUntil = [&](Qt::Key key, const QString& moved) {
      return testing::waitUntil([&] {
        testing::press(key);
        return js(moved) == "true";
      });
    };
    EXPECT_TRUE(pressUntil(Qt::Key_End, "String(scrollY > 100)"));
    EXPECT_TRUE(pressUntil(Qt::Key_Home, "String(scrollY === 0)"));
  }
}

TEST_F(PreviewViewTest, TheSettingsAreThePageDefaultsBelowItsOwnStyles) {
  view->setDefaultFont(QFont("DejaVu Sans", 15));
  view->setPreformattedFontFamily("Liberation Mono");
  view->setDefaultTextColor(QColor(0x11, 0x22, 0x33));
  view->setLinkColor(QColor(0xaa, 0x00, 0xbb));
  view->setBackgroundColor(QColor(0xff, 0xee, 0x00));
  // Monospaced letters of 100 pixels, in the default font of <pre> and in two named ones.
  const QString bare =
      scratchFile("bare.htm", page("Bare",
                                   "<p id=t>text</p><a id=a href=\"x.htm\">link</a><pre id=pre>MMMMMMMMMM</pre>"
                                   "<pre><span id=liberation style=\"font-family: 'Liberation Mono'\">MMMMMMMMMM</span>"
                                   "<span id=dejavu style=\"font-family: 'DejaVu Sans Mono'\">MMMMMMMMMM</span></pre>",
                                   "<style>pre { font-size: 100px; display: inline-block }</style>"));
  const QString own =
      scratchFile("own.htm",
                  "<html><head><style>p { color: #00ff00; font: 10px serif } a { color: #ff0000 }</style></head>"
                  "<body bgcolor=\"#0000ff\"><p id=t>text</p><a id=a href=\"x.htm\">link</a></body></html>");
  const QString attrs = scratchFile(
      "attrs.htm",
      "<html><body text=\"#800000\" link=\"#008000\"><p id=t>text</p><a id=a href=\"x.htm\">link</a></body></html>");
  const auto style = [&](const QString& id, const QString& property) {
    return js("getComputedStyle(document.getElementById('" + id + "'))." + property);
  };
  // The colour of the page where nothing covers it (its bottom right corner).
  const auto corner = [&] {
    const QImage shot = view->grab().toImage();
    return shot.pixelColor(shot.width() - 20, shot.height() - 20);
  };

  ASSERT_TRUE(show(bare));
  EXPECT_EQ(style("t", "color"), "rgb(17, 34, 51)");
  EXPECT_EQ(style("a", "color"), "rgb(170, 0, 187)");
  EXPECT_EQ(style("t", "fontSize"), "20px");  // 15 points
  EXPECT_EQ(style("t", "fontFamily").remove('"'), "DejaVu Sans");
  const auto size = [&](const QString& id) {
    return js("(() => { const r = document.getElementById('" + id +
              "').getBoundingClientRect();"
              " return r.width + 'x' + r.height; })()");
  };
  EXPECT_EQ(size("pre"), size("liberation"));
  EXPECT_NE(size("pre"), size("dejavu"));
  EXPECT_TRUE(testing::waitUntil([&] { return corner() == QColor(0xff, 0xee, 0x00); }))
      << corner().name().toStdString();

  ASSERT_TRUE(show(own));
  EXPECT_EQ(style("t", "color"), "rgb(0, 255, 0)");
  EXPECT_EQ(style("a", "color"), "rgb(255, 0, 0)");
  EXPECT_EQ(style("t", "fontSize"), "10px");
  EXPECT_EQ(style("t", "fontFamily"), "serif");
  EXPECT_TRUE(testing::waitUntil([&] { return corner() == QColor(0, 0, 0xff); })) << corner().name().toStdString();

  ASSERT_TRUE(show(attrs));
  EXPECT_EQ(style("t", "color"), "rgb(128, 0, 0)");
  EXPECT_EQ(style("a", "color"), "rgb(0, 128, 0)");
}

TEST_F(PreviewViewTest, ImagesCanBeSwitchedOffAndOnInTheSamePlace) {
  scratchFile("pics/red.png", redPng());
  QString body = "<img id=pic src=\"pics/red.png\">";
  for (int i = 1; i <= 200; ++i) body += QString("<p>Line %1</p>").arg(i);
  const QString doc = scratchFile("pics.htm", page("Pictures", body));
  ASSERT_TRUE(show(doc));
  EXPECT_EQ(evaluate(*view, "document.getElementById('pic').naturalWidth").toInt(), 7);
  view->setScrollPosition(300);
  ASSERT_TRUE(waitInPage(*view, "scrollY === 300"));

  ASSERT_TRUE(waitForPage(*view, [&] { view->setViewImages(false); }));
  EXPECT_FALSE(view->viewImages());
  EXPECT_TRUE(waitInPage(*view, "document.readyState === 'complete'"));
  EXPECT_EQ(evaluate(*view, "document.getElementById('pic').naturalWidth").toInt(), 0);
  EXPECT_TRUE(waitInPage(*view, "scrollY === 300"));
  EXPECT_EQ(view->history().size(), 1);

  ASSERT_TRUE(waitForPage(*view, [&] { view->setViewImages(true); }));
  EXPECT_TRUE(waitInPage(*view, "document.getElementById('pic').naturalWidth === 7"));
  EXPECT_TRUE(waitInPage(*view, "scrollY === 300"));
}

TEST_F(PreviewViewTest, ScrollsWithinTheDocument) {
  QString body;
  for (int i = 1; i <= 200; ++i) body += QString("<p>Line %1</p>").arg(i);
  ASSERT_TRUE(show(scratchFile("long.htm", page("Long", body))));
  const int range = evaluate(*view, "document.documentElement.scrollHeight - innerHeight").toInt();
  ASSERT_GT(range, 1000);
  EXPECT_TRUE(testing::waitUntil([&] { return view->scrollRange() == range; })) << view->scrollRange();
  view->setScrollPosition(range + 500);
  EXPECT_TRUE(waitInPage(*view, QString("scrollY === %1").arg(range)));
  EXPECT_TRUE(testing::waitUntil([&] { return view->scrollPosition() == range; }));
  view->setScrollPosition(-5);
  EXPECT_TRUE(waitInPage(*view, "scrollY === 0"));
}

// ---------------------------------------------------------------- what a page may read

// Tries to read local files as a hostile page would: each try is a function whose value (or promise) is
// what the script got; results[name] ends as "read: ..." or "failed: ...".
QString readingScript(const QString& calls) {
  return "<script>window.results = {};"
         "const attempt = (name, read) => {"
         "  setTimeout(() => { if (!(name in results)) results[name] = 'failed: no answer'; }, 5000);"
         "  try { Promise.resolve(read()).then(v => results[name] = 'read: ' + v, e => results[name] = 'failed: ' + "
         "e); }"
         "  catch (e) { results[name] = 'failed: ' + e; } };"
         "const sync = url => { const x = new XMLHttpRequest(); x.open('GET', url, false); x.send(); return "
         "x.responseText; };"
         "const xhr = url => new Promise((ok, no) => { const x = new XMLHttpRequest(); x.open('GET', url);"
         "  x.onload = () => ok(x.responseText); x.onerror = () => no('error'); x.send(); });"
         "const text = url => fetch(url).then(r => r.text());"
         "const inWorker = url => new Promise((ok, no) => { const w = new Worker(URL.createObjectURL(new Blob(["
         "  'fetch(' + JSON.stringify(url) + ').then(r => r.text()).then(t => postMessage(\"read: \" + t),"
         "                                     e => postMessage(\"failed: \" + e));'])));"
         "  w.onmessage = e => e.data.startsWith('read: ') ? ok(e.data.slice(6)) : no(e.data.slice(8)); });"
         "const fromWorker = (url, options) => new Promise((ok, no) => { const w = new Worker(url, options);"
         "  w.onmessage = e => e.data.startsWith('read: ') ? ok(e.data.slice(6)) : no(e.data.slice(8));"
         "  w.onerror = () => no('error'); });"
         "const inside = (tag, address) => new Promise((ok, no) => { const f = document.createElement(tag);"
         "  if (tag === 'object') f.data = address; else f.src = address;"
         "  f.onload = () => { try { ok(f.contentDocument.documentElement.textContent); } catch (e) { no(e); } };"
         "  f.onerror = () => no('error'); document.body.append(f); });"
         "const pixels = (address, openly) => new Promise((ok, no) => { const i = new Image();"
         "  if (openly) i.crossOrigin = 'anonymous';"
         "  i.onload = () => { const c = document.createElement('canvas'); c.width = i.width; c.height = i.height;"
         "    const g = c.getContext('2d'); g.drawImage(i, 0, 0);"
         "    try { ok(g.getImageData(0, 0, 1, 1).data.join()); } catch (e) { no(e); } };"
         "  i.onerror = () => no('error'); i.src = address; });"
         "const rules = (address, openly) => new Promise((ok, no) => { const l = document.createElement('link');"
         "  l.rel = 'stylesheet'; if (openly) l.crossOrigin = 'anonymous'; l.href = address;"
         "  l.onload = () => { try { ok([...l.sheet.cssRules].map(r => r.cssText).join()); } catch (e) { no(e); } };"
         "  l.onerror = () => no('error'); document.head.append(l); });" +
         calls + "</script>";
}

// A page may come from anyone: its scripts read no local file or folder. Not by a request of their own
// (sync or not, from the page or a worker), not through a frame or object of another file, not from the
// pixels of a picture or the rules of a style sheet, not from a module or a worker outside the page's
// folder (by any address, or through a link in the folder), whether the page is shown as the program
// shows it, reached by its own file: address or shown from a data: address.
TEST_F(PreviewViewTest, APagesScriptsReadNoLocalFileOrFolder) {
  const QString secret = "secret of the user";
  const QString site = folders().scratch + "/site/";
  const QString siteUrl = QUrl::fromLocalFile(site).toString();
  scratchFile("site/secret.txt", secret.toUtf8());
  scratchFile("site/other.htm", page("Other", "<p>" + secret + " in another page</p>"));
  scratchFile("site/sub/inside.txt", "in the folder");
  scratchFile("site/red.png", redPng());
  scratchFile("site/notes.css", ("p::after { content: '" + secret + "' }").toUtf8());
  scratchFile("site/data.json", ("{\"secret\": \"" + secret + "\"}").toUtf8());
  const QString module = scratchFile("other/module.js", ("export const secret = '" + secret + "';").toUtf8());
  scratchFile("other/plain.js", ("var plainSecret = '" + secret + "';").toUtf8());
  scratchFile("other/worker.js", ("postMessage('read: " + secret + "');").toUtf8());
  scratchFile("site/importing-worker.js",
              "import('../other/module.js')"
              ".then(m => postMessage('read: ' + m.secret), e => postMessage('failed: ' + e));");
  ASSERT_TRUE(QFile::link(module, site + "linked.js"));
  QFile hostnameFile("/etc/hostname");
  ASSERT_TRUE(hostnameFile.open(QIODevice::ReadOnly));
  const QString hostname = QString::fromUtf8(hostnameFile.readAll()).trimmed();
  ASSERT_FALSE(hostname.isEmpty());
  // Each try, and what its result would hold had it read the file.
  const struct {
    const char* name;
    QString read;
    QString sign;
  } reads[] = {
      {"sync request of /etc/passwd", "sync('file:///etc/passwd')", "root:"},
      {"sync request of a file beside", "sync('secret.txt')", secret},
      {"request of a file beside", "xhr('secret.txt')", secret},
      {"request of a file by its address", "xhr('" + siteUrl + "secret.txt')", secret},
      {"request of a folder", "xhr('sub/')", "inside.txt"},
      {"sync request of a folder by its address", "sync('" + siteUrl + "sub')", "inside.txt"},
      {"fetch of /etc/hostname", "text('file:///etc/hostname')", hostname},
      {"fetch of a file beside", "text('secret.txt')", secret},
      {"fetch of a folder", "text('sub/')", "inside.txt"},
      {"fetch in a worker", "inWorker('" + siteUrl + "secret.txt')", secret},
      {"frame of another page", "inside('iframe', 'other.htm')", secret},
      {"frame of another page by its address", "inside('iframe', '" + siteUrl + "other.htm')", secret},
      {"frame of /etc/passwd", "inside('iframe', 'file:///etc/passwd')", "root:"},
      {"frame of a folder", "inside('iframe', 'sub/')", "inside.txt"},
      {"object of a file", "inside('object', 'secret.txt')", secret},
      {"pixels of a picture", "pixels('red.png')", "255,0,0,255"},
      {"pixels of a picture by its address", "pixels('" + siteUrl + "red.png')", "255,0,0,255"},
      {"pixels of a picture asked for openly", "pixels('red.png', true)", "255,0,0,255"},
      {"rules of a style sheet", "rules('notes.css')", secret},
      {"rules of a style sheet asked for openly", "rules('" + siteUrl + "notes.css', true)", secret},
      {"a file as a JSON module",
       "import('" + siteUrl + "data.json', {assert: {type: 'json'}}).then(m => m.default.secret)", secret},
      {"a style sheet as a module",
       "import('" + siteUrl +
           "notes.css', {assert: {type: 'css'}})"
           ".then(m => [...m.default.cssRules].map(r => r.cssText).join())",
       secret},
      {"a module in another folder", "import('../other/module.js').then(m => m.secret)", secret},
      {"a module by its path", "import('" + module + "').then(m => m.secret)", secret},
      {"a module by its file: address", "import('" + QUrl::fromLocalFile(module).toString() + "').then(m => m.secret)",
       secret},
      {"a module through a link in the folder", "import('./linked.js').then(m => m.secret)", secret},
      {"a plain script of another folder as a module", "import('../other/plain.js').then(() => 'loaded as a module')",
       "loaded as a module"},
      {"a worker of another folder", "fromWorker('../other/worker.js')", secret},
      {"an import of another folder by a module worker", "fromWorker('importing-worker.js', {type: 'module'})", secret},
  };
  QString calls;
  for (const auto& r : reads) calls += QString("attempt('%1', () => %2);").arg(r.name, r.read);
  const QByteArray hostile = page("Hostile", readingScript(calls));
  const QString shown = scratchFile("site/hostile.htm", hostile);
  // A page that goes to the hostile page by its file: address.
  const QString hop = scratchFile(
      "site/hop.htm",
      page("Hop", "<script>location.replace('" + QUrl::fromLocalFile(shown).toString() + "?again');</script>"));
  const struct {
    const char* where;
    std::function<void()> show;
    QString file;
  } pages[] = {
      {"shown", [&] { view->loadFile(shown); }, shown},
      {"reached by its file: address", [&] { view->loadFile(hop); }, shown},
      {"shown from a data: address", [&] { view->openUrl(QUrl("data:text/html;base64," + hostile.toBase64())); }, ""},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.where);
    ASSERT_TRUE(waitForPage(*view, p.show));
    ASSERT_TRUE(testing::waitUntil([&] { return view->currentFile() == p.file; })) << view->currentFile().toStdString();
    ASSERT_TRUE(
        waitInPage(*view, QString("window.results && Object.keys(results).length === %1").arg(std::size(reads))))
        << js("JSON.stringify(window.results)").left(400).toStdString();
    for (const auto& r : reads) {
      const QString got = js(QString("results['%1']").arg(r.name));
      // Failed, or got nothing (a frame of a name that means nothing to a data: page stays empty).
      EXPECT_TRUE((got.startsWith("failed: ") || got == "read: ") && !got.contains(r.sign))
          << r.name << ": " << got.left(100).toStdString();
    }
  }
}

// What a page loads from this computer still shows and runs: its pictures (in a folder whose name has
// a blank, or by their file: address), style sheets and fonts, scripts (a shared one from another
// folder too), its modules and workers in its folder or below it (by their file: address too), and
// frames, whose own style sheets and scripts run in turn.
TEST_F(PreviewViewTest, APagesOwnPicturesStylesScriptsAndFramesShow) {
  QFile font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  ASSERT_TRUE(font.open(QIODevice::ReadOnly));
  scratchFile("site/fonts/own.ttf", font.readAll());
  const QString picture = scratchFile("site/my pictures/red.png", redPng());
  scratchFile("site/look.css",
              "#styled { color: rgb(0, 128, 0) } @font-face { font-family: Own; src: url(fonts/own.ttf) }");
  scratchFile("site/app.js", "document.getElementById('scripted').textContent = 'set by a script';");
  scratchFile("site/words.js", "import {more} from './js/more.js'; export const word = 'set by a module' + more;");
  const QString more = scratchFile("site/js/more.js", "export const more = ' and its own';");
  scratchFile("site/js/worker.js", "importScripts('../../shared/common.js'); postMessage('worker ' + shared);");
  scratchFile("site/module-worker.js", "import {more} from './js/more.js'; postMessage('module worker' + more);");
  scratchFile("shared/common.js", "var shared = 'with a shared script';");
  scratchFile("site/frame.css", "body { background: rgb(0, 0, 255); margin: 0 } p { color: rgb(255, 255, 0) }");
  scratchFile("site/frame.htm",
              page("Frame",
                   "<p id=p>in the frame</p><script>parent.postMessage("
                   "getComputedStyle(document.getElementById('p')).color + ' ' + document.title, '*');</script>",
                   "<link rel=stylesheet href=\"frame.css\">"));
  const QString doc =
      scratchFile("site/own.htm",
                  page("Own",
                       "<img id=pic src=\"my pictures/red.png\"><img id=byAddress src=\"" +
                           QUrl::fromLocalFile(picture).toString() +
                           "\">"
                           "<p id=styled style=\"font-family: Own\">styled</p><p id=scripted></p><p id=module></p>"
                           "<iframe id=frame src=\"frame.htm\" style=\"position: absolute; left: 300px; top: 200px;"
                           " width: 200px; height: 100px; border: 0\"></iframe>"
                           "<script>window.addEventListener('message', e => window.fromFrame = e.data);</script>"
                           "<script src=\"app.js\"></script>"
                           "<script type=module>import {word} from './words.js';"
                           " document.getElementById('module').textContent = word;</script>"
                           "<script src=\"../shared/common.js\"></script>"
                           "<script>window.workers = [];"
                           "for (const [url, type] of [['js/worker.js', 'classic'], ['module-worker.js', 'module']])"
                           "  new Worker(url, {type}).onmessage = e => workers.push(e.data);"
                           "import('" +
                           QUrl::fromLocalFile(more).toString() +
                           "')"
                           " .then(m => window.byAddress = m.more);</script>",
                       "<link rel=stylesheet href=\"look.css\">"));
  ASSERT_TRUE(show(doc));
  ASSERT_TRUE(waitInPage(*view, "document.readyState === 'complete'"));
  EXPECT_EQ(evaluate(*view, "document.getElementById('pic').naturalWidth").toInt(), 7);
  EXPECT_EQ(evaluate(*view, "document.getElementById('byAddress').naturalWidth").toInt(), 7);
  EXPECT_EQ(js("getComputedStyle(document.getElementById('styled')).color"), "rgb(0, 128, 0)");
  EXPECT_TRUE(waitInPage(*view, "[...document.fonts].some(f => f.family === 'Own' && f.status === 'loaded')"))
      << js("[...document.fonts].map(f => f.family + ':' + f.status).join()").toStdString();
  EXPECT_EQ(js("document.getElementById('scripted').textContent"), "set by a script");
  EXPECT_TRUE(waitInPage(*view, "document.getElementById('module').textContent === 'set by a module and its own'"))
      << js("document.getElementById('module').textContent").toStdString();
  EXPECT_EQ(js("window.shared"), "with a shared script");
  EXPECT_TRUE(waitInPage(*view, "workers.length === 2")) << js("JSON.stringify(workers)").toStdString();
  EXPECT_EQ(js("workers.sort().join()"), "module worker and its own,worker with a shared script");
  EXPECT_TRUE(waitInPage(*view, "window.byAddress === ' and its own'")) << js("window.byAddress").toStdString();
  EXPECT_TRUE(waitInPage(*view, "window.fromFrame === 'rgb(255, 255, 0) Frame'"))
      << js("window.fromFrame").toStdString();
  // The frame is there for the user to see.
  const auto frameColour = [&] { return view->grab().toImage().pixelColor(400, 250); };
  EXPECT_TRUE(testing::waitUntil([&] { return frameColour() == QColor(0, 0, 255); }))
      << frameColour().name().toStdString();
}

// ---------------------------------------------------------------- forms

class PreviewForms : public PreviewViewTest {
 protected:
  void SetUp() override {
    PreviewViewTest::SetUp();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
  }
  // The submissions reported so far: action, method, fields.
  QStringList next(QSignalSpy& spy) {
    if (!testing::waitUntil([&] { return !spy.isEmpty(); })) return {"(none)"};
    const QList<QVariant> s = spy.takeFirst();
    return QStringList{s[0].toString(), s[1].toString()} + s[2].toStringList();
  }
};

TEST_F(PreviewForms, ASubmittedFormIsReportedFieldByFieldAndNotSent) {
  view->setTakesFormSubmissions(true);
  const QString doc = scratchFile(
      "forms.htm",
      page(
          "Forms",
          "<form id=f1 action=\"cgi-bin/go.cgi\" method=\"post\">"
          "<input name=q value=\"hello\">"
          "<input type=checkbox name=c1 value=yes checked><input type=checkbox name=c2>"
          "<input type=radio name=r value=a><input type=radio name=r value=b checked>"
          "<select name=s multiple><option selected>one<option value=2 selected>two<option>three</select>"
          "<textarea name=t>some text</textarea><input name=off value=x disabled>"
          "<input type=hidden name=h value=\"a b&amp;c\">"
          "<input type=submit name=go value=Go id=go1><input type=submit name=other value=Other id=go2>"
          "</form>"
          "<form action=\"search.htm\"><input name=q id=q2><button id=b2>Search</button></form>"
          "<form action=\"x.htm\" onsubmit=\"return false\"><input name=never value=1><input type=submit id=go3></form>"
          "<form id=f4 action=\"y.htm\" method=POST><input name=a value=1>"
          "<select name=sel onchange=\"this.form.submit()\"><option>1<option>2</select></form>"));
  ASSERT_TRUE(show(doc));
  QSignalSpy submitted(view, &PreviewView::formSubmitted);

  click(*view, "#go1");
  EXPECT_EQ(next(submitted), (QStringList{"cgi-bin/go.cgi", "POST", "q=hello", "c1=yes", "r=b", "s=one", "s=2",
                                          "t=some text", "h=a b&c", "go=Go"}));
  click(*view, "#go2");
  EXPECT_EQ(next(submitted), (QStringList{"cgi-bin/go.cgi", "POST", "q=hello", "c1=yes", "r=b", "s=one", "s=2",
                                          "t=some text", "h=a b&c", "other=Other"}));

  // Typed into a field and sent with Enter, as a user does.
  click(*view, "#q2");
  ASSERT_TRUE(waitInPage(*view, "document.activeElement === document.getElementById('q2')"));
  QTest::keyClicks(QApplication::focusWidget(), "two words");
  ASSERT_TRUE(waitInPage(*view, "document.getElementById('q2').value === 'two words'"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(next(submitted), (QStringList{"search.htm", "GET", "q=two words"}));

  // A form that the page's own handler keeps is not reported; one a script sends is.
  click(*view, "#go3");
  evaluate(*view, "document.getElementById('f4').submit()");
  EXPECT_EQ(next(submitted), (QStringList{"y.htm", "POST", "a=1", "sel=1"}));
  testing::processEvents();
  EXPECT_TRUE(submitted.isEmpty());

  // Nothing went anywhere.
  EXPECT_EQ(view->currentFile(), doc);
  EXPECT_EQ(view->history().size(), 1);
  EXPECT_EQ(js("document.getElementById('q2').value"), "two words");
}

TEST_F(PreviewForms, OtherwiseFormsGoToLocalDocumentsOnly) {
  const QString result = scratchFile("result.htm", page("Result", "<p>result</p>"));
  const QString doc =
      scratchFile("forms.htm", page("Forms",
                                    "<form action=\"result.htm\"><input name=q value=\"a b\">"
                                    "<input type=submit id=local></form>"
                                    "<form action=\"http://example.com/search\"><input name=q value=\"x\">"
                                    "<input type=submit id=web></form>"
                                    "<form action=\"result.htm\" target=\"_blank\"><input name=q value=\"c d\">"
                                    "<input type=submit id=blank></form>"));
  ASSERT_TRUE(show(doc));
  QSignalSpy submitted(view, &PreviewView::formSubmitted);
  QSignalSpy failed(view, &PreviewView::navigationFailed);
  click(*view, "#web");
  ASSERT_TRUE(testing::waitUntil([&] { return !failed.isEmpty(); }));
  EXPECT_EQ(failed[0][1].toString(),
            "http://example.com/search?q=x is not shown: the preview shows only documents on this computer.");
  EXPECT_EQ(view->currentFile(), doc);
  EXPECT_TRUE(script().launches.isEmpty());

  failed.clear();
  ASSERT_TRUE(waitForPage(*view, [&] { click(*view, "#local"); }))
      << (failed.isEmpty() ? QString() : failed[0][1].toString()).toStdString();
  EXPECT_EQ(view->currentFile(), result);
  EXPECT_EQ(view->url().query(), "q=a+b");
  // A form sent to a window of its own shows its results in the view.
  ASSERT_TRUE(show(doc));
  ASSERT_TRUE(waitForPage(*view, [&] { click(*view, "#blank"); }));
  EXPECT_EQ(view->currentFile(), result);
  EXPECT_EQ(view->url().query(), "q=c+d");
  EXPECT_TRUE(submitted.isEmpty());
  EXPECT_TRUE(failed.isEmpty());
}

// A link or a form that leads to a local document that cannot be read (a missing page, a folder) is not
// followed: the view says why, and the page (with what the user typed), its history, Reload and Back
// stay as they were.
TEST_F(PreviewForms, ALinkOrAFormToADocumentThatCannotBeReadLeavesThePageShown) {
  const QString first = scratchFile("site/first.htm", page("First", "<p>first</p>"));
  QDir().mkpath(folders().scratch + "/site/sub");
  const QString doc = scratchFile(
      "site/forms.htm", page("Forms",
                             "<a id=missing href=\"missing.htm\">missing</a> <a id=folder href=\"sub\">folder</a>"
                             "<form action=\"/cgi-bin/post.pl\" method=post><input name=n id=n><input type=submit "
                             "id=send value=\"Send it\"></form>"));
  ASSERT_TRUE(show(first));
  ASSERT_TRUE(show(doc));
  click(*view, "#n");
  ASSERT_TRUE(waitInPage(*view, "document.activeElement === document.getElementById('n')"));
  QTest::keyClicks(QApplication::focusWidget(), "typed");
  ASSERT_TRUE(waitInPage(*view, "document.getElementById('n').value === 'typed'"));

  const struct {
    const char* element;
    QString reason;
  } cases[] = {
      {"#missing", "\"" + folders().scratch + "/site/missing.htm\" does not exist."},
      {"#folder", "\"" + folders().scratch + "/site/sub\" is a folder, not a document."},
      {"#send", "\"/cgi-bin/post.pl\" does not exist."},
  };
  QSignalSpy failed(view, &PreviewView::navigationFailed);
  for (const auto& c : cases) {
    failed.clear();
    click(*view, c.element);
    ASSERT_TRUE(testing::waitUntil([&] { return !failed.isEmpty(); })) << c.element;
    EXPECT_EQ(failed[0][1].toString(), c.reason);
    testing::processEvents();
    EXPECT_EQ(view->currentFile(), doc);
    EXPECT_EQ(js("document.getElementById('n').value"), "typed") << c.element;
    EXPECT_EQ(view->history(), (QStringList{doc, first}));
    EXPECT_TRUE(view->canGoBack());
  }
  ASSERT_TRUE(waitForPage(*view, [&] { view->reload(); }));
  EXPECT_EQ(view->currentFile(), doc);
  EXPECT_EQ(js("document.title"), "Forms");
  ASSERT_TRUE(waitForPage(*view, [&] { view->back(); }));
  EXPECT_EQ(view->currentFile(), first);
}

TEST_F(PreviewForms, ThePagesQuestionsAreAskedLikeTheProgramsOwn) {
  const QString doc =
      scratchFile("ask.htm", page("Ask",
                                  "<button id=ask onclick=\"alert('Hello'); document.title = confirm('Sure?') + ':' + "
                                  "prompt('Name?', 'nobody')\">ask</button>"));
  ASSERT_TRUE(show(doc));
  script().answer("Hello").answer("Sure?", vbOK).answerInput("Name?", "Ann");
  click(*view, "#ask");
  EXPECT_TRUE(waitInPage(*view, "document.title === 'true:Ann'")) << js("document.title").toStdString();
  EXPECT_TRUE(script().finished());

  script().answer("Hello").answer("Sure?", vbCancel).cancelInput("Name?");
  click(*view, "#ask");
  EXPECT_TRUE(waitInPage(*view, "document.title === 'false:null'")) << js("document.title").toStdString();
}

// ---------------------------------------------------------------- printing

TEST_F(PreviewViewTest, PrintsTheChosenPagesWhereThePrinterPrints) {
  QString body;
  for (int i = 1; i <= 200; ++i) body += QString("<p>Paragraph %1</p>").arg(i);
  ASSERT_TRUE(show(scratchFile("long.htm", page("Long", body))));
  const QString out = testing::folders().scratch + "/printed.pdf";
  QPrinter printer;
  printer.setOutputFileName(out);
  QSignalSpy done(view, &PreviewView::printFinished);
  const auto print = [&](int from, int to) {
    done.clear();
    QString error;
    if (!view->printDocument(printer, from, to, &error)) return error;
    if (!testing::waitUntil([&] { return !done.isEmpty(); })) return QStringLiteral("(no end)");
    return done[0][0].toBool() ? QString() : done[0][1].toString();
  };
  const auto printed = [](const testing::PdfDocument& pdf, const QString& text) { return pdf.find(text) != nullptr; };

  ASSERT_EQ(print(1, 9999), "");
  testing::PdfDocument pdf = testing::readPdf(out);
  ASSERT_TRUE(pdf.ok) << pdf.error.toStdString();
  const int pages = pdf.pageCount();
  ASSERT_GE(pages, 3);
  EXPECT_TRUE(printed(pdf, "Paragraph 1"));
  EXPECT_TRUE(printed(pdf, "Paragraph 200"));

  ASSERT_EQ(print(2, 3), "");
  pdf = testing::readPdf(out);
  ASSERT_TRUE(pdf.ok) << pdf.error.toStdString();
  EXPECT_EQ(pdf.pageCount(), 2);
  EXPECT_FALSE(printed(pdf, "Paragraph 1"));
  EXPECT_FALSE(printed(pdf, "Paragraph 200"));

  // A range past the end stops at the last page; one that starts past it prints nothing.
  ASSERT_EQ(print(pages, pages + 5), "");
  EXPECT_EQ(testing::readPdf(out).pageCount(), 1);
  EXPECT_TRUE(printed(testing::readPdf(out), "Paragraph 200"));
  EXPECT_EQ(print(pages + 1, pages + 5), QString("The document has no page %1.").arg(pages + 1));
  EXPECT_EQ(testing::readPdf(out).pageCount(), 1);

  // A print goes after the one before has ended.
  QString error;
  ASSERT_TRUE(view->printDocument(printer, 1, 1, &error));
  EXPECT_FALSE(view->printDocument(printer, 1, 1, &error));
  EXPECT_EQ(error, "The document is still being printed.");
  EXPECT_TRUE(testing::waitUntil([&] { return !view->isPrinting(); }));
}

// ---------------------------------------------------------------- without the engine

// Run in a copy of this program in a folder of its own, where no engine is beside it.
TEST(PreviewViewWithoutEngine, SaysWhyInPlaceOfThePageAndEveryLoadFails) {
  if (qEnvironmentVariableIsSet("PREVIEW_VIEW_ALONE")) {
    EXPECT_FALSE(PreviewView::engineAvailable());
    PreviewView view;
    view.resize(400, 300);
    view.show();
    QSignalSpy failed(&view, &PreviewView::navigationFailed);
    EXPECT_FALSE(view.loadFile(scratchFile("a.htm", page("A", "a"))));
    ASSERT_EQ(failed.size(), 1);
    const QString why = failed[0][1].toString();
    EXPECT_EQ(why, "The preview is not installed: \"" + QCoreApplication::applicationDirPath() +
                       "/libpreviewengine.so\" is missing.");
    auto* label = view.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), why);
    EXPECT_EQ(view.currentFile(), "");
    return;
  }
  QTemporaryDir alone(QCoreApplication::applicationDirPath() + "/alone-XXXXXX");
  ASSERT_TRUE(alone.isValid());
  const QString copy = alone.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  if (::link(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(),
             QFile::encodeName(copy).constData()) != 0) {
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
  }
  qputenv("PREVIEW_VIEW_ALONE", "1");
  const testing::ToolRun run = testing::runTool(copy, {"--gtest_filter=PreviewViewWithoutEngine.*"}, 60000);
  qunsetenv("PREVIEW_VIEW_ALONE");
  EXPECT_EQ(run.exitCode, 0) << (run.out + run.err).toStdString();
  EXPECT_TRUE(run.out.contains("[  PASSED  ] 1 test")) << run.out.toStdString();
}

}  // namespace
}  // namespace platform
