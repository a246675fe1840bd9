#pragma once
// The clipboard, as the programs use it: plain text in and out.

#include <QString>
#include <functional>

class QObject;

namespace platform {

QString clipboardText();
void setClipboardText(const QString& text);
bool clipboardHasText();
// Runs `changed` each time the clipboard's content changes (in this program or another), while `context`
// lives.
void whenClipboardChanges(QObject* context, std::function<void()> changed);

}  // namespace platform
