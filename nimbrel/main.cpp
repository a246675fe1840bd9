// nimbrel: the plain-text editor. A file named on the command line is opened at start.
#include <QApplication>

#include "frmEditor.h"
#include "nimbrel.h"
#include "platform/app.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::setAppTitle(nimbrel::kAppTitle);
  nimbrel::frmEditor window;
  window.show();
  const QStringList args = QApplication::arguments();
  if (args.size() > 1) window.OpenNow(args.at(1));
  return QApplication::exec();
}
