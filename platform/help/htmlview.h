#pragma once
// The HTML view: a QTextBrowser that shows HTML documents and text files from disk or from the web, with
// the history, links, images and printing that dovrahtml's small web browser and the help pages need.
// (The previews show pages on a browser engine instead: platform/preview/previewview.h.)
//
// What it shows
// - Local files: ".txt" files as plain text, picture files as the picture, anything else as HTML. The text
//   is read as UTF-8 when the file says so (a byte-order mark or a <meta> charset) or is valid UTF-8,
//   otherwise as Windows-1252.
// - Web pages (http, https): fetched asynchronously, never from a cache; a server that sends nothing for
//   timeout() milliseconds ends the navigation with navigationFailed. HTML, plain text and pictures are
//   shown; any other kind of document is refused (navigationFailed and linkNotFollowed).
// - "about:blank": an empty page. Every other scheme is refused (navigationFailed).
// - HTML text handed over with loadHtml, whose links and images resolve against the given base address.
// Images resolve relative to their document: local ones are read through Qt's image readers, remote ones
// are fetched and shown when they arrive. Local style sheets (<link rel="stylesheet">) are read too.
//
// Navigation
// Every navigation (navigate, openUrl, loadFile, link, back, forward, history index, reload, home) first
// emits navigationStarting, whose handler may cancel it; once started it ends with exactly one of
// navigationFinished (the document is shown) or navigationFailed (the shown document stays). Local files
// load before the call returns; web pages later. A new navigation replaces one still loading (which
// ends with navigationFailed). A link to an anchor of the shown document ("#name") only scrolls.
//
// Links
// A click on a link (or Enter on it) emits linkClicked first; a handler that sets *handled decides alone.
// Otherwise the view follows the link when it leads to a document it shows: a local ".htm", ".html",
// ".shtml" or ".txt" file, a web page (http, https) or an anchor. Any other link (a program, another kind
// of document, mail) emits linkNotFollowed and nothing else happens: the view never starts a program.
//
// History
// Listed with the most recent entry first (index 0), as the previews show it: Back moves to a higher
// index, Forward to a lower one. Showing a new document drops the entries in front of the current one;
// showing the current address again replaces its entry. At most historyMaxCount() entries are kept.
// QTextBrowser's own history is not used: call this class's back, forward, home, history and url (its
// source(), isBackwardAvailable() and the like tell nothing of this view's history).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <memory>

class QPrinter;

namespace platform {

// The image of a ".bmp", ".gif", ".png", ".jpg" or ".jpeg" file (the extension in any case), decoded by
// Qt's image readers; a null image for any other extension and for a file that cannot be read or decoded.
QImage loadImageFile(const QString& path);

class HtmlView : public QTextBrowser {
  Q_OBJECT
 public:
  // Flags of navigate/openUrl, as the browser control took them. The view keeps no cache, so every
  // document comes from its source; with NoReadFromCache the request also asks proxies for a fresh copy.
  enum NavigateFlag { NoReadFromCache = 4, NoWriteToCache = 8 };

  explicit HtmlView(QWidget* parent = nullptr);
  ~HtmlView() override;

  // --- loading ---
  // Goes to an address as typed: a web address, a "file:" URL, "about:blank", or a local path (relative
  // paths are taken from the current folder). An address without a scheme that is no existing file and
  // does not name an HTML or text file is taken as a web address ("www.example.com/a"). False when the
  // navigation was cancelled or failed at once; true when the document is shown or on its way.
  bool navigate(const QString& address, int flags = 0);
  bool openUrl(const QUrl& url, int flags = 0);
  bool loadFile(const QString& path, int flags = 0);
  // Shows HTML text; its links and images resolve against baseUrl (a document's address, or a folder's
  // "file:" URL ending in "/"). The text is kept in the history under baseUrl. Emits navigationFinished.
  void loadHtml(const QString& html, const QUrl& baseUrl = QUrl());
  // Loads the shown document again from its source and keeps the scroll position.
  void reload() override;
  // Ends the loading of a page (navigationFailed) and of images.
  void stop();
  bool isLoading() const;

  QUrl url() const;             // the shown document's address; empty when nothing is shown
  QString currentFile() const;  // the shown document's local path; "" when it is not a local file
  QString title() const;        // the shown document's <title>; "" when it has none

  // --- history ---
  void back();               // one entry back (no effect at the oldest)
  void backward() override;  // the same, for QTextBrowser's callers
  void forward() override;   // one entry forward (no effect at the newest)
  bool canGoBack() const;
  bool canGoForward() const;
  void home() override;  // a blank page
  // The entries, most recent first: local paths for files, addresses otherwise.
  QStringList history() const;
  int historyIndex() const;  // the shown entry; -1 when the history is empty
  // Shows entry `index` again; an index outside the history is ignored.
  void setHistoryIndex(int index);
  int historyMaxCount() const;
  void setHistoryMaxCount(int count);  // at least 1; default 50

  // --- links ---
  // A link as a document writes it, resolved against the shown document's address.
  QUrl resolveLink(const QString& address) const;
  // The local path a link names, relative to the shown document's folder; "" when it is no local file.
  QString linkToFilePath(const QString& address) const;
  // Whether the view follows a (resolved) link itself.
  bool followsLink(const QUrl& url) const;

  // --- appearance (applied to the shown document at once) ---
  bool viewImages() const;
  void setViewImages(bool on);  // off: every image is drawn as an empty frame
  void setDefaultFont(const QFont& font);
  QColor defaultTextColor() const;
  void setDefaultTextColor(const QColor& color);
  QColor backgroundColor() const;
  void setBackgroundColor(const QColor& color);  // behind documents that set no background of their own
  QColor linkColor() const;
  void setLinkColor(const QColor& color);
  QString preformattedFontFamily() const;
  void setPreformattedFontFamily(const QString& family);  // the font of <pre>, <code>, <tt> and text files

  // --- scrolling (pixels) ---
  int scrollRange() const;
  int scrollPosition() const;
  void setScrollPosition(int position);  // kept within 0..scrollRange()

  // --- network ---
  int timeout() const;
  void setTimeout(int milliseconds);  // how long a server may stay silent; default 30000

  // --- printing ---
  // Prints pages fromPage..toPage (from 1; a range past the end stops at the last page) of the shown
  // document, laid out for the printer's page, on the printer.
  // False with the reason in *error when nothing could be printed.
  bool printDocument(QPrinter& printer, int fromPage = 1, int toPage = 9999, QString* error = nullptr);
  // How many pages the shown document takes on this printer.
  int pageCount(QPrinter& printer);

 Q_SIGNALS:
  // A navigation is about to start; set *cancel to stop it (nothing changes then).
  void navigationStarting(const QUrl& url, bool* cancel);
  // The document at url is shown (a web page: once its text arrived; its images may still be loading).
  void navigationFinished(const QUrl& url);
  void navigationFailed(const QUrl& url, const QString& reason);
  // A web page began or ended loading.
  void loadingChanged(bool loading);
  // The mouse moved onto a link (its address as the document writes it) or off every link ("").
  void linkHovered(const QString& address);
  // A link was activated; url is resolved, address as written. Set *handled to keep the view out of it.
  void linkClicked(const QUrl& url, const QString& address, bool* handled);
  // A link the view does not follow itself (see above), or a web address that gave another kind of file.
  void linkNotFollowed(const QUrl& url);
  void titleChanged(const QString& title);
  // Also emitted: QTextBrowser's historyChanged(), backwardAvailable(bool), forwardAvailable(bool) and
  // sourceChanged(QUrl) whenever a document is shown.

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
  friend struct Impl;
};

}  // namespace platform
