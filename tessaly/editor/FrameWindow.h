#pragma once
// The frame as the modules and its child windows see it: what they ask of the multiple-document parent
// window. The frame puts child windows on screen and makes one active, carries the program's shared
// common dialog control, the recent-file entries of its File menu and the three toolbars. The frame
// implements this class; the modules and the child windows call it and never the frame's own class,
// so that the windows call the modules and not the other way.

#include <QString>

#include "editor/Controls.h"

namespace tessaly {

class DocumentWindow;

// The three toolbars of the frame: Toolbar1, Toolbar2 and Toolbar3.
enum class ToolbarKind { Standard, Form, Special };

class FrameWindow {
 public:
  FrameWindow(const FrameWindow&) = delete;
  FrameWindow& operator=(const FrameWindow&) = delete;

  // The frame of the running program, or nullptr.
  static FrameWindow* instance();

  // A new child window, loaded with its design defaults and hidden; it is not yet one of the frame's
  // children: the caller adds it, or deletes it.
  virtual DocumentWindow* newChild() = 0;
  // Adds a newly loaded child (it stays hidden), shows one as the active child.
  virtual void addChild(DocumentWindow* child) = 0;
  virtual void showChild(DocumentWindow* child) = 0;
  // Called by a child once it has unloaded: another child becomes active, or the frame's own menus
  // return.
  virtual void childUnloaded(DocumentWindow* child) = 0;
  // The active child window (ignoring one that is closing), or nullptr.
  virtual DocumentWindow* ActiveForm() const = 0;
  // Arranging the child windows: 0 cascade, 1 tile horizontally, 3 line up the minimised ones.
  virtual void Arrange(int arrangement) = 0;
  // File, Exit: the frame closes as its own Exit closes it (each changed child asks first; Cancel keeps
  // every window open).
  virtual void exitProgram() = 0;

  // The program's shared dialog control CommonDialog1: properties a caller does not set keep what the last
  // dialog left.
  virtual CommonDialog& commonDialog() = 0;

  // The recent-file entry at `position` of the frame's list (0 the newest) shows `path`; whether one of the
  // entries shown holds `path` (compared case-sensitively).
  virtual void showRecentFile(int position, const QString& path) = 0;
  virtual bool showsRecentFile(const QString& path) const = 0;

  // Whether a toolbar is shown; showing or hiding one (the frame's Options item of that toolbar takes
  // the same mark); every button usable, or (all false) only New and Open.
  virtual bool isToolbarShown(ToolbarKind toolbar) const = 0;
  virtual void showToolbar(ToolbarKind toolbar, bool shown) = 0;
  virtual void enableToolbarButtons(bool all) = 0;

 protected:
  // The frame made last is the program's frame until it is destroyed.
  FrameWindow();
  ~FrameWindow();
};

// The editor of the active child window (the control that has the focus there, its RichTextBox1), or
// nullptr when no child window is open.
RichTextBox* ActiveEditor();

}  // namespace tessaly
