#pragma once
// The program's clock: the date and time that the status line, the date and time window and the printed
// "&d" header show. Tests set a fixed one.

#include <QDateTime>
#include <functional>

namespace nimbrel {

QDateTime Now();
// Replaces the clock; an empty function restores the system's.
void setClock(std::function<QDateTime()> clock);

}  // namespace nimbrel
