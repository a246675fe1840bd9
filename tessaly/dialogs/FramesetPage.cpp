/*
 * Assembles the frameset page as text. Helpers turn the settings into the outer FRAMESET
 * attributes, the attributes every FRAME shares and a percentage pair for each split. framesetPage
 * then nests these by style between a fixed head and a NOFRAMES block. Only the outermost FRAMESET
 * carries the border, spacing and colour attributes; a nested one gets none.
 */
#include "dialogs/FramesetPage.h"

#include "dialogs/TagDialog.h"

namespace tessaly {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString tabs(int n) { return QString(n, QLatin1Char('\t')); }

// The attributes of the outermost FRAMESET tag.
QString framesetAttributes(const FramesetSettings& s) {
  QString a = attributeIfAny(QStringLiteral(" FRAMESPACING="), s.spacing);
  // Any value other than exactly "YES" turns the borders off.
  if (s.border != QLatin1String("YES"))
    a += QStringLiteral(" BORDER=") + quoted(QStringLiteral("NONE")) + QStringLiteral(" FRAMEBORDER=") +
         quoted(QStringLiteral("0"));
  a += colorAttributeIfAny(QStringLiteral(" BORDERCOLOR="), s.color);
  return a;
}

// The attributes every FRAME tag carries.
QString frameAttributes(const FramesetSettings& s) {
  QString a = attributeIfAny(QStringLiteral(" MARGINWIDTH="), s.marginWidth);
  a += attributeIfAny(QStringLiteral(" MARGINHEIGHT="), s.marginHeight);
  // "AUTO", or any other value, writes no SCROLLING attribute.
  if (s.scrolling == QLatin1String("YES") || s.scrolling == QLatin1String("NO"))
    a += QStringLiteral(" SCROLLING=") + quoted(s.scrolling);
  if (s.resize == QLatin1String("NO")) a += QStringLiteral(" NORESIZE");
  return a;
}

QString split(const QString& first, const QString& second) {
  // Example: first "30" and second "70" give the text 30%,70%, which is handed to quoted.
  return quoted(first + QStringLiteral("%,") + second + QLatin1Char('%'));
}

}  // namespace

QString framesetPage(const FramesetSettings& s) {
  const QString lr = split(s.left, s.right);
  const QString tb = split(s.top, s.bottom);
  const QString outer = framesetAttributes(s);
  const QString attributes = frameAttributes(s);
  auto frame = [&](int k, int indent) {
    // k runs from 1 to 3 and picks names[k-1] and sources[k-1]; styles 1 and 2 never use the third
    // entry.
    return tabs(indent) + QStringLiteral("<FRAME NAME=") + quoted(s.names[size_t(k - 1)]) + QStringLiteral(" SRC=") +
           quoted(s.sources[size_t(k - 1)]) + attributes + QLatin1Char('>') + kCrLf;
  };
  auto open = [&](int indent, const QString& kind, const QString& sizes, const QString& more) {
    return tabs(indent) + QStringLiteral("<FRAMESET ") + kind + QLatin1Char('=') + sizes + more + QLatin1Char('>') + kCrLf;
  };
  auto close = [&](int indent) { return tabs(indent) + QStringLiteral("</FRAMESET>") + kCrLf; };
  const QString cols = QStringLiteral("COLS");
  const QString rows = QStringLiteral("ROWS");

  QString frames;
  switch (s.style) {
    case 1: frames = open(0, cols, lr, outer) + frame(1, 1) + frame(2, 1) + close(0); break;
    case 2: frames = open(0, rows, tb, outer) + frame(1, 1) + frame(2, 1) + close(0); break;
    case 3:
      // Style 3: the top/bottom split sizes the outer rows and frame 1 fills the first row. A
      // nested COLS frameset, sized by the left/right split, holds frames 2 and 3.
      frames = open(0, rows, tb, outer) + frame(1, 1) + open(2, cols, lr, {}) + frame(2, 3) + frame(3, 3) + close(2) +
               close(0);
      break;
    case 4:
      // Style 4: frames 1 and 2 stack in a ROWS frameset inside the first column, and frame 3
      // fills the second column.
      frames = open(0, cols, lr, outer) + open(2, rows, tb, {}) + frame(1, 3) + frame(2, 3) + close(2) + frame(3, 1) +
               close(0);
      break;
    // A style outside 1 to 4 writes no FRAMESET, leaving only the head and the NOFRAMES block.
    default: break;
  }
  return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n"
                        "<HTML>\r\n"
                        "<HEAD>\r\n"
                        "<TITLE></TITLE>\r\n"
                        "</HEAD>\r\n"
                        "<!-- This file must be named index.html and the other frame files linked to it -->\r\n") +
         frames +
         QStringLiteral("<NOFRAMES>\r\n"
                        "<!-- Put something here for non-frame browsers -->\r\n"
                        "</NOFRAMES>\r\n"
                        "</HTML>");
}

}  // namespace tessaly
