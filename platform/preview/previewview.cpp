#include "platform/preview/previewview.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPluginLoader>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/base/app.h"
#include "platform/base/history.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/prompts.h"
#include "platform/ipc/launcher.h"
#include "platform/preview/previewengine.h"
#include "platform/print/printer.h"

#ifndef PREVIEW_ENGINE_FILE
#define PREVIEW_ENGINE_FILE "libpreviewengine.so"
#endif

namespace platform {
namespace {

constexpr int kDefaultHistoryMax = 50;

QUrl withoutFragment(const QUrl& url) { return url.adjusted(QUrl::RemoveFragment); }

// Addresses that the user's browser or mail program opens.
bool isOutside(const QUrl& url) {
  const QString s = url.scheme().toLower();
  return s == QLatin1String("http") || s == QLatin1String("https") || s == QLatin1String("ftp") ||
         s == QLatin1String("mailto");
}

// Why the local document at path cannot be shown; "" when it can.
QString cannotShow(const QString& path) {
  const QFileInfo info(path);
  QString why;
  if (!info.exists()) why = QStringLiteral("\"%1\" does not exist.");
  else if (info.isDir()) why = QStringLiteral("\"%1\" is a folder, not a document.");
  else if (!info.isReadable()) why = QStringLiteral("\"%1\" cannot be read.");
  return why.isEmpty() ? why : why.arg(QDir::toNativeSeparators(info.absoluteFilePath()));
}

// Messages the engine's libraries print when they are loaded after the application started: the
// engine plugin sets up what they ask for itself.
QtMessageHandler previousHandler = nullptr;
void quietWhileLoading(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin"))) return;
  previousHandler(type, context, message);
}

struct EngineLoader {
  bool tried = false;
  PreviewEngineFactory* factory = nullptr;
  QString error;
};

PreviewEngineFactory* engineFactory(QString* why) {
  static EngineLoader loader;
  if (!loader.tried) {
    loader.tried = true;
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(PREVIEW_ENGINE_FILE));
    if (!QFileInfo::exists(path)) {
      loader.error =
          QStringLiteral("The preview is not installed: \"%1\" is missing.").arg(QDir::toNativeSeparators(path));
    } else {
      // Kept for the life of the program: the engine cannot be unloaded.
      auto* plugin = new QPluginLoader(path, QCoreApplication::instance());
      previousHandler = qInstallMessageHandler(quietWhileLoading);
      QObject* instance = plugin->instance();
      qInstallMessageHandler(previousHandler);
      loader.factory = qobject_cast<PreviewEngineFactory*>(instance);
      if (!loader.factory)
        loader.error = QStringLiteral(
                           "The preview needs Qt WebEngine, which cannot be loaded (install the package "
                           "libqt6webenginewidgets6).\n%1")
                           .arg(plugin->errorString());
    }
  }
  if (why) *why = loader.error;
  return loader.factory;
}

// How many pages a PDF file holds: its page objects ("/Type /Page", not "/Type /Pages").
int pdfPageCount(const QByteArray& pdf) {
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
  int n = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++n;
  return n;
}

}  // namespace

struct PreviewView::Impl final : PreviewEngineClient {
  explicit Impl(PreviewView* view) : q(view), layout(new QVBoxLayout(view)) { layout->setContentsMargins(0, 0, 0, 0); }

  PreviewView* q;
  QVBoxLayout* layout;
  std::unique_ptr<PreviewEngine> engine;
  QLabel* missing = nullptr;  // says why there is no engine

  PreviewDefaults defaults;
  bool images = true;
  bool takesForms = false;

  // An entry of the history: a document, and the documents that the page led its frames to since, in
  // the order they were shown (a frame's own document replaces those of the frames inside it).
  struct Entry {
    QUrl document;
    QList<PreviewFrameDocument> frames;
    bool operator==(const Entry&) const = default;
    // What the history lists: the document last shown.
    QUrl shown() const { return frames.isEmpty() ? document : frames.last().url; }
  };
  QList<Entry> entries;  // most recent first
  int current = -1;
  int maxCount = kDefaultHistoryMax;

