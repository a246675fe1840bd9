#include "app/Graphics.h"

#include <QFontDatabase>

#include "platform/base/vbcolor.h"

namespace arvolt32 {

// The class library's colour values are the forms run time's colour numbers (red in the lowest byte,
// system colours with the high bit set).
QColor colorToQColor(TColor color) { return platform::fromVBColor(quint32(color)); }

TColor qColorToColor(const QColor& color) { return TColor(platform::vbColor(color)); }

namespace {

// The stored font's size and style on a face.
QFont styled(QFont f, const TFont& font) {
  if (font.Size > 0) f.setPointSize(font.Size);
  f.setBold(font.Bold);
  f.setItalic(font.Italic);
  f.setUnderline(font.Underline);
  f.setStrikeOut(font.StrikeOut);
  return f;
}

}  // namespace

QFont toQFont(const TFont& font) {
  return styled(
      QFontDatabase::hasFamily(font.Name) ? QFont(font.Name) : QFontDatabase::systemFont(QFontDatabase::FixedFont),
      font);
}

QFont toQFont(const TFont& font, QFont::StyleHint kind) {
  QFont f(font.Name);
  f.setStyleHint(kind);
  return styled(f, font);
}

}  // namespace arvolt32
