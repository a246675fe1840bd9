/*
 * Help requests go to whichever viewer is set, falling back to the help windows when none is;
 * WinHelp packs its arguments into one HelpRequest for it.
 */
#include "platform/help/help.h"

#include "platform/help/helpwindow.h"

namespace platform {
namespace {
HelpViewer*& current() {
  static HelpViewer* v = nullptr;
  return v;
}
// The real viewer: the help windows.
class WindowHelpViewer final : public HelpViewer {
 public:
  bool show(const HelpRequest& request) override { return HelpWindow::request(request); }
};
}  // namespace

HelpViewer& helpViewer() {
  static WindowHelpViewer windows;
  // A null pointer selects the windows viewer.
  return current() ? *current() : windows;
}
void setHelpViewer(HelpViewer* v) { current() = v; }

bool WinHelp(const QString& helpFile, HelpCommand command, int context, const QString& key) {
  return helpViewer().show(HelpRequest{helpFile, command, context, key});
}

}  // namespace platform
