/*
 * HtmlView is a QTextBrowser that shows local HTML files, plain text and pictures, and web pages
 * fetched through its own QNetworkAccessManager, and it keeps a history of its own. A typed
 * address goes through navigate, which turns it into a URL, then through openUrl to
 * Impl::navigate. That call scrolls within the page for an anchor of the shown document, lets
 * navigationStarting cancel, and then reads a local file at once or starts a web fetch that ends
 * later in pageArrived. Both paths end in Impl::show, which lays the document out, records the
 * history entry and emits the view's signals. The document asks for images through loadResource;
 * Impl::image caches them per document, and web images arrive later and trigger a relayout.
 */
#include "platform/help/htmlview.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QScrollBar>
#include <QSet>
#include <QStringDecoder>
#include <QTextFrame>
#include <QTimer>
#include <cctype>
#include <utility>

#include "platform/base/history.h"
#include "platform/files/fileread.h"
#include "platform/text/textencoding.h"

namespace platform {
namespace {

// Only these suffixes are read by loadImageFile; any other path gives a null image without the
// file being opened.
const QStringList kImageFileExtensions = {QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("png"),
                                          QStringLiteral("jpg"), QStringLiteral("jpeg")};
// Local documents a link may lead to.
const QStringList kDocumentExtensions = {QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("shtml"),
                                         QStringLiteral("txt")};
// The downloadProgress handlers end a page or image fetch as soon as more than this many bytes (32
// MiB) have arrived.
constexpr qint64 kMaxPageBytes = 32 * 1024 * 1024;
constexpr qint64 kMaxImageBytes = 32 * 1024 * 1024;
// In milliseconds, handed to setTransferTimeout; setTimeout keeps it at 1 or more.
constexpr int kDefaultTimeout = 30000;
// setHistoryMaxCount never lets this drop below 1.
constexpr int kDefaultHistoryMax = 50;

// Lower case, so "Page.HTM" matches the "htm" in kDocumentExtensions.
QString suffixOf(const QString& path) { return QFileInfo(path).suffix().toLower(); }

bool isWeb(const QUrl& url) {
  const QString s = url.scheme().toLower();
  return s == QLatin1String("http") || s == QLatin1String("https");
}

// Matches "about:blank" in any case, since the path after "about:" is "blank".
bool isBlank(const QUrl& url) {
  return url.scheme().compare(QLatin1String("about"), Qt::CaseInsensitive) == 0 &&
         url.path().compare(QLatin1String("blank"), Qt::CaseInsensitive) == 0;
}

// Lets "a.html#top" and "a.html" compare as the same document.
QUrl withoutFragment(const QUrl& url) { return url.adjusted(QUrl::RemoveFragment); }

bool isPictureSuffix(const QString& suffix) {
  // Depends on the image plugins Qt has loaded; callers pass the suffix in lower case.
  return !suffix.isEmpty() && QImageReader::supportedImageFormats().contains(suffix.toLatin1());
}

// The charset a document declares in its first bytes (<meta charset="..."> or
// <meta http-equiv="Content-Type" content="text/html; charset=...">), lower case; "" when none.
QByteArray declaredCharset(const QByteArray& bytes) {
  // Only the first 4096 bytes are searched; lowering them lets "CHARSET=" match and makes the
  // returned name lower case.
  const QByteArray head = bytes.left(4096).toLower();
  int at = 0;
  while ((at = head.indexOf("charset", at)) >= 0) {
    // Steps past the 7 letters of "charset"; when no '=' follows, the search resumes from here for
    // a later occurrence.
    at += 7;
    int i = at;
    while (i < head.size() && (head[i] == ' ' || head[i] == '\t')) ++i;
    if (i >= head.size() || head[i] != '=') continue;
    ++i;
    while (i < head.size() && (head[i] == ' ' || head[i] == '"' || head[i] == '\'')) ++i;
    int end = i;
    while (end < head.size() && (std::isalnum(static_cast<unsigned char>(head[end])) || head[end] == '-' ||
                                 head[end] == '_' || head[end] == '.' || head[end] == ':'))
      ++end;
    // An empty value, as in charset="", lets the loop go on to the next occurrence.
    if (end > i) return head.mid(i, end - i);
  }
  return {};
}

// The text of a document: the byte-order mark, then the charset the server or the document declares,
// then the suite's rule for text files (UTF-8 when valid, else Windows-1252).
QString decodeDocument(const QByteArray& bytes, QByteArray charset = {}) {
  // The UTF-8 mark is dropped and the rest is decoded as UTF-8, whatever charset was declared.
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    // Qt's UTF-16 decoder takes the byte order from the leading mark.
    QStringDecoder utf16(QStringConverter::Utf16);
    return utf16.decode(bytes);
  }
  // A charset from the server wins; the document's own declaration is searched only when the
  // server gave none.
  if (charset.isEmpty()) charset = declaredCharset(bytes);
  charset = charset.toLower();
  if (charset.isEmpty()) return decodeText(bytes);
  if (charset == "utf-8" || charset == "utf8") return QString::fromUtf8(bytes);
  static const QList<QByteArray> western = {"iso-8859-1", "latin1", "l1", "us-ascii", "ascii", "windows-1252",
                                            "cp1252", "x-cp1252"};
  // Other names go to QStringDecoder by name; a name it does not know falls through to
  // Windows-1252, like the western names.
  if (!western.contains(charset)) {
    QStringDecoder other(charset.constData());
    if (other.isValid()) return other.decode(bytes);
  }
  // Pages that say Latin-1 are read as Windows-1252, as browsers do.
  return decodeWindows1252(bytes);
}

QString textAsHtml(const QString& text) {
  // Escaping shows markup as literal text, so "<b>" appears as written; pre-wrap keeps the line
  // breaks but wraps long lines.
  return QStringLiteral("<pre style=\"white-space: pre-wrap\">") + text.toHtmlEscaped() + QStringLiteral("</pre>");
}

QString pictureAsHtml(const QUrl& url) {
  // A picture shown as a page becomes a single img whose src is the page's own address; image()
  // then finds it among the images the Document brought.
  return QStringLiteral("<img src=\"") + url.toString(QUrl::FullyEncoded).toHtmlEscaped() + QStringLiteral("\">");
}

// Drawn in place of an image that is switched off or cannot be shown.
QImage frameImage() {
  // Built once, on the first call, and then shared: a 16 by 16 grey outline on a transparent
  // ground.
  static const QImage image = [] {
    QImage i(16, 16, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, 15, 15);
    return i;
  }();
  return image;
}

// Drawn in place of an image that is still on its way.
QImage pendingImage() {
  static const QImage image = [] {
    // Fully transparent, so nothing shows until imageArrived puts the real image in its place.
    QImage i(16, 16, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::transparent);
    return i;
  }();
  return image;
}

QImage decodeImage(const QByteArray& bytes) {
  QImage image;
  // The result is null when the bytes are no readable picture; every caller tests isNull.
  image.loadFromData(bytes);
  return image;
}

QImage readImageFile(const QString& path) {
  QImageReader reader(path);
  return reader.read();
}

// A document ready to be shown.
struct Document {
  QUrl url;       // its address, without fragment; may be empty for HTML text
  QString html;
  bool fromText = false;           // handed over with loadHtml
  QHash<QUrl, QImage> images;      // images already at hand (a picture fetched as the page itself)
};

}  // namespace

