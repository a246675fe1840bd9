#include "dialogs/TagDialogs.h"

namespace tessaly {

// The tag dialogs are not in yet: showing one does nothing.
void ShowTagDialog(const QString& name) { Q_UNUSED(name); }

}  // namespace tessaly
