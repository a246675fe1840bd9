// arvolt32: the main HTML editor.

#include <QApplication>

#include "app/Av2_main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("arvolt32"));
  // The program's path is dropped from the arguments; a null frame ends at once with status 0,
  // without running the event loop.
  std::unique_ptr<arvolt32::TFrameForm> frame = arvolt32::startProgram(QApplication::arguments().mid(1));
  if (!frame) return 0;
  // Queued, so quit is posted rather than run inside the closed emission.
  QObject::connect(frame.get(), &arvolt32::TFrameForm::closed, &app, &QApplication::quit, Qt::QueuedConnection);
  return QApplication::exec();
}
