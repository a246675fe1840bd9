/*
 * Passes plain text to and from the application's QClipboard. whenClipboardChanges connects to
 * dataChanged with `context` as the receiver, so the callback stops when `context` is destroyed.
 */
#include "platform/ipc/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

QString clipboardText() { return QGuiApplication::clipboard()->text(); }

void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

bool clipboardHasText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText();
}

void whenClipboardChanges(QObject* context, std::function<void()> changed) {
  QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, context, std::move(changed));
}

}  // namespace platform