// Offered outside this file; the suffix check means a path with any other suffix is never opened.
QImage loadImageFile(const QString& path) {
  if (!kImageFileExtensions.contains(suffixOf(path))) return {};
  return readImageFile(path);
}

// Holds the state behind the view: the shown document and its image cache, the history, and the
// web page being fetched. net is parented to the view, so it goes when the view goes.
struct HtmlView::Impl {
  explicit Impl(HtmlView* view) : q(view), net(new QNetworkAccessManager(view)) {
    // Single-shot with no delay: several images that arrive in one pass of the event loop cause
    // only one relayout.
    relayout.setSingleShot(true);
    relayout.setInterval(0);
  }

  // One entry of the history.
  struct Entry {
    QUrl url;
    QString html;  // the text of a loadHtml entry
    bool fromText = false;
    // The vertical scroll position, saved in show when the reader leaves the entry and restored
    // when it is shown again.
    int scroll = 0;
  };

  // How a navigation is to end up in the history.
  struct Target {
    int index = -1;          // an entry to show again, or -1 for a new document
    bool keepScroll = false; // reload: stay where the reader was
    QString fragment;        // the anchor to scroll to
  };

  // A web page on its way.
  struct Fetch {
    QNetworkReply* reply = nullptr;
    QUrl url;
    // The history index, scroll rule and fragment that show uses once the page arrives.
    Target target;
  };

  HtmlView* q;
  QNetworkAccessManager* net;

  // Stays false until the first show; url, currentFile, resolveLink and isAnchorHere treat the
  // view as empty until then.
  bool shown = false;
  Document doc;
  QHash<QUrl, QImage> images;  // the images of the shown document, null when they cannot be read
  // Maps each image reply to its address, so that imageArrived knows which image to fill in;
  // imagesFetched keeps a second fetch of the same address from starting.
  QHash<QNetworkReply*, QUrl> imageFetches;
  QSet<QUrl> imagesFetched;  // on their way
  QTimer relayout;
  QString title;
  // The anchor last reported by linkHovered, so that the signal fires only when it changes.
  QString hovered;
  // Set only while mouseReleaseEvent runs, so the anchorClicked handler sees the link as the
  // document wrote it.
  QString clickedAnchor;

  // Index 0 is the newest entry: back moves current to current + 1 and forward to current - 1.
  // current is -1 while the history is empty.
  QList<Entry> entries;  // most recent first
  int current = -1;
  int maxCount = kDefaultHistoryMax;

  // Non-null exactly while a web page is on its way; fetch sets it, and failPage and pageArrived
  // take it out. isLoading reports it.
  std::unique_ptr<Fetch> page;
  int timeout = kDefaultTimeout;

