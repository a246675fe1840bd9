// The tag palette at the right of the frame: a vertical tab strip with the pages DOC, TEXT, FORM, LIST
// and CUSTOM, and beside it one row per palette item of the page chosen. A click on a row inserts its
// item into the active editor window: a fixed text, the date and time, a tag built in the tag's property
// dialog, or a bare tag (a pair around the selection when the item has a closing tag).

#include <QDateTime>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <qdrawutil.h>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "app/H_utils.h"
#include "app/PaintBox.h"
#include "app/TagTables.h"
#include "app/Vtab.h"
#include "platform/base/vbformat.h"
#include "platform/windows/handlers.h"
#include "ui_Av2_main.h"

namespace arvolt32 {
namespace {

// Runs a step whenever the watched widget changes its size.
class ResizeWatcher : public QObject {
 public:
  ResizeWatcher(QObject* watched, std::function<void()> step) : QObject(watched), step_(std::move(step)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) step_();
    return false;
  }

 private:
  std::function<void()> step_;
};

const QStringList kPages = {QStringLiteral("DOC"), QStringLiteral("TEXT"), QStringLiteral("FORM"),
                            QStringLiteral("LIST"), QStringLiteral("CUSTOM")};

}  // namespace

void TFrameForm::bindPalette() {
  ui->VTab1->setItems(kPages);
  connect(ui->VTab1, &TVTab::OnDownClick, this, [this](QObject*) { platform::runHandler([this] { VTab1DownClick(); }); });
  TPaintBox* box = ui->PaintBox1;
  connect(box, &TPaintBox::OnPaint, this, [this](QPainter& canvas) {
    for (int row = 0; row < FGroupItems.size(); ++row) PaintPaletteItem(canvas, row, row == rowDown_);
  });
  connect(box, &TPaintBox::OnMouseDown, this, [this](QMouseEvent* e) { PaintBox1MouseDown(int(e->position().y())); });
  connect(box, &TPaintBox::OnMouseUp, this, [this](QMouseEvent*) { platform::runHandler([this] { PaintBox1MouseUp(); }); });
  new ResizeWatcher(ui->ScrollBox1->viewport(), [this] { PaintBox1Paint(); });
}

void TFrameForm::VTab1DownClick() { SelectPaletteGroup(ui->VTab1->ItemIndex()); }

void TFrameForm::fitPalette() {
  // The palette is 102 pixels wide, or as wide as the longest name of all its pages needs (each row's
  // text stands 3 pixels in from its sides, and room is kept for the scroll bar), up to a width that
  // leaves the documents their room.
  constexpr int kWidest = 240;
  const QFontMetrics fm(ui->PaintBox1->font());
  int text = 0;
  if (FTagList)
    for (int i = 0; i < FTagList->Count(); ++i) text = std::max(text, fm.horizontalAdvance(FTagList->Items(i)->Name));
  const QMargins m = ui->HTMLToolBar->layout()->contentsMargins();
  const int frame = 2 * ui->HTMLToolBar->frameWidth();
  const int scrollBar = ui->ScrollBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui->ScrollBox1);
  const int needed = text + 6 + scrollBar + ui->VTab1->width() + m.left() + m.right() + frame;
  ui->HTMLToolBar->setFixedWidth(std::clamp(needed, kPaletteWidth, kWidest));
}

void TFrameForm::PaintBox1Paint() {
  ui->PaintBox1->resize(ui->ScrollBox1->viewport()->width(), int(FGroupItems.size()) * FRowHeight);
  ui->PaintBox1->update();
}

void TFrameForm::PaintPaletteItem(QPainter& Canvas, int Row, bool Pressed) {
  if (Row < 0 || Row >= FGroupItems.size()) return;
  const QPalette& pal = ui->PaintBox1->palette();
  QRect r(0, Row * FRowHeight, ui->PaintBox1->width(), FRowHeight);
  const QBrush face = pal.button();
  qDrawShadePanel(&Canvas, r, pal, Pressed, 1, &face);
  r.adjust(3, 2, -3, -2);
  Canvas.save();
  Canvas.setClipRect(r);
  Canvas.setPen(Pressed ? QColor(0x00, 0x80, 0x00) : pal.color(QPalette::ButtonText));
  Canvas.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FGroupItems[Row]->Name);
  Canvas.restore();
}

void TFrameForm::PaintBox1MouseDown(int Y) {
  FPressedRow = Y / FRowHeight;
  rowDown_ = FPressedRow;
  ui->PaintBox1->update();
}

void TFrameForm::PaintBox1MouseUp() {
  // The row pressed is inserted, wherever the mouse is released.
  rowDown_ = -1;
  ui->PaintBox1->update();
  TEditForm* editor = ActiveEditor();
  if (!editor || FPressedRow < 0 || FPressedRow >= FGroupItems.size()) return;
  const THTag* item = FGroupItems[FPressedRow];
  const bool lc = FSettings->LowerCase;
  const QString word = ApplyTagCase(item->Name, lc);
  if (item->Custom) {
    editor->InsertText(item->Code);
    return;
  }
  if (item->Spare) {
    editor->InsertText(platform::FormatDateTime(item->Code, QDateTime::currentDateTime()));
    return;
  }
  int index = -1;
  const QString upper = item->Name.toUpper();
  for (int i = 0; i < TagCount && index < 0; ++i)
    if (TagNames[size_t(i)] == upper) index = i;
  if (index >= 0) {
    editor->insertPaletteTag(index, word, item->EndTag, item->Break);
    return;
  }
  if (item->EndTag) editor->WrapSelectionPlain(word, item->Break);
  else editor->InsertText(QLatin1Char('<') + word + QLatin1Char('>') + (item->Break ? QStringLiteral("\r") : QString()));
}

}  // namespace arvolt32
