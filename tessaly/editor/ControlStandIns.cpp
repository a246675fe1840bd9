#include "editor/ControlStandIns.h"

#include <QMouseEvent>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/plaintext.h"
#include "platform/printer.h"
#include "platform/twips.h"

namespace tessaly::standin {

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
  // Paste and drop insert plain text, so no outside formatting enters the document.
  setAcceptRichText(false);
  // Both signals feed SelChange, so a caret move that also changes the selection can emit it
  // twice.
  connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::SelChange);
  connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::SelChange);
}

QString RichTextBox::Text() const { return platform::textWithLineEnds(*document()); }

void RichTextBox::setText(const QString& text) {
  // The format at the cursor is saved first and then applied to the whole new text, so all of it
  // takes that one format.
  const QTextCharFormat f = currentCharFormat();
  platform::setTextKeepingLineEnds(*document(), text);
  QTextCursor c(document());
  c.select(QTextCursor::Document);
  c.setCharFormat(f);
  // After setText the caret is at the start, so SelStart and SelLength are both 0.
  moveCursor(QTextCursor::Start);
  Q_EMIT SelChange();
}

int RichTextBox::SelStart() const { return platform::toExternalPosition(*document(), textCursor().selectionStart()); }

void RichTextBox::setSelStart(int start) {
  QTextCursor c = textCursor();
  c.setPosition(platform::toDocumentPosition(*document(), start));
  setTextCursor(c);
}

int RichTextBox::SelLength() const {
  const QTextCursor c = textCursor();
  // The length is the difference of the two external positions, not the document's own count.
  return platform::toExternalPosition(*document(), c.selectionEnd()) -
         platform::toExternalPosition(*document(), c.selectionStart());
}

