// tessaly: the multiple-document HTML editor.
#include <QApplication>

#include "editor/frmMDI.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tessaly"));
  tessaly::frmMDI frame;
  QObject::connect(&frame, &tessaly::frmMDI::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
  return app.exec();
}
