// dovrahtml: the single-window HTML editor.
#include <QApplication>

#include "editor/StartupModule.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("dovrahtml"));
  // The program ends when the main window closes or File > Exit is chosen, not when the introduction
  // window hides itself.
  QApplication::setQuitOnLastWindowClosed(false);
  dovrahtml::StartupModule program;
  program.Main(QApplication::arguments().mid(1));
  if (program.ended()) return 0;
  return QApplication::exec();
}
