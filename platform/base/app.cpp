#include "platform/base/app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <csignal>

namespace platform {
namespace {

QString& folderOverride() {
  static QString folder;
  return folder;
}
QString& title() {
  static QString t;
  return t;
}
}  // namespace

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

QString programFolder() {
  if (!folderOverride().isEmpty()) return folderOverride();
  return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { folderOverride() = folder; }

QString programFileName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

QString appTitle() {
  if (!title().isEmpty()) return title();
  return QCoreApplication::applicationName();
}

void setAppTitle(const QString& t) { title() = t; }

QString besideProgram(const QString& fileName) { return QDir(programFolder()).filePath(fileName); }

void askBeforeSessionEnds(QObject* context, std::function<bool()> endSession) {
  // The toolkit closes no window at the session's end: the unsaved work would go with the program.
  QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, context,
                   [endSession = std::move(endSession)](QSessionManager& manager) {
                     if (!manager.allowsInteraction()) return;
                     // A Cancel goes to the session with the end of this program's questions; a
                     // going session lets the other programs ask while this one ends.
                     if (endSession()) manager.release();
                     else manager.cancel();
                   });
}

}  // namespace platform
