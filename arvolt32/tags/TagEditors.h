#pragma once
// The 54 tag editor entries, one per tag with a property dialog, that the TagEditors table
// (app/TagTables.h) lists. Each is defined by its tag dialog's unit (tags/H_*.cpp): the dialog's form and
// its attribute table, run by the family's engine (tags/TagDialog.h).
//
// The entry contract (TTagEditorFunc): Buffer holds the attribute text of the tag being edited (what
// stood after the tag name up to the closing ">", usually beginning with a blank), or the empty text for
// a new tag; LowerCase is the LowerCase setting at the moment of the call. The entry shows the tag's
// property dialog modally and returns true on OK, with the rebuilt attribute text (empty or beginning
// with one blank) in Buffer, or false on Cancel with Buffer unchanged. The buffer has no length limit.

#include <QString>

namespace arvolt32 {

using TagBuffer = QString;
using TTagEditorFunc = bool (*)(TagBuffer& Buffer, bool LowerCase);

// While one lives, the entries called edit a tag that stands in the document (the double click on a
// tag), not a new one: OK with nothing changed then gives back its attribute text as it was, also when it
// is empty, where a new tag (a tag button, a palette row) gets its dialog's defaults.
class TDocumentTagEdit {
 public:
  TDocumentTagEdit();
  ~TDocumentTagEdit();
  TDocumentTagEdit(const TDocumentTagEdit&) = delete;
  TDocumentTagEdit& operator=(const TDocumentTagEdit&) = delete;
  static bool active();

 private:
  bool outer_;
};

bool EditATag(TagBuffer& Buffer, bool LowerCase);
bool EditAppletTag(TagBuffer& Buffer, bool LowerCase);
bool EditAreaTag(TagBuffer& Buffer, bool LowerCase);
bool EditBaseTag(TagBuffer& Buffer, bool LowerCase);
bool EditBaseFontTag(TagBuffer& Buffer, bool LowerCase);
bool EditBGSoundTag(TagBuffer& Buffer, bool LowerCase);
bool EditBodyTag(TagBuffer& Buffer, bool LowerCase);
bool EditCaptionTag(TagBuffer& Buffer, bool LowerCase);
bool EditDivTag(TagBuffer& Buffer, bool LowerCase);
bool EditDocTypeTag(TagBuffer& Buffer, bool LowerCase);
bool EditEmbedTag(TagBuffer& Buffer, bool LowerCase);
bool EditFontTag(TagBuffer& Buffer, bool LowerCase);
bool EditFormTag(TagBuffer& Buffer, bool LowerCase);
bool EditFrameTag(TagBuffer& Buffer, bool LowerCase);
bool EditFrameSetTag(TagBuffer& Buffer, bool LowerCase);
bool EditH1Tag(TagBuffer& Buffer, bool LowerCase);
bool EditH2Tag(TagBuffer& Buffer, bool LowerCase);
bool EditH3Tag(TagBuffer& Buffer, bool LowerCase);
bool EditH4Tag(TagBuffer& Buffer, bool LowerCase);
bool EditH5Tag(TagBuffer& Buffer, bool LowerCase);
bool EditH6Tag(TagBuffer& Buffer, bool LowerCase);
bool EditHRTag(TagBuffer& Buffer, bool LowerCase);
bool EditImgTag(TagBuffer& Buffer, bool LowerCase);
bool EditInputTag(TagBuffer& Buffer, bool LowerCase);
bool EditIsIndexTag(TagBuffer& Buffer, bool LowerCase);
bool EditLinkTag(TagBuffer& Buffer, bool LowerCase);
bool EditLITag(TagBuffer& Buffer, bool LowerCase);
bool EditMapTag(TagBuffer& Buffer, bool LowerCase);
bool EditMarqueeTag(TagBuffer& Buffer, bool LowerCase);
bool EditMetaTag(TagBuffer& Buffer, bool LowerCase);
bool EditOLTag(TagBuffer& Buffer, bool LowerCase);
bool EditOptionTag(TagBuffer& Buffer, bool LowerCase);
bool EditPTag(TagBuffer& Buffer, bool LowerCase);
bool EditParamTag(TagBuffer& Buffer, bool LowerCase);
bool EditPreTag(TagBuffer& Buffer, bool LowerCase);
bool EditSelectTag(TagBuffer& Buffer, bool LowerCase);
bool EditTableTag(TagBuffer& Buffer, bool LowerCase);
bool EditTDTag(TagBuffer& Buffer, bool LowerCase);
bool EditTRTag(TagBuffer& Buffer, bool LowerCase);
bool EditTextAreaTag(TagBuffer& Buffer, bool LowerCase);
bool EditTHTag(TagBuffer& Buffer, bool LowerCase);
bool EditULTag(TagBuffer& Buffer, bool LowerCase);
bool EditDBInsertTag(TagBuffer& Buffer, bool LowerCase);
bool EditDBUpdateTag(TagBuffer& Buffer, bool LowerCase);
bool EditDBSqlTag(TagBuffer& Buffer, bool LowerCase);
bool EditDBTableTag(TagBuffer& Buffer, bool LowerCase);
bool EditDBColTag(TagBuffer& Buffer, bool LowerCase);
bool EditDBQueryTag(TagBuffer& Buffer, bool LowerCase);
bool EditDBIncludeTag(TagBuffer& Buffer, bool LowerCase);
bool EditDBLocationTag(TagBuffer& Buffer, bool LowerCase);
bool EditDBOutputTag(TagBuffer& Buffer, bool LowerCase);
bool EditDBCookieTag(TagBuffer& Buffer, bool LowerCase);
bool EditDBMailTag(TagBuffer& Buffer, bool LowerCase);
bool EditDBContentTag(TagBuffer& Buffer, bool LowerCase);

// The bodies of the dialogs that serve several tags: each entry passes its caption (and help context or
// tag word), which replace the form's.
bool EditFontLikeTag(const QString& Caption, TagBuffer& Buffer, bool LowerCase, int HelpContext);   // FONT, BASEFONT
bool EditParagraphTag(const QString& Caption, TagBuffer& Buffer, bool LowerCase, int HelpContext);  // P, H1-H6, DIV
bool EditCellTag(const QString& Caption, TagBuffer& Buffer, bool LowerCase, int HelpContext);       // TD, TH
bool EditDBInsertLikeTag(const QString& Caption, TagBuffer& Buffer, bool LowerCase);                // DBINSERT, DBUPDATE
// DBSQL, DBINCLUDE, DBLOCATION, DBCONTENT: the attribute is the tag word in upper case.
bool EditDBSqlLikeTag(const QString& Caption, const QString& TagWord, TagBuffer& Buffer, bool LowerCase,
                      int HelpContext);

}  // namespace arvolt32
