#pragma once
// A request for help, as WinHelp takes it (help.h): a help file, a command and its context number or key;
// and the viewer that carries it out. The help window (helpwindow.h) is the real viewer; tests put one in
// its place that records the requests.

#include <QString>

namespace platform {

enum class HelpCommand {
  Context,     // the topic with the given context number (HELP_CONTEXT)
  Contents,    // the contents topic (HELP_CONTENTS)
  Finder,      // the help topics window: the contents with the list of topics (HELP_FINDER)
  Key,         // the first topic whose keyword list holds the key (HELP_KEY / HELP_PARTIALKEY); when
               // none does, the topics list filtered by the key
  HelpOnHelp,  // the built-in page on using help (HELP_HELPONHELP), in a window of its own; needs no file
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
  // Shows the request; false when the help file cannot be read (the caller may say so). An unknown
  // context number shows the contents. HelpOnHelp and Quit always succeed.
  virtual bool show(const HelpRequest& request) = 0;
};

}  // namespace platform
