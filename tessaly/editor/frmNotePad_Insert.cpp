// The child window's Insert menu.
#include "editor/frmNotePad.h"

namespace tessaly {

// The Insert commands are not in yet: their items do nothing.
void frmNotePad::bindInsertMenu() {}

}  // namespace tessaly
