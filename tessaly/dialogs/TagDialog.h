#pragma once
// What every tag dialog shares: it is a tool window (one for the program, shown without blocking,
// unloaded on close); a dialog that uses choosers empties the chooser results when it loads and when it
// unloads; a writing button builds its text, puts it into the selection of the active child's editor
// (taken at the moment of the click) around, after or in place of the selected text, gives that editor
// the focus and unloads the dialog; Cancel gives the editor the focus and unloads.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "editor/ToolForms.h"

class QColor;
class QComboBox;
class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

namespace tessaly {

// Where a dialog's text goes in the editor's selection.
enum class Placement {
  Around,   // opening text, the selected text, closing text
  After,    // the selected text, then the text: the selection stays and the text follows it
  Instead,  // the text in place of the selected text
};

// Whether the dialog's text is put in the tag case as a whole when UseLowercaseTags is on (Whole: the
// names of its tags and attributes lower-cased), or written as the dialog built it because it chose its
// own case (AsBuilt).
enum class Casing { Whole, AsBuilt };

// A dialog's text: `open` and `close` go around the selection; After and Instead write `open` + `close`.
struct TagText {
  QString open;
  QString close;
};

// The text between two double-quote characters, as attribute values are written.
inline QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// ` WORD="value"` (word given with its blank and "="), or nothing when the value is empty.
inline QString attributeIfAny(const QString& word, const QString& value) {
  return value.isEmpty() ? QString() : word + quoted(value);
}

// ` WORD="#RRGGBB"` for a colour's six hex digits, or nothing when there are none.
inline QString colorAttributeIfAny(const QString& word, const QString& digits) {
  return digits.isEmpty() ? QString() : word + quoted(QLatin1Char('#') + digits);
}

// Puts `text` into the selection of the active child's editor as `placement` says; nothing happens when
// no child window is open.
void writeToSelection(Placement placement, const TagText& text);

// `piece` repeated `count` times (none when count is below 1; a fraction counts as the whole number below
// it). More than 64 million characters, which no page needs and which could take all the memory there
// is, is a failing step: it throws std::length_error.
QString repeated(const QString& piece, double count);

class TagDialog : public ToolForm {
  Q_OBJECT
 private Q_SLOTS:
  // Cancel: gives the active editor the focus and unloads the dialog; nothing is written.
  void cmdCancel_Click();

 protected:
  // `usesChoosers`: the chooser results are emptied now (the dialog's load) and when it unloads.
  explicit TagDialog(bool usesChoosers, QWidget* parent = nullptr);

  // Binds a button's click to a handler (run through the application's error handler).
  void onClick(QPushButton* button, std::function<void()> handler);
  // Binds the Cancel button.
  void bindCancel(QPushButton* cancel);
  // Binds a list's Click (an entry chosen, by the user or by the program) to a handler.
  void onPick(QComboBox* list, std::function<void()> handler);

  // The shape of a writing button, each step with errors ignored: `build` makes the text (nullopt: the
  // handler ends here and the dialog stays open), the text is put in the tag case when Casing::Whole and
  // UseLowercaseTags say so, written into the selection, the editor gets the focus and the dialog unloads.
  void writeAndUnload(Placement placement, Casing casing, const std::function<std::optional<TagText>()>& build);

  // The shape of a chooser button: runs `chooser`; when `result` is not empty afterwards, `use` copies it
  // into the dialog's controls; the chooser results are emptied in both cases.
  static void useChooser(void (*chooser)(), const QString& result, const std::function<void()>& use);

  void closeEvent(QCloseEvent* event) override;
  // The window keeps the size its form gives it; the first control of its tab order (the form's
  // "firstControl") has the focus when it first shows.
  void showEvent(QShowEvent* event) override;
  // Esc works as Cancel.
  void reject() override;

 private:
  bool usesChoosers_;
  bool sized_ = false;
  bool unloaded_ = false;
};

// The absolute font sizes of the font lists, "1" to "7".
QStringList fontSizes();
// A chosen font face in its value box: the name as caption, drawn in that face.
void showFace(QLabel* label, const QString& face);

// Shows a picture in a preview box: at its own size, or scaled down to fit the box when larger; a null
// picture empties the box.
void showPicture(QLabel* preview, const QPixmap& picture);

// Adds the entries to a list in this order and chooses `choice` (nothing chosen when it is empty).
void fillList(QComboBox* list, const QStringList& entries, const QString& choice);

// Gives the active child's editor the focus (its window comes forward); nothing when none is open.
void focusActiveEditor();

// Value boxes (labels that show a chosen value): drawn in the window colours; their colours change with
// what is chosen.
void makeValueBox(QLabel* label);
void setBackColor(QWidget* widget, const QColor& color);
void setForeColor(QWidget* widget, const QColor& color);

}  // namespace tessaly