  // The document on its way: what the view asked for, which history entry it shows again (-1: none),
  // and where the reader was when it is the shown document again.
  QUrl pendingUrl;
  int pendingIndex = -1;
  std::optional<QPointF> keepPlace;
  int loads = 0;  // the loads asked for so far
  bool loading = false;

  bool shown = false;
  QUrl shownUrl;
  QString title;

  // The program stopped the load on its way: its end is no failure.
  bool stopAsked = false;
  // The document shown before a load that failed is being shown again.
  bool restoring = false;

  bool printing = false;
  // The view is going: the engine answers what is still pending, and nothing is done with the answers.
  bool closing = false;

  bool ensureEngine(QString* why) {
    if (engine) return true;
    PreviewEngineFactory* factory = engineFactory(why);
    if (!factory) {
      if (!missing) {
        missing = new QLabel(q);
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        missing->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(missing);
      }
      missing->setText(*why);
      missing->show();
      return false;
    }
    engine.reset(factory->create(this, q));
    layout->addWidget(engine->widget());
    engine->widget()->show();
    q->setFocusProxy(engine->widget());
    // The engine shows a new document in a new input widget of its own, and the focus of the old one goes
    // nowhere: the view takes it back, so that the keys go on reaching the page (and the window's
    // shortcuts).
    QObject::connect(qApp, &QApplication::focusChanged, q, [this](QWidget* old, QWidget* now) {
      if (closing || now || !old || (old != q && !q->isAncestorOf(old))) return;
      QTimer::singleShot(0, q, [this] {
        if (!QApplication::focusWidget() && q->isVisible() && q->isActiveWindow()) q->setFocus(Qt::OtherFocusReason);
      });
    });
    engine->setDefaults(defaults);
    engine->setImagesShown(images);
    engine->setTakesFormSubmissions(takesForms);
    return true;
  }

  void fail(const QUrl& url, const QString& reason) { Q_EMIT q->navigationFailed(url, reason); }

  bool load(const QUrl& url, int index) {
    QString why = url.isLocalFile() ? cannotShow(url.toLocalFile()) : QString();
    if (!why.isEmpty() || !ensureEngine(&why)) {
      fail(url, why);
      return false;
    }
    stopAsked = false;
    pendingUrl = url;
    pendingIndex = index;
    keepPlace.reset();
    const int load = ++loads;
    // The shown document again: from its file, in the place the page itself says the reader is.
    if (shown && index < 0 && withoutFragment(url) == withoutFragment(shownUrl) && !url.hasFragment()) {
      pendingIndex = current;
      engine->runJavaScript(QStringLiteral("[window.scrollX, window.scrollY]"), [this, load](const QVariant& at) {
        if (closing || load != loads) return;
        const QVariantList xy = at.toList();
        if (xy.size() == 2) keepPlace = QPointF(xy[0].toDouble(), xy[1].toDouble());
        engine->reload();
      });
    } else {
      engine->load(url);
    }
    return true;
  }

  void historyChanged() { Q_EMIT q->historyChanged(); }

  // --- what the engine says ---

  void engineLoadStarted() override {
    if (loading) return;
    loading = true;
    Q_EMIT q->loadingChanged(true);
  }

