#pragma once
// Help by context number. A program's help "file" (e.g. "Nimbrel.hlp" in its program folder) is an HTML
// document of its own pages; each topic carries an anchor named "context-<number>". The help window shows
// the file at the topic of a context number, at its contents, or the built-in page on using help.
// Tests replace the viewer with one that records the requests.

#include <QString>

namespace platform {

enum class HelpCommand {
  Context,     // the topic with the given context number (HELP_CONTEXT)
  Contents,    // the contents topic (HELP_CONTENTS)
  Finder,      // the help topics window: the contents with the list of topics (HELP_FINDER)
  Key,         // the first topic whose keyword list holds the key (HELP_KEY / HELP_PARTIALKEY)
  HelpOnHelp,  // the built-in page on using help (HELP_HELPONHELP)
  Quit,        // closes the help window of this file (HELP_QUIT)
};

struct HelpRequest {
  QString helpFile;  // full path
  HelpCommand command = HelpCommand::Contents;
  int context = 0;
  QString key;
};

class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  // Shows the request; false when the help file cannot be read (the caller may say so).
  virtual bool show(const HelpRequest& request) = 0;
};

HelpViewer& helpViewer();
void setHelpViewer(HelpViewer* v);  // nullptr restores the help window

// WinHelp's shape: WinHelp(file, HelpCommand::Context, 120).
bool WinHelp(const QString& helpFile, HelpCommand command, int context = 0, const QString& key = QString());

}  // namespace platform
