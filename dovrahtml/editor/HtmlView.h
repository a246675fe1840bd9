#pragma once
// A page view for the previews: shows an HTML file from disk, always read afresh (never from a cache),
// with the page's own links and images resolved beside it. Links to other pages on disk open in the
// view; other addresses go to the desktop's handler.

#include <QTextBrowser>
#include <QUrl>

namespace dovrahtml {

class HtmlView : public QTextBrowser {
  Q_OBJECT
 public:
  explicit HtmlView(QWidget* parent = nullptr);

  // Shows the file at this path (absolute or relative to the current folder), read from disk now.
  void Navigate(const QString& path);
  void Refresh();
  // Loading is done at once, so there is nothing to stop; kept for the toolbar's Stop button.
  void Stop() {}
  // The file shown, as an absolute path ("" before the first Navigate).
  QString LocationPath() const;

 protected:
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  void onAnchorClicked(const QUrl& url);
};

}  // namespace dovrahtml
