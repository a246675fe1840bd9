#pragma once
// How the preview engine shows documents from this computer so that a page sees only itself: it loads
// what a page loads (pictures, style sheets, fonts, scripts, frames, linked documents) and reads no
// other file or folder, for a previewed page may come from anyone.
//
// Every document (the page, each frame, each object) is served through a scheme of our own under a host
// name made for it alone, so that each is an origin of its own and no page reaches into another's
// frame; that host is issued here and used once, so a page cannot choose the origin of a document it
// opens. What a document loads goes to the engine's own file loader, which marks a file loaded for
// another origin as unreadable to scripts (a picture drawn on a canvas cannot be read back, a style
// sheet's rules are closed). A load that asks to read openly (CORS) is served for fonts, and for module
// scripts and workers that are JavaScript in the folder of the document that loads them or below it:
// the document reads those as its own, as a browser lets a page opened from disk use its own folder's
// modules; from anywhere else (a link in the folder that leads out of it too) they fail, as a module of
// another origin that allows no reading does. A classic script runs from anywhere, as a browser runs
// one for a page from disk, and a worker's importScripts loads one the same way (the engine asks for
// both alike). A script's own requests (XMLHttpRequest, fetch) of local files are refused; a folder is
// never listed.
//
// The engine's file loader is there only while the engine's local file access is on; no document is
// ever a file: document, so that switch lets no page read anything (see LocalPages::intercept).

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>
#include <deque>

class QWebEngineUrlRequestInfo;
class QWebEngineUrlRequestJob;

namespace platform {

// 32 hexadecimal digits from the system's random source: a word that no page can guess.
QString randomHex();

class LocalPages final : public QWebEngineUrlSchemeHandler {
 public:
  // The scheme's name, to be registered before the engine starts (registerScheme) and installed on the
  // profile with an object of this class as its handler.
  static const QByteArray scheme;
  static void registerScheme();

  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

  // The address under which the engine shows the local document at fileUrl (a file: address): a host of
  // its own, the same path, query and fragment.
  QUrl pageUrl(const QUrl& fileUrl);
  // The file: address of a document or file shown under the scheme; any other address as it is.
  static QUrl fileUrl(const QUrl& url);
  static bool isPageUrl(const QUrl& url);

  // Decides a request for a local document or for what a document loads from this computer (a file:
  // address or one of the scheme): lets it go, sends it elsewhere or refuses it. False when the request
  // is for neither, and is left to the caller.
  bool intercept(QWebEngineUrlRequestInfo& info);

  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  QString newHost();
  QUrl fileUrlWithPass(const QString& path);
  // Notes that the document at path is shown under host.
  void addDocument(const QString& host, const QString& path);
  // Whether the file at path is in the folder (or below it) of the document whose origin is origin.
  bool inDocumentsFolder(const QUrl& origin, const QString& path) const;

  // Hosts issued for documents on their way and not yet used.
  QSet<QString> freshHosts_;
  // The documents shown under the hosts used so far (their paths), and those hosts in the order they
  // were used: the oldest are forgotten beyond a limit.
  QHash<QString, QString> documents_;
  std::deque<QString> documentHosts_;
  // The file: addresses (their query) that a load was sent to here, each let through once.
  QSet<QString> passes_;
};

}  // namespace platform
