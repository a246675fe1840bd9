#include "editor/TagColoring.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "editor/Documents.h"
#include "editor/Settings.h"
#include "editor/TextCase.h"
#include "editor/WaitCursor.h"
#include "editor/frmMDI.h"
#include "editor/frmNotePad.h"
#include "platform/errors.h"
#include "platform/plaintext.h"
#include "platform/vbcolor.h"

namespace tessaly {

bool ColoringTags = false;
QString TagColor;
QString LastTagColor;

namespace {

enum class TagPass { Color, Lowercase, Uppercase };

// The editor window's design text colour, as a colour number.
QString designTagColor() {
  frmMDI* frame = frmMDI::instance();
  const frmNotePad* form = frame ? frame->ActiveForm() : nullptr;
  const QColor c = form ? form->palette().color(QPalette::WindowText) : QColor(Qt::black);
  return QString::number(platform::vbColor(c));
}

QString tagColorText() {
  const QString chosen = ReadSetting(QStringLiteral("ColorOfTags"), QStringLiteral("ColorOfTags"), LastTagColor);
  return chosen.isEmpty() ? designTagColor() : chosen;
}

// Converts the letters of a stretch of the document, line by line, leaving its line ends alone; only
// the runs that change are rewritten.
void convertCase(QTextCursor& c, int docFrom, int docTo, TagPass pass) {
  const QTextDocument* doc = c.document();
  for (QTextBlock b = doc->findBlock(docFrom); b.isValid() && b.position() < docTo; b = b.next()) {
    const int from = std::max(docFrom, b.position());
    const int to = std::min(docTo, b.position() + b.length() - 1);
    if (from >= to) continue;
    const QString text = b.text().mid(from - b.position(), to - from);
    const QString converted = pass == TagPass::Lowercase ? AnsiLowerCase(text) : AnsiUpperCase(text);
    if (converted == text) continue;
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    c.insertText(converted);
  }
}

void scanTags(TagPass pass) {
  frmMDI* frame = frmMDI::instance();
  frmNotePad* form = frame ? frame->ActiveForm() : nullptr;
  RichTextBox* editor = ActiveEditor();
  if (!editor) return;
  ColoringTags = true;
  bool anyTag = false;
  {
    WaitCursor wait;
    QTextCharFormat colour;
    bool colorKnown = false;
    if (pass == TagPass::Color) {
      TagColor = tagColorText();
      QColor color;
      colorKnown = ColorFromNumberText(TagColor, &color);
      colour.setForeground(color);
    }
    const QString t = editor->Text();
    QTextDocument& doc = *editor->document();
    // The whole run is one edit: the editor lays out its text once, and one Undo takes it back.
    QTextCursor c(&doc);
    c.beginEditBlock();
    // 1-based positions of the k-th "<" and the k-th ">"; 0 when there is none. Each advances on its
    // own; when ">" has run out, its next search starts again at the first character.
    qsizetype lt = 0, gt = 0;
    for (;;) {
      lt = t.indexOf(QLatin1Char('<'), lt) + 1;
      gt = t.indexOf(QLatin1Char('>'), gt) + 1;
      if (lt == 0) break;
      anyTag = true;
      if (gt < lt) continue;  // the k-th ">" stands before the k-th "<": no stretch
      // The stretch from the "<" to the ">", both included, in the document's own positions (a line
      // end is one position there).
      const int docFrom = platform::toDocumentPosition(doc, int(lt - 1));
      const int docTo = platform::toDocumentPosition(doc, int(gt));
      platform::resumeNext([&] {
        if (pass != TagPass::Color) {
          convertCase(c, docFrom, docTo, pass);
        } else if (colorKnown) {
          c.setPosition(docFrom);
          c.setPosition(docTo, QTextCursor::KeepAnchor);
          c.mergeCharFormat(colour);
        }
      });
    }
    c.endEditBlock();
  }
  platform::resumeNext([&] {
    editor->setSelStart(0);
    editor->setFocus();
  });
  // The passes over the tags count as no edit of the user's.
  if (anyTag) {
    if (DocumentState* state = StateOf(form)) state->Changed = false;
  }
  ColoringTags = false;
}

}  // namespace

void ColorAllTags() { scanTags(TagPass::Color); }
void MakeTagsLowercase() { scanTags(TagPass::Lowercase); }
void MakeTagsUppercase() { scanTags(TagPass::Uppercase); }

}  // namespace tessaly
