/*
 * Now() returns the time from a function set by setClock, or the system time while none is set.
 */
#include "clock.h"

namespace nimbrel {
namespace {
std::function<QDateTime()>& clockFunction() {
  static std::function<QDateTime()> f;
  return f;
}
}  // namespace

QDateTime Now() { return clockFunction() ? clockFunction()() : QDateTime::currentDateTime(); }

void setClock(std::function<QDateTime()> clock) { clockFunction() = std::move(clock); }

}  // namespace nimbrel
