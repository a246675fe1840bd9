// The dockable toolbar's painting: docked (an etched frame, and the grip of the old look) and floating
// (its frame, its caption and the caption's boxes).

#include "app/DToolBar.h"

#include <QPainter>

#include "app/PanelLines.h"

namespace arvolt32 {

void TDToolBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A bar with dsFloat that is not a top-level window yet is still painted as docked.
  if (dockStatus_ == dsFloat && isWindow()) paintFloating(p);
  else paintDocked(p);
}

void TDToolBar::paintDocked(QPainter& p) {
  const int W = width(), H = height();
  p.fillRect(rect(), colorToQColor(color_));
  // The new look is an etched frame: a shadow line and a highlight line at the top, the bottom,
  // the left and the right. The vertical lines run from 2 to H - 2 so they do not cross the
  // horizontal ones.
  if (NewLook()) {
    hline(p, btnShadow(), 0, W, 0);
    hline(p, btnHighlight(), 0, W, 1);
    hline(p, btnShadow(), 0, W, H - 2);
    hline(p, btnHighlight(), 0, W, H - 1);
    vline(p, btnShadow(), W - 2, 2, H - 2);
    vline(p, btnHighlight(), W - 1, 2, H - 2);
    vline(p, btnShadow(), 0, 2, H - 2);
    vline(p, btnHighlight(), 1, 2, H - 2);
    return;
  }
  // A plain panel: its window border, then its bevels.
  QRect r = rect();
  if (BorderedShape()) {
    ring(p, r, Qt::black, Qt::black);
    r.adjust(1, 1, -1, -1);
  }
  // The outer bevel, then the inner one, each a one-pixel ring drawn inside the last one. Raised
  // and lowered swap the two colours.
  for (TBevelCut cut : {BevelOuter, BevelInner}) {
    if (cut == bvNone) continue;
    ring(p, r, cut == bvRaised ? btnHighlight() : btnShadow(), cut == bvRaised ? btnShadow() : btnHighlight());
    r.adjust(1, 1, -1, -1);
  }
}

void TDToolBar::paintCloseBox(QPainter& p, bool pressed) {
  const int F = kCxFrame, hc = captionHeight_, W = width();
  // d is a 10% inset of the caption height: hc 19 gives 2.
  const int d = int(std::lround(hc * 0.1));
  // The box sits at the right end of the caption strip, hc + 2 wide, inside the frame.
  QRect b(W - F - hc - 2, F, hc + 2, hc);
  b.adjust(d, d, -d, -d);
  // Pressed, the ring colours are swapped so the box looks sunk; the cross also moves down-right
  // by one pixel.
  if (pressed) {
    ring(p, b, Qt::black, btnHighlight());
    ring(p, b.adjusted(1, 1, -1, -1), btnShadow(), btnFace());
  } else {
    ring(p, b, btnHighlight(), Qt::black);
    ring(p, b.adjusted(1, 1, -1, -1), btnFace(), btnShadow());
  }
  QRect inside = b.adjusted(2, 2, -2, -2);
  p.fillRect(inside, btnFace());
  // The cross.
  QRect cross = inside.adjusted(1, 0, -1, 0);
  if (pressed) cross.translate(1, 1);
  // With d of 2 or more, s > 0 adds a second pair of lines one pixel over, for a thicker cross.
  const int s = d - 1;
  const int w = cross.width() - d, h = cross.height() - d;
  if (w <= 0 || h <= 0) return;
  p.save();
  p.translate(cross.left() + std::max(0, s), cross.top() + std::max(0, s));
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(0, 0, w - s - 1, h - s - 1);
  p.drawLine(0, h - 1 - s, w - s - 1, 0);
  if (s > 0) {
    p.drawLine(1, 0, w, h - 1);
    p.drawLine(1, h - 2, w - 1, 0);
  }
  p.restore();
}

