// tessaly: the multiple-document HTML editor.
#include <QApplication>

#include "editor/frmMDI.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tessaly"));
  const std::unique_ptr<tessaly::frmMDI> frame = tessaly::startProgram();
  // The connection is queued, so quit runs from the event loop after programEnded is handled, not
  // inside the emitting call.
  QObject::connect(frame.get(), &tessaly::frmMDI::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
  return QApplication::exec();
}
