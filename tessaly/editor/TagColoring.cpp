#include "editor/TagColoring.h"

namespace tessaly {

bool ColoringTags = false;

// Tag colouring is not in yet: this does nothing.
void ColorAllTags() {}

}  // namespace tessaly
