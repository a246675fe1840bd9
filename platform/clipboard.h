#pragma once
// The clipboard, as the programs use it: plain text in and out.

#include <QString>

namespace platform {

QString clipboardText();
void setClipboardText(const QString& text);
bool clipboardHasText();

}  // namespace platform