  bool viewImages = true;
  QColor linkColor;
  QString preFamily = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();

  // --- navigation ---

  // Whether url is an anchor of the shown document.
  bool isAnchorHere(const QUrl& url) const {
    return shown && url.hasFragment() && withoutFragment(url) == withoutFragment(doc.url);
  }

  bool navigate(const QUrl& url, int flags, Target target) {
    // Only new navigations jump within the page; a history move (index >= 0) always shows its
    // entry again.
    if (target.index < 0 && isAnchorHere(url)) {
      q->scrollToAnchor(url.fragment());
      return true;
    }
    bool cancel = false;
    // A listener that sets cancel leaves everything as it was, including a page still on its way.
    Q_EMIT q->navigationStarting(url, &cancel);
    if (cancel) return false;
    // A fetch still running is ended and reported through navigationFailed as stopped.
    abortPage();
    // A fragment given in the target takes priority over the one in the address.
    if (target.fragment.isEmpty()) target.fragment = url.fragment();
    if (isBlank(url)) {
      show(Document{url, QString(), false, {}}, target);
      return true;
    }
    // Local files are read and shown before this returns; a web fetch returns true as soon as the
    // request is sent, and its outcome comes later through the signals.
    if (url.isLocalFile()) return loadLocal(url, target);
    if (isWeb(url)) {
      fetch(url, flags, target);
      return true;
    }
    // Any other scheme, such as mailto, and an address with no scheme at all end here as failures.
    const QString reason =
        url.scheme().isEmpty()
            ? QStringLiteral("\"%1\" is not an address that can be shown.").arg(url.toString())
            : QStringLiteral("Addresses of the kind \"%1:\" cannot be shown here.").arg(url.scheme());
    Q_EMIT q->navigationFailed(url, reason);
    return false;
  }

  bool loadLocal(const QUrl& url, const Target& target) {
    const QString path = url.toLocalFile();
    const QFileInfo info(path);
    QString error;
    QByteArray bytes;
    // A folder is refused before anything is read.
    if (info.isDir()) {
      error = QStringLiteral("\"%1\" is a folder, not a document.").arg(QDir::toNativeSeparators(path));
    } else if (readFileBytes(path, bytes, &error)) {
      Document d;
      // Built from the absolute path alone, so the document's address carries no fragment; the
      // target keeps it for scrolling.
      d.url = QUrl::fromLocalFile(info.absoluteFilePath());
      const QString suffix = info.suffix().toLower();
      // The suffix alone picks the form: "txt" is shown as text, picture suffixes as an image, and
      // everything else, a file with no suffix included, as HTML.
      if (suffix == QLatin1String("txt")) {
        d.html = textAsHtml(decodeDocument(bytes));
      } else if (isPictureSuffix(suffix)) {
        const QImage picture = decodeImage(bytes);
        if (picture.isNull()) {
          error = QStringLiteral("\"%1\" is not a picture that can be shown.").arg(QDir::toNativeSeparators(path));
        } else {
          // Handing the decoded picture over means image() does not read the file a second time.
          d.images.insert(d.url, picture);
          d.html = pictureAsHtml(d.url);
        }
      } else {
        d.html = decodeDocument(bytes);
      }
      if (error.isEmpty()) {
        show(std::move(d), target);
        return true;
      }
    }
    Q_EMIT q->navigationFailed(url, error);
    return false;
  }

  QNetworkRequest request(const QUrl& url, int flags) const {
    QNetworkRequest r(url);
    // Qt's cache is bypassed both ways; NoReadFromCache (used by reload) also adds no-cache
    // headers, so servers and proxies on the way send a fresh copy too.
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    if (flags & NoReadFromCache) {
      r.setRawHeader("Cache-Control", "no-cache");
      r.setRawHeader("Pragma", "no-cache");
    }
    // The fetch is aborted when no data moves for timeout milliseconds; pageArrived turns that
    // into a timeout message.
    r.setTransferTimeout(timeout);
    return r;
  }

  void fetch(const QUrl& url, int flags, const Target& target) {
    page = std::make_unique<Fetch>();
    page->url = url;
    page->target = target;
    // The fragment is not sent; it stays in page->url and the target for scrolling.
    QNetworkReply* reply = net->get(request(withoutFragment(url), flags));
    page->reply = reply;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, q, [this, reply] {
      // Each handler checks that its reply is still the page, so a reply that a newer navigation
      // replaced does nothing.
      if (!page || page->reply != reply) return;
      const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
      // Once the headers are in, a successful reply of a kind the view cannot show is dropped
      // before its body arrives and reported through linkNotFollowed as well.
      if (status >= 200 && status < 300 && kindOf(reply).isEmpty())
        failPage(unsupportedReason(reply), true);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, q, [this, reply](qint64 received, qint64) {
      // A page that grows past kMaxPageBytes fails, but is not reported as a link not followed.
      if (page && page->reply == reply && received > kMaxPageBytes)
        failPage(QStringLiteral("The page at %1 is too large to show.").arg(page->url.toString()), false);
    });
    QObject::connect(reply, &QNetworkReply::finished, q, [this, reply] {
      if (page && page->reply == reply) pageArrived();
    });
    // Paired with the loadingChanged(false) that failPage or pageArrived emits.
    Q_EMIT q->loadingChanged(true);
  }

