/*
 * Two constant lookup tables. Indexes 1 to 6 of SpecialChars line up with indexes 1 to 6 of
 * EntityNames, so a palette cell's character and its entity text share one index.
 */
#include "app/EntityNames.h"

namespace arvolt32 {

// E.g. code 201 gives index 201 - 185 = 16, "&Eacute;". The no-break space at index 5 is written
// as a numeric reference, not a name.
const std::array<QString, 71> EntityNames = {
    QString(), QStringLiteral("&amp;"), QStringLiteral("&lt;"), QStringLiteral("&gt;"),
    QStringLiteral("&quot;"), QStringLiteral("&#160;"), QStringLiteral("&copy;"), QStringLiteral("&Agrave;"),
    QStringLiteral("&Aacute;"), QStringLiteral("&Acirc;"), QStringLiteral("&Atilde;"), QStringLiteral("&Auml;"),
    QStringLiteral("&Aring;"), QStringLiteral("&AElig;"), QStringLiteral("&Ccedil;"), QStringLiteral("&Egrave;"),
    QStringLiteral("&Eacute;"), QStringLiteral("&Ecirc;"), QStringLiteral("&Euml;"), QStringLiteral("&Igrave;"),
    QStringLiteral("&Iacute;"), QStringLiteral("&Icirc;"), QStringLiteral("&Iuml;"), QStringLiteral("&ETH;"),
    QStringLiteral("&Ntilde;"), QStringLiteral("&Ograve;"), QStringLiteral("&Oacute;"), QStringLiteral("&Ocirc;"),
    QStringLiteral("&Otilde;"), QStringLiteral("&Ouml;"), QString(), QStringLiteral("&Oslash;"),
    QStringLiteral("&Ugrave;"), QStringLiteral("&Uacute;"), QStringLiteral("&Ucirc;"), QStringLiteral("&Uuml;"),
    QStringLiteral("&Yacute;"), QStringLiteral("&THORN;"), QStringLiteral("&szlig;"), QStringLiteral("&agrave;"),
    QStringLiteral("&aacute;"), QStringLiteral("&acirc;"), QStringLiteral("&atilde;"), QStringLiteral("&auml;"),
    QStringLiteral("&aring;"), QStringLiteral("&aelig;"), QStringLiteral("&ccedil;"), QStringLiteral("&egrave;"),
    QStringLiteral("&eacute;"), QStringLiteral("&ecirc;"), QStringLiteral("&euml;"), QStringLiteral("&igrave;"),
    QStringLiteral("&iacute;"), QStringLiteral("&icirc;"), QStringLiteral("&iuml;"), QStringLiteral("&eth;"),
    QStringLiteral("&ntilde;"), QStringLiteral("&ograve;"), QStringLiteral("&oacute;"), QStringLiteral("&ocirc;"),
    QStringLiteral("&otilde;"), QStringLiteral("&ouml;"), QString(), QStringLiteral("&oslash;"),
    QStringLiteral("&ugrave;"), QStringLiteral("&uacute;"), QStringLiteral("&ucirc;"), QStringLiteral("&uuml;"),
    QStringLiteral("&yacute;"), QStringLiteral("&thorn;"), QStringLiteral("&yuml;"),
};

const std::array<QChar, 7> SpecialChars = {QChar(0), QLatin1Char('&'), QLatin1Char('<'), QLatin1Char('>'),
                                           QLatin1Char('"'), QChar(160), QChar(169)};

}  // namespace arvolt32
