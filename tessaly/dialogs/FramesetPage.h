#pragma once
// The frameset page the Frames dialog writes: an HTML 3.2 page with one of four frame layouts, built
// from the dialog's texts as they stand (upper case; the dialog lower-cases it for lower-case tags).

#include <QString>
#include <array>

namespace tessaly {

struct FramesetSettings {
  int style = 1;  // 1 two columns, 2 two rows, 3 a row above two columns, 4 two rows left of a column
  QString left, right, top, bottom;  // the split read-outs
  std::array<QString, 3> names;
  std::array<QString, 3> sources;
  QString border;     // "YES" or "NO"
  QString color;      // six hex digits, no "#"
  QString spacing;
  QString marginWidth;
  QString marginHeight;
  QString resize;     // "YES" or "NO"
  QString scrolling;  // "AUTO", "YES" or "NO"
};

// The whole page, CR LF line ends, no line break after its last line "</HTML>".
QString framesetPage(const FramesetSettings& s);

}  // namespace tessaly
