#include "platform/help.h"

namespace platform {
namespace {
HelpViewer*& current() {
  static HelpViewer* v = nullptr;
  return v;
}
// Placeholder until the help window exists: reports that nothing was shown.
class NoHelp final : public HelpViewer {
 public:
  bool show(const HelpRequest&) override { return false; }
};
}  // namespace

HelpViewer& helpViewer() {
  static NoHelp none;
  return current() ? *current() : none;
}
void setHelpViewer(HelpViewer* v) { current() = v; }

bool WinHelp(const QString& helpFile, HelpCommand command, int context, const QString& key) {
  return helpViewer().show(HelpRequest{helpFile, command, context, key});
}

}  // namespace platform
