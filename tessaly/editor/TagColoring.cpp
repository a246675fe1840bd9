#include "editor/TagColoring.h"

#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/FrameWindow.h"
#include "editor/Settings.h"
#include "editor/TextCase.h"
#include "platform/base/busypointer.h"
#include "platform/base/vbcolor.h"
#include "platform/windows/handlers.h"

namespace tessaly {

bool ColoringTags = false;
QString TagColor;
QString LastTagColor;

namespace {

enum class TagPass { Color, Lowercase, Uppercase };

// The editor window's design text colour, as a colour number.
QString designTagColor() {
  const FrameWindow* frame = FrameWindow::instance();
  const DocumentWindow* form = frame ? frame->ActiveForm() : nullptr;
  const QColor c = form ? form->palette().color(QPalette::WindowText) : QColor(Qt::black);
  return QString::number(platform::vbColor(c));
}

QString tagColorText() {
  const QString chosen = readSetting(QStringLiteral("ColorOfTags"), QStringLiteral("ColorOfTags"), LastTagColor);
  return chosen.isEmpty() ? designTagColor() : chosen;
}

// The stretches from the k-th "<" to the k-th ">" of the text: the tags. Joined where they overlap or
// touch (colouring twice is colouring once). Each of the two positions advances on its own, and when ">"
// has run out its next search starts again at the first character.
std::vector<RichTextBox::Stretch> tagStretches(const QString& t) {
  std::vector<RichTextBox::Stretch> stretches;
  qsizetype lt = -1, gt = -1;
  for (;;) {
    lt = t.indexOf(QLatin1Char('<'), lt + 1);
    gt = t.indexOf(QLatin1Char('>'), gt + 1);
    if (lt < 0) break;
    if (gt < lt) continue;  // the k-th ">" stands before the k-th "<": no stretch
    if (!stretches.empty() && lt <= stretches.back().start + stretches.back().length)
      stretches.back().length = std::max(stretches.back().length, int(gt + 1 - stretches.back().start));
    else
      stretches.push_back({int(lt), int(gt + 1 - lt)});
  }
  return stretches;
}

// The names of the tags and their attributes in lower or upper case: only the names that change are
// written again, each keeping its colour.
std::vector<std::pair<RichTextBox::Stretch, QString>> convertedTagNames(const QString& t, TagPass pass) {
  std::vector<std::pair<RichTextBox::Stretch, QString>> out;
  for (const TextRange& r : tagNameRanges(t)) {
    const QString name = t.mid(r.start, r.length);
    QString converted = pass == TagPass::Lowercase ? ansiLowerCase(name) : ansiUpperCase(name);
    if (converted != name) out.emplace_back(RichTextBox::Stretch{int(r.start), int(r.length)}, std::move(converted));
  }
  return out;
}

// The end of every pass over the tags: the caret at the start, the editor in focus, and the document as
// unchanged as before where the pass found a tag (a pass counts as no edit of the user's).
void endTagPass(RichTextBox* editor, DocumentWindow* form, bool anyTag) {
  platform::resumeNext([&] {
    editor->setSelStart(0);
    editor->setFocus();
  });
  if (anyTag) {
    if (DocumentState* state = stateOf(form)) state->Changed = false;
  }
  ColoringTags = false;
}

void scanTags(TagPass pass) {
  const FrameWindow* frame = FrameWindow::instance();
  DocumentWindow* form = frame ? frame->ActiveForm() : nullptr;
  RichTextBox* editor = ActiveEditor();
  if (!editor) return;
  ColoringTags = true;
  bool anyTag = false;
  {
    const platform::BusyPointer busy;
    const QString t = editor->Text();
    anyTag = t.contains(QLatin1Char('<'));
    // The whole run is one change: the editor lays out its text once, and one Undo takes it back.
    if (pass == TagPass::Color) {
      TagColor = tagColorText();
      QColor color;
      if (colorFromNumberText(TagColor, &color)) platform::resumeNext([&] { editor->setColorOf(tagStretches(t), color); });
    } else {
      platform::resumeNext([&] { editor->replaceStretches(convertedTagNames(t, pass)); });
    }
  }
  endTagPass(editor, form, anyTag);
}

// The tag colour given to a text as it goes in, a piece at a time: the stretch from the k-th "<" to the
// k-th ">" as ColorAllTags finds it. A stretch is open while more "<" than ">" have come (the k-th
// ">" of each "<" that came first is still to come), and the stretches that follow one another while it
// is open overlap; a "<" that comes after its k-th ">" starts none. Where the text ends with more "<"
// than ">", the last open stretch was coloured to the end, which ColorAllTags would not have done:
// the text is then coloured again whole (misses).
struct TagsAsTheyGoIn {
  QColor color;
  qsizetype lessThan = 0;  // "<" seen
  qsizetype greaterThan = 0;
  bool anyTag = false;

  void piece(QStringView t, const RichTextBox::ColourStretch& colour) {
    qsizetype from = lessThan > greaterThan ? 0 : -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
      if (t[i] == QLatin1Char('<')) {
        anyTag = true;
        if (++lessThan == greaterThan + 1) from = i;
      } else if (t[i] == QLatin1Char('>')) {
        if (++greaterThan == lessThan && from >= 0) {
          colour(from, i + 1, color);
          from = -1;
        }
      }
    }
    if (from >= 0) colour(from, t.size(), color);
  }
  bool misses() const { return lessThan > greaterThan; }
};

}  // namespace

void ColorAllTags() { scanTags(TagPass::Color); }

void colorTagsOnOpening() {
  const FrameWindow* frame = FrameWindow::instance();
  DocumentWindow* form = frame ? frame->ActiveForm() : nullptr;
  RichTextBox* editor = ActiveEditor();
  if (!editor) return;
  ColoringTags = true;
  bool anyTag = false;
  TagColor = tagColorText();
  QColor color;
  if (colorFromNumberText(TagColor, &color)) {
    const QColor plain = editor->SelColor();
    auto scan = std::make_shared<TagsAsTheyGoIn>();
    scan->color = color;
    const QPointer<RichTextBox> box(editor);
    platform::resumeNext([&] {
      editor->colourAsItGoesIn([scan](QStringView t, const RichTextBox::ColourStretch& colour) { scan->piece(t, colour); },
                               [scan, box, plain] {
                                 if (!box || !scan->misses()) return;
                                 const QString t = box->Text();
                                 box->setColorOf({{0, int(t.size())}}, plain);
                                 box->setColorOf(tagStretches(t), scan->color);
                               });
    });
    anyTag = scan->anyTag;
  }
  endTagPass(editor, form, anyTag);
}
void MakeTagsLowercase() { scanTags(TagPass::Lowercase); }
void MakeTagsUppercase() { scanTags(TagPass::Uppercase); }

}  // namespace tessaly
