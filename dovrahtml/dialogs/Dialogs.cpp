// The one place that names the tag, style-sheet and tool windows of the program. Each window is added
// with the name its menu entries and buttons show it by:
//   host.add(QStringLiteral("tbl1"), [](StartupModule& m) { return new tbl1(m); });
#include "dialogs/DialogHost.h"

namespace dovrahtml {

void registerDialogs(DialogHost& host) { Q_UNUSED(host); }

}  // namespace dovrahtml
