#include "platform/preview/webengine/localpages.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QRandomGenerator>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace platform {
namespace {

using Info = QWebEngineUrlRequestInfo;

// Tells the handler what the engine asked for: the request's resource type, set on every request of
// the scheme (the page's scripts cannot send requests of the scheme, nor any that would keep their own
// value: the interceptor writes it last).
const QByteArray kTypeHeader = "X-Preview-Resource-Type";

// The host of the scheme's addresses that a page writes as file: addresses for what it loads.
const QString kFilesHost = QStringLiteral("files");

// Beyond this many, the hosts and file: addresses issued for loads that the engine never came back for
// (loads stopped on their way) are dropped; a load whose host or address was dropped is sent on under a
// new one.
constexpr int kMaxIssued = 10000;

bool isDocument(int type) {
  return type == Info::ResourceTypeMainFrame || type == Info::ResourceTypeSubFrame || type == Info::ResourceTypeObject;
}

// What a document runs as a script of its own origin: its workers.
bool isWorker(int type) { return type == Info::ResourceTypeWorker || type == Info::ResourceTypeSharedWorker; }

// JavaScript itself: JSON, which the type database counts as a kind of JavaScript, is not.
bool isJavaScript(const QMimeType& type) {
  static const QString javaScript = QMimeDatabase().mimeTypeForName(QStringLiteral("text/javascript")).name();
  return type.name() == javaScript;
}

// A module script or a worker, when the file is JavaScript: served to the document as its own, which
// can read what it exports. A JSON or CSS file asked for as a module would be handed to the page's
// script whole, and is not.
bool isOwnScript(int type, const QMimeType& mime) {
  return (type == Info::ResourceTypeScript || isWorker(type)) && isJavaScript(mime);
}

// The scheme's address of a local path with the given host, keeping the query and fragment of from.
QUrl schemeUrl(const QString& host, const QString& path, const QUrl& from) {
  QUrl url;
  url.setScheme(QString::fromLatin1(LocalPages::scheme));
  url.setHost(host);
  // Every character but the separators encoded: the engine reads a bare "\" in such an address as "/".
  url.setPath(QString::fromLatin1(QUrl::toPercentEncoding(path, "/")), QUrl::StrictMode);
  if (from.hasQuery()) url.setQuery(from.query(QUrl::FullyEncoded), QUrl::StrictMode);
  if (from.hasFragment()) url.setFragment(from.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
  return url;
}

bool hasHeader(const QMap<QByteArray, QByteArray>& headers, const QByteArray& name) {
  for (auto it = headers.begin(); it != headers.end(); ++it)
    if (it.key().compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

QString randomHex() {
  quint32 words[4];
  QRandomGenerator::system()->fillRange(words);
  QString hex;
  for (const quint32 w : words) hex += QStringLiteral("%1").arg(w, 8, 16, QLatin1Char('0'));
  return hex;
}

const QByteArray LocalPages::scheme = "localpage";

void LocalPages::registerScheme() {
  QWebEngineUrlScheme s(scheme);
  s.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  // Local: pages from elsewhere cannot load it, and its documents may load local files (through the
  // engine's file loader, which then marks them as another origin's).
  s.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
  QWebEngineUrlScheme::registerScheme(s);
}

bool LocalPages::isPageUrl(const QUrl& url) {
  return url.scheme().compare(QLatin1String(scheme), Qt::CaseInsensitive) == 0;
}

QUrl LocalPages::fileUrl(const QUrl& url) {
  if (!isPageUrl(url)) return url;
  QUrl file = QUrl::fromLocalFile(url.path(QUrl::FullyDecoded));
  if (url.hasQuery()) file.setQuery(url.query(QUrl::FullyEncoded), QUrl::StrictMode);
  if (url.hasFragment()) file.setFragment(url.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
  return file;
}

QUrl LocalPages::pageUrl(const QUrl& file) { return schemeUrl(newHost(), fileUrl(file).toLocalFile(), fileUrl(file)); }

void LocalPages::addDocument(const QString& host, const QString& path) {
  if (documentHosts_.size() >= kMaxIssued) {
    documents_.remove(documentHosts_.front());
    documentHosts_.pop_front();
  }
  documents_.insert(host, path);
  documentHosts_.push_back(host);
}

bool LocalPages::inDocumentsFolder(const QUrl& origin, const QString& path) const {
  if (!isPageUrl(origin)) return false;
  const auto document = documents_.constFind(origin.host());
  if (document == documents_.cend()) return false;
  // Where the names lead: a link in the folder to a file elsewhere leads out of it.
  const QString folder = QFileInfo(QFileInfo(*document).absolutePath()).canonicalFilePath();
  const QString file = QFileInfo(path).canonicalFilePath();
  if (folder.isEmpty() || file.isEmpty()) return false;
  return file.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

QString LocalPages::newHost() {
  if (freshHosts_.size() >= kMaxIssued) freshHosts_.clear();
  const QString host = QLatin1Char('p') + randomHex();
  freshHosts_.insert(host);
  return host;
}

QUrl LocalPages::fileUrlWithPass(const QString& path) {
  if (passes_.size() >= kMaxIssued) passes_.clear();
  const QString pass = randomHex();
  passes_.insert(pass);
  QUrl url = QUrl::fromLocalFile(path);
  url.setQuery(pass);  // the file loader reads the path only
  return url;
}

bool LocalPages::intercept(QWebEngineUrlRequestInfo& info) {
  const QUrl url = info.requestUrl();
  const bool ours = isPageUrl(url);
  if (!ours && !url.isLocalFile()) return false;
  const int type = info.resourceType();
  // A script's own requests read what they get: none reaches a local file.
  if (type == Info::ResourceTypeXhr || type == Info::ResourceTypeServiceWorker) {
    info.block(true);
    return true;
  }
  if (isDocument(type)) {
    // A document is shown under a host issued for it, never as a file: document (whose origin would
    // reach every other file: document): the page, a link, a frame and a reload each get a new one.
    if (ours && freshHosts_.remove(url.host())) {
      addDocument(url.host(), fileUrl(url).toLocalFile());
      info.setHttpHeader(kTypeHeader, QByteArray::number(type));
    } else {
      info.redirect(pageUrl(url));
    }
    return true;
  }
  if (!ours) {
    // What the handler sent to the file loader goes there; a file: address the page wrote itself goes
    // through the handler first.
    if (!passes_.remove(url.query()))
      info.redirect(schemeUrl(kFilesHost, url.toLocalFile(), url));
    return true;
  }
  info.setHttpHeader(kTypeHeader, QByteArray::number(type));
  return true;
}

void LocalPages::requestStarted(QWebEngineUrlRequestJob* job) {
  const QMap<QByteArray, QByteArray> headers = job->requestHeaders();
  bool known = false;
  const int type = headers.value(kTypeHeader).toInt(&known);
  if (!known) return job->fail(QWebEngineUrlRequestJob::RequestDenied);
  const QString path = fileUrl(job->requestUrl()).toLocalFile();
  const QFileInfo info(path);
  // A folder is never listed.
  if (!info.isFile()) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
  const QMimeType mime = QMimeDatabase().mimeTypeForFile(info);
  const bool openly = hasHeader(headers, "Origin");
  // A font is always asked for openly; its bytes go to the engine only. A module or a worker is the
  // document's own only from its own folder.
  const bool own = isDocument(type) || (openly && type == Info::ResourceTypeFontResource) ||
                   ((openly || isWorker(type)) && isOwnScript(type, mime) && inDocumentsFolder(job->initiator(), path));
  if (own) {
    auto* file = new QFile(path, job);
    if (!file->open(QIODevice::ReadOnly)) return job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return job->reply(mime.name().toUtf8(), file);
  }
  // Anything else asked for so that the page could read it, a worker from elsewhere.
  if (openly || isWorker(type)) return job->fail(QWebEngineUrlRequestJob::RequestDenied);
  // Everything else the engine's file loader loads, as another origin's.
  job->redirect(fileUrlWithPass(path));
}

}  // namespace platform
