// The child window's Browser menu.
#include "editor/frmNotePad.h"

namespace tessaly {

// The Browser commands are not in yet: their items do nothing.
void frmNotePad::bindBrowserMenu() {}

}  // namespace tessaly
