/*
 * Keeps the program's folder and title, each in a function-local static that its setter can
 * override; an empty override falls back to what QCoreApplication reports. besideProgram joins a
 * file name onto whichever folder programFolder gives.
 */
#include "platform/app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {
// The static is built on first call, so it exists before any setter runs.
QString& folderOverride() {
  static QString folder;
  return folder;
}
QString& title() {
  static QString t;
  return t;
}
}  // namespace

QString programFolder() {
  if (!folderOverride().isEmpty()) return folderOverride();
  return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { folderOverride() = folder; }

QString programFileName() {
  return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString appTitle() {
  if (!title().isEmpty()) return title();
  return QCoreApplication::applicationName();
}

void setAppTitle(const QString& t) { title() = t; }

QString besideProgram(const QString& fileName) {
  return QDir(programFolder()).filePath(fileName);
}

}  // namespace platform