  static QString mimeOf(const QNetworkReply* reply) {
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    // "text/html; charset=utf-8" gives "text/html".
    return type.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
  }

  // "html", "text" or "picture": how a reply is shown; "" when it is no kind the view shows.
  static QString kindOf(const QNetworkReply* reply) {
    const QString mime = mimeOf(reply);
    // A reply with no content type at all is taken as HTML.
    if (mime.isEmpty() || mime == QLatin1String("text/html") || mime == QLatin1String("application/xhtml+xml"))
      return QStringLiteral("html");
    if (mime.startsWith(QLatin1String("text/"))) return QStringLiteral("text");
    if (mime.startsWith(QLatin1String("image/"))) return QStringLiteral("picture");
    // Servers that do not know better send pages as anonymous bytes.
    if (mime == QLatin1String("application/octet-stream") &&
        kDocumentExtensions.contains(suffixOf(reply->url().path())))
      return suffixOf(reply->url().path()) == QLatin1String("txt") ? QStringLiteral("text") : QStringLiteral("html");
    return {};
  }

  static QString unsupportedReason(const QNetworkReply* reply) {
    return QStringLiteral("%1 is a document of the kind \"%2\", which cannot be shown here.")
        .arg(reply->url().toString(), mimeOf(reply));
  }

  // Ends the page being fetched as failed.
  void failPage(const QString& reason, bool notFollowed) {
    // Moving the fetch out first makes isLoading false and makes the handlers' page checks fail
    // from here on; disconnecting keeps the abort's finished signal from reaching pageArrived.
    std::unique_ptr<Fetch> f = std::move(page);
    QObject::disconnect(f->reply, nullptr, nullptr, nullptr);
    f->reply->abort();
    // deleteLater, since this may run inside a signal of the same reply.
    f->reply->deleteLater();
    Q_EMIT q->navigationFailed(f->url, reason);
    if (notFollowed) Q_EMIT q->linkNotFollowed(f->url);
    Q_EMIT q->loadingChanged(false);
  }

  // The default reason covers a fetch cut off by a new navigation or by stop.
  void abortPage(const QString& reason = QStringLiteral("Loading was stopped.")) {
    if (page) failPage(reason, false);
  }

