// The child window's Options menu.
#include "editor/frmNotePad.h"

namespace tessaly {

// The Options commands are not in yet: their items do nothing.
void frmNotePad::bindOptionsMenu() {}

}  // namespace tessaly
