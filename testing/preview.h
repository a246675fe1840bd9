#pragma once
// Driving the preview view (platform/preview/previewview.h) from tests: waiting for a page to be shown, reading
// what the engine rendered by running a script in the page, and clicking, pointing and typing on the
// engine's own widget as a user would.

#include <QPoint>
#include <QString>
#include <QVariant>
#include <functional>

#include "testing/wait.h"

class QWidget;

namespace platform {
class PreviewView;
}

namespace platform::testing {

// Runs `action` and waits until the view has shown a document (navigationFinished); false when it
// failed or took longer than timeoutMs.
bool waitForPage(PreviewView& view, const std::function<void()>& action, int timeoutMs = kPatienceMs);

// The value of a script run in the shown document's main frame (an invalid QVariant on timeout).
QVariant evaluate(PreviewView& view, const QString& script, int timeoutMs = kPatienceMs);

// Waits until the script's value in the page is true.
bool waitInPage(PreviewView& view, const QString& script, int timeoutMs = kPatienceMs);

// The widget that takes the user's mouse and keys for the engine.
QWidget* inputWidget(PreviewView& view);

// The centre of the first element that `selector` finds in the shown document (not in its frames, which
// are documents of their own that the page cannot look into), in inputWidget's coordinates; (-1, -1)
// when there is none.
QPoint elementCentre(PreviewView& view, const QString& selector);

// A left click, or the mouse moving, at the element's centre.
void click(PreviewView& view, const QString& selector);
void pointAt(PreviewView& view, const QString& selector);
void pointAt(PreviewView& view, QPoint at);

}  // namespace platform::testing
