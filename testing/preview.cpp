/*
 * Drives a PreviewView from tests. evaluate is the base: it runs a script through runJavaScript
 * and waits for its callback. elementCentre uses it to find an element's box, and click and
 * pointAt send mouse events to the widget at the end of the view's focus-proxy chain, where the
 * engine takes its input.
 */
#include "testing/preview.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "platform/preview/previewview.h"

namespace platform::testing {
namespace {

// The text is JSON-encoded as a one-element array and the brackets are cut off, leaving a quoted,
// escaped JavaScript string literal: a"b becomes "a\"b".
QString jsString(const QString& text) {
  return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

}  // namespace

bool waitForPage(PreviewView& view, const std::function<void()>& action, int timeoutMs) {
  // The spies exist before `action` runs, so a signal emitted during `action` itself is caught. A
  // failed navigation returns false without waiting further.
  QSignalSpy shown(&view, &PreviewView::navigationFinished);
  QSignalSpy failed(&view, &PreviewView::navigationFailed);
  action();
  return waitUntil([&] { return !shown.isEmpty() || !failed.isEmpty(); }, timeoutMs) && !shown.isEmpty();
}

QVariant evaluate(PreviewView& view, const QString& script, int timeoutMs) {
  // The result is shared with the callback, so a callback that arrives after the timeout writes to
  // live storage instead of a finished stack frame.
  auto result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
  view.runJavaScript(script, [result](const QVariant& value) { *result = {true, value}; });
  waitUntil([&] { return result->first; }, timeoutMs);
  return result->second;
}

bool waitInPage(PreviewView& view, const QString& script, int timeoutMs) {
  // Each poll runs the script afresh and waits up to timeoutMs for that one value.
  return waitUntil([&] { return evaluate(view, script, timeoutMs).toBool(); }, timeoutMs);
}

QWidget* inputWidget(PreviewView& view) {
  QWidget* w = &view;
  while (w->focusProxy()) w = w->focusProxy();
  return w;
}

QPoint elementCentre(PreviewView& view, const QString& selector) {
  const QString script = QStringLiteral(
                             "(() => { const e = document.querySelector(%1); if (!e) return null;"
                             " const r = e.getBoundingClientRect();"
                             " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; })()")
                             .arg(jsString(selector));
  const QVariantList at = evaluate(view, script).toList();
  // A null result or anything other than a pair gives (-1, -1).
  if (at.size() != 2) return {-1, -1};
  const QWidget* input = inputWidget(view);
  // The page's pixels are the widget's at the view's scale.
  return input->mapFrom(&view, QPoint(at[0].toInt(), at[1].toInt()));
}

void click(PreviewView& view, const QString& selector) {
  QTest::mouseClick(inputWidget(view), Qt::LeftButton, Qt::NoModifier, elementCentre(view, selector));
}

void pointAt(PreviewView& view, const QString& selector) { pointAt(view, elementCentre(view, selector)); }

void pointAt(PreviewView& view, QPoint at) {
  QWidget* input = inputWidget(view);
  // The global position is mapped from the input widget, and sendEvent delivers the move at once,
  // before this returns.
  QMouseEvent move(QEvent::MouseMove, at, input->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(input, &move);
}

}  // namespace platform::testing
