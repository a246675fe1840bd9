#pragma once
// The skeleton a new document starts with: a normal HTML document or one with a style sheet, with or
// without four META lines; lines joined by a bare line feed, no line feed after the last one.

#include <QString>

namespace dovrahtml {

// kind 1: normal HTML document, any other value: document with a style sheet.
// metas 1: include the META lines, any other value: leave them out.
QString ReadyMadeText(int kind, int metas);

}  // namespace dovrahtml
