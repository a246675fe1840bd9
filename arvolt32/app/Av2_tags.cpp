// The editor window's tag commands: the tag buttons and menu items, which insert a tag (built in its
// property dialog, or bare) or wrap the selection in a pair of tags, and the double click on a tag name,
// which opens that tag's property dialog on the tag's own attributes and writes them back.

#include <optional>

#include "app/Av2_edit.h"
#include "app/FrameServices.h"
#include "app/H_utils.h"
#include "app/Settings.h"
#include "app/TagTables.h"
#include "platform/controls/tledit.h"

namespace arvolt32 {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Puts "<" + Open + ">" before the selection and Closing after it, in one step of the undo history; with
// no selection both go in at the caret, which ends between them. A selection made backwards or across
// lines is wrapped the same, and afterwards the wrapped text is selected as a whole.
void wrap(platform::TLEdit* e, const QString& Open, const QString& Closing) {
  const bool hadSelection = e->SelLength() > 0;
  e->FetchSelection();
  // Where the selection starts, whichever end it was made from.
  int sl = e->StartLine, sp = e->StartPos;
  if (e->EndLine < sl || (e->EndLine == sl && e->EndPos < sp)) {
    sl = e->EndLine;
    sp = e->EndPos;
  }
  const QString opening = QLatin1Char('<') + Open + QLatin1Char('>');
  e->wrapSelection(opening, Closing);
  // The caret stands behind the closing tag.
  e->FetchSelection();
  e->StartLine = sl;
  e->StartPos = sp;
  if (!hadSelection) {
    e->EndLine = sl;
    e->StartPos = e->EndPos = sp + int(opening.size());
  }
  e->ApplySelection();
}

bool lowerCase() { return frameSettings().LowerCase; }

}  // namespace

void TEditForm::WrapSelection(const QString& Open, const QString& Close, bool NewLine) {
  wrap(LEdit(), Open, (NewLine ? kCrLf : QString()) + QStringLiteral("</") + Close + QLatin1Char('>'));
}

void TEditForm::WrapSelectionPlain(const QString& Name, bool Break) {
  wrap(LEdit(), Name, (Break ? QStringLiteral("\r") : QString()) + QStringLiteral("</") + Name + QLatin1Char('>'));
}

bool TEditForm::editNewTag(QObject* Sender, QString& name, int& index) {
  index = tagOf(Sender) & 0xFF;
  if (index >= TagCount) return false;
  const bool lc = lowerCase();
  name = ApplyTagCase(TagNames[size_t(index)], lc);
  tagBuffer_.clear();
  // The dialog's file choosers start beside the document, and name files relative to it.
  ChDirToDocument();
  const TBusy busy(this);
  return TagEditors[size_t(index)](tagBuffer_, lc);
}

void TEditForm::insertPaletteTag(int Index, const QString& Word, bool EndTag, bool Break) {
  if (Index < 0 || Index >= TagCount) return;
  ChDirToDocument();
  TagBuffer buffer;
  {
    const TBusy busy(this);
    if (!TagEditors[size_t(Index)](buffer, lowerCase())) return;
  }
  if (EndTag) WrapSelection(Word + QLatin1Char(' ') + buffer, Word, Break);
  else InsertText(QLatin1Char('<') + Word + QLatin1Char(' ') + buffer + QLatin1Char('>'));
}

void TEditForm::InsParSym(QObject* Sender) {
  QString name;
  int i = 0;
  if (editNewTag(Sender, name, i)) WrapSelection(name + tagBuffer_, name, i == TagFORM);
}

void TEditForm::InsSymSingle(QObject* Sender) {
  QString name;
  int i = 0;
  if (!editNewTag(Sender, name, i)) return;
  if (LEdit()->SelLength() > 0 && (i == TagP || i == TagTR)) WrapSelection(name + tagBuffer_, name, true);
  else InsertText(QLatin1Char('<') + name + tagBuffer_ + QLatin1Char('>') + kCrLf);
}

