#include "editor/TagColoring.h"

#include "editor/Settings.h"
#include "editor/TextCase.h"
#include "editor/WaitCursor.h"
#include "editor/frmMDI.h"
#include "editor/frmNotePad.h"
#include "platform/errors.h"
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

void scanTags(TagPass pass) {
  RichTextBox* editor = ActiveEditor();
  if (!editor) return;
  ColoringTags = true;
  {
    WaitCursor wait;
    QColor color;
    bool colorKnown = false;
    if (pass == TagPass::Color) {
      TagColor = tagColorText();
      colorKnown = ColorFromNumberText(TagColor, &color);
    }
    const QString t = editor->Text();
    // 1-based positions of the k-th "<" and the k-th ">"; 0 when there is none. Each advances on its
    // own; when ">" has run out, its next search starts again at the first character.
    qsizetype lt = 0, gt = 0;
    for (;;) {
      lt = t.indexOf(QLatin1Char('<'), lt) + 1;
      gt = t.indexOf(QLatin1Char('>'), gt) + 1;
      if (lt == 0) break;
      const qsizetype length = gt - lt + 1;
      platform::resumeNext([&] {
        editor->setSelStart(int(lt - 1));
        if (length > 0) editor->setSelLength(int(length));
      });
      if (length <= 0) continue;  // no stretch: nothing to colour or convert
      platform::resumeNext([&] {
        if (pass == TagPass::Color) {
          if (colorKnown) editor->setSelColor(color);
          return;
        }
        const QString selected = editor->SelText();
        const QString converted = pass == TagPass::Lowercase ? AnsiLowerCase(selected) : AnsiUpperCase(selected);
        if (converted != selected) editor->setSelText(converted);
      });
    }
  }
  platform::resumeNext([&] {
    editor->setSelStart(0);
    editor->setFocus();
  });
  ColoringTags = false;
}

}  // namespace

void ColorAllTags() { scanTags(TagPass::Color); }
void MakeTagsLowercase() { scanTags(TagPass::Lowercase); }
void MakeTagsUppercase() { scanTags(TagPass::Uppercase); }

}  // namespace tessaly
