#pragma once
// The tag tables: TagNames (the 54 tags with a property dialog), TagEditors (their entries, in the same
// order) and PlainTagNames (the 37 tags inserted bare). A tag's index in these tables is the number the
// frame's tag buttons and menu items carry (AssignButtonTags) and the editor window's tag commands use.
//
// The entry contract (TTagEditorFunc): Buffer holds the attribute text of the tag being edited (what
// stood after the tag name up to the closing ">", usually beginning with a blank), or the empty text for
// a new tag; LowerCase is the LowerCase setting at the moment of the call. The entry shows the tag's
// property dialog modally and returns true on OK, with the rebuilt attribute text (empty or beginning
// with one blank) in Buffer, or false on Cancel with Buffer unchanged. The buffer has no length limit.

#include <QString>
#include <array>

class QObject;

namespace arvolt32 {

using TagBuffer = QString;
using TTagEditorFunc = bool (*)(TagBuffer& Buffer, bool LowerCase);

constexpr int TagCount = 54;
constexpr int PlainTagCount = 37;

extern const std::array<QString, TagCount> TagNames;
extern const std::array<QString, PlainTagCount> PlainTagNames;
// The entries, defined by the tag dialog units.
extern const std::array<TTagEditorFunc, TagCount> TagEditors;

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

// Fixed indexes the tag commands test.
constexpr int TagFORM = 12;
constexpr int TagP = 32;
constexpr int TagTR = 38;
constexpr int PlainB = 1;
constexpr int PlainBR = 5;
constexpr int PlainI = 16;
constexpr int PlainU = 31;
constexpr int PlainDBELSE = 35;
constexpr int PlainDBSET = 36;

// The index of the first TagNames / PlainTagNames entry equal to Name without regard to the case of
// A to Z, or -1.
int findTagName(const QString& Name);
int findPlainTagName(const QString& Name);

// The Tag property of a control (a button's action or a menu item): the table index it stands for.
void setTag(QObject* control, int tag);
int tagOf(const QObject* control);

}  // namespace arvolt32
