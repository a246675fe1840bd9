#include "dialogs/webbrowse.h"

#include <QAction>
#include <QCloseEvent>
#include <QCompleter>
#include <QLineEdit>
#include <QStyle>

#include "dialogs/DialogHost.h"
#include "editor/Document.h"
#include "platform/base/twips.h"
#include "platform/help/htmlview.h"
#include "platform/windows/handlers.h"

namespace dovrahtml {

namespace {

struct ToolbarButton {
  int index;
  const char* caption;  // nullptr: a separator
  const char* tip;
  QStyle::StandardPixmap icon;
};

const ToolbarButton kButtons[] = {
    {1, "Go &Back", "Go Back", QStyle::SP_ArrowBack},
    {2, "Go &Forward", "Go Forward", QStyle::SP_ArrowForward},
    {3, "&Stop", "Stop loading", QStyle::SP_BrowserStop},
    {4, "&Refresh", "Refresh", QStyle::SP_BrowserReload},
    {5, "Go &Home", "Go Home", QStyle::SP_DirHomeIcon},
    {6, nullptr, nullptr, QStyle::SP_CustomBase},
    {7, "&Help", "Help me, please", QStyle::SP_DialogHelpButton},
    {8, nullptr, nullptr, QStyle::SP_CustomBase},
    {9, "E&xit", "Exit Web Browser", QStyle::SP_DialogCloseButton},
};

// The addresses the address box offers at start.
const QStringList& startAddresses() {
  static const QStringList addresses = {
      QStringLiteral("https://www.w3.org/"),          QStringLiteral("https://www.w3.org/Style/CSS/"),
      QStringLiteral("https://validator.w3.org/"),    QStringLiteral("https://www.ietf.org/"),
      QStringLiteral("https://www.wikipedia.org/"),   QStringLiteral("https://www.gnu.org/"),
      QStringLiteral("https://www.debian.org/"),      QStringLiteral("https://www.mozilla.org/"),
      QStringLiteral("https://www.apache.org/"),      QStringLiteral("https://archive.org/"),
  };
  return addresses;
}

}  // namespace


webbrowse::webbrowse(DialogHost& host) : QMainWindow(&host.owner()), document_(host.document()) {
  ui.setupUi(this);
  setWindowFlags(Qt::Window);
  setWindowIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));

  for (const ToolbarButton& b : kButtons) {
    if (!b.caption) {
      ui.Toolbar1->addSeparator();
      continue;
    }
    QAction* a = ui.Toolbar1->addAction(style()->standardIcon(b.icon), QLatin1String(b.caption));
    a->setToolTip(QLatin1String(b.tip));
    a->setObjectName(QStringLiteral("Toolbar1_%1").arg(b.index));
    const int index = b.index;
    connect(a, &QAction::triggered, this, platform::guarded([this, index] { Toolbar1_ButtonClick(index); }));
  }

  setStatus(QStringLiteral("Please type the URL"));

  ui.Combo1->addItems(startAddresses());
  ui.Combo1->setCurrentIndex(-1);
  ui.Combo1->clearEditText();
  // An address goes as it was typed: a start address that differs from it only in letter case does not
  // take its place (the path of an address is case-sensitive).
  ui.Combo1->completer()->setCaseSensitivity(Qt::CaseSensitive);

  connect(ui.search1, &QAbstractButton::clicked, this, platform::guarded([this] { search1_Click(); }));
  // Enter in the address box runs "S&earch", as the window's default button. The combo box hands its
  // keys to its line edit itself, so the line edit's own signal is the one to listen to.
  connect(ui.Combo1->lineEdit(), &QLineEdit::returnPressed, this, platform::guarded([this] { search1_Click(); }));
  // The window opens ready for an address to be typed.
  setFocusProxy(ui.Combo1);
  ui.Combo1->setFocus();

  platform::HtmlView* www1 = ui.www1;
  connect(www1, &platform::HtmlView::navigationStarting, this, [this](const QUrl& url, bool*) {
    setStatus(QStringLiteral("Connecting to site ") + url.toString());
  });
  connect(www1, &platform::HtmlView::navigationFinished, this, [this](const QUrl& url) { setStatus(url.toString()); });
  // A page that cannot be shown says why, rather than seeming to be still on its way.
  connect(www1, &platform::HtmlView::navigationFailed, this,
          [this](const QUrl&, const QString& reason) { setStatus(reason); });

  move(platform::twipsPoint(180, 405));
}

void webbrowse::setStatus(const QString& text) { ui.Status1->showMessage(text); }

bool webbrowse::event(QEvent* event) {
  // The status line keeps its one text: the tips of the buttons under the mouse do not replace it.
  if (event->type() == QEvent::StatusTip) return true;
  return QMainWindow::event(event);
}

void webbrowse::search1_Click() {
  const QString address = ui.Combo1->currentText();
  setStatus(QStringLiteral("Finding site ") + address);
  ui.www1->navigate(address);
}

void webbrowse::Toolbar1_ButtonClick(int index) {
  platform::HtmlView* www1 = ui.www1;
  switch (index) {
    case 1: www1->back(); break;
    case 2: www1->forward(); break;
    case 3: www1->stop(); break;
    case 4: www1->reload(); break;
    case 5: www1->home(); break;
    case 7: document_.showHelp(160); break;
    case 9:
      hide();
      www1->stop();
      break;
    default: break;
  }
}

void webbrowse::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

void webbrowse::Form_Resize() {
  // The page fills the window under the address row; a window too small for it leaves it empty.
  const QWidget* area = centralWidget();
  const int width = std::max(0, area->width() - ui.www1->x());
  const int height = std::max(0, area->height() - ui.www1->y());
  ui.www1->resize(width, height);
}

void webbrowse::closeEvent(QCloseEvent* event) {
  ui.www1->stop();
  hide();
  QMainWindow::closeEvent(event);
}

}  // namespace dovrahtml
