#pragma once
// The busy pointer over the program's windows while a command works, also one that runs no event loop.

namespace platform {

// Shows the busy pointer over the program's windows while it lives, and hands it to the window system at
// once: it shows also while the program turns no event loop (which is what otherwise sends it). The
// pointer from before comes back when the object goes. Outside the thread of a program with windows (a
// program without windows, another thread) it shows nothing.
class BusyPointer {
 public:
  BusyPointer();
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  bool shown_ = false;
};

}  // namespace platform
