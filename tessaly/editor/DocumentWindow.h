#pragma once
// A child editor window as the modules see it: the window that holds one document in its editor, with
// the document's slot number, its file's caption and the state of its file on disk. The frame's child
// windows are document windows; the modules reach a document through this class, never through a
// window's menus or other controls.

#include <QMainWindow>
#include <QString>

#include "editor/Controls.h"
#include "platform/files/textfile.h"

namespace tessaly {

class DocumentWindow : public QMainWindow {
  Q_OBJECT
 public:
  using QMainWindow::QMainWindow;

  // The slot number as decimal text.
  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }
  // The slot number from Tag, 0 when it holds none.
  int slot() const;

  // The caption is the document's path, or "Untitled" and the slot number for a document never saved.
  QString Caption() const { return windowTitle(); }
  void setCaption(const QString& caption) { setWindowTitle(caption); }
  // The caption begins with "Untitled": the document was never saved.
  bool isUntitled() const;

  // A plain file read into the window is written back ending as it was read; the text of a new
  // document is written with a CR LF after it unless it already ends in a line break.
  bool keepsFileEnding() const { return keepsFileEnding_; }
  void setKeepsFileEnding(bool keep) { keepsFileEnding_ = keep; }
  // The document's file as this window last read or wrote it (unknown: it has none yet).
  const platform::FileStamp& diskState() const { return diskState_; }
  void setDiskState(const platform::FileStamp& state) { diskState_ = state; }

  // The window has unloaded: it no longer holds an open document, though it may not be freed yet.
  bool isUnloaded() const { return unloaded_; }

  // The window's editor RichTextBox1, which holds the document.
  virtual RichTextBox* editor() const = 0;
  // The recent-file entry at `position` of the list (0 the newest) shows `path`.
  virtual void showRecentFile(int position, const QString& path) = 0;

 protected:
  void markUnloaded() { unloaded_ = true; }

 private:
  QString tag_;
  bool keepsFileEnding_ = false;
  bool unloaded_ = false;
  platform::FileStamp diskState_;
};

}  // namespace tessaly