  void pageArrived() {
    std::unique_ptr<Fetch> f = std::move(page);
    QNetworkReply* reply = f->reply;
    // deleteLater keeps the reply readable for the rest of this function.
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray bytes = reply->readAll();
    QString reason;
    bool notFollowed = false;
    Document d;
    if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError) {
      // The transfer timeout shows up as one of these errors; with the default of 30000 ms the
      // message says 30 seconds.
      reason = QStringLiteral("The server at %1 did not answer within %2 seconds.")
                   .arg(f->url.host())
                   .arg(timeout / 1000.0);
    } else if (!status.isValid() || (reply->error() != QNetworkReply::NoError && bytes.isEmpty())) {
      // When there is no HTTP status, or an error came with no body, Qt's error text is reported.
      // An error status that comes with a body, such as a server's 404 page, is shown like any
      // other page.
      reason = reply->errorString();
    } else {
      // The reply's own address becomes the document's address and so the base for its relative
      // links.
      d.url = withoutFragment(reply->url());
      const QString kind = kindOf(reply);
      // Takes the charset from the content type: text/html; charset="ISO-8859-1" gives ISO-8859-1,
      // which decodeDocument lowers. When there is none, the result is empty and the document's
      // own declaration is used.
      const QByteArray charset = reply->header(QNetworkRequest::ContentTypeHeader)
                                     .toString()
                                     .section(QLatin1String("charset="), 1, 1)
                                     .section(QLatin1Char(';'), 0, 0)
                                     .remove(QLatin1Char('"'))
                                     .trimmed()
                                     .toLatin1();
      if (kind == QLatin1String("html")) {
        d.html = decodeDocument(bytes, charset);
      } else if (kind == QLatin1String("text")) {
        d.html = textAsHtml(decodeDocument(bytes, charset));
      } else if (kind == QLatin1String("picture")) {
        const QImage picture = decodeImage(bytes);
        if (picture.isNull()) reason = QStringLiteral("The picture at %1 cannot be read.").arg(d.url.toString());
        d.images.insert(d.url, picture);
        d.html = pictureAsHtml(d.url);
      } else {
        reason = unsupportedReason(reply);
        notFollowed = true;
      }
    }
    if (reason.isEmpty()) {
      // The target carries the fragment and the history index that were given when the fetch
      // began.
      show(std::move(d), f->target);
    } else {
      Q_EMIT q->navigationFailed(f->url, reason);
      if (notFollowed) Q_EMIT q->linkNotFollowed(f->url);
    }
    Q_EMIT q->loadingChanged(false);
  }

  // --- showing ---

  QString styleSheet() const {
    QString css;
    // Only settings that were made go into the sheet; a link color that was never set leaves the
    // document's own colors alone.
    if (linkColor.isValid()) css += QStringLiteral("a { color: %1; } ").arg(linkColor.name());
    if (!preFamily.isEmpty())
      css += QStringLiteral("pre, code, tt, kbd, samp { font-family: \"%1\"; } ").arg(preFamily);
    return css;
  }

  // Lays the current document out anew (its images stay known).
  void render() {
    // Image fetches started for the old layout are dropped; the images cache stays, so known
    // images are reused without being fetched again.
    abortImages();
    QTextDocument* document = q->document();
    document->clear();
    // The base is set before setHtml, because setHtml asks loadResource for images and style
    // sheets resolved against it.
    document->setBaseUrl(doc.url);
    document->setDefaultStyleSheet(styleSheet());
    q->setHtml(doc.html);
    // The old layout is gone, so any hovered link is reported as left.
    if (!hovered.isEmpty()) {
      hovered.clear();
      Q_EMIT q->linkHovered(QString());
    }
  }

  // Shows the current document again (after a change of appearance), where the reader was.
  void rerender() {
    if (!shown) return;
    const int scroll = q->verticalScrollBar()->value();
    render();
    // size() forces the layout, so that the scroll range is current; otherwise setValue would be
    // clamped to the old range.
    q->document()->size();  // lays the document out, so that the scroll range is known
    q->verticalScrollBar()->setValue(scroll);
  }

  void show(Document d, const Target& target) {
    // Saves the scroll position of the entry being left before current moves.
    if (current >= 0) entries[current].scroll = q->verticalScrollBar()->value();
    doc = std::move(d);
    shown = true;
    // The previous document's images are dropped; only the ones this document brought are known
    // before render.
    images = doc.images;
    render();

    // Only loadHtml entries keep their HTML; all others are loaded again from their address.
    Entry entry{doc.url, doc.fromText ? doc.html : QString(), doc.fromText, 0};
    int scroll = 0;
    // A history move refreshes its entry in place and returns to its saved scroll position.
    if (target.index >= 0 && target.index < entries.size()) {
      current = target.index;
      scroll = entries[current].scroll;
      entries[current] = entry;
    } else if (current >= 0 && entries[current].url == entry.url) {
      scroll = target.keepScroll ? entries[current].scroll : 0;
      entries[current] = entry;
    } else {
      addToHistory(entries, current, maxCount, entry);
    }

    q->document()->size();
    // A fragment wins over the saved scroll position.
    if (!target.fragment.isEmpty()) {
      q->scrollToAnchor(target.fragment);
    } else {
      q->verticalScrollBar()->setValue(scroll);
      q->horizontalScrollBar()->setValue(0);
    }
    const QString newTitle = q->documentTitle();
    const bool titleChanged = newTitle != title;
    title = newTitle;

    Q_EMIT q->sourceChanged(doc.url);
    // sourceChanged fires on every show, titleChanged only when the title differs from the last
    // one.
    if (titleChanged) Q_EMIT q->titleChanged(title);
    historyChanged();
    Q_EMIT q->navigationFinished(doc.url);
  }

  void historyChanged() {
    Q_EMIT q->historyChanged();
    Q_EMIT q->backwardAvailable(q->canGoBack());
    Q_EMIT q->forwardAvailable(q->canGoForward());
  }

  bool goTo(int index, bool keepScroll = false, int flags = 0) {
    if (index < 0 || index >= entries.size()) return false;
    // show replaces entries[index], so a reference would change under the code below.
    const Entry e = entries[index];  // a copy: the history may change while it is shown
    Target target{index, keepScroll, QString()};
    // loadHtml entries are shown again from their stored HTML; they still ask navigationStarting
    // and still stop a pending fetch.
    if (e.fromText) {
      bool cancel = false;
      Q_EMIT q->navigationStarting(e.url, &cancel);
      if (cancel) return false;
      abortPage();
      show(Document{e.url, e.html, true, {}}, target);
      return true;
    }
    return navigate(e.url, flags, target);
  }

  // --- images ---

  QVariant image(const QUrl& url) {
    // With images switched off, every image is drawn as the frame and nothing is fetched.
    if (!viewImages) return frameImage();
    const auto known = images.constFind(url);
    // A null cached image stands for one that could not be read, so it is not tried again for this
    // document.
    if (known != images.constEnd()) return known->isNull() ? frameImage() : *known;
    if (url.isLocalFile()) {
      // A local image is read on its first request and cached even when it is null.
      const QImage image = readImageFile(url.toLocalFile());
      images.insert(url, image);
      return image.isNull() ? frameImage() : image;
    }
    if (isWeb(url)) {
      // A web image is fetched only once; the document gets the pending image now, and
      // imageArrived puts the real one in later.
      if (!imagesFetched.contains(url)) fetchImage(url);
      return pendingImage();
    }
    // data: addresses are decoded by the document itself.
    if (url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) return {};
    return frameImage();
  }

  void fetchImage(const QUrl& url) {
    imagesFetched.insert(url);
    QNetworkReply* reply = net->get(request(url, 0));
    imageFetches.insert(reply, url);
    QObject::connect(reply, &QNetworkReply::downloadProgress, q, [this, reply](qint64 received, qint64) {
      // Too large counts as not whole: imageArrived aborts the reply and the frame is drawn
      // instead.
      if (received > kMaxImageBytes) imageArrived(reply, false);
    });
    QObject::connect(reply, &QNetworkReply::finished, q, [this, reply] { imageArrived(reply, true); });
  }

  void imageArrived(QNetworkReply* reply, bool whole) {
    // A reply that was already handled (the size limit, then finished) or that abortImages dropped
    // is ignored.
    if (!imageFetches.contains(reply)) return;
    const QUrl url = imageFetches.take(reply);
    imagesFetched.remove(url);
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    QImage image;
    if (whole && reply->error() == QNetworkReply::NoError) image = decodeImage(reply->readAll());
    else reply->abort();
    reply->deleteLater();
    images.insert(url, image);
    // addResource hands the image straight to the document; the relayout timer then marks the
    // whole document dirty, so the new size takes effect.
    q->document()->addResource(QTextDocument::ImageResource, url, image.isNull() ? frameImage() : image);
    relayout.start();
  }

  void abortImages() {
    imagesFetched.clear();
    // The map is emptied before the replies are aborted, so no handler finds them.
    const auto fetches = std::exchange(imageFetches, {});
    for (auto it = fetches.begin(); it != fetches.end(); ++it) {
      QObject::disconnect(it.key(), nullptr, nullptr, nullptr);
      it.key()->abort();
      it.key()->deleteLater();
    }
  }

  // --- printing ---

  // A copy of the shown document laid out in pages for the printer.
  std::unique_ptr<QTextDocument> paginate(QPrinter& printer) {
    // The copy asks this view for its images (its parent's loadResource).
    std::unique_ptr<QTextDocument> copy(q->document()->clone(q));
    copy->setBaseUrl(q->document()->baseUrl());
    copy->documentLayout()->setPaintDevice(&printer);
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    // 2 / 2.54 * 96 is about 75.6 layout units, which is 2 cm.
    frame.setMargin(2 / 2.54 * 96);  // 2 cm: the layout takes lengths at 96 to the inch
    copy->rootFrame()->setFrameFormat(frame);
    // printDocument slices the layout into bands of this height, one band for each page.
    copy->setPageSize(QSizeF(printer.width(), printer.height()));
    return copy;
  }
};

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent), d(std::make_unique<Impl>(this)) {
  // Links are not opened by QTextBrowser; the anchorClicked handler below decides what happens to
  // them.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    // Prefers the raw href caught in mouseReleaseEvent; a link activated from the keyboard leaves
    // it empty, and then the link QTextBrowser gives is used.
    const QString address = d->clickedAnchor.isEmpty() ? link.toString() : d->clickedAnchor;
    const QUrl url = resolveLink(address);
    bool handled = false;
    // A listener can take the link over by setting handled.
    Q_EMIT linkClicked(url, address, &handled);
    if (handled) return;
    // Links the view cannot show, such as mailto or other file types, are reported and not opened.
    if (!followsLink(url)) {
      Q_EMIT linkNotFollowed(url);
      return;
    }
    openUrl(url);
  });
  connect(&d->relayout, &QTimer::timeout, this, [this] {
    // Everything is marked dirty, so that images that arrived get their real size in the layout.
    document()->markContentsDirty(0, document()->characterCount());
    viewport()->update();
  });
}

