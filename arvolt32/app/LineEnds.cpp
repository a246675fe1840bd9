#include "app/LineEnds.h"

#include "platform/plaintext.h"
#include "platform/tledit.h"

namespace arvolt32 {

QString WithLineEnds(const QString& Text, const QString& LineEnd) {
  if (!Text.contains(QLatin1Char('\r')) && !Text.contains(QLatin1Char('\n'))) return Text;
  QString out;
  out.reserve(Text.size() + Text.size() / 8);
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text[i];
    if (c == QLatin1Char('\r')) {
      if (i + 1 < Text.size() && Text[i + 1] == QLatin1Char('\n')) ++i;
      out += LineEnd;
    } else if (c == QLatin1Char('\n')) {
      out += LineEnd;
    } else {
      out += c;
    }
  }
  return out;
}

QString DocumentLineEnd(const platform::TLEdit& Editor) {
  return platform::lineEndText(platform::documentLineEnd(*Editor.document()));
}

void InsertLines(platform::TLEdit& Editor, const QString& Text) {
  Editor.SetSelText(WithLineEnds(Text, DocumentLineEnd(Editor)));
}

TUndoStep::TUndoStep(platform::TLEdit& Editor) : cursor_(Editor.document()) { cursor_.beginEditBlock(); }

TUndoStep::~TUndoStep() { cursor_.endEditBlock(); }

}  // namespace arvolt32