void TDToolBar::paintFloating(QPainter& p) {
  const int F = kCxFrame;
  // The caption height is recomputed on every paint, so it follows the current caption options.
  captionHeight_ = computeCaptionHeight();
  const int hc = captionHeight_;
  const bool newLook = NewLook();
  QColor pen = Qt::black;
  if (newLook) {
    ring(p, rect(), btnShadow(), Qt::black);
    ring(p, rect().adjusted(1, 1, -1, -1), btnHighlight(), btnShadow());
    pen = btnFace();
    p.fillRect(rect().adjusted(2, 2, -2, -2), btnFace());  // the active or inactive border
  } else {
    ring(p, rect(), Qt::black, Qt::black);
    p.fillRect(rect().adjusted(1, 1, -1, -1), btnFace());
  }
  const QRect inner = rect().adjusted(F - 1, F - 1, -(F - 1), -(F - 1));
  ring(p, inner, newLook ? btnFace() : QColor(Qt::black), newLook ? btnFace() : QColor(Qt::black));
  const QRect inside = inner.adjusted(1, 1, -1, -1);
  p.fillRect(inside, colorToQColor(color_));
  const TFloatOptions* f = options_.FloatOptions();
  // ctNone draws no caption strip, and so no boxes either.
  if (f->CaptionType() == ctNone) return;
  const QRect strip(inside.left(), inside.top(), inside.width(), hc);
  hline(p, pen, strip.left(), strip.left() + strip.width(), strip.top() + hc);
  p.fillRect(strip, captionColor(captionActive_));
  if (!f->Caption().isEmpty()) {
    QRect text = strip;
    if (f->CloseBox()) {
      // The new look reserves hc + 2 at both ends (icon and close box); the old look reserves it
      // only at the left box.
      if (newLook) text.adjust(hc + 2, 0, -(hc + 2), 0);
      else text.adjust(hc + 2, 0, 0, 0);
    } else {
      text.adjust(2, 0, -2, 0);
    }
    QFont font;
    // 8 points in pixels at the screen's DPI: 96 dpi gives 11.
    const int points8 = int(std::lround(8.0 * logicalDpiY() / 72.0));
    switch (f->CaptionType()) {
      case ctFont:
        font = f->Font();
        break;
      case ctSmall:
        font = f->Font();
        font.setPixelSize(std::max(1, hc - 2));
        break;
      case ctStandard:
        if (newLook) {
          font = QFont(QStringLiteral("MS Sans Serif"));
          font.setPixelSize(std::max(1, hc - 6));
        } else {
          font = QFont(QStringLiteral("System"));
          font.setPointSize(10);
        }
        font.setBold(true);
        break;
      default:
        font = QFont(QStringLiteral("Arial"));
        // The default caption uses 8 points but never more than hc - 2: hc 19 gives min(17, 11) =
        // 11.
        font.setPixelSize(std::max(1, std::min(hc - 2, points8)));
        font.setBold(true);
        break;
    }
    p.setFont(font);
    p.setPen(captionTextColor(captionActive_));
    p.drawText(text, Qt::TextSingleLine | (newLook ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
               f->Caption().left(243));
  }
  if (!f->CloseBox()) return;
  if (newLook) {
    paintCloseBox(p, rightBoxPressed_);
    // The application's icon at the strip's left end.
    QIcon icon = host_ ? host_->window()->windowIcon() : QApplication::windowIcon();
    const QRect square(strip.left() + 1, strip.top() + 1, hc - 2, hc - 2);
    if (!icon.isNull() && square.width() > 0) {
      // The icon is drawn over the caption colour at 32x32, then scaled into the (hc - 2)-pixel
      // square.
      QPixmap pm = icon.pixmap(32, 32);
      QPixmap back(pm.size());
      back.fill(captionColor(captionActive_));
      QPainter bp(&back);
      bp.drawPixmap(0, 0, pm);
      bp.end();
      p.drawPixmap(square, back);
    }
  } else {
    const QRect box(strip.left(), strip.top(), hc, hc);
    vline(p, pen, box.left() + hc, box.top(), box.top() + hc);
    p.fillRect(box, btnFace());
    // The old-look box holds a bar three pixels high: a grey shadow, then a black bar one pixel
    // up-left, then a white bar inside it.
    QRect bar(box.left() + 3, box.top() + (hc - 1) / 2, hc - 4, 3);
    p.fillRect(bar, QColor(128, 128, 128));
    p.fillRect(bar.translated(-1, -1), Qt::black);
    p.fillRect(bar.translated(-1, -1).adjusted(1, 1, -1, -1), Qt::white);
    if (Win31Look() && leftBoxPressed_) {
      // XOR with white inverts the box while it is held down in the Win31 look, then normal
      // drawing is restored.
      p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      p.fillRect(leftBox(), Qt::white);
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
  }
}

}  // namespace arvolt32
