#include "dialogs/color1.h"

#include <QKeyEvent>
#include <algorithm>
#include <QPalette>
#include <QPointer>
#include <QRegularExpressionValidator>

#include "dialogs/DialogHost.h"
#include "editor/Document.h"
#include "editor/ProgramState.h"
#include "platform/base/twips.h"

namespace dovrahtml {

QString colorCode(int red, int green, int blue) {
  QString code;
  for (int value : {red, green, blue}) code += QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
  return code;
}

namespace {

// A box's number as its slider takes it: its leading digits (none: 0), at most 255.
int boxValue(const QLineEdit* box) {
  const QString text = box->text();
  qsizetype digits = 0;
  while (digits < text.size() && text.at(digits).isDigit() && text.at(digits).unicode() < 128) ++digits;
  bool ok = false;
  const ulong value = text.left(digits).toULong(&ok);
  return digits == 0 ? 0 : (ok ? int(std::min<ulong>(value, 255)) : 255);
}

// Whether the box shows its number as it may stand: digits only, not above 255.
bool showsItsValue(const QLineEdit* box, int value) {
  const QString& text = box->text();
  for (QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return !text.isEmpty() && (value < 255 || text.toULong() == 255);
}

}  // namespace

color1::color1(DialogHost& host) : TagDialog(host), state_(host.state()) {
  ui.setupUi(this);
  sliders_ = {ui.HScroll1, ui.HScroll2, ui.HScroll3};
  boxes_ = {ui.Text1, ui.Text2, ui.Text3};
  auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
  for (std::size_t i = 0; i < 3; ++i) {
    boxes_[i]->setValidator(digits);
    boxes_[i]->installEventFilter(this);
    connect(sliders_[i], &QScrollBar::valueChanged, this, [this] { HScroll_Change(); });
    connect(boxes_[i], &QLineEdit::textChanged, this, [this] { Text_Change(); });
  }
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
  move(platform::twipsPoint(2130, 2100));
  showColor();
}

void color1::HScroll_Change() {
  for (std::size_t i = 0; i < 3; ++i) {
    const QString value = QString::number(sliders_[i]->value());
    if (boxes_[i]->text() != value) boxes_[i]->setText(value);
  }
  showColor();
}

void color1::Text_Change() {
  if (updating_) return;
  updating_ = true;
  for (std::size_t i = 0; i < 3; ++i) {
    QLineEdit* box = boxes_[i];
    const int value = boxValue(box);
    if (!showsItsValue(box, value)) box->setText(QString::number(value));
    sliders_[i]->setValue(value);
  }
  updating_ = false;
  showColor();
}

void color1::showColor() {
  const int red = boxValue(ui.Text1), green = boxValue(ui.Text2), blue = boxValue(ui.Text3);
  QPalette palette = ui.collbl->palette();
  palette.setColor(QPalette::Window, QColor(red, green, blue));
  ui.collbl->setPalette(palette);
  ui.htmllbl->setText(colorCode(red, green, blue));
}

void color1::Command2_Click() {
  const QString code = ui.htmllbl->text();
  if (const auto* target = std::get_if<QPointer<QObject>>(&state_.ColorTarget)) {
    // A dialog's colour box, or the main window for its document.
    if (auto* box = qobject_cast<QLineEdit*>(target->data())) box->setText(code);
    else if (dynamic_cast<Document*>(target->data())) insert(code);
  }
  state_.ColorTarget = code;
  hide();
}

bool color1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && std::find(boxes_.begin(), boxes_.end(), watched) != boxes_.end()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keys that type a character (Backspace and the control characters included) pass only as a digit;
    // keys that move the focus or the caret, Delete and Enter and Escape for the window, pass.
    switch (key->key()) {
      case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape:
      case Qt::Key_Delete:
        return false;
      default: break;
    }
    const QString text = key->text();
    if (key->key() == Qt::Key_Backspace) return true;
    if (!text.isEmpty() && (text.at(0) < QLatin1Char('0') || text.at(0) > QLatin1Char('9'))) return true;
  }
  return TagDialog::eventFilter(watched, event);
}

}  // namespace dovrahtml
