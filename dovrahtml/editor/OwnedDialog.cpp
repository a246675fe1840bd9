#include "editor/OwnedDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWindow>

#include "editor/Document.h"

namespace dovrahtml {

namespace {

// The access key a control shows underlined in its text, as the window system takes it (Alt and the
// letter); empty for none.
QKeySequence accessKeyOf(const QWidget* w) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return QKeySequence::mnemonic(button->text());
  if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy())
    return QKeySequence::mnemonic(label->text());
  return {};
}

// The key's Shift, Ctrl, Alt and Meta (not the keypad's mark).
Qt::KeyboardModifiers keyModifiers(const QKeyEvent& key) {
  return key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// Alt (with Shift or not) and a key that types a character: an access key, the window's or none.
bool altAndCharacter(const QKeyEvent& key) {
  return (keyModifiers(key) & ~Qt::ShiftModifier) == Qt::AltModifier && key.key() > Qt::Key_Space &&
         key.key() < Qt::Key_Escape;
}

}  // namespace

OwnedDialog::OwnedDialog(Document& document, QWidget* parent) : QDialog(parent), document_(document) {}

void OwnedDialog::setVisible(bool visible) {
  if (visible && !isVisible()) opener_ = QApplication::activeWindow();
  const bool handBack = !visible && isActiveWindow();
  QDialog::setVisible(visible);
  // The keys of the window come to it first (eventFilter); its native window exists once it shows.
  if (visible && windowHandle()) windowHandle()->installEventFilter(this);
  if (!handBack || document_.ended()) return;
  if (opener_ && opener_ != this && opener_->isVisible())
    opener_->activateWindow();
  else
    document_.takeBackActivation();
}

QList<QWidget*> OwnedDialog::accessKeyOwners(const QKeyEvent& key) const {
  const Qt::KeyboardModifiers modifiers = keyModifiers(key);
  if (!(modifiers & Qt::AltModifier)) return {};
  const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key.key())));
  // In the window's tab order.
  QList<QWidget*> owners;
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    if (w->window() != this || !w->isVisible()) continue;
    const QKeySequence own = accessKeyOf(w);
    if (!own.isEmpty() && own == pressed) owners << w;
  }
  return owners;
}

void OwnedDialog::pressAccessKey(const QList<QWidget*>& owners) {
  QList<QWidget*> enabled;
  for (QWidget* w : owners)
    if (w->isEnabled()) enabled << w;
  if (enabled.isEmpty()) return;
  if (enabled.size() > 1) {
    // A letter that several controls underline moves the focus to the next of them in the tab order.
    QWidget* from = focusWidget() ? focusWidget() : this;
    QWidget* next = enabled.first();
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
      if (enabled.contains(w)) {
        next = w;
        break;
      }
    }
    if (const auto* label = qobject_cast<const QLabel*>(next)) next = label->buddy();
    next->setFocus(Qt::ShortcutFocusReason);
    return;
  }
  QWidget* w = enabled.first();
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    w = label->buddy();
    w->setFocus(Qt::ShortcutFocusReason);
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w)) button->animateClick();
}

bool OwnedDialog::event(QEvent* e) {
  // Alt and a letter is no shortcut of the main window's here (its menu bar's letters would reach it
  // from this window too and open its menu over this one): the key comes to this window as a key press
  // instead.
  if (e->type() == QEvent::ShortcutOverride && altAndCharacter(*static_cast<QKeyEvent*>(e))) {
    e->accept();
    return true;
  }
  return QDialog::event(e);
}

bool OwnedDialog::eventFilter(QObject* watched, QEvent* e) {
  // Before the focus widget takes it (a text box would type the letter): the window's own access key
  // does what it says, and any other Alt and a letter does nothing, as in a dialog.
  if (watched == windowHandle() && e->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(e);
    const QList<QWidget*> owners = accessKeyOwners(*key);
    if (!owners.isEmpty()) {
      pressAccessKey(owners);
      return true;
    }
    if (altAndCharacter(*key)) return true;
  }
  return QDialog::eventFilter(watched, e);
}

}  // namespace dovrahtml
