#pragma once
// The document as the program's other windows reach it: the main window (Form1) with its editor
// RichText1 implements this, and the tag, style-sheet and tool windows, Find, Replace and the settings
// window are given it, so that none of them needs the main window's own header. A window writes into the
// document only through InsertText (the program's text) and insertOutsideText (the user's).

#include <QString>

#include "platform/controls/richtextbox.h"

namespace dovrahtml {

class Document {
 public:
  // --- the insertion interface ---
  // Replaces the selection with `text` (with nothing selected it goes in at the caret); with back > 0
  // the caret then stands `back` characters of the text before its end (a line feed counts one,
  // whatever the editor keeps for it); with focus the editor gets the keyboard focus.
  // The text's line breaks end as the document's lines do, whatever line ends the program wrote
  // (RichTextBox::insertCommandText).
  virtual void InsertText(const QString& text, int back = 0, bool focus = false) = 0;
  // Replaces the selection with text that is not the program's (the user's replacement, a file's text):
  // in a page of mixed line ends its line breaks keep their own, as a paste's do.
  virtual void insertOutsideText(const QString& text) = 0;
  // Gives the editor the keyboard focus and its window the activation.
  virtual void focusDocument() = 0;

  // --- searching; positions and options as the editor takes them (2 whole words only, 4 the case must
  // match) ---
  // The caret's position: the start of the selection.
  virtual int caretPosition() const = 0;
  // Moves the caret there, leaving nothing selected.
  virtual void setCaretPosition(int position) = 0;
  virtual bool hasSelection() const = 0;
  virtual int textLength() const = 0;
  // Selects the first occurrence of `text` at or after `start`; its position, or -1 with the selection
  // left as it was.
  virtual int findText(const QString& text, int start, int options) = 0;
  // Replaces occurrences as one change (RichTextBox::ReplaceAll).
  virtual void replaceAll(const QString& text, const QString& replacement, int options,
                          platform::RichTextBox::ResumeAt resume, long long backUps) = 0;

  // --- the windows beside the main window ---
  // A window of the program that went away while it was the active one (Find, Replace) hands the
  // activation back to the main window, as an owned window does to its owner, so that the keys go on to
  // the document and its selection shows.
  virtual void takeBackActivation() = 0;
  // The program is ending: its windows go without handing the activation on.
  virtual bool ended() const = 0;
  // Opens the help file (the "Help Location" setting) at a context number (10, 20, 40, 80, 150, 160).
  virtual void showHelp(int context) = 0;

 protected:
  Document() = default;
  ~Document() = default;
  Document(const Document&) = default;
  Document& operator=(const Document&) = default;
};

}  // namespace dovrahtml