void TEditForm::InsSym(QObject* Sender) {
  const int i = tagOf(Sender) & 0xFF;
  if (i >= PlainTagCount) return;
  const QString name = ApplyTagCase(PlainTagNames[size_t(i)], lowerCase());
  if (i == PlainBR || i == PlainDBELSE || i == PlainDBSET) InsertText(QLatin1Char('<') + name + QLatin1Char('>') + kCrLf);
  else WrapSelection(name, name, false);
}

namespace {
struct TextPos {
  int Line = 0;
  int Pos = 0;
};

// The ">" that ends a tag whose attribute text begins at Line, Pos: looked for over the following lines
// too, since a tag may run on. A ">" or "<" inside a quoted value is part of the value (a double quote
// opens a value anywhere, a single quote right after "="). None when a "<" comes first: outside quotes it
// begins the next tag, so this one was never closed; on a later line it ends the search even inside
// quotes, so that a quote left open does not swallow the markup that follows. None at the end of the text.
std::optional<TextPos> tagEnd(const platform::TLEdit& e, int Line, int Pos) {
  TQuoteState quotes;
  for (int line = Line; line <= e.LineCount(); ++line) {
    const QString text = e.LineText(line);
    for (int p = line == Line ? Pos : 0; p < int(text.size()); ++p) {
      const QChar c = text[p];
      if (c == QLatin1Char('<') && (!quotes.quoted() || line > Line)) return std::nullopt;
      if (c == QLatin1Char('>') && !quotes.quoted()) return TextPos{line, p};
      quotes.step(c, p > 0 ? text[p - 1] : QChar());
    }
  }
  return std::nullopt;
}
}  // namespace

void TEditForm::LEditWordClick32(int Kind, const QString& Word, int Position) {
  if (Kind != platform::TLEdit::tkMarkup || !Word.startsWith(QLatin1Char('<'))) return;
  const int i = findTagName(Word.mid(1));
  if (i < 0) return;
  platform::TLEdit* e = LEdit();
  // The attribute text from right behind the tag name up to the tag's ">", over as many lines as the tag
  // takes, is selected. A tag that has no ">" of its own keeps to its line: the text up to the first ">"
  // there, or the rest of the line, which is closed with a ">" on OK.
  e->FetchSelection();
  const int line = e->StartLine;
  const int start = Position + int(Word.size());
  TextPos end{line, 0};
  bool needClose = false;
  if (const std::optional<TextPos> found = tagEnd(*e, line, start)) {
    end = *found;
  } else {
    const QString text = e->LineText(line);
    end.Pos = int(text.indexOf(QLatin1Char('>'), start));
    if (end.Pos < 0) {
      needClose = true;
      end.Pos = int(text.size());
    }
  }
  e->StartLine = line;
  e->StartPos = start;
  e->EndLine = end.Line;
  e->EndPos = end.Pos;
  e->ApplySelection();
  // (With nothing selected GetSelText would take the rest of the line.)
  const QString rest = e->SelLength() > 0 ? e->GetSelText() : QString();
  ChDirToDocument();
  TagBuffer buffer = rest;
  // Cancel, and OK with nothing changed, leave the document as it was; OK after a change writes the
  // rebuilt text back (and the ">" the tag lacked). Either way the caret ends behind the attributes with
  // nothing selected, so that a key typed next does not replace them. An entry that raises writes
  // nothing and leaves the attribute text selected: its error goes to the caller.
  bool ok = false;
  {
    const TDocumentTagEdit inDocument;
    ok = TagEditors[size_t(i)](buffer, lowerCase());
  }
  if (ok && buffer != rest) {
    if (needClose) buffer += QLatin1Char('>');
    e->SetSelText(buffer);
    return;
  }
  e->FetchSelection();
  e->StartLine = e->EndLine;
  e->StartPos = e->EndPos;
  e->ApplySelection();
}

}  // namespace arvolt32