  void engineLoadFinished(const QUrl& url, LoadEnd end, const QString& newTitle) override {
    const bool asked = withoutFragment(url) == withoutFragment(pendingUrl);
    const std::optional<QPointF> place = asked ? std::exchange(keepPlace, std::nullopt) : std::nullopt;
    // A navigation refused before it began (a web address, a download) ends so; nothing changed.
    if (end == LoadEnd::Stopped && !asked) {
      if (loading) {
        loading = false;
        Q_EMIT q->loadingChanged(false);
      }
      return;
    }
    const int index = asked ? pendingIndex : -1;
    if (asked) {
      pendingUrl.clear();
      pendingIndex = -1;
    }
    if (loading) {
      loading = false;
      Q_EMIT q->loadingChanged(false);
    }
    const bool wasRestoring = std::exchange(restoring, false);
    if (end == LoadEnd::Stopped) {
      if (!std::exchange(stopAsked, false))
        fail(url, QStringLiteral("Loading %1 was stopped.").arg(url.toDisplayString()));
      return;
    }
    if (end == LoadEnd::Failed) {
      fail(url, QStringLiteral("Cannot show %1: %2").arg(url.toDisplayString(), newTitle));
      // The engine shows a page of its own in place of the document: the document shown before comes
      // back, so that the view shows what its history says (and Back and Reload work from there).
      if (shown && !wasRestoring && !closing) {
        restoring = load(shownUrl, current);
      }
      return;
    }
    const Entry entry{withoutFragment(url), {}};
    if (index >= 0 && index < entries.size()) {
      // An entry shown again: its frames too.
      current = index;
      entries[current].document = entry.document;
      if (!entries[current].frames.isEmpty()) engine->showInFrames(entries[current].frames);
    } else if (current >= 0 && entries[current] == entry) {
      // The same document again: its entry stays.
    } else {
      addToHistory(entries, current, maxCount, entry);
    }
    if (place) engine->scrollTo(*place);
    shown = true;
    shownUrl = url;
    const bool titleChanged = newTitle != title;
    title = newTitle;
    if (titleChanged) Q_EMIT q->titleChanged(title);
    historyChanged();
    Q_EMIT q->navigationFinished(url);
  }

  // A frame shows a document the page led it to: a new entry, the same document with its frames as
  // they are now.
  void engineFrameShown(const PreviewFrameDocument& document) override {
    if (!shown || current < 0 || closing) return;
    Entry entry = entries[current];
    entry.frames.removeIf([&](const PreviewFrameDocument& f) {
      return f.path.size() >= document.path.size() && f.path.mid(0, document.path.size()) == document.path;
    });
    entry.frames << document;
    addToHistory(entries, current, maxCount, entry);
    historyChanged();
  }

  void engineLinkHovered(const QString& address) override { Q_EMIT q->linkHovered(address); }

  bool engineLinkClicked(const QUrl& url) override {
    bool handled = false;
    Q_EMIT q->linkClicked(url, &handled);
    if (handled) return true;
    if (!isOutside(url)) return false;
    QTimer::singleShot(0, q, [this, url] {
      QString error;
      if (!platform::openUrl(url, &error)) fail(url, error);
    });
    return true;
  }

  QString engineCannotShow(const QUrl& url) override { return cannotShow(url.toLocalFile()); }

  void engineRefused(const QUrl& url, const QString& reason) override { fail(url, reason); }

  void engineFormSubmitted(const QString& action, const QString& method, const QStringList& fields) override {
    Q_EMIT q->formSubmitted(action, method, fields);
  }

  void engineContextMenu(const QPoint& pos) override {
    const QPoint at = engine->widget()->mapTo(q, pos);
    if (q->contextMenuPolicy() == Qt::CustomContextMenu) {
      Q_EMIT q->customContextMenuRequested(at);
      return;
    }
    if (q->contextMenuPolicy() != Qt::DefaultContextMenu) return;
    QMenu menu(q);
    menu.addAction(QStringLiteral("&Back"), q, [this] { q->back(); })->setEnabled(q->canGoBack());
    menu.addAction(QStringLiteral("&Forward"), q, [this] { q->forward(); })->setEnabled(q->canGoForward());
    menu.addAction(QStringLiteral("&Reload"), q, [this] { q->reload(); })->setEnabled(shown);
    menu.addSeparator();
    menu.addAction(QStringLiteral("&Copy"), q, [this] { engine->copy(); })->setEnabled(engine->hasSelection());
    menu.addAction(QStringLiteral("Select &All"), q, [this] { engine->selectAll(); });
    menu.exec(q->mapToGlobal(at));
  }

