#include "platform/controls/textcontrollayout.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {
namespace {

// The widest a line can be laid out: QTextLine keeps its width in 26.6 fixed point.
constexpr qreal kWidestLine = qreal(INT_MAX / 256);

// Whether two line widths are the same for QTextLine (which keeps them to 1/64 of a pixel).
bool sameLineWidth(qreal a, qreal b) {
  return std::abs(std::clamp(a, 0.0, kWidestLine) - std::clamp(b, 0.0, kWidestLine)) < 1.0 / 32;
}

}  // namespace

TextControlLayout::TextControlLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

void TextControlLayout::setWidth(qreal width) {
  if (width == width_) return;
  width_ = width;
  // The lines shown are laid out again as they are painted, and tell how wide they are then.
  widest_ = 0;
  Q_EMIT update();
}

qreal TextControlLayout::lineWidth(const QTextBlock& block) const {
  const QTextDocument* doc = document();
  qreal width = width_ > 0 ? width_ : qreal(INT_MAX);
  width -= 2 * doc->documentMargin();
  if (doc->defaultTextOption().flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
    width -= QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
  return width;
}

bool TextControlLayout::isLaidOut(const QTextBlock& block) const {
  const QTextLayout* layout = block.layout();
  return layout->lineCount() > 0 && sameLineWidth(layout->lineAt(0).width(), lineWidth(block));
}

void TextControlLayout::layOut(const QTextBlock& block) const {
  QTextDocument* doc = document();
  const qreal margin = doc->documentMargin();
  const qreal width = lineWidth(block);
  QTextLayout* layout = block.layout();
  layout->setTextOption(doc->defaultTextOption());
  qreal height = 0;
  qreal widest = 0;
  layout->beginLayout();
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLeadingIncluded(true);
    line.setLineWidth(width);
    line.setPosition(QPointF(margin, height));
    height += line.height();
    if (line.leading() < 0) height += std::ceil(line.leading());
    widest = std::max(widest, line.naturalTextWidth() + 2 * margin);
  }
  layout->endLayout();

  const int lines = doc->lineCount();
  QTextBlock(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
  bool sizeChanged = doc->lineCount() != lines;
  if (widest > widest_) {
    sizeChanged = sizeChanged || widest > width_;
    widest_ = widest;
  }
  if (sizeChanged) tellSize();
}

void TextControlLayout::tellSize() const {
  if (tellingSize_) {
    sizeChangedMeanwhile_ = true;
    return;
  }
  tellingSize_ = true;
  auto* self = const_cast<TextControlLayout*>(this);
  do {
    sizeChangedMeanwhile_ = false;
    Q_EMIT self->documentSizeChanged(documentSize());
  } while (sizeChangedMeanwhile_);
  tellingSize_ = false;
}

int TextControlLayout::screenLineCount() const {
  const QTextDocument* doc = document();
  QTextLayout measure;
  measure.setFont(doc->defaultFont());
  measure.setTextOption(doc->defaultTextOption());
  int lines = 0;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    if (!b.isVisible()) continue;
    measure.setText(b.text());
    measure.setFormats(b.textFormats());
    const qreal width = lineWidth(b);
    measure.beginLayout();
    for (QTextLine line = measure.createLine(); line.isValid(); line = measure.createLine()) {
      line.setLineWidth(width);
      ++lines;
    }
    measure.endLayout();
  }
  return lines;
}

QRectF TextControlLayout::blockBoundingRect(const QTextBlock& block) const {
  if (!block.isValid()) return {};
  if (!isLaidOut(block)) layOut(block);
  return QPlainTextDocumentLayout::blockBoundingRect(block);
}

QSizeF TextControlLayout::documentSize() const { return {std::max(width_, widest_), qreal(document()->lineCount())}; }

QRectF TextControlLayout::frameBoundingRect(QTextFrame* /*frame*/) const {
  return {0, 0, std::max(width_, widest_), qreal(INT_MAX)};
}

void TextControlLayout::documentChanged(int from, int removed, int added) {
  QTextDocument* doc = document();
  const int blocks = doc->blockCount();
  if (blocks == 1) widest_ = 0;
  const QTextBlock first = doc->findBlock(from);
  const QTextBlock last = doc->findBlock(std::max(0, from + removed + added - 1));
  if (first != last || blocks != blockCount_) {
    // Lines added, removed or changed over several: Qt's layout drops the layouts of the lines changed
    // (it lays none out) and tells the views.
    blockCount_ = blocks;
    QPlainTextDocumentLayout::documentChanged(from, removed, added);
    return;
  }
  // A change within one line: laid out at once, and only that line painted again where its height stays.
  if (first.isValid() && first.length()) {
    const qreal before = blockBoundingRect(first).height();
    layOut(first);
    if (blockBoundingRect(first).height() == before) {
      Q_EMIT updateBlock(first);
      return;
    }
  }
  Q_EMIT update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
}

}  // namespace platform
