/*
 * Builds the starting document as a list of lines: the optional doctype, the head with optional
 * META lines, the optional style block and an empty body.
 */
#include "editor/ReadyMadeText.h"

#include <QStringList>

namespace dovrahtml {

namespace {

QString meta(const char* name, const char* content) {
  return QStringLiteral("<META NAME=\"%1\" CONTENT=\"%2\">").arg(QLatin1String(name), QLatin1String(content));
}

}  // namespace

QString ReadyMadeText(int kind, int metas) {
  QStringList lines;
  // Kind 1 takes the doctype and no style block; kind 2 with metas 1 gives 17 lines, kind 1 with
  // metas 0 gives 10.
  if (kind == 1) lines << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">");
  lines << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>") << QStringLiteral("<TITLE>Title</TITLE>");
  if (metas == 1) {
    lines << meta("AUTHOR", "Author's name") << meta("DESCRIPTION", "Description of page.")
          << meta("KEYWORDS", "Keywords") << meta("GENERATOR", "Veskar 4.01");
  }
  lines << QStringLiteral("</HEAD>");
  if (kind != 1) {
    lines << QStringLiteral("<STYLE TYPE=\"text/css\"><!--") << QStringLiteral("BODY { background : white }")
          << QStringLiteral("A:Link {Color : blue }") << QStringLiteral("--></STYLE>");
  }
  // The two empty strings leave two blank lines inside BODY.
  lines << QStringLiteral("<BODY>") << QString() << QString() << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
  return lines.join(QLatin1Char('\n'));
}

}  // namespace dovrahtml
