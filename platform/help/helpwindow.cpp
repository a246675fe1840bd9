/*
 * One help window is kept per help file, registered by its resolved path, and request() is the way
 * in: it finds or creates the window, loads the file (again only when its time or size changed),
 * ties it to a visible modal window and carries out the command. Loading decodes the HTML, reads
 * the keyword metas and walks the document's blocks for context anchors and heading topics, which
 * fill the topic list and its filter. Links within the file stay in the window; all others go to
 * openUrl.
 */
#include "platform/help/helpwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <algorithm>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/ipc/launcher.h"

namespace platform {
namespace {

// Anchor names are this prefix and a context number, as in "context-120"; contextOf parses them
// and showContext builds them.
const QString kAnchorPrefix = QStringLiteral("context-");

// The page on using help, kept in the program.
const char kHelpOnHelp[] = R"(<html><head><title>How to Use Help</title></head><body>
<h1>How to Use Help</h1>
<p>The help window shows the pages of a program's help. Each subject is a <i>topic</i>; the program
opens the window at the topic that belongs to what you are doing, or at the contents, the top of the
pages.</p>
<h2>Moving around</h2>
<ul>
<li><b>Contents</b> goes back to the top of the help pages.</li>
<li><b>Topics</b> shows or hides the list of topics beside the pages. Click a topic to go to it. Type
in the box above the list to keep only the topics whose title or keywords hold what you typed.</li>
<li><b>Back</b> and <b>Forward</b> go through the topics you have seen, like a web browser
(also Alt+Left and Alt+Right).</li>
<li>Underlined words are links: a link to another topic opens it in this window; a link to a web
page opens it in your web browser.</li>
</ul>
<h2>Reading and copying</h2>
<p>Scroll with the mouse wheel, the scroll bar or the Page Up and Page Down keys. Select text with the
mouse and press Ctrl+C to copy it.</p>
<h2>Closing</h2>
<p>Close the window with its close box or with Esc. Each program keeps one help window for its help;
asking for help again brings that window to the front.</p>
</body></html>)";

// Open windows by help file ("" for the page on using help).
QHash<QString, QPointer<HelpWindow>>& windows() {
  static QHash<QString, QPointer<HelpWindow>> w;
  return w;
}

QString windowKey(const QString& helpFile) {
  if (helpFile.isEmpty()) return QString();
  const QFileInfo info(helpFile);
  // canonicalFilePath is empty for a file that is not there, so the absolute path is used then;
  // otherwise two spellings of one file, through a link or a relative path, share one window.
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

bool readable(const QString& helpFile) {
  const QFileInfo info(helpFile);
  return !helpFile.isEmpty() && info.isFile() && info.isReadable();
}

QString htmlUnescape(QString s) {
  s.replace(QLatin1String("&lt;"), QLatin1String("<"));
  s.replace(QLatin1String("&gt;"), QLatin1String(">"));
  s.replace(QLatin1String("&quot;"), QLatin1String("\""));
  s.replace(QLatin1String("&#39;"), QLatin1String("'"));
  // &amp; is replaced last so that "&amp;lt;" ends as the text "&lt;" rather than "<". Other
  // entities stay as written.
  s.replace(QLatin1String("&amp;"), QLatin1String("&"));
  return s;
}

// The "keywords-<number>" meta tags of a help file, in the file's order.
QList<QPair<int, QStringList>> readKeywords(const QString& html) {
  QList<QPair<int, QStringList>> result;
  static const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
  // Values may be double- or single-quoted; only name and content are matched, and a later one of
  // either overrides an earlier one.
  static const QRegularExpression attribute(QStringLiteral("\\b(name|content)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"),
                                            QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression keywordsName(QStringLiteral("^keywords-(\\d+)$"),
                                               QRegularExpression::CaseInsensitiveOption);
  for (auto it = meta.globalMatch(html); it.hasNext();) {
    const QString tag = it.next().captured(0);
    QString name, content;
    for (auto a = attribute.globalMatch(tag); a.hasNext();) {
      const auto m = a.next();
      // Capture 2 is null when the value was single-quoted, and capture 3 holds it then.
      const QString value = m.captured(2).isNull() ? m.captured(3) : m.captured(2);
      (m.captured(1).compare(QLatin1String("name"), Qt::CaseInsensitive) == 0 ? name : content) = value;
    }
    // Example: name "keywords-120" with content "saving; files; Save As" gives {120, ["saving",
    // "files", "Save As"]}; empty pieces between semicolons are dropped and a meta with any other
    // name is skipped.
    const auto n = keywordsName.match(name.trimmed());
    if (!n.hasMatch()) continue;
    QStringList words;
    for (const QString& w : htmlUnescape(content).split(QLatin1Char(';')))
      if (!w.trimmed().isEmpty()) words << w.trimmed();
    result.append({n.captured(1).toInt(), words});
  }
  return result;
}

// The context number of an anchor name, or -1.
int contextOf(const QString& anchor) {
  if (!anchor.startsWith(kAnchorPrefix)) return -1;
  bool ok = false;
  // "context-120" gives 120 and "context-abc" gives -1; a negative number after the prefix comes
  // back negative as well, and load skips every negative value.
  const int n = anchor.mid(kAnchorPrefix.size()).toInt(&ok);
  return ok ? n : -1;
}

// A topic near the end of the pages comes to the top of the window as the others do: the pages get the
// window's height of room below their end.
void makeRoomBelowEnd(QTextBrowser* browser) {
  QTextFrame* root = browser->document()->rootFrame();
  QTextFrameFormat format = root->frameFormat();
  const int room = browser->viewport()->height();
  // The margin only grows: once it reaches the viewport's height it is left, and a smaller
  // viewport later does not shrink it.
  if (format.bottomMargin() >= room) return;
  format.setBottomMargin(room);
  root->setFrameFormat(format);
}

}  // namespace

HelpWindow::HelpWindow(const QString& helpFile) : file_(helpFile), key_(windowKey(helpFile)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("HelpWindow"));
  resize(720, 540);

  auto* contents = new QPushButton(tr("&Contents"));
  auto* topics = new QPushButton(tr("&Topics"));
  back_ = new QPushButton(tr("&Back"));
  forward_ = new QPushButton(tr("&Forward"));
  for (QPushButton* b : {contents, topics, back_, forward_}) b->setAutoDefault(false);
  topics->setCheckable(true);
  back_->setEnabled(false);
  forward_->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(topics);
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addStretch();

  topicPanel_ = new QWidget;
  filter_ = new QLineEdit;
  filter_->setPlaceholderText(tr("Type to find a topic"));
  filter_->setClearButtonEnabled(true);
  topicList_ = new QListWidget;
  auto* panelLayout = new QVBoxLayout(topicPanel_);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->addWidget(filter_);
  panelLayout->addWidget(topicList_);
  topicPanel_->hide();

  browser_ = new QTextBrowser;
  // The browser does not follow links itself: anchorClicked reaches followLink, which chooses
  // between this window and openUrl.
  browser_->setOpenLinks(false);
  auto* splitter = new QSplitter;
  splitter->addWidget(topicPanel_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({200, 520});

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(splitter, 1);

  connect(contents, &QPushButton::clicked, this, &HelpWindow::showContents);
  connect(topics, &QPushButton::toggled, this, [this](bool on) {
    topicPanel_->setVisible(on);
    if (on) fitTopicList();
  });
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
  connect(filter_, &QLineEdit::textChanged, this, &HelpWindow::filterTopics);
  connect(topicList_, &QListWidget::itemActivated, this, &HelpWindow::topicChosen);
  connect(topicList_, &QListWidget::itemClicked, this, &HelpWindow::topicChosen);
  topicsButton_ = topics;
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

bool HelpWindow::request(const HelpRequest& r) {
  if (r.command == HelpCommand::Quit) {
    // Quit needs no readable file and returns true whether or not a window was open.
    if (HelpWindow* w = find(r.helpFile)) w->close();
    return true;
  }
  const bool onHelp = r.command == HelpCommand::HelpOnHelp;
  // Only the page on using help skips the file check; an unreadable file fails before any window
  // is made.
  if (!onHelp && !readable(r.helpFile)) return false;
  const QString file = onHelp ? QString() : r.helpFile;
  HelpWindow* w = find(file);
  const bool created = !w;
  if (created) w = new HelpWindow(file);
  // A window made for this request is deleted when its file cannot be loaded; a window that was
  // already open stays as it was, and false is returned.
  if (!w->load()) {
    if (created) delete w;
    return false;
  }
  windows().insert(w->key_, w);
  // The transient parent is set before show(), so the window first appears already tied to the
  // modal one.
  w->standBeside(QApplication::activeModalWidget());
  w->bringForward();
  switch (r.command) {
    case HelpCommand::Context: w->showContext(r.context); break;
    case HelpCommand::Finder: w->showTopics(); break;
    case HelpCommand::Key: w->showKey(r.key); break;
    case HelpCommand::Contents:
    case HelpCommand::HelpOnHelp:
    case HelpCommand::Quit: w->showContents(); break;
  }
  return true;
}

HelpWindow* HelpWindow::find(const QString& helpFile) {
  const QPointer<HelpWindow> w = windows().value(windowKey(helpFile));
  return w.data();
}

bool HelpWindow::topicsShown() const { return !topicPanel_->isHidden(); }

QUrl HelpWindow::documentUrl() const {
  return file_.isEmpty() ? QUrl() : QUrl::fromLocalFile(QFileInfo(file_).absoluteFilePath());
}

bool HelpWindow::load() {
  if (file_.isEmpty()) {
    // A negative loadedSize_ marks a window that has loaded nothing yet; the built-in page is set
    // once and later calls keep it.
    if (loadedSize_ < 0) {
      browser_->setHtml(QString::fromUtf8(kHelpOnHelp));
      loadedSize_ = 0;
      setWindowTitle(browser_->documentTitle());
    }
    return true;
  }
  const QFileInfo info(file_);
  if (!readable(file_)) return false;
  // The file is read again only when its change time or size differs from the last read; otherwise
  // the page, topics and history stay.
  if (info.lastModified() == loadedStamp_ && info.size() == loadedSize_) return true;
  QFile f(file_);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = f.readAll();
  f.close();
  // The stamp is recorded only after the bytes were read, so a failed open lets the next call try
  // again.
  loadedStamp_ = info.lastModified();
  loadedSize_ = info.size();

  auto decoder = QStringDecoder::decoderForHtml(bytes);
  // When no valid decoder comes from the HTML, the bytes are taken as UTF-8.
  const QString html = decoder.isValid() ? decoder.decode(bytes) : QString::fromUtf8(bytes);
  keywords_ = readKeywords(html);

  // A window shown before reads the file again.
  const bool again = !browser_->source().isEmpty();
  browser_->setSource(documentUrl(), QTextDocument::HtmlResource);
  if (again) browser_->reload();
  // History is cleared so that Back cannot return to a page of the old text.
  browser_->clearHistory();
  // Without a <title>, "/help/app.v2.hlp" is titled "app.v2": completeBaseName drops only the last
  // extension.
  setWindowTitle(browser_->documentTitle().isEmpty() ? info.completeBaseName() : browser_->documentTitle());

  // The topics: headings with a context anchor; and every context anchor of the file.
  topics_.clear();
  contexts_.clear();
  for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
    QStringList names = block.charFormat().anchorNames();
    // Anchors are gathered from the block's own format and from each of its fragments, so every
    // form the file may use for an anchor is found.
    for (auto it = block.begin(); !it.atEnd(); ++it) names += it.fragment().charFormat().anchorNames();
    int context = -1;
    for (const QString& name : names) {
      const int n = contextOf(name);
      if (n < 0) continue;
      if (!contexts_.contains(n)) contexts_ << n;
      // A block's first context anchor names its topic; every context anchor, in any element,
      // enters contexts_ once.
      if (context < 0) context = n;
    }
    const int level = block.blockFormat().headingLevel();
    // Only level 1 and 2 headings become topics; their keywords are those of every keywords meta
    // with the same number, joined in file order.
    if (context >= 0 && (level == 1 || level == 2)) {
      Topic topic{context, block.text().simplified(), {}};
      for (const auto& k : keywords_)
        if (k.first == context) topic.keywords += k.second;
      topics_ << topic;
    }
  }
  topicList_->clear();
  for (const Topic& t : topics_) {
    auto* item = new QListWidgetItem(t.title, topicList_);
    // Each item keeps its context number for topicChosen; items follow topics_ in order, which
    // filterTopics relies on by index.
    item->setData(Qt::UserRole, t.context);
  }
  filterTopics(filter_->text());
  return true;
}

void HelpWindow::standBeside(QWidget* modal) {
  // A modal window blocks the program's other windows, but not the windows that belong to it: the help
  // asked for from such a window belongs to it for as long as it shows, so that the user can read it,
  // scroll it and go through its topics beside the window it explains. (A window that asks nothing
  // modal leaves the help window as it is.)
  if (!modal || modal == this || !modal->isVisible()) return;
  winId();
  QWindow* own = windowHandle();
  QWindow* beside = modal->window()->windowHandle();
  // The parent is changed only when it differs, so asking again from the same modal window changes
  // nothing.
  if (own && beside && own->transientParent() != beside) own->setTransientParent(beside);
}

void HelpWindow::bringForward() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void HelpWindow::showContents() {
  // The built-in page has no file URL, so only the scroll applies; a file window shown at an
  // anchor returns to the plain document URL.
  if (!file_.isEmpty() && browser_->source() != documentUrl())
    browser_->setSource(documentUrl(), QTextDocument::HtmlResource);
  browser_->verticalScrollBar()->setValue(0);
  browser_->horizontalScrollBar()->setValue(0);
}

void HelpWindow::fitTopicList() {
  // The list is as wide as its longest title, up to half the window; the pages have the rest.
  auto* splitter = qobject_cast<QSplitter*>(topicPanel_->parentWidget());
  if (!splitter) return;
  topicList_->ensurePolished();
  // Example: a title hint of 300, frames of 1 on each side, a scroll bar of 16 and 8 more give
  // 326; in a 720-wide window that stays 326 (between 150 and 360), and a narrow hint is raised to
  // 150.
  const int needed = topicList_->sizeHintForColumn(0) + 2 * topicList_->frameWidth() +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, topicList_) + 8;
  const int total = std::max(splitter->width(), width());
  const int panel = std::clamp(needed, 150, std::max(150, total / 2));
  splitter->setSizes({panel, std::max(0, total - panel - splitter->handleWidth())});
}

void HelpWindow::showTopics() {
  topicPanel_->show();
  topicsButton_->setChecked(true);
  fitTopicList();
  // Clearing the filter shows every topic again; showKey sets its own filter text after this call.
  filter_->clear();
  showContents();
}

bool HelpWindow::showContext(int context) {
  // An unknown context, or any context on the built-in page, shows the contents and returns false,
  // which lets showKey try its next match.
  if (file_.isEmpty() || !contexts_.contains(context)) {
    showContents();
    return false;
  }
  QUrl url = documentUrl();
  url.setFragment(kAnchorPrefix + QString::number(context));
  browser_->setSource(url, QTextDocument::HtmlResource);
  // Room is made before scrolling, so an anchor near the end can still reach the top of the view.
  makeRoomBelowEnd(browser_);
  browser_->scrollToAnchor(url.fragment());
  return true;
}

bool HelpWindow::showKey(const QString& key) {
  const QString k = key.trimmed();
  if (!k.isEmpty()) {
    // First a keyword equal to the key (case ignored), then one that starts with it; metas and
    // words go in file order, and a keyword whose context has no anchor is passed over.
    for (const bool whole : {true, false}) {
      for (const auto& entry : keywords_) {
        for (const QString& word : entry.second) {
          const bool match =
              whole ? word.compare(k, Qt::CaseInsensitive) == 0 : word.startsWith(k, Qt::CaseInsensitive);
          if (match && showContext(entry.first)) return true;
        }
      }
    }
  }
  // When nothing matches or the key is blank, the topics list opens filtered by the key;
  // showTopics clears the filter, so the text is set afterward.
  showTopics();
  filter_->setText(k);
  return false;
}

void HelpWindow::followLink(const QUrl& url) {
  // The page on using help has no file: only its own anchors stay in the window.
  if (file_.isEmpty()) {
    // A link of only a fragment, like "#moving", scrolls this page; anything else, relative paths
    // included, goes to openUrl.
    if (url.isRelative() && url.path().isEmpty()) browser_->scrollToAnchor(url.fragment());
    else openUrl(url);
    return;
  }
  const QUrl target = documentUrl().resolved(url);
  // Example: in /help/app.hlp, "#context-120" or "app.hlp#context-120" resolves to this document
  // and stays in the window; "other.hlp" resolves to /help/other.hlp and is opened outside.
  if (target.adjusted(QUrl::RemoveFragment) == documentUrl()) {
    makeRoomBelowEnd(browser_);
    browser_->setSource(target, QTextDocument::HtmlResource);
  } else {
    openUrl(target);
  }
}

void HelpWindow::filterTopics(const QString& text) {
  const QString t = text.trimmed();
  for (int i = 0; i < topicList_->count(); ++i) {
    QListWidgetItem* item = topicList_->item(i);
    const Topic& topic = topics_.at(i);
    bool shown = t.isEmpty() || topic.title.contains(t, Qt::CaseInsensitive);
    // A topic shows when the trimmed text is empty or is found, case ignored, in its title or any
    // of its keywords.
    for (const QString& w : topic.keywords) shown = shown || w.contains(t, Qt::CaseInsensitive);
    item->setHidden(!shown);
  }
}

void HelpWindow::topicChosen(QListWidgetItem* item) {
  if (item) showContext(item->data(Qt::UserRole).toInt());
}

void HelpWindow::closeEvent(QCloseEvent* event) {
  // Only an entry that points at this window is removed, so another window under the same key
  // keeps its place.
  if (windows().value(key_) == this) windows().remove(key_);
  QWidget::closeEvent(event);
}

}  // namespace platform
