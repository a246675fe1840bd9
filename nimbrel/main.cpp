// nimbrel: the plain-text editor. A file named on the command line is opened at start.
#include <QApplication>

#include "frmEditor.h"
#include "nimbrel.h"
#include "platform/base/app.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::setAppTitle(nimbrel::kAppTitle);
  const auto window = nimbrel::startEditor(QApplication::arguments().mid(1));
  return QApplication::exec();
}
