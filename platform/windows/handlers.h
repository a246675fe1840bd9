#pragma once
// The programs' event handlers: an exception that escapes one is shown as the application's default
// handler shows it (a message box with the application's title, a stop icon and an OK button), never let
// into the event loop; and each handler is one action of the settings store (files/settings.h).

#include <exception>
#include <functional>
#include <utility>

#include "platform/base/errors.h"

namespace platform {

// Shows an exception as the application's default handler does: a message box with the application's
// title, a stop icon and an OK button.
void showException(const std::exception& e);

// Runs an event handler; an exception that escapes it is shown by showException (never into the event
// loop). Returns whether the handler ran to its end. The handler is one action of the settings store: a
// settings write of it that fails is reported once, when it ends (SettingsAction).
bool runHandler(const std::function<void()>& handler);

// Wraps a handler for a connect(): connect(button, &QPushButton::clicked, this, guarded([this] { ... })).
template <class F>
auto guarded(F f) {
  return [f = std::move(f)](auto&&...) { runHandler(f); };
}

}  // namespace platform
