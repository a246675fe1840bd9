#include "app/Graphics.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

namespace arvolt32 {

QColor ColorToQColor(TColor color) {
  const quint32 v = quint32(color);
  if (v & 0x80000000u) {
    const QPalette pal = QApplication::palette();
    switch (v & 0xFF) {
      case 5:  // window background
        return pal.color(QPalette::Base);
      case 8:  // window text
        return pal.color(QPalette::Text);
      case 13:  // highlight
        return pal.color(QPalette::Highlight);
      case 14:
        return pal.color(QPalette::HighlightedText);
      case 18:  // button text
        return pal.color(QPalette::ButtonText);
      case 15:  // button face
      default:
        return pal.color(QPalette::Button);
    }
  }
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

TColor QColorToColor(const QColor& color) {
  return TColor(quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16));
}

QFont ToQFont(const TFont& font) {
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
