#pragma once
// The boundary between the preview view (platform/preview/previewview.h) and the browser engine behind it. The
// engine lives in a plugin of its own (platform/preview/webengine/), loaded on the first preview, so that a program
// that never previews neither loads nor links the engine. Nothing here names the engine's own types.
//
// Both sides are built together from this repository; the interface id changes with any change here.

#include <QColor>
#include <QList>
#include <QFont>
#include <QObject>
#include <QPageLayout>
#include <QPageRanges>
#include <QPoint>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <functional>

class QPrinter;
class QWidget;

namespace platform {

// A document shown in a frame of the shown document: the frame's place (its index among the frames of
// the document around it, from the main document down) and the document's address.
struct PreviewFrameDocument {
  QList<int> path;
  QUrl url;
  bool operator==(const PreviewFrameDocument&) const = default;
};

// What the engine tells the view. Calls come on the GUI thread; those that may lead to a question or a
// window (link clicks excepted) come from the event loop, never from inside the engine.
class PreviewEngineClient {
 public:
  virtual ~PreviewEngineClient() = default;
  // The main document began to load.
  virtual void engineLoadStarted() = 0;
  // How a load of the main document ended.
  enum class LoadEnd { Shown, Failed, Stopped };
  // The main document at url is shown (title: its <title>), could not be shown (title: why), or its load
  // was stopped or refused before anything was shown.
  virtual void engineLoadFinished(const QUrl& url, LoadEnd end, const QString& title) = 0;
  // The page led a frame of the shown document to another local document (a link followed in a frame, a
  // form sent to one, a frame's own script), and it is shown there. Not for the documents that a frame
  // shows as its page loads, nor for those that showInFrames leads frames to.
  virtual void engineFrameShown(const PreviewFrameDocument& document) = 0;
  // The mouse moved onto a link (its resolved address) or off every link ("").
  virtual void engineLinkHovered(const QString& address) = 0;
  // The user clicked a link to url (in any frame, one that opens a window of its own too); url is the
  // address the link had when the user pressed it. True when the view takes the link (the engine then
  // leaves it); false lets the engine follow it. Called while the engine waits: it must not ask the user
  // anything. A link that a page's script follows or a window it opens, in the user's click too, never
  // comes here; nor does a click that the page cancelled, later.
  virtual bool engineLinkClicked(const QUrl& url) = 0;
  // Why the local document at url (a file: address) cannot be shown; "" when it can. Asked before the
  // engine goes to a document that a page leads to.
  virtual QString engineCannotShow(const QUrl& url) = 0;
  // The engine refused to go where the user asked (an address outside the local disk, a document that
  // cannot be read, a download); reason says why.
  virtual void engineRefused(const QUrl& url, const QString& reason) = 0;
  // A form was submitted: its action as the page writes it, its method ("GET", "POST") and one
  // "name=value" line per field, in the order of the form.
  virtual void engineFormSubmitted(const QString& action, const QString& method, const QStringList& fields) = 0;
  // The user asked for a context menu at pos (in the engine widget's coordinates).
  virtual void engineContextMenu(const QPoint& pos) = 0;
  // A page's script shows a message, asks a question or asks for a line of text. These wait for the answer.
  virtual void engineAlert(const QString& text) = 0;
  virtual bool engineConfirm(const QString& text) = 0;
  virtual bool enginePrompt(const QString& text, QString* value) = 0;
  // A page asks for files to upload (a file field); empty when the user cancelled.
  virtual QStringList engineChooseFiles(bool multiple, const QStringList& oldFiles) = 0;
};

// How documents look where they say nothing themselves.
struct PreviewDefaults {
  QString fontFamily;        // "" leaves the engine's
  double fontPointSize = 0;  // 0 leaves the engine's
  QString fixedFontFamily;   // the font of <pre>, <code>, <tt>
  QColor textColor;          // invalid: the engine's
  QColor linkColor;
  QColor backgroundColor;
};

// One engine view.
class PreviewEngine {
 public:
  virtual ~PreviewEngine() = default;
  virtual QWidget* widget() = 0;
  // Loads a document; afterwards engineLoadStarted and engineLoadFinished.
  virtual void load(const QUrl& url) = 0;
  // Loads the shown document again from its source and keeps the reader's place.
  virtual void reload() = 0;
  virtual void stop() = 0;
  // Leads frames of the shown document to documents, one after another (a frame inside a frame once the
  // frame around it shows its document).
  virtual void showInFrames(const QList<PreviewFrameDocument>& documents) = 0;
  // Applied to documents loaded afterwards.
  virtual void setDefaults(const PreviewDefaults& defaults) = 0;
  virtual void setImagesShown(bool on) = 0;
  // On: a submitted form goes to engineFormSubmitted and nowhere else. Off: forms submit as a browser
  // submits them (to local documents; other addresses are refused).
  virtual void setTakesFormSubmissions(bool on) = 0;
  // The document's size and the place shown, in the document's pixels.
  virtual QSizeF contentsSize() const = 0;
  virtual QSizeF viewportSize() const = 0;
  virtual QPointF scrollPosition() const = 0;
  virtual void scrollTo(const QPointF& position) = 0;
  // Runs a script in the main frame of the shown document; result gets its value (null when it fails).
  virtual void runJavaScript(const QString& script, const std::function<void(const QVariant&)>& result) = 0;
  // The shown document as a PDF laid out for the page; empty ranges: every page. done gets the file's
  // bytes, empty when it could not be made.
  virtual void printToPdf(const QPageLayout& layout, const QPageRanges& ranges,
                          const std::function<void(const QByteArray&)>& done) = 0;
  virtual bool hasSelection() const = 0;
  virtual void copy() = 0;
  virtual void selectAll() = 0;
};

class PreviewEngineFactory {
 public:
  virtual ~PreviewEngineFactory() = default;
  virtual PreviewEngine* create(PreviewEngineClient* client, QWidget* parent) = 0;
};

}  // namespace platform

#define PreviewEngineFactory_iid "htmlsuite.platform.PreviewEngineFactory/4"
Q_DECLARE_INTERFACE(platform::PreviewEngineFactory, PreviewEngineFactory_iid)
