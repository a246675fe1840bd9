#pragma once
// Help by context number. A program's help "file" (e.g. "Nimbrel.hlp" in its program folder) is an HTML
// document of its own pages; each topic carries an anchor named "context-<number>". The help window shows
// the file at the topic of a context number, at its contents, or the built-in page on using help.
// Tests replace the viewer with one that records the requests.
//
// The help file, whatever its name ends in, is HTML in UTF-8 (or in the charset its <meta> declares):
// - A topic is a level 1 or 2 heading with a "context-<number>" anchor, in any of these forms:
//     <h2 id="context-120">Saving files</h2>
//     <h2><a name="context-120"></a>Saving files</h2>
//     <a name="context-120"></a><h2>Saving files</h2>
//   Other elements may carry such anchors too: a context number goes to its anchor wherever it is, but
//   only headings are listed as topics. The top of the file is its contents.
// - Keywords of a topic, for HelpCommand::Key, go in the head, separated by ";":
//     <meta name="keywords-120" content="saving; files; Save As">
//   A key matches a keyword whole (case ignored) before it matches the start of one; the first meta in
//   the file that matches wins.
// - The window's title is the document's <title>, else the file's name without its extension.
// - Links to "#context-<number>" (or any anchor of the same file) are followed in the help window, with
//   Back and Forward; links anywhere else (web addresses, other files, mail) go to platform::openUrl.
//
// The help window (platform::HelpWindow, helpwindow.h) is one per help file: asking again brings it
// forward, at the new topic. A file that changed since it was shown is read again.

#include <QString>

#include "platform/help/helprequest.h"

namespace platform {

HelpViewer& helpViewer();
void setHelpViewer(HelpViewer* v);  // nullptr restores the help window

// WinHelp's shape: WinHelp(file, HelpCommand::Context, 120).
bool WinHelp(const QString& helpFile, HelpCommand command, int context = 0, const QString& key = QString());

}  // namespace platform
