#pragma once
// The Style Sheets menu ("S&tyle Sheets..."): entries that put a fixed piece of style-sheet text at the
// caret (in place of the selection, no line break added, the focus left where it is) and entries that
// show the style property dialogs.

#include <vector>

#include "dialogs/TagMenus.h"

class QMenu;

namespace dovrahtml {

class DialogHost;

void buildStyleMenu(QMenu& menu, DialogHost& host);

}  // namespace dovrahtml
