// The tag editor entries whose property dialogs are not built yet: each answers as a cancelled dialog,
// so a tag command inserts nothing and a double click writes the attribute text back unchanged.
// A dialog unit that defines its entry removes the entry from this list.

#include "tags/TagEditors.h"

namespace arvolt32 {

namespace {
// Takes both parameters unnamed and reads neither, so the result never depends on the buffer's
// text or the LowerCase setting. Returning false is the Cancel answer of the entry contract, under
// which callers keep Buffer as it was. It also never consults TDocumentTagEdit::active(), so a tag
// already in the document and a new one get the same answer.
bool notYetBuilt(TagBuffer&, bool) { return false; }
}  // namespace

// Each entry keeps the exact TTagEditorFunc signature so it can stand in the TagEditors table, and
// passes Buffer on by reference without changing it. Moving an entry to its dialog unit means
// deleting its line here, since two definitions of the same function do not link.
bool EditATag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditAppletTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditAreaTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditBaseTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditBaseFontTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditBGSoundTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditBodyTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditCaptionTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditDivTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditDocTypeTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditEmbedTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
// The header pairs this entry with EditBaseFontTag under EditFontLikeTag; if one unit defines both
// through that body, both lines here must go.
bool EditFontTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditFormTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditFrameTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditFrameSetTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
// H1 to H6, like P and DIV, are the tags the header lists for EditParagraphTag, so a unit that
// defines them through it has eight lines to remove from this list.
bool EditH1Tag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditH2Tag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditH3Tag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditH4Tag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditH5Tag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditH6Tag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditHRTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditImgTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditInputTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditIsIndexTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditLinkTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditLITag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditMapTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditMarqueeTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditMetaTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditOLTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditOptionTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditPTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditParamTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditPreTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditSelectTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditTableTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
// TD here and TH below are the header's EditCellTag pair.
bool EditTDTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditTRTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditTextAreaTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditTHTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditULTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
// DBINSERT and DBUPDATE share EditDBInsertLikeTag in the header, which takes no help context,
// unlike the other shared bodies.
bool EditDBInsertTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditDBUpdateTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
// DBSQL, DBINCLUDE, DBLOCATION and DBCONTENT are the header's EditDBSqlLikeTag group, which also
// receives the tag word whose upper-case form becomes the attribute.
bool EditDBSqlTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditDBTableTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditDBColTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditDBQueryTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditDBIncludeTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditDBLocationTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditDBOutputTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditDBCookieTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
bool EditDBMailTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }
// The fourth of the EditDBSqlLikeTag group, so its line leaves together with those for DBSQL,
// DBINCLUDE and DBLOCATION if that body defines them in one unit.
bool EditDBContentTag(TagBuffer& Buffer, bool LowerCase) { return notYetBuilt(Buffer, LowerCase); }

}  // namespace arvolt32
