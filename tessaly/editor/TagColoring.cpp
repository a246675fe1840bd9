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
  const QString chosen = readSetting(QStringLiteral("ColorOfTags"), QStringLiteral("ColorOfTags"), LastTagColor);
  return chosen.isEmpty() ? designTagColor() : chosen;
}

// The document's text as it holds it: one character for each line break, so that a place in it is a
// document position.
QString documentText(const QTextDocument& doc) { return doc.toRawText(); }

// Gives every tag the tag colour: the stretch from the k-th "<" to the k-th ">" of the text.
void colourTags(QTextCursor& c, const QString& t, const QTextCharFormat& colour) {
  // The stretches, joined where they overlap or touch (colouring twice is colouring once): positions of
  // the k-th "<" and the k-th ">", or -1; each advances on its own, and when ">" has run out its next
  // search starts again at the first character.
  std::vector<TextRange> ranges;
  qsizetype lt = -1, gt = -1;
  for (;;) {
    lt = t.indexOf(QLatin1Char('<'), lt + 1);
    gt = t.indexOf(QLatin1Char('>'), gt + 1);
    if (lt < 0) break;
    if (gt < lt) continue;  // the k-th ">" stands before the k-th "<": no stretch
    if (!ranges.empty() && lt <= ranges.back().start + ranges.back().length)
      ranges.back().length = std::max(ranges.back().length, gt + 1 - ranges.back().start);
    else
      ranges.push_back({lt, gt + 1 - lt});
  }
  for (const TextRange& r : ranges) {
    platform::resumeNext([&] {
      c.setPosition(int(r.start));
      c.setPosition(int(r.start + r.length), QTextCursor::KeepAnchor);
      c.mergeCharFormat(colour);
    });
  }
}

// Puts the names of the tags and their attributes in lower or upper case; only the names that change
// are rewritten, each keeping its colour. The names are found in the text as it is, a long line split for
// the screen read as the one line it is.
void convertTagCase(QTextCursor& c, TagPass pass) {
  std::vector<int> splits;
  const QString t = platform::textWithoutSplits(*c.document(), splits);
  const auto splitsBefore = [&](qsizetype at, bool inclusive) {
    const auto it = inclusive ? std::upper_bound(splits.begin(), splits.end(), int(at))
                              : std::lower_bound(splits.begin(), splits.end(), int(at));
    return int(it - splits.begin());
  };
  for (const TextRange& r : tagNameRanges(t)) {
    const QString name = t.mid(r.start, r.length);
    const QString converted = pass == TagPass::Lowercase ? ansiLowerCase(name) : ansiUpperCase(name);
    if (converted == name) continue;
    // Piece by piece where a split stands inside the name.
    qsizetype from = r.start;
    const qsizetype end = r.start + r.length;
    while (from < end) {
      const int next = splitsBefore(from, true) < int(splits.size()) ? splits[size_t(splitsBefore(from, true))] : int(end);
      const qsizetype to = std::min<qsizetype>(end, next);
      platform::resumeNext([&] {
        c.setPosition(int(from) + splitsBefore(from, true));
        c.setPosition(int(to) + splitsBefore(to, false), QTextCursor::KeepAnchor);
        c.insertText(converted.mid(from - r.start, to - from));
      });
      from = to;
    }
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
    QTextDocument& doc = *editor->document();
    const QString t = documentText(doc);
    anyTag = t.contains(QLatin1Char('<'));
    // The whole run is one edit: the editor lays out its text once, and one Undo takes it back.
    QTextCursor c(&doc);
    c.beginEditBlock();
    if (pass == TagPass::Color) {
      TagColor = tagColorText();
      QColor color;
      if (colorFromNumberText(TagColor, &color)) {
        QTextCharFormat colour;
        colour.setForeground(color);
        colourTags(c, t, colour);
      }
    } else {
      convertTagCase(c, pass);
    }
    c.endEditBlock();
  }
  platform::resumeNext([&] {
    editor->setSelStart(0);
    editor->setFocus();
  });
  // The passes over the tags count as no edit of the user's.
  if (anyTag) {
    if (DocumentState* state = stateOf(form)) state->Changed = false;
  }
  ColoringTags = false;
}

}  // namespace

void ColorAllTags() { scanTags(TagPass::Color); }
void MakeTagsLowercase() { scanTags(TagPass::Lowercase); }
void MakeTagsUppercase() { scanTags(TagPass::Uppercase); }

}  // namespace tessaly