  void engineAlert(const QString& text) override { MsgBox(text, vbOKOnly | vbExclamation); }
  bool engineConfirm(const QString& text) override { return MsgBox(text, vbOKCancel | vbQuestion) == vbOK; }
  bool enginePrompt(const QString& text, QString* value) override { return InputQuery(appTitle(), text, *value); }

  QStringList engineChooseFiles(bool multiple, const QStringList& oldFiles) override {
    FileDialog d;
    d.mode = FileDialog::Mode::Open;
    d.multiSelect = multiple;
    d.fileMustExist = true;
    d.fileName = oldFiles.value(0);
    if (!runFileDialog(d)) return {};
    return d.fileNames.isEmpty() ? QStringList{d.fileName} : d.fileNames;
  }

  // --- printing ---

  void printed(bool ok, const QString& error) {
    printing = false;
    Q_EMIT q->printFinished(ok, error);
  }
};

PreviewView::PreviewView(QWidget* parent) : QWidget(parent), d(std::make_unique<Impl>(this)) {}

PreviewView::~PreviewView() {
  d->closing = true;
  d->engine.reset();
}

bool PreviewView::engineAvailable(QString* why) { return engineFactory(why) != nullptr; }

bool PreviewView::loadFile(const QString& path) {
  return d->load(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), -1);
}

bool PreviewView::openUrl(const QUrl& url) {
  if (url.isLocalFile()) return d->load(url, -1);
  if (url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) return d->load(url, -1);
  d->fail(
      url,
      QStringLiteral("%1 is not shown: the preview shows only documents on this computer.").arg(url.toDisplayString()));
  return false;
}

void PreviewView::reload() {
  if (d->shown && d->engine) d->load(d->shownUrl.adjusted(QUrl::RemoveFragment), -1);
}

void PreviewView::stop() {
  if (!d->engine) return;
  d->stopAsked = d->loading || !d->pendingUrl.isEmpty();
  d->engine->stop();
}

bool PreviewView::isLoading() const { return d->loading; }

QUrl PreviewView::url() const { return d->shown ? d->shownUrl : QUrl(); }

QString PreviewView::currentFile() const {
  return d->shown && d->shownUrl.isLocalFile() ? withoutFragment(d->shownUrl).toLocalFile() : QString();
}

QString PreviewView::title() const { return d->title; }

void PreviewView::back() { setHistoryIndex(d->current + 1); }
void PreviewView::forward() { setHistoryIndex(d->current - 1); }
bool PreviewView::canGoBack() const { return d->current >= 0 && d->current + 1 < d->entries.size(); }
bool PreviewView::canGoForward() const { return d->current > 0; }

QStringList PreviewView::history() const {
  QStringList list;
  for (const Impl::Entry& e : d->entries) {
    const QUrl u = e.shown();
    list << (u.isLocalFile() ? QDir::toNativeSeparators(u.toLocalFile()) : u.toString());
  }
  return list;
}

int PreviewView::historyIndex() const { return d->current; }

void PreviewView::setHistoryIndex(int index) {
  if (index < 0 || index >= d->entries.size() || index == d->current) return;
  d->load(d->entries[index].document, index);
}

int PreviewView::historyMaxCount() const { return d->maxCount; }

void PreviewView::setHistoryMaxCount(int count) {
  d->maxCount = std::max(count, 1);
  if (limitHistory(d->entries, d->current, d->maxCount)) d->historyChanged();
}

bool PreviewView::viewImages() const { return d->images; }

void PreviewView::setViewImages(bool on) {
  if (on == d->images) return;
  d->images = on;
  if (!d->engine) return;
  d->engine->setImagesShown(on);
  reload();
}

void PreviewView::setDefaultFont(const QFont& font) {
  d->defaults.fontFamily = font.family();
  d->defaults.fontPointSize = font.pointSizeF() > 0 ? font.pointSizeF() : 0;
  if (d->engine) d->engine->setDefaults(d->defaults);
}

