#include "testing/keys.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "testing/script.h"

namespace platform::testing {
namespace {

// The window whose focus widget takes the keys.
QWindow* keyWindow() {
  if (QWidget* w = QApplication::focusWidget()) return w->window()->windowHandle();
  ADD_FAILURE() << "a key was pressed, but no widget has the focus";
  return nullptr;
}

}  // namespace

QWidget* focused() { return QApplication::focusWidget(); }

void activate(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  processEvents();
  if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != window) {
    QWidget* first = window->focusWidget() ? window->focusWidget() : window->nextInFocusChain();
    if (first) first->setFocus(Qt::ActiveWindowFocusReason);
  }
  processEvents();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  if (QWindow* w = keyWindow()) QTest::keyClick(w, key, modifiers);
  processEvents();
}

void type(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    QWindow* w = keyWindow();
    if (!w) return;
    // A line break is the Enter key (CR LF one press), a tab the Tab key.
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
      continue;
    }
    if (c == QLatin1Char('\t')) {
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier);
      continue;
    }
    // Qt names the keys of Latin-1 characters by their upper-case code.
    const Qt::Key key = c.unicode() < 256 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, w, key, QString(c), Qt::NoModifier);
  }
  processEvents();
}

}  // namespace platform::testing
