/*
 * Shows HTML files from disk in a text browser that handles its own links. Navigate turns a path
 * into an absolute file URL, loadResource reads local pages through the platform's text reader,
 * and onAnchorClicked resolves each clicked link against the page shown.
 */
#include "editor/HtmlView.h"

#include <QFileInfo>
#include <QTextDocument>

#include "platform/launcher.h"
#include "platform/textfile.h"

namespace dovrahtml {

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent) {
  // With automatic link following off, every click reaches onAnchorClicked.
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, &HtmlView::onAnchorClicked);
}

void HtmlView::Navigate(const QString& path) {
  const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  // For the page already shown, reload reads the file again through loadResource and picks up
  // edits.
  if (source() == url) reload();
  else setSource(url, QTextDocument::HtmlResource);
}

void HtmlView::Refresh() { reload(); }

QString HtmlView::LocationPath() const { return source().isLocalFile() ? source().toLocalFile() : QString(); }

QVariant HtmlView::loadResource(int type, const QUrl& name) {
  // Pages are read as the editor keeps them: Windows-1252, or UTF-8 when the file is UTF-8.
  if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
    QByteArray bytes;
    // An unreadable file yields an empty QVariant.
    if (!platform::readFileBytes(name.toLocalFile(), bytes)) return {};
    return platform::decodeText(bytes);
  }
  return QTextBrowser::loadResource(type, name);
}

void HtmlView::onAnchorClicked(const QUrl& url) {
  const QUrl target = source().resolved(url);
  if (target.isLocalFile()) {
    // A fragment link into the same file, such as "#top", only scrolls.
    if (target.path() == source().path() && target.hasFragment()) scrollToAnchor(target.fragment());
    else setSource(target, QTextDocument::HtmlResource);
    return;
  }
  platform::openUrl(target);
}

}  // namespace dovrahtml
