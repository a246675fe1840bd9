#include "app/Graphics.h"

#include <QFontDatabase>

#include "platform/base/vbcolor.h"

namespace arvolt32 {

// The class library's colour values are the forms run time's colour numbers (red in the lowest byte,
// system colours with the high bit set).
QColor colorToQColor(TColor color) { return platform::fromVBColor(quint32(color)); }

TColor qColorToColor(const QColor& color) { return TColor(platform::vbColor(color)); }

QFont toQFont(const TFont& font) {
  QFont f;
  if (QFontDatabase::hasFamily(font.Name)) {
    f = QFont(font.Name);
  } else {
    f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  }
  if (font.Size > 0) f.setPointSize(font.Size);
  f.setBold(font.Bold);
  f.setItalic(font.Italic);
  f.setUnderline(font.Underline);
  f.setStrikeOut(font.StrikeOut);
  return f;
}

}  // namespace arvolt32
