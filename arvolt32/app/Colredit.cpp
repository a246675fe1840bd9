#include "app/Colredit.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/base/vbformat.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/windows/handlers.h"

namespace arvolt32 {
namespace {

// The button's picture: three small colour squares.
QIcon colorPopupGlyph() {
  QPixmap pm(12, 12);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(Qt::black);
  p.setBrush(Qt::red);
  p.drawRect(0, 0, 5, 5);
  p.setBrush(Qt::green);
  p.drawRect(6, 0, 5, 5);
  p.setBrush(Qt::blue);
  p.drawRect(3, 6, 5, 5);
  return QIcon(pm);
}

bool isHexDigit(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
         (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

}  // namespace

TClrButton::TClrButton(TColorEdit* owner) : QToolButton(owner), owner_(owner) {
  setObjectName(QStringLiteral("ClrButton"));
  setIcon(colorPopupGlyph());
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  connect(this, &QToolButton::clicked, this, platform::guarded([this] { Click(); }));
}

void TClrButton::Click() {
  platform::ColorDialog d;
  d.color = colorToQColor(TColorEdit::HexToColor(owner_->text()));
  if (!platform::chooseColor(d)) return;
  // The colour chosen always goes into the box, also when it equals the value the box kept while the
  // user has typed another colour since.
  owner_->applyColor(qColorToColor(d.color));
}

TColorEdit::TColorEdit(QWidget* parent) : QLineEdit(parent) {
  button_ = new TClrButton(this);
  button_->show();
  connect(this, &QLineEdit::textChanged, this, [this] { showUpperCase(); });
}

TColor TColorEdit::HexToColor(const QString& Text) {
  if (Text.isEmpty()) return 0;
  const QString t = Text.left(6);
  const QString swapped = QLatin1Char('$') + t.mid(4, 2) + t.mid(2, 2) + t.mid(0, 2);
  if (t.size() < 6) throw platform::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(swapped));
  return TColor(platform::StrToInt(swapped));
}

QString TColorEdit::colorToHex(TColor Value) {
  if (Value == 0) return QStringLiteral("000000");
  const quint32 v = quint32(Value);
  return QStringLiteral("%1%2%3")
      .arg(v & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((v >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((v >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
      .toUpper();
}

void TColorEdit::SetColorValue(TColor Value) {
  if (Value == value_) return;
  applyColor(Value);
}

void TColorEdit::applyColor(TColor Value) {
  value_ = Value;
  setModified(true);
  setText(colorToHex(Value));
  Q_EMIT OnColorChange(this);
}

void TColorEdit::showUpperCase() {
  const QString upper = text().toUpper();
  if (upper == text()) return;
  const int at = cursorPosition();
  setText(upper);
  setCursorPosition(at);
}

void TColorEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  const int side = height() - 2;
  button_->setGeometry(width() - height(), 0, side, side);
  setTextMargins(0, 0, height() - 1, 0);
  button_->update();
}

void TColorEdit::keyPressEvent(QKeyEvent* event) {
  // Only hexadecimal digits are typed (shown in upper case); every other character is swallowed.
  // Keys without a printable character (backspace, arrows, Enter, short cuts) work as in any edit box.
  const QString typed = event->text();
  if (typed.size() == 1 && typed[0].unicode() >= 0x20 && typed[0].unicode() != 0x7F &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    if (isHexDigit(typed[0])) insert(typed.toUpper());
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace arvolt32
