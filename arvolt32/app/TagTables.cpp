/*
 * Defines the tag name tables and the editor entries that parallel TagNames. Names are looked up
 * by a linear scan that ignores the case of ASCII letters, and a table index is stored on any
 * QObject as its dynamic Tag property. An entry added to TagNames must go in at the same place in
 * TagEditors. With fewer initialisers than TagCount or PlainTagCount, std::array fills the
 * remaining entries with empty strings or null function pointers.
 */
#include "app/TagTables.h"

#include <QObject>
#include <QVariant>

namespace arvolt32 {

// Order matters: an entry's position is its tag number. The header's constants index into this
// order, for example TagFORM 12 and TagTR 38.
const std::array<QString, TagCount> TagNames = {
    QStringLiteral("A"),        QStringLiteral("APPLET"),   QStringLiteral("AREA"),      QStringLiteral("BASE"),
    QStringLiteral("BASEFONT"), QStringLiteral("BGSOUND"),  QStringLiteral("BODY"),      QStringLiteral("CAPTION"),
    QStringLiteral("DIV"),      QStringLiteral("!DOCTYPE"), QStringLiteral("EMBED"),     QStringLiteral("FONT"),
    QStringLiteral("FORM"),     QStringLiteral("FRAME"),    QStringLiteral("FRAMESET"),  QStringLiteral("H1"),
    QStringLiteral("H2"),       QStringLiteral("H3"),       QStringLiteral("H4"),        QStringLiteral("H5"),
    QStringLiteral("H6"),       QStringLiteral("HR"),       QStringLiteral("IMG"),       QStringLiteral("INPUT"),
    QStringLiteral("ISINDEX"),  QStringLiteral("LINK"),     QStringLiteral("LI"),        QStringLiteral("MAP"),
    QStringLiteral("MARQUEE"),  QStringLiteral("META"),     QStringLiteral("OL"),        QStringLiteral("OPTION"),
    QStringLiteral("P"),        QStringLiteral("PARAM"),    QStringLiteral("PRE"),       QStringLiteral("SELECT"),
    QStringLiteral("TABLE"),    QStringLiteral("TD"),       QStringLiteral("TR"),        QStringLiteral("TEXTAREA"),
    QStringLiteral("TH"),       QStringLiteral("UL"),       QStringLiteral("DBINSERT"),  QStringLiteral("DBUPDATE"),
    QStringLiteral("DBSQL"),    QStringLiteral("DBTABLE"),  QStringLiteral("DBCOL"),     QStringLiteral("DBQUERY"),
    QStringLiteral("DBINCLUDE"), QStringLiteral("DBLOCATION"), QStringLiteral("DBOUTPUT"), QStringLiteral("DBCOOKIE"),
    QStringLiteral("DBMAIL"),   QStringLiteral("DBCONTENT"),
};

// The header's constants index into this order as well, for example PlainB 1, PlainBR 5 and
// PlainDBSET 36.
const std::array<QString, PlainTagCount> PlainTagNames = {
    QStringLiteral("ADDRESS"), QStringLiteral("B"),        QStringLiteral("BIG"),     QStringLiteral("BLINK"),
    QStringLiteral("BLOCKQUOTE"), QStringLiteral("BR"),    QStringLiteral("CENTER"),  QStringLiteral("CITE"),
    QStringLiteral("CODE"),    QStringLiteral("DD"),       QStringLiteral("DIR"),     QStringLiteral("DL"),
    QStringLiteral("DT"),      QStringLiteral("EM"),       QStringLiteral("HEAD"),    QStringLiteral("HTML"),
    QStringLiteral("I"),       QStringLiteral("KBD"),      QStringLiteral("MENU"),    QStringLiteral("NOBR"),
    QStringLiteral("NOEMBED"), QStringLiteral("NOFRAMES"), QStringLiteral("S"),       QStringLiteral("SAMP"),
    QStringLiteral("SMALL"),   QStringLiteral("STRIKE"),   QStringLiteral("STRONG"),  QStringLiteral("SUB"),
    QStringLiteral("SUP"),     QStringLiteral("TITLE"),    QStringLiteral("TT"),      QStringLiteral("U"),
    QStringLiteral("VAR"),     QStringLiteral("WBR"),      QStringLiteral("DBIF"),    QStringLiteral("DBELSE"),
    QStringLiteral("DBSET"),
};

// Entry i edits TagNames[i]; for example, index 22 (IMG) holds EditImgTag.
const std::array<TTagEditorFunc, TagCount> TagEditors = {
    EditATag,          EditAppletTag,     EditAreaTag,       EditBaseTag,      EditBaseFontTag,  EditBGSoundTag,
    EditBodyTag,       EditCaptionTag,    EditDivTag,        EditDocTypeTag,   EditEmbedTag,     EditFontTag,
    EditFormTag,       EditFrameTag,      EditFrameSetTag,   EditH1Tag,        EditH2Tag,        EditH3Tag,
    EditH4Tag,         EditH5Tag,         EditH6Tag,         EditHRTag,        EditImgTag,       EditInputTag,
    EditIsIndexTag,    EditLinkTag,       EditLITag,         EditMapTag,       EditMarqueeTag,   EditMetaTag,
    EditOLTag,         EditOptionTag,     EditPTag,          EditParamTag,     EditPreTag,       EditSelectTag,
    EditTableTag,      EditTDTag,         EditTRTag,         EditTextAreaTag,  EditTHTag,        EditULTag,
    EditDBInsertTag,   EditDBUpdateTag,   EditDBSqlTag,      EditDBTableTag,   EditDBColTag,     EditDBQueryTag,
    EditDBIncludeTag,  EditDBLocationTag, EditDBOutputTag,   EditDBCookieTag,  EditDBMailTag,    EditDBContentTag,
};

namespace {
// Compares lengths first, then character by character. Only a to z are folded to upper case, by
// subtracting 32, so "td" matches "TD" but other letters must match exactly, with no Unicode case
// folding.
bool sameName(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (int i = 0; i < a.size(); ++i) {
    QChar x = a[i], y = b[i];
    if (x >= QLatin1Char('a') && x <= QLatin1Char('z')) x = QChar(x.unicode() - 32);
    if (y >= QLatin1Char('a') && y <= QLatin1Char('z')) y = QChar(y.unicode() - 32);
    if (x != y) return false;
  }
  return true;
}
// Returns the index of the first match, scanning at most N entries, or -1 when no entry matches.
template <size_t N>
int find(const std::array<QString, N>& table, const QString& name) {
  for (size_t i = 0; i < N; ++i)
    if (sameName(table[i], name)) return int(i);
  return -1;
}
}  // namespace

int findTagName(const QString& Name) { return find(TagNames, Name); }
int findPlainTagName(const QString& Name) { return find(PlainTagNames, Name); }

// Uses a dynamic property named Tag, so any QObject can carry an index without subclassing;
// control is dereferenced, so it must not be null.
void setTag(QObject* control, int tag) { control->setProperty("Tag", tag); }
// A null control, or one never given a Tag, reads as 0, which is the same number as the first
// entry of either table.
int tagOf(const QObject* control) { return control ? control->property("Tag").toInt() : 0; }

}  // namespace arvolt32