HtmlView::~HtmlView() {
  // The page's reply is disconnected and aborted so that none of its handlers run while the view
  // is destroyed.
  if (d->page) {
    QObject::disconnect(d->page->reply, nullptr, nullptr, nullptr);
    d->page->reply->abort();
  }
  d->abortImages();
}

bool HtmlView::navigate(const QString& address, int flags) {
  const QString text = address.trimmed();
  // A scheme is taken as one when it is followed by "//" or is one of the kinds that go without it;
  // "localhost:8080" and "c:\\x" are not addresses with a scheme.
  static const QStringList bareSchemes = {QStringLiteral("about"), QStringLiteral("file"), QStringLiteral("mailto"),
                                          QStringLiteral("javascript"), QStringLiteral("data"), QStringLiteral("news")};
  QUrl url(text, QUrl::TolerantMode);
  const QString scheme = url.scheme().toLower();
  // Requiring more than one letter rules out drive letters: "c:\\x" has the scheme "c".
  // "localhost:8080" has the scheme "localhost" but neither "://" nor a scheme from the list, so
  // it counts as having none.
  const bool hasScheme = scheme.size() > 1 && (text.contains(QLatin1String("://")) || bareSchemes.contains(scheme));
  if (!hasScheme) {
    const QFileInfo info(text);
    if (text.isEmpty()) {
      url = QUrl();
    } else if (info.exists() || kDocumentExtensions.contains(info.suffix().toLower()) ||
               text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1Char('.'))) {
      url = QUrl::fromLocalFile(info.absoluteFilePath());
    } else {
      // Anything else is left to Qt's guess for typed input, which turns a bare host name into a
      // web address.
      url = QUrl::fromUserInput(text);
    }
  }
  // Empty input gives an invalid URL and ends here.
  if (!url.isValid()) {
    Q_EMIT navigationFailed(url, QStringLiteral("\"%1\" is not an address that can be shown.").arg(address));
    return false;
  }
  return openUrl(url, flags);
}

