#pragma once
// The preview view: the user's own pages shown as a browser shows them, with their style sheets, scripts,
// frames and forms, on a browser engine (Qt WebEngine).
//
// The engine is loaded on the first document the view shows (a plugin beside the program), so a program
// that never previews neither loads it nor starts any faster or slower for it. Where the engine is not
// installed, the view says so in place of the page and every load fails with that reason.
//
// What it shows
// Local documents (file:) and what they load from the local disk (file:, data:). Every request to the
// network is refused inside the engine: the engine gets no security updates here and is for trusted,
// local content only. Scripts in the pages run, and read no file or folder but their own document and
// the modules and workers in its folder (or below it): a page may come from anyone. Their requests
// (XMLHttpRequest, fetch) of local files fail, a module or worker from elsewhere does not load, each
// document (the page, each frame) is an origin of its own that no other reaches into, a folder is never
// listed, and what a page loads (pictures, style sheets, sounds, classic scripts) is shown or run but
// cannot be read back by a script.
//
// Loading is asynchronous: loadFile and openUrl return at once; the document is shown when
// navigationFinished comes (or navigationFailed, and the shown document stays, in the view and in its
// history: where the engine has shown a page of its own saying why, the document comes back).
//
// Links
// A click on a link (or on one that opens a window of its own) emits linkClicked first; a handler that
// sets *handled decides alone (and must not ask the user anything before it returns: the engine waits
// for the answer; queue the question). Otherwise a link to a web or mail address (http, https, ftp,
// mailto) opens in the user's default browser or mail program through the launcher (navigationFailed
// says why when it cannot), and a link to a local document is followed in the view; one that cannot be
// read is not (navigationFailed says why). Only the user's own click on a link counts (or Enter on a
// link that has the focus), with the address the link had when the user pressed it, and the user's own
// sending of a form, each for the navigation that it starts itself at once: where a page's script follows
// a link, sends a form or opens a window, in the user's click or at any other time (to the address of a
// click that the page cancelled too), a local document is shown, and nothing else happens and nothing is
// said. A link in a part of the page that the page closes to scripts (a closed shadow root) counts as
// any other; one that the page hides from the view altogether is not opened, and navigationFailed says
// why.
//
// History
// Listed with the most recent entry first (index 0): Back moves to a higher index, Forward to a lower
// one. Showing a new document drops the entries in front of the current one; showing the current
// document again replaces its entry. A document that a frame of the shown one is led to (a link followed
// in a frame, a form sent to one) is an entry too, listed by the frame's document: going back to an entry
// shows its document with its frames as they were then. At most historyMaxCount() entries are kept.

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

class QPrinter;

namespace platform {

class PreviewView : public QWidget {
  Q_OBJECT
 public:
  explicit PreviewView(QWidget* parent = nullptr);
  ~PreviewView() override;

  // Whether the engine can be loaded here (it is loaded when it can); why not otherwise.
  static bool engineAvailable(QString* why = nullptr);

  // --- loading ---
  // Shows a local document (a relative path is taken from the current folder). Showing the document
  // that is shown already loads it again from the file and keeps the reader's place. False when the
  // file cannot be read or the engine is missing (navigationFailed says why); true: on its way.
  bool loadFile(const QString& path);
  // A file: or data: address; any other is refused (navigationFailed).
  bool openUrl(const QUrl& url);
  // Loads the shown document again from its source and keeps the reader's place.
  void reload();
  // Stops the load on its way; that is no failure (navigationFailed does not come for it).
  void stop();
  bool isLoading() const;

  QUrl url() const;             // the shown document's address; empty when nothing is shown
  QString currentFile() const;  // the shown document's local path; "" when it is no local file
  QString title() const;        // the shown document's <title>; "" when it has none

  // --- history ---
  void back();
  void forward();
  bool canGoBack() const;
  bool canGoForward() const;
  QStringList history() const;      // local paths for files, addresses otherwise
  int historyIndex() const;         // the shown entry; -1 when the history is empty
  void setHistoryIndex(int index);  // an index outside the history is ignored
  int historyMaxCount() const;
  void setHistoryMaxCount(int count);  // at least 1; default 50

  // --- appearance: the page's defaults, below its own styles; applied from the next document on ---
  bool viewImages() const;
  void setViewImages(bool on);             // shows the document again at once, in the same place
  void setDefaultFont(const QFont& font);  // family and point size of text that sets none
  void setPreformattedFontFamily(const QString& family);
  void setDefaultTextColor(const QColor& color);
  void setLinkColor(const QColor& color);
  void setBackgroundColor(const QColor& color);

  // --- forms ---
  // On: a submitted form is not sent anywhere; formSubmitted reports it. Off (the default): forms are
  // sent as a browser sends them, to local documents only.
  void setTakesFormSubmissions(bool on);

  // --- scrolling (the document's pixels) ---
  // As the engine last reported them: they follow a change in the page a moment later.
  int scrollRange() const;
  int scrollPosition() const;
  void setScrollPosition(int position);  // the page keeps it within 0..scrollRange(); done asynchronously

  // --- printing ---
  // Prints pages fromPage..toPage (from 1; a range past the end stops at the last page) of the shown
  // document, laid out for the printer's page, where the printer prints (platform::printPdf). Asynchronous: printFinished reports the outcome. False at once (with the reason
  // in *error) when nothing is shown or a print is still running.
  bool printDocument(const QPrinter& printer, int fromPage = 1, int toPage = 9999, QString* error = nullptr);
  bool isPrinting() const;

  // --- scripts ---
  // Runs a script in the shown document's main frame; result gets its value, or an invalid QVariant.
  void runJavaScript(const QString& script, std::function<void(const QVariant&)> result = {});

 Q_SIGNALS:
  // A document is shown (its scripts have run their first part).
  void navigationFinished(const QUrl& url);
  void navigationFailed(const QUrl& url, const QString& reason);
  // The main document began or ended loading.
  void loadingChanged(bool loading);
  // The mouse moved onto a link (its address) or off every link ("").
  void linkHovered(const QString& address);
  // A link was clicked; url is resolved. Set *handled to keep the view out of it (see above).
  void linkClicked(const QUrl& url, bool* handled);
  void historyChanged();
  void titleChanged(const QString& title);
  // A form was submitted while the view takes them: its action as the page writes it, "GET" or "POST",
  // and one "name=value" line per field.
  void formSubmitted(const QString& action, const QString& method, const QStringList& fields);
  void printFinished(bool ok, const QString& error);

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace platform
