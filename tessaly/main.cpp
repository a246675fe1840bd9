// tessaly: the multiple-document HTML editor.
#include <QApplication>
#include <QIcon>

#include "editor/frmMDI.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tessaly"));
  tessaly::frmMDI frame;
  // The program's windows carry the picture of a page (the toolbar pictures are loaded with the frame).
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/toolbar/body.svg")));
  QObject::connect(&frame, &tessaly::frmMDI::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
  return app.exec();
}
