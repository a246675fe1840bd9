#pragma once
// Colours and fonts as the program stores them: the class library's colour value (a 32-bit number
// 00BBGGRR, or a system colour when the top bit is set) and a font described by face name, size in
// points, colour and style.

#include <QColor>
#include <QFont>
#include <QString>

namespace arvolt32 {

using TColor = qint32;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;  // dark red
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clGray = 0x808080;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = TColor(0x8000000F);
constexpr TColor clWindow = TColor(0x80000005);
constexpr TColor clWindowText = TColor(0x80000008);

// The colour a TColor stands for; system colours come from the application's palette.
QColor colorToQColor(TColor color);
TColor qColorToColor(const QColor& color);

struct TFont {
  QString Name = QStringLiteral("System");
  int Size = 10;  // points
  TColor Color = clBlack;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
};

// The Qt font for a stored font. Names this system does not have (the Windows "System" font among them)
// fall back to the system's fixed-width font at the stored size.
QFont toQFont(const TFont& font);
// The Qt font for a stored font as a page in the preview shows it: a name this system does not have
// shows in the desktop's stand-in for it (a face of the same measures, such as one for "Arial"), else in
// the desktop's font of that kind (sans-serif, or monospace for preformatted text).
QFont toQFont(const TFont& font, QFont::StyleHint kind);

}  // namespace arvolt32
