/*
 * Draws every picture the program shows with QPainter rather than loading files. draw() makes a
 * pixmap twice the asked size and scales its painter by two, so each picture function paints in
 * logical units on a 16-unit grid. The toolbar functions share page(), textLines() and
 * magnifier(), and kToolPictures orders them by button number for toolPicture(). programIcon()
 * paints its own pixmaps at three sizes, and statusPicture() uses draw() at 13 units.
 */
#include "icons.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <iterator>

namespace nimbrel {
namespace {

// Draws on a 16 x 16 grid, at twice the resolution for sharp edges on dense screens.
QPixmap draw(int size, const std::function<void(QPainter&)>& paint) {
  QPixmap pm(size * 2, size * 2);
  pm.fill(Qt::transparent);
  {
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    paint(p);
  }
  // With ratio 2 a 32 x 32 pixmap counts as 16 x 16, so it lays out at the asked size and still
  // uses every device pixel on dense screens.
  pm.setDevicePixelRatio(2);
  return pm;
}

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);

// A page outline whose top right corner is cut 4 units in, filled with paper so it covers whatever
// lies beneath; the two lines draw the folded flap.
void page(QPainter& p, double x, double y, double w, double h) {
  QPainterPath path;
  path.moveTo(x, y);
  path.lineTo(x + w - 4, y);
  path.lineTo(x + w, y + 4);
  path.lineTo(x + w, y + h);
  path.lineTo(x, y + h);
  path.closeSubpath();
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawPath(path);
  p.drawLine(QPointF(x + w - 4, y), QPointF(x + w - 4, y + 4));
  p.drawLine(QPointF(x + w - 4, y + 4), QPointF(x + w, y + 4));
}

// Draws n grey rules 2.5 units apart: three rules from y 5 lie at 5, 7.5 and 10.
void textLines(QPainter& p, double x, double y, double w, int n) {
  p.setPen(QPen(QColor(120, 120, 120), 1));
  for (int i = 0; i < n; ++i) p.drawLine(QPointF(x, y + 2.5 * i), QPointF(x + w, y + 2.5 * i));
}

// The lens is drawn before the handle, and the handle starts at 10,10, about 4.95 units from the
// centre, just past the 4.5 radius.
void magnifier(QPainter& p) {
  p.setPen(QPen(kInk, 1.6));
  p.setBrush(QColor(200, 230, 255));
  p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
  p.setPen(QPen(QColor(120, 70, 20), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
}

// The toolbar's pictures, one function each.

void blankPage(QPainter& p) { page(p, 3, 1.5, 10, 13); }

void openingFolder(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(230, 190, 80));
  p.drawRect(QRectF(1.5, 4.5, 11, 9));
  p.drawRect(QRectF(1.5, 3, 5, 1.5));
  p.setBrush(QColor(250, 220, 120));
  // The lighter, slanted front is drawn last so it covers the lower part of the back and the
  // folder looks open.
  p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(14.5, 7.5), QPointF(12.5, 13.5), QPointF(1.5, 13.5)}));
}

void diskette(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(60, 90, 160));
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
  p.setBrush(kPaper);
  p.drawRect(QRectF(4, 1.5, 8, 5));
  p.setBrush(QColor(190, 190, 190));
  p.drawRect(QRectF(4, 9.5, 8, 5));
}

void printerWithPage(QPainter& p) {
  // The page is drawn first so that the printer body, which starts at y 6.5, covers the page's
  // lower edge at y 7.
  page(p, 4, 1, 8, 6);
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(180, 180, 180));
  p.drawRect(QRectF(1.5, 6.5, 13, 6));
  p.setBrush(kPaper);
  p.drawRect(QRectF(4, 10.5, 8, 4));
  p.setPen(QPen(QColor(40, 160, 40), 1));
  p.drawPoint(QPointF(12.5, 8.5));
}

void scissors(QPainter& p) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(5, 1.5), QPointF(10, 10));
  p.drawLine(QPointF(11, 1.5), QPointF(6, 10));
  p.setPen(QPen(QColor(180, 30, 30), 1.4));
  p.drawEllipse(QPointF(5, 12.5), 2.3, 2.3);
  p.drawEllipse(QPointF(11, 12.5), 2.3, 2.3);
}

