/*
 * Holds the helpers every tag dialog uses to read its fields, empty them and build tag text, and
 * the TagDialog plumbing to the host. A dialog builds a TagText from its fields and hands the
 * result to insert, which passes it to the host's document. It may then focus the editor, hide and
 * clear its fields. The window flags, the Ok and Cancel wiring and the colour buttons are set up
 * here too.
 */
#include "dialogs/TagDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include "dialogs/DialogHost.h"
#include "editor/Document.h"
#include "editor/ProgramState.h"
#include "platform/dialogs/prompts.h"
#include "platform/windows/handlers.h"

namespace dovrahtml {

QString fieldText(const QWidget* field) {
  // A null widget, or one of any other kind, fails both casts and yields an empty string, which
  // the TagText writers then skip.
  if (const auto* box = qobject_cast<const QLineEdit*>(field)) return box->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(field)) return combo->currentText();
  return {};
}

bool fieldSet(const QWidget* field) {
  const auto* button = qobject_cast<const QAbstractButton*>(field);
  return button && button->isChecked();
}

void clearFields(std::initializer_list<QWidget*> fields) {
  for (QWidget* field : fields) {
    // The QRadioButton case must come before the QAbstractButton one: a radio button is also an
    // abstract button and would otherwise take the plain setChecked(false), which leaves the set
    // button of an exclusive group checked.
    if (auto* box = qobject_cast<QLineEdit*>(field)) {
      box->clear();
    } else if (auto* combo = qobject_cast<QComboBox*>(field)) {
      combo->setCurrentIndex(-1);
      combo->clearEditText();
    } else if (auto* option = qobject_cast<QRadioButton*>(field)) {
      // An option button that is the set one of its group cannot be cleared while it is exclusive.
      const bool exclusive = option->autoExclusive();
      option->setAutoExclusive(false);
      option->setChecked(false);
      option->setAutoExclusive(exclusive);
    } else if (auto* check = qobject_cast<QAbstractButton*>(field)) {
      check->setChecked(false);
    }
  }
}

TagText& TagText::plain(const char* word, const QString& value) {
  // plain("BORDER", "2") adds " BORDER=2"; an empty value adds nothing.
  if (!value.isEmpty()) text_ += QLatin1Char(' ') + QLatin1String(word) + QLatin1Char('=') + value;
  return *this;
}

TagText& TagText::quoted(const char* word, const QString& value) {
  // The empty check is the only difference from quotedAlways, which writes NAME="" for an empty
  // value.
  if (!value.isEmpty()) quotedAlways(word, value);
  return *this;
}

TagText& TagText::quotedAlways(const char* word, const QString& value) {
  text_ += QLatin1Char(' ') + QLatin1String(word) + QLatin1String("=\"") + value + QLatin1Char('"');
  return *this;
}

TagText& TagText::color(const char* word, const QString& value) {
  // The "#" is written here, so "FF0000" from the box gives " BGCOLOR=#FF0000".
  if (!value.isEmpty()) text_ += QLatin1Char(' ') + QLatin1String(word) + QLatin1String("=#") + value;
  return *this;
}

TagText& TagText::flag(const char* word, bool set) {
  if (set) text_ += QLatin1Char(' ') + QLatin1String(word);
  return *this;
}

TagText& TagText::add(const QString& text) {
  text_ += text;
  return *this;
}

TagDialog::TagDialog(DialogHost& host) : OwnedDialog(host.document(), &host.owner()), host_(host) {}

void TagDialog::setUpWindow(Border border, QAbstractButton* okButton, std::function<void()> ok,
                            QAbstractButton* cancelButton) {
  setUpWindow(border);
  connect(okButton, &QAbstractButton::clicked, this, platform::guarded(std::move(ok)));
  // Cancel only hides the window; the fields keep what was typed.
  connect(cancelButton, &QAbstractButton::clicked, this, [this] { hide(); });
}

void TagDialog::setUpWindow(Border border) {
  // A value goes into the text as it was typed: a list that takes typing does not put an item of other
  // letter case in its place when the focus leaves it ("i" stays "i" beside an item "I").
  for (QComboBox* list : findChildren<QComboBox*>())
    if (list->isEditable() && list->completer()) list->completer()->setCaseSensitivity(Qt::CaseSensitive);
  if (border == Border::Fixed) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Locks the size the window has now, so the form must already have its final size when this is
    // called.
    setFixedSize(size());
  } else {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
  }
}

void TagDialog::bindColorButton(QAbstractButton* button, QLineEdit* box) {
  connect(button, &QAbstractButton::clicked, this, platform::guarded([this, box] {
            // The box is held through a QPointer, which becomes null if the box is destroyed
            // before the picker writes to it.
            host_.state().ColorTarget = QPointer<QObject>(box);
            host_.show(QStringLiteral("color1"));
          }));
}

// `back` is passed through unchanged; the document places the caret.
void TagDialog::insert(const QString& text, int back) { host_.document().InsertText(text, back, false); }

void TagDialog::focusEditor() { host_.document().focusDocument(); }

void TagDialog::tell(const QString& message) { platform::MsgBox(message, platform::vbOKOnly, kTitle); }

void TagDialog::reject() { hide(); }

}  // namespace dovrahtml
