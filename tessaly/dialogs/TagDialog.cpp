/*
 * Shared behaviour of the tag dialogs. TagDialog wires buttons and lists through guarded handlers,
 * writes a built tag into the active editor's selection and then closes, and clears the
 * program-wide chooser results around each chooser and on close. The free helpers place tag text,
 * repeat a piece, fill lists, preview a face or picture and colour widgets.
 */
#include "dialogs/TagDialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <cmath>
#include <stdexcept>

#include "dialogs/Choosers.h"
#include "editor/FrameWindow.h"
#include "editor/Globals.h"
#include "editor/TagText.h"
#include "platform/windows/handlers.h"

namespace tessaly {

void writeToSelection(Placement placement, const TagText& text) {
  switch (placement) {
    case Placement::Around: WrapSelection(text.open, text.close); break;
    case Placement::After: appendToSelection(text.open + text.close); break;
    case Placement::Instead: replaceSelection(text.open + text.close); break;
  }
}

QString repeated(const QString& piece, double count) {
  // The negated test also sends NaN to the empty result; a count of 2.7 counts as 2 below.
  if (!(count >= 1)) return {};
  // Far below what a QString can hold, and more than any page needs: a count that large is a typing slip
  // that would otherwise take all the memory there is.
  constexpr double kMostCharacters = 64.0 * 1024 * 1024;
  const double times = std::floor(count);
  // The product is taken in double so it cannot overflow. Example: a 6-character piece repeated
  // 20,000,000 times gives 120,000,000 characters, above 67,108,864, so the call throws.
  if (times * double(piece.size()) > kMostCharacters) throw std::length_error("text too long");
  return piece.repeated(qsizetype(times));
}

void fillList(QComboBox* list, const QStringList& entries, const QString& choice) {
  list->addItems(entries);
  // A choice that is not in the list also ends with no selection, because findText returns -1.
  list->setCurrentIndex(choice.isEmpty() ? -1 : int(list->findText(choice)));
}

QStringList fontSizes() {
  return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
          QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")};
}

void showFace(QLabel* label, const QString& face) {
  label->setText(face);
  QFont font = label->font();
  font.setFamily(face);
  label->setFont(font);
}

void showPicture(QLabel* preview, const QPixmap& picture) {
  const QSize room = preview->contentsRect().size();
  // Pictures are only ever shrunk: one that fits is shown at its own size, and a larger one is
  // scaled to the room, keeping its proportions.
  if (picture.isNull() || (picture.width() <= room.width() && picture.height() <= room.height()))
    preview->setPixmap(picture);
  else
    preview->setPixmap(picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void focusActiveEditor() {
  if (RichTextBox* editor = ActiveEditor()) {
    editor->window()->activateWindow();
    editor->setFocus();
  }
}

TagDialog::TagDialog(bool usesChoosers, QWidget* parent) : ToolForm(parent), usesChoosers_(usesChoosers) {
  if (usesChoosers_) ClearChooserResults();
}

void TagDialog::onClick(QPushButton* button, std::function<void()> handler) {
  connect(button, &QPushButton::clicked, this, platform::guarded(std::move(handler)));
}

void TagDialog::onPick(QComboBox* list, std::function<void()> handler) {
  connect(list, &QComboBox::currentIndexChanged, this, platform::guarded(std::move(handler)));
}

void TagDialog::bindCancel(QPushButton* cancel) {
  onClick(cancel, [this] { cmdCancel_Click(); });
}

void TagDialog::cmdCancel_Click() {
  focusActiveEditor();
  close();
}

void TagDialog::writeAndUnload(Placement placement, Casing casing,
                               const std::function<std::optional<TagText>()>& build) {
  std::optional<TagText> text = TagText{};
  platform::resumeNext([&] { text = build(); });
  // A build that gives nullopt ends here and leaves the dialog open. Each later step runs in its
  // own resumeNext, so a failing write still focuses the editor and closes the dialog.
  if (!text) return;
  if (casing == Casing::Whole) {
    text->open = inTagCase(text->open);
    text->close = inTagCase(text->close);
  }
  platform::resumeNext([&] { writeToSelection(placement, *text); });
  platform::resumeNext([] { focusActiveEditor(); });
  close();
}

void TagDialog::useChooser(void (*chooser)(), const QString& result, const std::function<void()>& use) {
  chooser();
  // result refers to a chooser result string and is read after the chooser ran; a cancel leaves it
  // empty, so use is skipped.
  if (!result.isEmpty()) platform::resumeNext(use);
  ClearChooserResults();
}

void TagDialog::closeEvent(QCloseEvent* event) {
  // unloaded_ makes only the first close clear the results.
  if (usesChoosers_ && !unloaded_) ClearChooserResults();
  unloaded_ = true;
  ToolForm::closeEvent(event);
}

void TagDialog::showEvent(QShowEvent* event) {
  ToolForm::showEvent(event);
  if (!sized_) {
    // On the first show only, the size the layout gave becomes fixed, and the child named by the
    // firstControl property takes the focus.
    setFixedSize(size());
    sized_ = true;
    if (auto* first = findChild<QWidget*>(property("firstControl").toString())) first->setFocus();
  }
}

// reject takes the same path as the Cancel button: it focuses the editor, then closes.
void TagDialog::reject() { platform::runHandler([this] { cmdCancel_Click(); }); }

void makeValueBox(QLabel* label) {
  label->setAutoFillBackground(true);
  label->setBackgroundRole(QPalette::Base);
  label->setForegroundRole(QPalette::Text);
}

void setBackColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(widget->backgroundRole(), color);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void setForeColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(widget->foregroundRole(), color);
  widget->setPalette(palette);
}

}  // namespace tessaly
