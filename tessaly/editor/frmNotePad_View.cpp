// The child window's View menu: the three toolbar items and the items that show the tag dialogs.
#include "editor/frmNotePad.h"

namespace tessaly {

// The View commands are not in yet: their items do nothing.
void frmNotePad::bindViewMenu() {}

}  // namespace tessaly