// An empty Target means a new document: new history entry, no forced fragment.
bool HtmlView::openUrl(const QUrl& url, int flags) { return d->navigate(url, flags, Impl::Target{}); }

bool HtmlView::loadFile(const QString& path, int flags) {
  return openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), flags);
}

void HtmlView::loadHtml(const QString& html, const QUrl& baseUrl) {
  d->abortPage();
  // The page is shown at once without asking navigationStarting; the fragment of baseUrl is
  // dropped.
  d->show(Document{withoutFragment(baseUrl), html, true, {}}, Impl::Target{});
}

void HtmlView::reload() {
  // Goes back to the current entry, keeping its scroll position and bypassing caches.
  if (d->current >= 0) d->goTo(d->current, true, NoReadFromCache);
}

void HtmlView::stop() {
  d->abortPage();
  d->abortImages();
}

bool HtmlView::isLoading() const { return d->page != nullptr; }

QUrl HtmlView::url() const { return d->shown ? d->doc.url : QUrl(); }

QString HtmlView::currentFile() const {
  return d->shown && d->doc.url.isLocalFile() ? d->doc.url.toLocalFile() : QString();
}

QString HtmlView::title() const { return d->title; }

// Back raises the index because the newest entry is at 0; goTo ignores an index out of range.
void HtmlView::back() { d->goTo(d->current + 1); }
void HtmlView::backward() { back(); }
void HtmlView::forward() { d->goTo(d->current - 1); }
bool HtmlView::canGoBack() const { return d->current >= 0 && d->current + 1 < d->entries.size(); }
bool HtmlView::canGoForward() const { return d->current > 0; }

void HtmlView::home() { openUrl(QUrl(QStringLiteral("about:blank"))); }

QStringList HtmlView::history() const {
  QStringList list;
  // Local files are listed as native paths, other entries as their addresses.
  for (const Impl::Entry& e : d->entries)
    list << (e.url.isLocalFile() ? QDir::toNativeSeparators(e.url.toLocalFile()) : e.url.toString());
  return list;
}

int HtmlView::historyIndex() const { return d->current; }

void HtmlView::setHistoryIndex(int index) {
  if (index != d->current) d->goTo(index);
}

int HtmlView::historyMaxCount() const { return d->maxCount; }

void HtmlView::setHistoryMaxCount(int count) {
  // limitHistory trims the entries; historyChanged is emitted only when it reports that they
  // changed.
  d->maxCount = std::max(count, 1);
  if (limitHistory(d->entries, d->current, d->maxCount)) d->historyChanged();
}

QUrl HtmlView::resolveLink(const QString& address) const {
  const QUrl link(address, QUrl::TolerantMode);
  const QUrl base = d->shown ? d->doc.url : QUrl();
  if (!link.isRelative() || base.isEmpty()) return link;
  return base.resolved(link);
}

QString HtmlView::linkToFilePath(const QString& address) const {
  const QUrl url = resolveLink(address);
  if (url.isLocalFile()) return QDir::toNativeSeparators(withoutFragment(url).toLocalFile());
  return {};
}

bool HtmlView::followsLink(const QUrl& url) const {
  // Anchors here, web pages and about:blank are always followed; local files only with a document
  // suffix.
  if (d->isAnchorHere(url) || isWeb(url) || isBlank(url)) return true;
  return url.isLocalFile() && kDocumentExtensions.contains(suffixOf(url.toLocalFile()));
}

bool HtmlView::viewImages() const { return d->viewImages; }

void HtmlView::setViewImages(bool on) {
  if (on == d->viewImages) return;
  d->viewImages = on;
  // rerender lays the page out again where the reader was, so images and frames swap places.
  d->rerender();
}

void HtmlView::setDefaultFont(const QFont& font) { setFont(font); }

QColor HtmlView::defaultTextColor() const { return palette().color(QPalette::Text); }

void HtmlView::setDefaultTextColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Text, color);
  setPalette(p);
}

QColor HtmlView::backgroundColor() const { return palette().color(QPalette::Base); }

void HtmlView::setBackgroundColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Base, color);
  setPalette(p);
}

// Before a link color is set, the palette's link color is reported.
QColor HtmlView::linkColor() const { return d->linkColor.isValid() ? d->linkColor : palette().color(QPalette::Link); }

void HtmlView::setLinkColor(const QColor& color) {
  d->linkColor = color;
  d->rerender();
}

QString HtmlView::preformattedFontFamily() const { return d->preFamily; }

void HtmlView::setPreformattedFontFamily(const QString& family) {
  d->preFamily = family;
  d->rerender();
}