void RichTextBox::setSelLength(int length) {
  QTextCursor c = textCursor();
  // The start of the selection is kept and the anchor is reset there; a negative length counts as
  // 0. Start 5 with length 3 selects external positions 5 to 8.
  const int start = platform::toExternalPosition(*document(), c.selectionStart());
  c.setPosition(platform::toDocumentPosition(*document(), start));
  c.setPosition(platform::toDocumentPosition(*document(), start + std::max(0, length)), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

QString RichTextBox::SelText() const { return platform::selectedTextWithLineEnds(textCursor()); }

void RichTextBox::setSelText(const QString& text) {
  QTextCursor c = textCursor();
  // The text replaces the selection, and the moved cursor is set back so the caret follows the
  // insert.
  platform::insertTextKeepingLineEnds(c, text);
  setTextCursor(c);
}

void RichTextBox::mergeFormat(const QTextCharFormat& f) {
  QTextCursor c = textCursor();
  // With a selection the format applies to it; it is also merged into the current format in every
  // case, so text typed next takes it.
  if (c.hasSelection()) c.mergeCharFormat(f);
  mergeCurrentCharFormat(f);
}

QString RichTextBox::SelFontName() const {
  const QStringList families = currentCharFormat().fontFamilies().toStringList();
  // With no family in the current format, the widget's font family is reported.
  return families.isEmpty() ? font().family() : families.first();
}
void RichTextBox::setSelFontName(const QString& name) {
  QTextCharFormat f;
  f.setFontFamilies({name});
  mergeFormat(f);
}
double RichTextBox::SelFontSize() const {
  const double s = currentCharFormat().fontPointSize();
  // A point size of 0 or less counts as unset, and the widget font's size is reported instead.
  return s > 0 ? s : font().pointSizeF();
}
void RichTextBox::setSelFontSize(double points) {
  QTextCharFormat f;
  f.setFontPointSize(points);
  mergeFormat(f);
}
bool RichTextBox::SelBold() const {
  const QTextCharFormat f = currentCharFormat();
  // Any weight at or above Bold counts as bold; with no weight set, the widget font decides.
  return f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::Bold : font().bold();
}
void RichTextBox::setSelBold(bool on) {
  QTextCharFormat f;
  f.setFontWeight(on ? QFont::Bold : QFont::Normal);
  mergeFormat(f);
}
bool RichTextBox::SelItalic() const { return currentCharFormat().fontItalic(); }
void RichTextBox::setSelItalic(bool on) {
  QTextCharFormat f;
  f.setFontItalic(on);
  mergeFormat(f);
}
bool RichTextBox::SelStrikeThru() const { return currentCharFormat().fontStrikeOut(); }
void RichTextBox::setSelStrikeThru(bool on) {
  QTextCharFormat f;
  f.setFontStrikeOut(on);
  mergeFormat(f);
}
bool RichTextBox::SelUnderline() const { return currentCharFormat().fontUnderline(); }
void RichTextBox::setSelUnderline(bool on) {
  QTextCharFormat f;
  f.setFontUnderline(on);
  mergeFormat(f);
}
QColor RichTextBox::SelColor() const {
  const QTextCharFormat f = currentCharFormat();
  // Without a foreground brush in the format, the palette's text colour is reported.
  return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : palette().color(QPalette::Text);
}
void RichTextBox::setSelColor(const QColor& color) {
  QTextCharFormat f;
  f.setForeground(color);
  mergeFormat(f);
}

void RichTextBox::setRightMargin(double twips) {
  // The twips value is kept as given, so RightMargin returns what was set and not the rounded
  // pixel width.
  rightMargin_ = twips;
  setLineWrapMode(QTextEdit::FixedPixelWidth);
  // The wrap width is at least 1 pixel, so a margin of 0 or less still gives a valid fixed width.
  setLineWrapColumnOrWidth(std::max(1, int(twips / platform::kTwipsPerPixel)));
}

QByteArray RichTextBox::TextRTF() const { return {}; }

bool RichTextBox::setTextRTF(const QByteArray&, QString* error) {
  if (error) *error = QStringLiteral("rich text is not available");
  return false;
}

void RichTextBox::SelPrint(platform::VBPrinter&) {}


void RichTextBox::mousePressEvent(QMouseEvent* e) {
  // The base handler runs first, so the caret has already moved when MouseDown is emitted.
  QTextEdit::mousePressEvent(e);
  // Left is 1, right is 2, and any other button is 4.
  const int button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
  const Qt::KeyboardModifiers m = e->modifiers();
  // Shift is 1, Control is 2 and Alt is 4, combined bitwise: Shift+Control gives 3.
  const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
  // The coordinates are sent in twips.
  Q_EMIT MouseDown(button, shift, platform::pixelsToTwips(int(e->position().x())),
                   platform::pixelsToTwips(int(e->position().y())));
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* e) {
  QTextEdit::mouseReleaseEvent(e);
  // Emitted after a release, so the selection is reported once a drag selection has ended.
  Q_EMIT SelChange();
}

bool CommonDialog::cancelled() {
  // With CancelError set, a cancel throws kErrCancel instead of returning false.
  if (CancelError) throw platform::VBError(platform::kErrCancel, QStringLiteral("Cancel was selected."));
  return false;
}

bool CommonDialog::file(bool save) {
  platform::FileDialog d;
  d.mode = save ? platform::FileDialog::Mode::Save : platform::FileDialog::Mode::Open;
  d.title = DialogTitle;
  d.filter = Filter;
  d.filterIndex = FilterIndex;
  d.initialDir = InitDir;
  d.fileName = FileName;
  // A DefaultExt of ".html" is passed on as "html".
  d.defaultExt = DefaultExt.startsWith(QLatin1Char('.')) ? DefaultExt.mid(1) : DefaultExt;
  // Bit 0x2 turns on the overwrite prompt, 0x4 hides the read-only box, 0x800 requires the path to
  // exist and 0x1000 requires the file to exist.
  d.overwritePrompt = Flags & 0x2;
  d.readOnlyBox = !(Flags & 0x4);
  d.pathMustExist = Flags & 0x800;
  d.fileMustExist = Flags & 0x1000;
  if (!platform::runFileDialog(d)) return cancelled();
  // FileName and FilterIndex are written back only on success; after a cancel they keep their
  // values.
  FileName = d.fileName;
  FilterIndex = d.filterIndex;
  return true;
}

bool CommonDialog::ShowOpen() { return file(false); }
bool CommonDialog::ShowSave() { return file(true); }

bool CommonDialog::ShowPrinter() {
  platform::PrintDialog d;
  d.printer = &platform::Printer().qprinter();
  d.allowSelection = true;
  d.selectionOnly = Flags & 0x1;
  if (!platform::runPrintDialog(d)) return cancelled();
  // Bits 0x1 and 0x2 are cleared, and 0x1 is set again only when the user chose to print the
  // selection only.
  Flags = (Flags & ~0x3) | (d.selectionOnly ? 0x1 : 0);
  return true;
}

}  // namespace tessaly::standin
