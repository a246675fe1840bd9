#pragma once
// The document slots: every open document lives in a child window, and every child window owns one
// numbered slot. `Documents` holds the windows and `DocumentStates` their flags, both numbered from 1;
// a child window's Tag holds its slot number as decimal text. Slots are never removed: a closed
// window's slot is marked deleted and handed out again to the next document.

#include <QList>
#include <QPointer>
#include <QString>
#include <vector>

namespace tessaly {

class DocumentWindow;

struct DocumentState {
  bool Deleted = false;  // the slot's window has closed; the slot is free
  bool Changed = false;  // the document changed since it was made, opened or saved
};

// A growable array numbered from 1.
template <class T>
class SlotArray {
 public:
  int count() const { return int(items_.size()); }
  T& operator[](int slot) { return items_.at(std::size_t(slot - 1)); }
  const T& operator[](int slot) const { return items_.at(std::size_t(slot - 1)); }
  bool contains(int slot) const { return slot >= 1 && slot <= count(); }
  void resize(int n) { items_.resize(std::size_t(n)); }
  void clear() { items_.clear(); }

 private:
  std::vector<T> items_;
};

extern SlotArray<QPointer<DocumentWindow>> Documents;
extern SlotArray<DocumentState> DocumentStates;

// Slot numbers are 16-bit: this many slots at most.
constexpr int kMaxSlots = 32767;

// Makes both arrays hold `slots` new slots (start-up makes one).
void createDocumentSlots(int slots);

// The lowest deleted slot (marked open again), or a new slot at the end. Raises the run-time error
// "Overflow" (6) when every one of the 32767 slots is open.
int FindFreeSlot();

// A new empty document window "Untitled:<slot>" from the frame, unchanged, shown as the active child;
// nullptr when there is no frame.
DocumentWindow* NewUntitledDocument();

// Whether any slot is open.
bool AnyDocumentOpen();
// The windows of the open slots that have not unloaded, in slot order.
QList<DocumentWindow*> openDocumentWindows();

// The state of a window's slot (from its Tag); nullptr when the Tag names no slot.
DocumentState* stateOf(const DocumentWindow* form);

}  // namespace tessaly