void twoPages(QPainter& p) {
  page(p, 1.5, 1.5, 8, 10);
  textLines(p, 3, 5, 4, 3);
  // The second page is drawn last, so it overlaps the lower right part of the first.
  page(p, 6.5, 4.5, 8, 10);
  textLines(p, 8, 8, 4, 3);
}

void clipboardWithPage(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(170, 120, 60));
  p.drawRect(QRectF(1.5, 2.5, 10, 12));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(4, 1, 5, 3));
  page(p, 7, 6, 7.5, 9);
  textLines(p, 8.5, 10, 4, 2);
}

void magnifierAndArrow(QPainter& p) {
  magnifier(p);
  p.setPen(QPen(QColor(30, 120, 30), 1.4));
  p.drawLine(QPointF(10, 2.5), QPointF(15, 2.5));
  p.drawLine(QPointF(13, 0.5), QPointF(15, 2.5));
  p.drawLine(QPointF(13, 4.5), QPointF(15, 2.5));
}

void letterA(QPainter& p) {
  QFont f(QStringLiteral("Serif"));
  f.setPixelSize(14);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kInk);
  p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
}

void doorAndArrow(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(150, 100, 50));
  p.drawRect(QRectF(1.5, 1.5, 8, 13));
  p.setPen(QPen(QColor(180, 30, 30), 1.6));
  p.drawLine(QPointF(6, 8), QPointF(14.5, 8));
  p.drawLine(QPointF(11.5, 5), QPointF(14.5, 8));
  p.drawLine(QPointF(11.5, 11), QPointF(14.5, 8));
}

// A page with percent codes turning into lines.
void cleanPage(QPainter& p) {
  page(p, 1.5, 1.5, 9, 13);
  QFont f(QStringLiteral("Sans"));
  f.setPixelSize(7);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(180, 30, 30));
  p.drawText(QRectF(1.5, 2.5, 9, 7), Qt::AlignCenter, QStringLiteral("%"));
  textLines(p, 3, 10, 5, 2);
  p.setPen(QPen(QColor(30, 120, 30), 1.4));
  p.drawLine(QPointF(11, 6), QPointF(15, 6));
  p.drawLine(QPointF(13, 4), QPointF(15, 6));
  p.drawLine(QPointF(13, 8), QPointF(15, 6));
}

void questionMark(QPainter& p) {
  p.setPen(QPen(QColor(30, 60, 150), 1));
  p.setBrush(QColor(60, 100, 200));
  p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
  QFont f(QStringLiteral("Sans"));
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
}

// ToolButton1 to ToolButton13: New, Open, Save, Print, Cut, Copy, Paste, Find, Find Next, Font, Exit,
// Clean, Help.
void (*const kToolPictures[])(QPainter&) = {
    blankPage, openingFolder,     diskette, printerWithPage, scissors,  twoPages,     clipboardWithPage,
    magnifier, magnifierAndArrow, letterA,  doorAndArrow,    cleanPage, questionMark,
};

}  // namespace

// Buttons count from 1: button 8 (Find) takes kToolPictures[7], the bare magnifier, while 0 or 14
// gives an empty icon.
QIcon toolPicture(int button) {
  if (button < 1 || button > int(std::size(kToolPictures))) return {};
  return QIcon(draw(16, kToolPictures[button - 1]));
}

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by size/16 lets one drawing in 16-unit coordinates serve every size: at 48 each unit
    // is 3 pixels.
    p.scale(size / 16.0, size / 16.0);
    page(p, 2.5, 1, 11, 14);
    p.setPen(QPen(QColor(30, 60, 150), 0.8));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(4.5, 6 + 2.2 * i), QPointF(11.5, 6 + 2.2 * i));
    // The painter is ended by hand because it is still in scope when the pixmap is added to the
    // icon.
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

// draw(13) gives a 26 x 26 pixmap that lays out as 13 x 13.
QPixmap statusPicture() {
  // A small calendar sheet beside the date.
  return draw(13, [](QPainter& p) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kPaper);
    p.drawRect(QRectF(1, 2, 10, 10));
    p.setBrush(QColor(180, 30, 30));
    p.drawRect(QRectF(1, 2, 10, 3));
    p.setPen(QPen(QColor(100, 100, 100), 0.8));
    for (int i = 0; i < 2; ++i) p.drawLine(QPointF(3, 7.5 + 2 * i), QPointF(9, 7.5 + 2 * i));
  });
}

}  // namespace nimbrel
