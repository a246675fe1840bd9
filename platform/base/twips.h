#pragma once
// Window positions of the forms are given in twips; the screen has 15 twips to a pixel.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

constexpr int kTwipsPerPixel = 15;
constexpr int kTwipsPerInch = 1440;
constexpr int kTwipsPerPoint = 20;

constexpr int twipsToPixels(int twips) { return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -kTwipsPerPixel / 2)) / kTwipsPerPixel; }
constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }
inline QRect twipsRect(int left, int top, int width, int height) {
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}
inline QSize twipsSize(int width, int height) { return QSize(twipsToPixels(width), twipsToPixels(height)); }
inline QPoint twipsPoint(int left, int top) { return QPoint(twipsToPixels(left), twipsToPixels(top)); }

}  // namespace platform
