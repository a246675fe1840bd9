#include "app/H_charp.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <qdrawutil.h>

#include "app/Av2_edit.h"
#include "app/EntityNames.h"
#include "app/FrameServices.h"
#include "app/FrameWindows.h"
#include "app/PaintBox.h"
#include "app/Settings.h"
#include "platform/windows/handlers.h"
#include "ui_H_charp.h"

namespace arvolt32 {
namespace {

QPointer<TForm_Charp> thePalette;

QChar cellChar(int n) { return n <= 6 ? SpecialChars[size_t(n)] : QChar(n + 185); }

QRect cellRect(int n) {
  const int r = (n - 1) / (TForm_Charp::LastCol + 1), c = (n - 1) % (TForm_Charp::LastCol + 1);
  return QRect(c * TForm_Charp::CellSize, r * TForm_Charp::CellSize, TForm_Charp::CellSize, TForm_Charp::CellSize);
}

}  // namespace

TForm_Charp::TForm_Charp(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TForm_Charp>()) {
  ui->setupUi(this);
  // A click on the palette leaves the editor window active and focused.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  ui->Panel1->setMouseTracking(true);
  TPaintBox* box = ui->Panel1;
  connect(box, &TPaintBox::OnPaint, this, [this](QPainter& p) { FormPaint(p); });
  connect(box, &TPaintBox::OnMouseDown, this, [this](QMouseEvent* e) { FormMouseDown(e->button(), e->position().toPoint()); });
  connect(box, &TPaintBox::OnMouseMove, this, [this](QMouseEvent* e) { FormMouseMove(e->position().toPoint()); });
  connect(box, &TPaintBox::OnMouseUp, this, [this](QMouseEvent*) { platform::runHandler([this] { FormMouseUp(); }); });
  FormCreate();
}

TForm_Charp::~TForm_Charp() = default;

bool TForm_Charp::event(QEvent* event) {
  // The palette takes no focus; where the window system makes it the active window all the same (when
  // it shows, or at a click), the frame gets the keyboard back, so that its editor window keeps it.
  if (event->type() == QEvent::WindowActivate && parentWidget() && parentWidget()->isVisible()) {
    QPointer<QWidget> frame = parentWidget();
    QMetaObject::invokeMethod(
        this,
        [frame] {
          if (!frame) return;
          frame->activateWindow();
          QApplication::setActiveWindow(frame);
        },
        Qt::QueuedConnection);
  }
  return QWidget::event(event);
}

void TForm_Charp::FormCreate() {
  QFont f(QStringLiteral("System"));
  f.setPixelSize(13);
  ui->Panel1->setFont(f);
  setFixedSize(168, 239);
}

int TForm_Charp::cellAt(const QPoint& at) {
  if (at.x() <= 0 || at.y() <= 0 || at.x() % CellSize == 0 || at.y() % CellSize == 0) return 0;
  const int c = at.x() / CellSize, r = at.y() / CellSize;
  if (c > LastCol || r > LastRow) return 0;
  return r * (LastCol + 1) + c + 1;
}

QString TForm_Charp::cellText(int n, bool Raw) {
  if (n < 1 || n > 70) return QString();
  if (Raw && n > 6) return QString(cellChar(n));
  return EntityNames[size_t(n)];
}

void TForm_Charp::FormPaint(QPainter& Canvas) {
  const QPalette& pal = palette();
  const int pressed = Pressed ? cellAt(PressPoint) : 0;
  const QBrush face = pal.button();
  const QFontMetrics fm(Canvas.font());
  for (int n = 1; n <= 70; ++n) {
    const QRect r = cellRect(n);
    qDrawShadePanel(&Canvas, r, pal, n == pressed, 1, &face);
    const QString ch(cellChar(n));
    const int x = r.left() + CellSize / 2 - fm.horizontalAdvance(ch) / 2;
    const int y = r.top() + fm.height() - CellSize / 2;
    Canvas.setPen(pal.color(QPalette::ButtonText));
    Canvas.drawText(QRect(x, y, CellSize, CellSize), Qt::AlignLeft | Qt::AlignTop, ch);
  }
}

void TForm_Charp::FormMouseDown(Qt::MouseButton Button, const QPoint& At) {
  if (Button != Qt::LeftButton) return;
  Pressed = true;
  PressPoint = At;
  ui->Panel1->update();
}

void TForm_Charp::FormMouseMove(const QPoint& At) {
  const int n = cellAt(At);
  if (n == 0) return;
  // The caption is the cell's entity; a cell without one leaves it empty, which the title bar shows as a
  // blank (given no text at all, the window system would show the program's name there).
  const QString& entity = EntityNames[size_t(n)];
  setWindowTitle(entity.isEmpty() ? QStringLiteral(" ") : entity);
}

void TForm_Charp::FormMouseUp() {
  if (!Pressed) return;
  Pressed = false;
  ui->Panel1->update();
  // The cell where the button went down is inserted, wherever it is released; a press on a border line
  // inserts nothing.
  const int n = cellAt(PressPoint);
  if (n == 0) return;
  SelectedCell = n;
  TEditForm* editor = FrameForm ? FrameForm->ActiveEditor() : nullptr;
  if (!editor) return;
  const QString text = cellText(SelectedCell, frameSettings().Raw);
  // A cell without an entity (the multiplication and division signs) inserts nothing and leaves the
  // selection alone.
  if (!text.isEmpty()) editor->InsertText(text);
}

TForm_Charp* charPalette() { return thePalette; }

void createCharPalette(QWidget* Frame) {
  delete thePalette;
  thePalette = new TForm_Charp(Frame);
}

void showCharPalette(QWidget* Frame) {
  if (!thePalette) createCharPalette(Frame);
  thePalette->show();
  thePalette->raise();
}

}  // namespace arvolt32
