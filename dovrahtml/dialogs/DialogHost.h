#pragma once
// The tag, style-sheet and tool windows of the main window, shown by name ("tbl1", "body1", "color1").
// Every such window is shown without blocking the main window: it is made on its first showing and
// then kept, so that hiding it keeps its fields for the next showing; showing a visible one brings it
// to the front; closing it with its close box discards it, and the next showing makes it anew with its
// start values. The windows hide themselves when they are done (hide(), never close()).
//
// Which windows exist is said in one place, registerDialogs() (Dialogs.cpp): a window that is not
// registered there yet is not shown, and its menu entry or button does nothing.
//
// The windows are given the host: through it they reach the document (editor/Document.h), the
// program-wide state (the colour picker's ColorTarget) and each other, never the main window's header.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

namespace dovrahtml {

class Document;
struct ProgramState;

// A window that the entry showing it can give a start value (the headings window: its level).
class PresetWindow {
 public:
  virtual ~PresetWindow() = default;
  virtual void preset(const QString& value) = 0;
};

class DialogHost {
 public:
  // Makes the window; its parent should be the owner (host.owner()) with the Qt::Tool or Qt::Dialog
  // flag, so that it stays above the main window without blocking it.
  using Factory = std::function<QWidget*(DialogHost& host)>;

  // `owner` is the main window, `document` its document, `state` the program-wide state record.
  DialogHost(Document& document, ProgramState& state, QWidget& owner);
  ~DialogHost();
  DialogHost(const DialogHost&) = delete;
  DialogHost& operator=(const DialogHost&) = delete;

  // Says how the window of this name is made.
  void add(const QString& name, Factory factory);

  // Shows the window of this name as said above and returns it; nullptr when no such window is
  // registered.
  QWidget* show(const QString& name);
  // The same, then gives a window that takes one the start value `preset`.
  QWidget* show(const QString& name, const QString& preset);

  // Hides every loaded window (at the end of the program).
  void hideAll();

  Document& document() const { return document_; }
  ProgramState& state() const { return state_; }
  QWidget& owner() const { return owner_; }

 private:
  // The window when it is loaded (made and not discarded), else nullptr.
  QWidget* window(const QString& name) const;

  Document& document_;
  ProgramState& state_;
  QWidget& owner_;
  std::map<QString, Factory> factories_;
  std::map<QString, QPointer<QWidget>> windows_;
};

// Registers every tag, style-sheet and tool window of the program with the host.
void registerDialogs(DialogHost& host);

}  // namespace dovrahtml