void PreviewView::setPreformattedFontFamily(const QString& family) {
  d->defaults.fixedFontFamily = family;
  if (d->engine) d->engine->setDefaults(d->defaults);
}

void PreviewView::setDefaultTextColor(const QColor& color) {
  d->defaults.textColor = color;
  if (d->engine) d->engine->setDefaults(d->defaults);
}

void PreviewView::setLinkColor(const QColor& color) {
  d->defaults.linkColor = color;
  if (d->engine) d->engine->setDefaults(d->defaults);
}

void PreviewView::setBackgroundColor(const QColor& color) {
  d->defaults.backgroundColor = color;
  if (d->engine) d->engine->setDefaults(d->defaults);
}

void PreviewView::setTakesFormSubmissions(bool on) {
  d->takesForms = on;
  if (d->engine) d->engine->setTakesFormSubmissions(on);
}

int PreviewView::scrollRange() const {
  if (!d->engine) return 0;
  return std::max(0, qRound(d->engine->contentsSize().height() - d->engine->viewportSize().height()));
}

int PreviewView::scrollPosition() const { return d->engine ? qRound(d->engine->scrollPosition().y()) : 0; }

void PreviewView::setScrollPosition(int position) {
  if (!d->engine) return;
  // The page keeps the place within the document.
  d->engine->scrollTo(QPointF(d->engine->scrollPosition().x(), std::max(position, 0)));
}

bool PreviewView::printDocument(const QPrinter& printer, int fromPage, int toPage, QString* error) {
  QString why;
  if (!d->engine || !d->shown) why = QStringLiteral("No document is shown.");
  else if (d->printing) why = QStringLiteral("The document is still being printed.");
  if (!why.isEmpty()) {
    if (error) *error = why;
    return false;
  }
  d->printing = true;
  // What the printer says is kept: the pages are made after this call returns.
  auto target = std::make_shared<QPrinter>(QPrinter::HighResolution);
  target->setPrinterName(printer.printerName());
  target->setOutputFormat(printer.outputFormat());
  target->setOutputFileName(printer.outputFileName());
  target->setPageLayout(printer.pageLayout());
  target->setCopyCount(printer.copyCount());
  target->setCollateCopies(printer.collateCopies());
  target->setDuplex(printer.duplex());
  target->setColorMode(printer.colorMode());
  target->setDocName(printer.docName().isEmpty() ? d->title : printer.docName());
  const QPageLayout layout = printer.pageLayout();
  const auto send = [this, target](const QByteArray& pdf) {
    if (d->closing) return;
    if (pdf.isEmpty()) return d->printed(false, QStringLiteral("The document could not be laid out for printing."));
    QString why;
    const bool ok = printPdf(pdf, *target, &why);
    d->printed(ok, why);
  };
  // Every page first: it tells how many there are, and is what is printed when all are asked for.
  d->engine->printToPdf(layout, {}, [this, layout, send, fromPage, toPage](const QByteArray& pdf) {
    if (d->closing) return;
    const int pages = pdfPageCount(pdf);
    const int first = std::max(fromPage, 1);
    const int last = std::min(toPage, pages);
    if (pdf.isEmpty() || (first == 1 && last == pages)) return send(pdf);
    if (first > last) return d->printed(false, QStringLiteral("The document has no page %1.").arg(first));
    QPageRanges ranges;
    ranges.addRange(first, last);
    QTimer::singleShot(0, this, [this, layout, ranges, send] { d->engine->printToPdf(layout, ranges, send); });
  });
  return true;
}

bool PreviewView::isPrinting() const { return d->printing; }

void PreviewView::runJavaScript(const QString& script, std::function<void(const QVariant&)> result) {
  if (!d->engine) {
    if (result) result(QVariant());
    return;
  }
  d->engine->runJavaScript(script, result);
}

}  // namespace platform