int HtmlView::scrollRange() const { return verticalScrollBar()->maximum(); }
int HtmlView::scrollPosition() const { return verticalScrollBar()->value(); }
void HtmlView::setScrollPosition(int position) { verticalScrollBar()->setValue(position); }

int HtmlView::timeout() const { return d->timeout; }
void HtmlView::setTimeout(int milliseconds) { d->timeout = std::max(milliseconds, 1); }

int HtmlView::pageCount(QPrinter& printer) {
  // A fresh copy is laid out on each call, so the count follows the printer's current page size.
  return d->paginate(printer)->pageCount();
}

bool HtmlView::printDocument(QPrinter& printer, int fromPage, int toPage, QString* error) {
  const std::unique_ptr<QTextDocument> copy = d->paginate(printer);
  // Pages count from 1 and the range is clipped to the document. With 3 pages, 2 to 10 prints
  // pages 2 and 3, while 5 to 10 fails with "no page 5".
  const int first = std::max(fromPage, 1);
  const int last = std::min(toPage, copy->pageCount());
  if (first > last) {
    if (error) *error = QStringLiteral("The document has no page %1.").arg(first);
    return false;
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (error) *error = QStringLiteral("Cannot start printing.");
    return false;
  }
  const QSizeF page = copy->pageSize();
  for (int p = first; p <= last; ++p) {
    if (p > first && !printer.newPage()) {
      painter.end();
      if (error) *error = QStringLiteral("Cannot start a new page.");
      return false;
    }
    painter.save();
    // Page p is the band of the layout from (p - 1) * height; the translation moves it to the top
    // of the sheet and the clip hides its neighbours.
    const QRectF view(0, (p - 1) * page.height(), page.width(), page.height());
    painter.translate(0, -view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);  // the paper is white whatever the screen shows
    copy->documentLayout()->draw(&painter, context);
    painter.restore();
  }
  // A failed end or an error state of the printer means the job was not written.
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    if (error) *error = QStringLiteral("The printed pages could not be written.");
    return false;
  }
  return true;
}

QVariant HtmlView::loadResource(int type, const QUrl& name) {
  const QUrl base = document()->baseUrl();
  // Relative names resolve against the base that render set from the document's address.
  const QUrl url = name.isRelative() && !base.isEmpty() ? base.resolved(name) : name;
  if (type == QTextDocument::ImageResource) return d->image(url);
  // Style sheets are loaded only from local files; any other resource request gives an empty
  // value.
  if (type == QTextDocument::StyleSheetResource && url.isLocalFile()) {
    QByteArray bytes;
    if (readFileBytes(url.toLocalFile(), bytes)) return decodeDocument(bytes);
  }
  return {};
}

void HtmlView::doSetSource(const QUrl& name, QTextDocument::ResourceType) {
  // Routed through openUrl, so the same history, cancellation and signals apply as for clicked
  // links.
  openUrl(name.isRelative() ? resolveLink(name.toString()) : name);
}

void HtmlView::keyPressEvent(QKeyEvent* event) {
  // Only Alt alone counts, so Alt+Shift+Left still reaches QTextBrowser.
  const bool alt = event->modifiers() == Qt::AltModifier;
  switch (event->key()) {
    case Qt::Key_Back: back(); return;
    case Qt::Key_Forward: forward(); return;
    case Qt::Key_HomePage: home(); return;
    case Qt::Key_Refresh: reload(); return;
    case Qt::Key_Stop: stop(); return;
    case Qt::Key_Left:
      if (alt) return back();
      break;
    case Qt::Key_Right:
      if (alt) return forward();
      break;
    case Qt::Key_Home:
      if (alt) return home();
      break;
    default: break;
  }
  QTextBrowser::keyPressEvent(event);
}

void HtmlView::mouseMoveEvent(QMouseEvent* event) {
  QTextBrowser::mouseMoveEvent(event);
  // anchorAt gives the href as written, the same text linkHovered reports.
  const QString anchor = anchorAt(event->position().toPoint());
  if (anchor != d->hovered) {
    d->hovered = anchor;
    Q_EMIT linkHovered(anchor);
  }
}

void HtmlView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::BackButton) return back();
  if (event->button() == Qt::ForwardButton) return forward();
  QTextBrowser::mousePressEvent(event);
}

void HtmlView::mouseReleaseEvent(QMouseEvent* event) {
  // The link as the document writes it, for the click that the release may complete.
  d->clickedAnchor = anchorAt(event->position().toPoint());
  QTextBrowser::mouseReleaseEvent(event);
  // Cleared so that a link activated later from the keyboard uses the link QTextBrowser gives.
  d->clickedAnchor.clear();
}

bool HtmlView::viewportEvent(QEvent* event) {
  // Leaving the viewport ends any hover, so listeners are told the pointer is off the link.
  if (event->type() == QEvent::Leave && !d->hovered.isEmpty()) {
    d->hovered.clear();
    Q_EMIT linkHovered(QString());
  }
  return QTextBrowser::viewportEvent(event);
}

}  // namespace platform
