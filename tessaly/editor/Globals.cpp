#include "editor/Globals.h"

namespace tessaly {

bool UseLowercaseTags = false;

}  // namespace tessaly
