#pragma once
// The program's pictures, drawn in code: the thirteen toolbar pictures, the window icon and the small
// picture of the status line. Qt greys a picture itself for a disabled button.

#include <QIcon>
#include <QPixmap>

namespace nimbrel {

// The picture of ToolButton1 to ToolButton13 (empty for another number).
QIcon toolPicture(int button);
QIcon programIcon();
QPixmap statusPicture();

}  // namespace nimbrel
